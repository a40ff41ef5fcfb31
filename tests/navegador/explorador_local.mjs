// The explorer on N queens, as a student works with it: the problem chosen, each local strategy run and
// stepped side by side with another, its board, facts, chart and generation held against the native
// travessia-compara's --passos X --json; the exercises answered right and wrong; the tabs that do not
// apply; the table and the trials; the step in the link; axe-core wide and on a phone, in both languages.
//   node explorador_local.mjs PATH/TO/travessia-compara PATH/TO/explorador.html
import {
  abreNavegador, encerra, novaPagina, programaNativo, terminaOExplorador as termina, verificador, violacoesDeAcessibilidade,
} from "./navegador.mjs";

const [compara, explorador] = process.argv.slice(2);
const { confere, falhas } = verificador();
const navegador = await abreNavegador();
const paginas = [];
const nativo = programaNativo(compara);

// The textbook's board of eight queens with h = 17, whose best neighbours have h = 12.
const kTabuleiro = "5,6,7,4,5,6,7,6";
const passosNativos = (x, opcoes) => JSON.parse(nativo(["--problema", "rainhas", "--passos", x, "--json", "--max-passos", "2000", ...opcoes]).saida);

async function abre(fragmento = "", { largura = 1366, idioma = "pt-BR" } = {}) {
  const aberta = await novaPagina(navegador, largura, idioma);
  paginas.push(aberta);
  await aberta.page.goto(`file://${explorador}${fragmento}`);
  await aberta.page.waitForFunction(() => document.body.dataset.pronto === "sim", null, { timeout: 30000 });
  return aberta.page;
}
const esperaOPasso = (page, k) => page.waitForFunction((passo) => document.querySelector("#local")?.dataset.passo === String(passo), k,
  { timeout: 30000 });

// What a side shows at its step: its h, its facts, every square's text and marks, the board's box, and
// whether its chart has ink.
const ladoNaPagina = (page, lado) => page.$eval(`#lado-local-${lado}`, (secao) => {
  const casas = [...secao.querySelectorAll(".casa")].map((g) => ({
    coluna: Number(g.dataset.coluna), linha: Number(g.dataset.linha), rainha: g.dataset.rainha === "sim",
    texto: g.querySelector("text")?.textContent ?? "", melhor: g.classList.contains("melhor"), movimento: g.classList.contains("movimento"),
  }));
  const canvas = secao.querySelector("canvas");
  const pixels = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
  let tinta = 0;
  for (let i = 3; i < pixels.length; i += 4) {
    tinta += pixels[i] > 0 ? 1 : 0;
  }
  const caixa = secao.querySelector("svg.tabuleiro").getBoundingClientRect();
  const populacao = [...secao.querySelectorAll(".populacao tbody tr")].map((tr) => [...tr.cells].map((td) => td.textContent));
  return { estrategia: secao.dataset.estrategia, passo: Number(secao.dataset.passo), h: Number(secao.dataset.h),
    fatos: secao.querySelector(".fatos").textContent, casas, tinta, largura: caixa.width, altura: caixa.height, populacao };
});

// The side against the native step: the queens on the rows of its board, every other square showing the
// neighbour's h, the lowest marked, the move outlined.
function confereOLado(visto, esperado, rotulo) {
  const linhas = esperado.estado.split(",").map(Number);
  confere(visto.h === esperado.h && visto.fatos.startsWith(`h = ${esperado.h}`), `${rotulo}: h ${visto.h} e o nativo ${esperado.h} (${visto.fatos})`);
  const menor = Math.min(...esperado.vizinhos.flat().filter((h) => h !== null));
  const erradas = visto.casas.filter((casa) => {
    const h = esperado.vizinhos[casa.coluna - 1][casa.linha - 1];
    const rainha = linhas[casa.coluna - 1] === casa.linha;
    const movida = esperado.movimento?.coluna === casa.coluna && esperado.movimento?.linha === casa.linha;
    return casa.rainha !== rainha || (rainha ? casa.texto !== "♛" : casa.texto !== String(h)) || casa.melhor !== (!rainha && h === menor)
      || casa.movimento !== movida;
  });
  confere(visto.casas.length === linhas.length ** 2 && erradas.length === 0,
    `${rotulo}: as casas do tabuleiro e os vizinhos nativos (${JSON.stringify(erradas.slice(0, 3))})`);
  confere(visto.tinta > 500 && visto.largura > 200 && visto.altura > 200, `${rotulo}: o grafico tem tinta (${visto.tinta}) e o tabuleiro tamanho (${visto.largura})`);
}

