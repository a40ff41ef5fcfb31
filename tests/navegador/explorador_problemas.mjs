// The explorer on every problem, as a student works with it: each family chosen, searched and stepped,
// against the native travessia-compara; a graph typed, refused at its bad line, and its link reopened.
//   node explorador_problemas.mjs PATH/TO/travessia-compara PATH/TO/explorador.html
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  abreNavegador, encerra, novaPagina, programaNativo, terminaOExplorador as termina, verificador,
  violacoesDeAcessibilidade,
} from "./navegador.mjs";

const [compara, explorador] = process.argv.slice(2);
const { confere, falhas } = verificador();
const navegador = await abreNavegador();
const paginas = [];
const romenia = readFileSync(new URL("../../docs/exemplos/romenia.txt", import.meta.url), "utf8");

const nativo = programaNativo(compara);

async function abre(fragmento = "", idioma = "pt-BR", largura = 1400) {
  const aberta = await novaPagina(navegador, largura, idioma);
  paginas.push(aberta);
  await aberta.page.goto(`file://${explorador}${fragmento}`);
  await aberta.page.waitForFunction(() => document.body.dataset.pronto === "sim", null, { timeout: 30000 });
  return aberta.page;
}
const resumo = (page) => page.$eval("#resumo-0", (e) => ({ ...e.dataset }));
// The native figures of strategy `x` on a problem: solucao, profundidade, custo, visitados, gerados.
function figurasNativas(x, opcoes, entrada) {
  const { saida } = nativo(["--csv", "--estrategias", x, ...opcoes], entrada);
  const [cabecalho, linha] = saida.trim().split("\n").map((l) => l.split(","));
  return Object.fromEntries(cabecalho.map((nome, i) => [nome, linha[i]]));
}