// The problem chosen from the form: its own controls alone, and its strategies the local ones.
const page = await abre();
await page.waitForSelector("#resumo-1", { timeout: 60000 });
await termina(page);
await page.selectOption("#problema", "rainhas");
for (const id of ["#rainhas", "#semente", "#tabuleiro", "#laterais", "#temperatura", "#populacao"]) {
  confere(await page.isVisible(id), `rainhas: ${id} aparece`);
}
for (const id of ["#max-nos", "#limite", "#heuristica", "#repetidos", "#missionarios", "#profundidade", "#teto-da-pagina"]) {
  confere(!(await page.isVisible(id)), `rainhas: ${id} fica escondido`);
}
const letrasVisiveis = await page.$$eval("#estrategia option", (itens) => itens.filter((o) => !o.hidden).map((o) => o.value).join(""));
const locais = JSON.parse(nativo(["--descreve"]).saida).estrategias.filter((e) => e.tipo === "local").map((e) => e.letra).join("");
confere(letrasVisiveis === locais, `rainhas: as estrategias sao as locais (${letrasVisiveis}, ${locais})`);
confere(await page.$eval("#tabuleiro", (e) => e.value) === "", "rainhas: o tabuleiro comeca vazio, sorteado da semente");

// Each local strategy, two side by side, stepped with the buttons and the keys: both sides against the
// native steps of the same command line.
// `opcoes`: each side's native options, the start's and its strategy's own.
const casos = [
  { x: ["H", "F"], opcoes: [["--tabuleiro", kTabuleiro], ["--tabuleiro", kTabuleiro]], passos: 3 },
  { x: ["C", "T"], opcoes: [["--tabuleiro", kTabuleiro, "--laterais", "5"], ["--tabuleiro", kTabuleiro]], campos: { "#laterais": "5" }, passos: 3 },
  { x: ["K", "N"], opcoes: [["--semente", "7", "--feixe", "3"], ["--semente", "7", "--populacao", "12"]],
    campos: { "#tabuleiro": "", "#semente": "7", "#feixe": "3", "#populacao": "12" }, passos: 2 },
];
for (const caso of casos) {
  // The strategies first: a parameter of a strategy not chosen is disabled.
  await page.selectOption("#estrategia", caso.x[0]);
  await page.selectOption("#estrategia-2", caso.x[1]);
  await page.fill("#tabuleiro", kTabuleiro);
  for (const [id, v] of Object.entries(caso.campos ?? {})) {
    await page.fill(id, v);
  }
  await page.click("#buscar");
  await page.waitForSelector("#lado-local-1", { timeout: 60000 });
  await termina(page);
  await esperaOPasso(page, 0);
  const nativos = caso.x.map((x, lado) => passosNativos(x, caso.opcoes[lado]));
  // What the page says of the view and of the strategies speaks of boards and moves, not of trees or
  // of the command line.
  const dizeres = await page.$eval("#vista-passos .sobre", (p) => p.textContent) + " "
    + await page.$eval("#sobre-estrategias", (p) => p.textContent);
  confere(/tabuleiro|board/.test(dizeres) && !/árvore|tree|--[a-z]/.test(dizeres), `${caso.x}: o texto da vista e das estrategias (${dizeres})`);
  for (const [lado, x] of caso.x.entries()) {
    const resumo = await page.$eval(`#resumo-${lado}`, (p) => ({ ...p.dataset, texto: p.textContent }));
    confere(resumo.estrategia === x && resumo.passos === String(nativos[lado].passos_feitos) && resumo.h === String(nativos[lado].h),
      `${x}: o resumo (${JSON.stringify(resumo)}) e o nativo (${nativos[lado].passos_feitos} passos, h ${nativos[lado].h})`);
  }
  for (let k = 0; k <= caso.passos; k++) {
    if (k > 0) {
      if (k % 2) {
        await page.click("#local-proximo");
      } else {
        await page.locator("#local-passo").click();
        await page.keyboard.press("ArrowRight");
      }
      await esperaOPasso(page, k);
    }
    for (const [lado, x] of caso.x.entries()) {
      const esperado = nativos[lado].passos[Math.min(k, nativos[lado].passos.length - 1)];
      const visto = await ladoNaPagina(page, lado);
      confereOLado(visto, esperado, `${x} no passo ${k}`);
      if (esperado.populacao) {
        const aptidoes = esperado.populacao.map((m) => String(28 - m.h));
        confere(JSON.stringify(visto.populacao.map((linha) => linha[3])) === JSON.stringify(aptidoes)
          && visto.populacao.every((linha, i) => linha[1] === esperado.populacao[i].estado.replaceAll(",", " ")),
        `${x} no passo ${k}: a geracao (${visto.populacao.length} tabuleiros) com a aptidao C(8,2) - h de cada um`);
      } else {
        confere(visto.populacao.length === 0, `${x} no passo ${k}: sem geracao`);
      }
    }
  }
  const link = await page.evaluate(() => location.hash);
  confere(link.includes("p=rainhas") && link.includes(`x=${caso.x.join(",")}`) && link.endsWith(`passo=${caso.passos}`),
    `o link leva o problema, as estrategias e o passo: ${link}`);
}

// The step in the link: the last case's link, opened, is at its step, and End goes to the last step.
{
  const link = await page.evaluate(() => location.hash);
  const outra = await abre(link);
  await esperaOPasso(outra, 2);
  confere((await ladoNaPagina(outra, 0)).passo === 2, "o link abre no passo que leva");
  await outra.close();
}

// The exercises, on the textbook's board: steepest ascent's move (any of the tied best), the board's h
// and annealing's probability, each answered wrong (a hint that names the rule) and right.
{
  await page.selectOption("#estrategia", "H");
  await page.selectOption("#estrategia-2", "T");
  for (const [id, v] of [["#tabuleiro", kTabuleiro], ["#semente", "1"], ["#laterais", "0"]]) {
    await page.fill(id, v);
  }
  await page.click("#buscar");
  await page.waitForSelector("#lado-local-1", { timeout: 60000 });
  await termina(page);
  await esperaOPasso(page, 0);
  await page.click("#exercicio-local summary");
  await page.waitForSelector("#local.com-exercicio", { timeout: 5000 });
  confere(!(await page.isVisible("#lado-local-0 .fatos")), "com os exercicios abertos, os fatos do passo ficam escondidos");
  const [subida, tempera] = [passosNativos("H", ["--tabuleiro", kTabuleiro]), passosNativos("T", ["--tabuleiro", kTabuleiro])];
  const inicio = subida.passos[0];
  const menor = Math.min(...inicio.vizinhos.flat().filter((h) => h !== null));
  const melhor = [];
  const pior = [];
  inicio.vizinhos.forEach((coluna, c) => coluna.forEach((h, l) => (h === menor ? melhor : h !== null ? pior : []).push(`${c + 1},${l + 1}`)));
  const p = tempera.passos[0].probabilidade;
  const respostas = [
    { tipo: "movimento", errada: pior[0], certa: melhor.at(-1), regra: /vizinho de menor h/ },
    { tipo: "h", errada: String(inicio.h + 1), certa: String(inicio.h), regra: /pares de rainhas que se atacam/ },
    { tipo: "tempera", errada: String(p > 0.5 ? p - 0.3 : p + 0.3).replace(".", ","), certa: p.toFixed(2).replace(".", ","), regra: /e\^\(−Δh\/T\)/ },
  ];
  for (const resposta of respostas) {
    await page.selectOption("#exercicio-local-tipo", resposta.tipo);
    const pergunta = await page.textContent("#exercicio-local-pergunta");
    confere(pergunta.includes("passo 0"), `${resposta.tipo}: a pergunta (${pergunta})`);
    await page.fill("#exercicio-local-resposta", resposta.errada);
    await page.click("#exercicio-local-conferir");
    const errada = await page.textContent("#exercicio-local-retorno");
    confere(/^Não\./.test(errada) && resposta.regra.test(errada), `${resposta.tipo}: ${resposta.errada} e errada, com a regra na dica (${errada})`);
    await page.fill("#exercicio-local-resposta", resposta.certa);
    await page.press("#exercicio-local-resposta", "Enter");
    const certa = await page.textContent("#exercicio-local-retorno");
    confere(certa === "Certo!", `${resposta.tipo}: ${resposta.certa} e certa (${certa})`);
  }
  // Three wrong answers give the answer: every tied best square.
  await page.selectOption("#exercicio-local-tipo", "movimento");
  for (let i = 0; i < 3; i++) {
    await page.fill("#exercicio-local-resposta", pior[i]);
    await page.click("#exercicio-local-conferir");
  }
  const dada = await page.textContent("#exercicio-local-retorno");
  confere(melhor.every((casa) => dada.includes(`coluna ${casa.split(",")[0]}, linha ${casa.split(",")[1]}`)), `a resposta dada tem as ${melhor.length} casas empatadas: ${dada}`);
  await page.click("#exercicio-local summary");
}