// Each family chosen from #problema, with its own controls only, searched and stepped: the summary is
// the native tool's.
{
  const page = await abre();
  await page.waitForSelector("#resumo-1", { timeout: 60000 });
  await termina(page);
  const casos = [
    { problema: "deslizante", campos: { "#tabuleiro": "1,2,5,3,4,0,6,7,8" }, x: "A",
      opcoes: ["--problema", "deslizante", "--tabuleiro", "1,2,5,3,4,0,6,7,8"], visiveis: ["#tabuleiro", "#objetivo"],
      escondidos: ["#missionarios", "#jarros"], heuristica: "manhattan", figura: /^Tabuleiro, linha por linha: 1 2 5; 3 4 vazio; 6 7 8$/ },
    { problema: "jarros", campos: { "#jarros": "3,5", "#alvo": "4" }, x: "L",
      opcoes: ["--problema", "jarros", "--jarros", "3,5", "--alvo", "4"], visiveis: ["#jarros", "#alvo", "#custo"],
      escondidos: ["#tabuleiro", "#barco"], heuristica: "zero", figura: /^Jarros: 0 de 3 litros, 0 de 5 litros$/ },
    { problema: "grafo", campos: {}, x: "A",
      opcoes: ["--problema", "grafo", "--arquivo", "-"], entrada: romenia, visiveis: ["#ordem", "#grafo-texto"],
      escondidos: ["#missionarios", "#tabuleiro", "#custo"], heuristica: "arquivo", figura: /^Nó Arad$/ },
  ];
  for (const caso of casos) {
    await page.selectOption("#problema", caso.problema);
    for (const id of caso.visiveis) {
      confere(await page.isVisible(id), `${caso.problema}: ${id} aparece`);
    }
    for (const id of caso.escondidos) {
      confere(!(await page.isVisible(id)), `${caso.problema}: ${id} fica escondido`);
    }
    confere(await page.$eval("#heuristica", (s) => s.value) === caso.heuristica,
      `${caso.problema}: a heuristica passa a ser a do problema (${caso.heuristica})`);
    for (const [id, v] of Object.entries(caso.campos)) {
      await page.fill(id, v);
    }
    await page.selectOption("#estrategia", caso.x);
    await page.selectOption("#estrategia-2", "");
    await page.click("#buscar");
    await page.waitForFunction((p) => location.hash.includes(`p=${p}`), caso.problema, { timeout: 20000 }).catch(async (e) => {
      console.error("DBG", await page.evaluate(() => [location.hash, document.querySelector("#erro").textContent, document.querySelector("#resumos").textContent]));
      throw e;
    });
    await termina(page);
    const esperado = figurasNativas(caso.x, caso.opcoes, caso.entrada);
    const visto = await resumo(page);
    confere(visto.solucao === esperado.solucao && visto.profundidade === esperado.profundidade
      && visto.gerados === esperado.gerados,
      `${caso.problema}: o resumo (${JSON.stringify(visto)}) e o do travessia-compara (${JSON.stringify(esperado)})`);
    const quadro = page.frameLocator("#replay");
    await quadro.locator("#proximo").click();
    await quadro.locator("#contadores[data-passo='1']").waitFor({ timeout: 30000 });
    // The state taken is drawn beside the tree, as an image a screen reader reads in words.
    const figura = await quadro.locator("#figura-estado").evaluate((svg) => ({
      familia: svg.dataset.familia, papel: svg.getAttribute("role"), rotulo: svg.getAttribute("aria-label"),
      partes: svg.childElementCount, largura: svg.getBoundingClientRect().width,
    }));
    confere(figura.familia === caso.problema && figura.papel === "img" && caso.figura.test(figura.rotulo)
      && figura.partes > 0 && figura.largura > 0, `${caso.problema}: a figura do estado (${JSON.stringify(figura)})`);
    const link = await page.evaluate(() => location.hash);
    const deOutros = ["m", "c", "k", "tab", "obj", "j", "alvo", "ordem", "g"].filter((chave) => new RegExp(`[#&]${chave}=`).test(link));
    const proprias = { deslizante: ["tab"], jarros: ["j", "alvo"], grafo: ["ordem", "g"] }[caso.problema];
    confere(deOutros.every((chave) => proprias.includes(chave)), `${caso.problema}: o link (${link}) so leva opcoes do problema`);
  }
  // The table on the graph: every row the native tool's.
  await page.click("#aba-tabela");
  await page.waitForSelector('#resultado-tabela tr[data-estrategia="A"]', { timeout: 60000 });
  const linhas = await page.$$eval("#resultado-tabela tbody tr", (trs) => trs.length);
  const nativas = nativo(["--csv", "--problema", "grafo", "--arquivo", "-"], romenia).saida.trim().split("\n").length - 1;
  confere(linhas === nativas, `a tabela do grafo tem as linhas do travessia-compara (${linhas} e ${nativas})`);
  for (const v of await violacoesDeAcessibilidade(page, "grafo")) {
    confere(false, v);
  }
}

// A graph typed: a bad line is marked with its number and the engine's words, nothing runs, and the
// text fixed runs; its link reopens the same graph at the same step.
{
  const page = await abre("#p=grafo&lang=en");
  await page.fill("#grafo-texto", "inicio A\nobjetivo B\nA B -3\nA C x\n");
  await page.waitForSelector("#grafo-erro li[data-linha='4']", { timeout: 30000 });
  const itens = await page.$$eval("#grafo-erro li", (lis) => lis.map((li) => [li.dataset.linha, li.textContent]));
  confere(JSON.stringify(itens.map(([linha]) => linha)) === JSON.stringify(["3", "4"]), `as linhas com erro sao 3 e 4: ${JSON.stringify(itens)}`);
  confere(/line 3: negative cost -3/.test(itens[0][1]), `a mensagem da linha 3 e a do motor, em ingles: ${itens[0][1]}`);
  confere(await page.$eval("#grafo-texto", (t) => t.getAttribute("aria-invalid")) === "true", "o texto fica marcado invalido");
  await page.selectOption("#idioma", "pt");
  await page.waitForFunction(() => /linha 3: custo negativo -3/.test(document.querySelector("#grafo-erro li")?.textContent),
    null, { timeout: 30000 });
  await page.selectOption("#idioma", "en");
  await page.waitForFunction(() => /line 3: negative cost -3/.test(document.querySelector("#grafo-erro li")?.textContent),
    null, { timeout: 30000 });
  await page.click("#buscar");
  await page.waitForFunction(() => document.querySelector("#erro").textContent !== "", null, { timeout: 30000 });
  confere(/line 3: negative cost -3 \(and 1 more bad line\)/.test(await page.textContent("#erro")),
    `a busca recusa o grafo: ${await page.textContent("#erro")}`);

  const exame = "inicio S\nobjetivo G\nS A 1\nS B 4\nA G 6\nB G 1\nh S 3\nh A 5\nh B 1\n";
  await page.fill("#grafo-texto", exame);
  await page.waitForFunction(() => document.querySelectorAll("#grafo-erro li").length === 0, null, { timeout: 30000 });
  confere(await page.$eval("#grafo-texto", (t) => t.getAttribute("aria-invalid")) === null, "o texto corrigido deixa de ser invalido");
  await page.selectOption("#estrategia", "A");
  await page.selectOption("#estrategia-2", "");
  await page.click("#buscar");
  await page.waitForFunction(() => /[#&]g=/.test(location.hash), null, { timeout: 60000 });
  await termina(page);
  const esperado = figurasNativas("A", ["--problema", "grafo", "--arquivo", "-"], exame);
  confere((await resumo(page)).custo === esperado.custo, `A* no grafo digitado custa ${esperado.custo}`);
  const quadro = page.frameLocator("#replay");
  await quadro.locator("#proximo").click();
  await quadro.locator("#proximo").click();
  await page.waitForFunction(() => /passo=2$/.test(location.hash), null, { timeout: 20000 });
  const link = await page.evaluate(() => location.hash);

  const outra = await abre(link, "en-US");
  await outra.frameLocator("#replay").locator("#contadores[data-passo='2']").waitFor({ timeout: 30000 });
  confere(await outra.$eval("#grafo-texto", (t) => t.value) === exame, "o link reabre o mesmo grafo");
  confere(await outra.$eval("#problema", (s) => s.value) === "grafo", "o link reabre o problema grafo");

  // A link whose graph was cut short is refused with a message, and nothing runs.
  const cortada = await abre(link.replace(/g=([^&]{6})[^&]*/, "g=$1"), "en-US");
  await cortada.waitForFunction(() => document.querySelector("#erro").textContent !== "", null, { timeout: 30000 });
  confere(/graph \(g=\) could not be read/.test(await cortada.textContent("#erro")), "um grafo cortado no link e recusado");
}

// The graph drawn as it is typed, each edge's cost on it and each node's h beside it; a file opened
// takes the text's place; a graph too large for the link stays out of it and is offered as a file.
{
  const page = await abre("#p=grafo");
  await page.waitForSelector("#grafo-desenho svg[role='img']", { timeout: 30000 });
  const desenho = await page.$eval("#grafo-desenho", (d) => ({ ...d.dataset, rotulo: d.querySelector("svg").getAttribute("aria-label"),
    textos: [...d.querySelectorAll("text")].map((t) => t.textContent) }));
  confere(desenho.nos === "20" && desenho.arestas === "23", `Romenia desenhada: 20 nos e 23 arestas (${desenho.nos}, ${desenho.arestas})`);
  confere(desenho.textos.includes("Arad") && desenho.textos.includes("140") && desenho.textos.includes("h = 366"),
    "o desenho da Romenia tem Arad, o custo 140 e h = 366");
  confere(/20 nós e 23 arestas/.test(desenho.rotulo), `o desenho se le em palavras: ${desenho.rotulo}`);

  // Two hundred nodes in a ring: drawn within a second of the last key (a budget, measured here).
  const anel = ["inicio v0", "objetivo v100", ...Array.from({ length: 200 }, (_, i) => `v${i} v${(i + 1) % 200} ${1 + (i % 7)}`)].join("\n");
  const inicio = Date.now();
  await page.fill("#grafo-texto", anel);
  await page.waitForFunction(() => document.querySelector("#grafo-desenho").dataset.nos === "200", null, { timeout: 30000 });
  console.log(`anel de 200 nos desenhado em ${Date.now() - inicio} ms depois da ultima tecla (250 ms de espera incluidos)`);

  await page.setInputFiles("#grafo-arquivo", { name: "prova.txt", mimeType: "text/plain",
    buffer: Buffer.from("inicio A\nobjetivo C\nA B 2\nB C 3\n") });
  await page.waitForFunction(() => document.querySelector("#grafo-desenho").dataset.nos === "3", null, { timeout: 30000 });
  confere(await page.$eval("#grafo-texto", (t) => t.value) === "inicio A\nobjetivo C\nA B 2\nB C 3\n", "um arquivo aberto toma o lugar do texto");

  // Random names compress badly: a graph whose link would pass 8,000 characters.
  const nomes = Array.from({ length: 600 }, (_, i) => `n${(i * 7919) % 100003}x${(i * 104729) % 99991}`);
  const grande = ["inicio " + nomes[0], "objetivo " + nomes[599], ...nomes.slice(1).map((n, i) => `${nomes[i]} ${n} ${1 + ((i * 37) % 97)}`)].join("\n");
  await page.fill("#grafo-texto", grande);
  await page.waitForSelector("#grafo-longo:not([hidden])", { timeout: 30000 });
  await page.selectOption("#estrategia", "U");
  await page.selectOption("#estrategia-2", "");
  await page.click("#buscar");
  await page.waitForSelector("#resumo-0[data-solucao='sim']", { timeout: 60000 });
  await termina(page);
  const link = await page.evaluate(() => location.hash);
  confere(!/[#&]g=/.test(link) && link.length < 8000, `o link de um grafo grande fica sem ele (${link.length} caracteres)`);
  const [baixado] = await Promise.all([page.waitForEvent("download"), page.click("#grafo-baixar")]);
  const caminho = await baixado.path();
  confere(readFileSync(caminho, "utf8") === grande, "o texto baixado e o do grafo");
}

// An old link, with no problem in it, still opens the crossing.
{
  const page = await abre("#m=3&c=3&k=2&x=A&passo=2");
  await page.frameLocator("#replay").locator("#contadores[data-passo='2']").waitFor({ timeout: 30000 });
  confere(await page.$eval("#problema", (s) => s.value) === "travessia", "um link antigo abre a travessia");
  const rotulo = await page.frameLocator("#replay").locator("#figura-estado").getAttribute("aria-label");
  confere(/^Margem inicial: \d missionários e \d canibais; outra margem: \d missionários e \d canibais; o barco na (margem inicial|outra margem)$/.test(rotulo),
    `a travessia desenhada em duas margens: ${rotulo}`);
  confere(await page.isVisible("#missionarios") && !(await page.isVisible("#grafo-texto")), "com os controles da travessia");
}

// No accessibility fault on any problem, at a laptop's width and a phone's, in both languages: the
// controls, the graph's text and drawing, and the replay with its picture of the state.
{
  const fragmentos = ["#p=deslizante&tab=1,2,5,3,4,0,6,7,8&x=A&passo=2", "#p=jarros&j=3,5&alvo=4&x=L,A&passo=2",
    "#p=grafo&x=A&passo=2"];
  for (const [largura, idioma] of [[1366, "pt-BR"], [390, "en-US"]]) {
    for (const fragmento of fragmentos) {
      const page = await abre(fragmento, idioma, largura);
      await page.frameLocator("#replay").locator("#contadores[data-passo='2']").waitFor({ timeout: 60000 });
      if (fragmento.includes("grafo")) {
        await page.waitForSelector("#grafo-desenho svg", { timeout: 30000 });
      }
      await termina(page);
      for (const v of await violacoesDeAcessibilidade(page, `${largura} px ${fragmento}`)) {
        confere(false, v);
      }
      const largo = await page.evaluate(() => document.documentElement.scrollWidth);
      confere(largo <= largura, `${largura} px ${fragmento}: nada mais largo que a tela (${largo})`);
    }
  }
}

// Embedded in another page's frame (embutir=1): the replay and its steps alone, filling the frame.
{
  const moldura = join(mkdtempSync(join(tmpdir(), "explorador-")), "slide.html");
  writeFileSync(moldura, `<!DOCTYPE html><html lang="en"><head><title>Slide</title></head><body style="margin:0">
<iframe title="A* on Romania" src="file://${explorador}#p=grafo&x=A&passo=3&embutir=1" width="900" height="560" style="border:0"></iframe></body></html>`);
  const aberta = await novaPagina(navegador, 1000, "en-US");
  paginas.push(aberta);
  await aberta.page.goto(`file://${moldura}`);
  const embutido = aberta.page.frameLocator("iframe");
  await embutido.frameLocator("#replay").locator("#contadores[data-passo='3']").waitFor({ timeout: 60000 });
  const vista = await embutido.locator("body").evaluate(() => ({
    formulario: [...document.querySelectorAll("#configuracao fieldset, .abas, header, #resumos")].some((e) => e.offsetParent !== null),
    replay: document.querySelector("#replay").getBoundingClientRect().height,
    rolagem: document.documentElement.scrollHeight,
  }));
  confere(!vista.formulario, "embutido, nada alem do replay aparece");
  confere(vista.replay >= 540 && vista.rolagem <= 562, `embutido, o replay enche a moldura (${JSON.stringify(vista)})`);
  await embutido.frameLocator("#replay").locator("#proximo").click();
  await embutido.frameLocator("#replay").locator("#contadores[data-passo='4']").waitFor({ timeout: 30000 });
}

// A lecturer's link (modo=exercicio): the summaries and the other tabs are hidden, the replay poses
// exercises and goes no further than what is answered. The box turns it on in a link of one's own.
{
  const page = await abre("#p=grafo&x=A&passo=0&modo=exercicio");
  const replay = page.frameLocator("#replay");
  await replay.locator("body.modo-exercicio #contadores[data-passo='0']").waitFor({ timeout: 60000 });
  await termina(page);
  confere(await page.isChecked("#modo-exercicio"), "o modo exercicio marcado pelo link");
  confere(!(await page.isVisible("#resumos")) && !(await page.isVisible(".abas")), "sem resumos nem abas no modo exercicio");
  confere(!(await replay.locator("#figura-estado").isVisible()), "a figura do estado espera a resposta");
  await replay.locator("#proximo").click();
  confere(await replay.locator("#contadores").getAttribute("data-passo") === "0", "o replay nao avanca sem resposta");
  await replay.locator("#exercicio-tipo").selectOption("proximos");
  await replay.locator("#exercicio-k").fill("1");
  await replay.locator("#exercicio-k").dispatchEvent("change");
  await replay.locator("#exercicio-resposta").fill("Arad");
  await replay.locator("#exercicio-conferir").click();
  await replay.locator("#exercicio-seguir").click();
  await replay.locator("#contadores[data-passo='1']").waitFor({ timeout: 30000 });
  await page.waitForFunction(() => location.hash.includes("passo=1"));
  confere(/&modo=exercicio&/.test(await page.evaluate(() => location.hash)), "o endereco guarda o modo e o passo");
  const violacoes = await violacoesDeAcessibilidade(page, "modo exercicio");
  confere(violacoes.length === 0, `axe no modo exercicio: ${violacoes.join("; ")}`);

  await page.uncheck("#modo-exercicio");
  await replay.locator("body:not(.modo-exercicio) #contadores").waitFor({ timeout: 60000 });
  await termina(page);
  confere(!(await page.evaluate(() => location.hash)).includes("modo=") && await page.isVisible("#resumos"),
    "desmarcado, o modo sai do endereco e os resumos voltam");
  await page.check("#modo-exercicio");
  await replay.locator("body.modo-exercicio #contadores").waitFor({ timeout: 60000 });
  await termina(page);
  confere((await page.evaluate(() => location.hash)).includes("modo=exercicio"), "marcado, o modo vai para o link");
  const recusado = await abre("#x=A&modo=prova");
  confere((await recusado.textContent("#erro")).includes("modo=prova"), "um modo desconhecido no link e recusado");
}

await encerra(navegador, paginas, { confere, falhas }, "o explorador roda todos os problemas como o travessia-compara");