// The tabs that do not apply say so in one sentence; the table and the trials are the native tool's, with
// every parameter of the form (the beam and the population of the last case among them).
{
  await page.click("#aba-heuristicas");
  await page.waitForFunction(() => /não se aplica/.test(document.querySelector("#resultado-heuristicas").textContent), null, { timeout: 30000 });
  const frase = await page.textContent("#resultado-heuristicas");
  confere(frase.split(". ").length <= 3 && /Passo a passo/.test(frase), `as heuristicas nao se aplicam, numa frase: ${frase}`);
  await page.click("#aba-tabela");
  await page.waitForSelector('#resultado-tabela tr[data-estrategia="N"]', { timeout: 60000 });
  const linhas = await page.$$eval("#resultado-tabela tbody tr", (trs) => trs.map((tr) => ({ ...tr.dataset })));
  const daForma = ["--problema", "rainhas", "--tabuleiro", kTabuleiro, "--semente", "1", "--feixe", "3", "--populacao", "12"];
  const csv = nativo([...daForma, "--csv"]).saida.trim().split("\n").slice(1);
  const esperadas = csv.map((linha) => linha.split(",")).map(([, resolvido, passos, , , h]) => `${resolvido} ${passos} ${h}`);
  confere(JSON.stringify(linhas.map((l) => `${l.solucao} ${l.passos} ${l.h}`)) === JSON.stringify(esperadas),
    `a tabela e a nativa: ${JSON.stringify(linhas)} e ${JSON.stringify(esperadas)}`);
  await page.fill("#ensaios-quantos", "5");
  await page.click("#ensaios-local button[type=submit]");
  await page.waitForSelector('#resultado-ensaios tr[data-estrategia="N"]', { timeout: 120000 });
  const ensaios = await page.$$eval("#resultado-ensaios tbody tr", (trs) => trs.map((tr) => `${tr.dataset.estrategia} ${tr.dataset.resolvidos}`));
  const nativos = nativo([...daForma, "--ensaios", "5", "--csv"]).saida.trim()
    .split("\n").slice(1).map((linha) => linha.split(",")).map(([estrategia, , resolvidos]) => `${estrategia} ${resolvidos}`);
  const letraDe = { subida: "H", "primeira-escolha": "F", reinicios: "C", tempera: "T", feixe: "K", genetico: "N" };
  confere(JSON.stringify(ensaios) === JSON.stringify(nativos.map((l) => l.replace(/^\S+/, (csv) => letraDe[csv]))),
    `os ensaios e os nativos: ${ensaios} e ${nativos}`);
  for (const v of await violacoesDeAcessibilidade(page, "tabela das rainhas")) {
    confere(false, v);
  }
  await page.click("#aba-passos");
}

// axe-core on the view, wide and on a phone, in both languages; on a phone the board fits the screen and
// its numbers stay readable.
for (const [largura, idioma] of [[1366, "pt"], [1366, "en"], [390, "pt"], [390, "en"]]) {
  const aberta = await abre(`#p=rainhas&tab=${kTabuleiro}&x=H,N&passo=1&lang=${idioma}`, { largura });
  await esperaOPasso(aberta, 1);
  await aberta.click("#exercicio-local summary");
  const medidas = await aberta.evaluate(() => {
    const svg = document.querySelector("#lado-local-0 svg.tabuleiro").getBoundingClientRect();
    const numero = document.querySelector("#lado-local-0 .casa .h").getBoundingClientRect();
    return { rolagem: document.documentElement.scrollWidth, svg: svg.right, altura: numero.height };
  });
  confere(medidas.rolagem <= largura && medidas.svg <= largura && medidas.altura >= 10,
    `${largura} px, ${idioma}: o tabuleiro cabe e se le (${JSON.stringify(medidas)})`);
  for (const v of await violacoesDeAcessibilidade(aberta, `rainhas ${largura} ${idioma}`)) {
    confere(false, v);
  }
  await aberta.close();
}

await encerra(navegador, paginas, { confere, falhas }, "explorador nas rainhas: sucesso");
