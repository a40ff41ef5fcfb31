// The explorer in headless Chromium, opened from disk: its answers against the native
// travessia-compara's, its address, its refusals, its progress and cancelling, and the memory budget.
//   node explorador.mjs PATH/TO/travessia-compara PATH/TO/explorador.html
import { readFileSync } from "node:fs";
import {
  abreNavegador, encerra, novaPagina, programaNativo, terminaOExplorador as termina, verificador,
  violacoesDeAcessibilidade,
} from "./navegador.mjs";

const [compara, explorador] = process.argv.slice(2);
const { confere, falhas } = verificador();
const navegador = await abreNavegador();
const paginas = [];

const nativo = programaNativo(compara);
// The engine's strategies by letter, in its table's order.
const letras = JSON.parse(nativo(["--descreve"]).saida).estrategias.filter((e) => e.tipo !== "local").map((e) => e.letra).join("");

// The explorer at `fragmento`, ready to take input, on a screen `largura` by `altura`, in a browser
// that speaks `idioma`; `antes`, when given, runs in the page before its own scripts.
async function abre(fragmento = "", largura = 1400, altura = 1000, idioma = "pt-BR", antes = null) {
  const aberta = await novaPagina(navegador, largura, idioma);
  await aberta.page.setViewportSize({ width: largura, height: altura });
  if (antes) {
    await aberta.page.addInitScript(antes);
  }
  paginas.push(aberta);
  await aberta.page.goto(`file://${explorador}${fragmento}`);
  await aberta.page.waitForFunction(() => document.body.dataset.pronto === "sim", null, { timeout: 30000 });
  return aberta.page;
}

const dados = (page, seletor) => page.$eval(seletor, (e) => ({ ...e.dataset }));
const texto = (page, seletor) => page.$eval(seletor, (e) => e.textContent);
// The cells of a table as the page shows them.
const celulas = (page, seletor) => page.$$eval(seletor, (trs) => trs.map((tr) => [...tr.cells].map((td) => td.textContent)));
// A native CSV's rows as a page writes them: accents, the heuristics' names, counts as "26.943" and
// decimals as "1.796,20".
const nomesDasHeuristicas = { missionarios: "missionários" };
const nomesDasEstrategias = { uniforme: "custo uniforme", ponderada: "A* ponderada" };
function comoNaPagina(cabecalho, linhas) {
  return linhas.map((linha) => linha.map((celula, i) => {
    const nome = cabecalho[i];
    if (nome === "heuristica") return nomesDasHeuristicas[celula] ?? celula;
    if (nome === "estrategia") return celula.replace(/^[^([]+/, (csv) => nomesDasEstrategias[csv] ?? csv);
    if (/^\d+$/.test(celula) && nome !== "limite" && nome !== "n") return new Intl.NumberFormat("pt-BR").format(Number(celula));
    if (/^\d+\.\d+$/.test(celula)) return celula.replace(".", ",").replace(/^\d+/, (inteira) => new Intl.NumberFormat("pt-BR").format(Number(inteira)));
    return { nao: "não", "sem memoria": "sem memória" }[celula] ?? celula;
  }));
}

// After a long search: strategy `x` on 3/3/2 runs and finds the goal.
async function buscaPequena(page, x) {
  for (const [controle, valor] of [["#missionarios", "3"], ["#canibais", "3"], ["#barco", "2"]]) {
    await page.fill(controle, valor);
  }
  await page.selectOption("#estrategia", x);
  await page.selectOption("#estrategia-2", "");
  await page.click("#buscar");
  await page.waitForSelector("#resumo-0[data-solucao='sim']", { timeout: 10000 });
}

// The same engine: each configuration's JSON trace and summary against the native tool's.
{
  const casos = [
    // m, c, k, strategy, extra fragment, native options
    [3, 3, 2, "L", "", []],
    [3, 3, 2, "P", "", []],
    [3, 3, 2, "B", "&limite=11", ["--limite", "11"]],
    [3, 3, 2, "B", "&limite=0", ["--limite", "0"]],
    [3, 3, 2, "B", "&limite=-1", ["--limite", "-1"]],
    [3, 3, 2, "B", "&limite=1000", ["--limite", "1000"]],
    [3, 3, 2, "I", "", []],
    ...["zero", "missionarios", "pessoas", "viagens", "exata"].flatMap((h) => [
      [3, 3, 2, "A", `&h=${h}`, ["--heuristica", h]],
      [3, 3, 2, "G", `&h=${h}`, ["--heuristica", h]],
    ]),
    [4, 2, 2, "L", "", []],            // more missionaries than cannibals
    [4, 4, 2, "A", "", []],            // no solution
    [3, 3, 1, "I", "", []],            // boat for one: no solution
    [2, 1, 1, "L", "", []],            // boat for one, with a solution
    [3, 0, 1, "G", "", []],            // no cannibals, boat for one: no solution
    [6, 6, 4, "A", "&h=exata", ["--heuristica", "exata"]],  // boat for four
    [5, 5, 3, "P", "&r=fechados", ["--repetidos", "fechados"]],
    [3, 3, 2, "L", "&max=50", ["--max-nos", "50"]],  // stopped by the cap
    [3, 3, 2, "I", "&max=1000", ["--max-nos", "1000"]],
    // Tree search with no plan goes down until the cap: recursive best-first search too, whose calls
    // once ran out of the page's stack.
    [3, 3, 1, "R", "&r=nenhum&max=200000", ["--repetidos", "nenhum", "--max-nos", "200000"]],
    // Each rower's time in the link.
    [3, 3, 2, "U", "&custo=remo:3:1", ["--custo", "remo:3:1"]],
    // The strategies of step costs, under each cost model.
    ...[["", []], ["&custo=remo", ["--custo", "remo"]], ["&custo=carga", ["--custo", "carga"]]].flatMap(([custo, comCusto]) => [
      [3, 3, 2, "U", custo, comCusto],
      [3, 3, 2, "W", `${custo}&h=viagens&peso=1.5`, [...comCusto, "--heuristica", "viagens", "--peso", "1.5"]],
      [3, 3, 2, "E", `${custo}&h=exata`, [...comCusto, "--heuristica", "exata"]],
      [3, 3, 2, "R", `${custo}&h=viagens`, [...comCusto, "--heuristica", "viagens"]],
      [5, 5, 4, "D", custo, comCusto],
      [5, 5, 4, "L", `${custo}&r=fechados`, [...comCusto, "--repetidos", "fechados"]],
    ]),
  ];
  const page = await abre();
  for (const [m, c, k, x, extra, opcoes] of casos) {
    const problema = ["--missionarios", m, "--canibais", c, "--barco", k].map(String);
    const nome = `${x} em ${m}/${c}/${k}${extra}`;
    await page.evaluate(() => document.querySelector("#resumos").replaceChildren());
    await page.goto(`file://${explorador}#m=${m}&c=${c}&k=${k}&x=${x}${extra}&corte=4&passo=0`);
    await page.waitForFunction(() => document.body.dataset.pronto === "sim");
    await page.waitForSelector("#resumo-0", { timeout: 60000 });
    await termina(page);
    // The summary against the native table's row.
    const tabela = nativo(["--csv", ...problema, ...opcoes]).saida.trim().split("\n").map((l) => l.split(","));
    const nomeDaLinha = { L: "largura", P: "profundidade", B: "limitada", I: "iterativa", A: "A*", G: "gulosa",
      U: "uniforme", W: "ponderada", E: "IDA*", R: "recursiva", D: "bidirecional" }[x];
    const linha = tabela.find((l) => l[0].startsWith(nomeDaLinha));
    const resumo = await dados(page, "#resumo-0");
    const solucao = linha[1] === "sem memoria" ? "memoria" : linha[1];
    confere(resumo.solucao === solucao, `${nome}: solucao ${resumo.solucao}, nativo ${solucao}`);
    if (solucao === "sim" || solucao === "nao") {
      confere(resumo.visitados === linha[5] && resumo.gerados === linha[6],
        `${nome}: visitados/gerados ${resumo.visitados}/${resumo.gerados}, nativo ${linha[5]}/${linha[6]}`);
    }
    // Every figure the summary carries is the native row's, with or without a solution.
    confere(resumo.profundidade === linha[2], `${nome}: profundidade ${resumo.profundidade}, nativo ${linha[2]}`);
    confere(resumo.custo === linha[3], `${nome}: custo ${resumo.custo}, nativo ${linha[3]}`);
    // The JSON trace, byte for byte, or the same refusal.
    await page.$eval("#traco", (detalhes) => { detalhes.open = true; });
    await page.click("#mostrar-traco");
    await page.waitForFunction(() => document.querySelector("#traco-0").textContent !== "", null, { timeout: 120000 });
    await termina(page);
    const traco = nativo(["--passos", x, "--json", ...problema, ...opcoes]);
    const naPagina = await texto(page, "#traco-0");
    if (traco.status === 0) {
      confere(naPagina === traco.saida, `${nome}: o traco JSON difere do nativo`);
    } else {
      confere(naPagina.length > 0 && !naPagina.startsWith("{"), `${nome}: a pagina nao traz traco onde o nativo recusa`);
    }
  }
}

// The table: every column but the time equal to the native tool's, and the hooks on each row.
{
  const casos = [[3, 3, 2, ""], [5, 5, 3, ""], [4, 4, 2, ""], [3, 3, 2, "&r=fechados"], [3, 3, 2, "&max=500&h=exata&limite=5"],
    [5, 5, 4, "&custo=carga&peso=2"], [3, 3, 2, "&custo=remo&r=expandidos"]];
  const page = await abre();
  for (const [m, c, k, extra] of casos) {
    const opcoes = ["--csv", "--missionarios", m, "--canibais", c, "--barco", k].map(String);
    for (const [, chave, valor] of extra.matchAll(/&(\w+)=([^&]+)/g)) {
      opcoes.push({ r: "--repetidos", max: "--max-nos", h: "--heuristica", limite: "--limite", custo: "--custo", peso: "--peso" }[chave], valor);
    }
    await page.evaluate(() => document.querySelector("#resultado-tabela").replaceChildren());
    await page.goto(`file://${explorador}#m=${m}&c=${c}&k=${k}&x=A${extra}&vista=tabela`);
    await page.waitForSelector(`#resultado-tabela tr[data-estrategia="${letras.at(-1)}"]`, { timeout: 60000 }).catch(async (erro) => {
      throw new Error(`a tabela de ${m}/${c}/${k}${extra} nao veio: o endereco ${await page.evaluate(() => location.hash)}, `
        + `o erro '${await texto(page, "#erro")}', a vista ${await page.evaluate(() => document.querySelector("#vista-tabela").hidden ? "oculta" : "a mostra")}: ${erro.message}`);
    });
    const [cabecalho, ...linhas] = nativo(opcoes).saida.trim().split("\n").map((l) => l.split(","));
    const naPagina = await celulas(page, "#resultado-tabela tbody tr");
    const tempo = cabecalho.indexOf("tempo_ms");
    const semTempo = (l) => l.filter((_, i) => i !== tempo).join(",");
    const esperadas = comoNaPagina(cabecalho, linhas);
    confere(JSON.stringify(naPagina.map(semTempo)) === JSON.stringify(esperadas.map(semTempo)),
      `tabela de ${m}/${c}/${k}${extra}: ${JSON.stringify(naPagina.map(semTempo))} contra ${JSON.stringify(esperadas.map(semTempo))}`);
    const ganchos = await page.$$eval("#resultado-tabela tr[data-estrategia]", (trs) => trs.map((tr) => ({ ...tr.dataset })));
    confere(ganchos.map((g) => g.estrategia).join("") === letras, `as linhas por letra: ${ganchos.map((g) => g.estrategia)}`);
    linhas.forEach((l, i) => confere(ganchos[i].gerados === l[6] && ganchos[i].solucao === (l[1] === "sem memoria" ? "memoria" : l[1]),
      `gancho da linha ${l[0]} em ${m}/${c}/${k}${extra}`));
  }
}

// The other views: the lab, the scale and the curve, each a table equal to the native CSV, and a chart.
{
  const casos = [
    ["heuristicas", "#m=4&c=3&k=2", ["--heuristicas", "--csv", "--missionarios", "4", "--canibais", "3"], false],
    ["escala", "#k=3&escala_de=1&escala_ate=4", ["--escala", "--csv", "--barco", "3", "--de", "1", "--ate", "4"], true],
    ["curva", "#m=3&c=3&curva_de=0&curva_ate=14", ["--curva", "--csv", "--de", "0", "--ate", "14"], true],
    // IDA*'s columns follow the heuristic and the cost.
    ["curva", "#m=3&c=3&curva_de=0&curva_ate=16&h=viagens&custo=remo",
      ["--curva", "--csv", "--custo", "remo", "--heuristica", "viagens", "--de", "0", "--ate", "16"], true],
  ];
  for (const [vista, fragmento, opcoes, grafico] of casos) {
    const page = await abre(`${fragmento}&vista=${vista}`);
    await page.waitForSelector(`#resultado-${vista} tbody tr`, { timeout: 60000 });
    const [cabecalho, ...linhas] = nativo(opcoes).saida.trim().split("\n").map((l) => l.split(","));
    const tempo = cabecalho.indexOf("tempo_ms");
    const semTempo = (l) => l.filter((_, i) => i !== tempo).join(",");
    const naPagina = await celulas(page, `#resultado-${vista} tbody tr`);
    const esperadas = comoNaPagina(cabecalho, linhas);
    confere(JSON.stringify(naPagina.map(semTempo)) === JSON.stringify(esperadas.map(semTempo)),
      `${vista}: a tabela difere do CSV nativo: ${JSON.stringify(naPagina.slice(0, 2))} contra ${JSON.stringify(esperadas.slice(0, 2))}`);
    if (vista === "heuristicas") {
      const texto = nativo(opcoes.filter((o) => o !== "--csv")).saida;
      const esperados = texto.slice(texto.indexOf("Primeiros contraexemplos:")).trim().split("\n").length - 1;
      const mostrados = await page.$$eval("#resultado-heuristicas .contraexemplos li", (lis) => lis.map((li) => li.textContent));
      confere(esperados > 0 && mostrados.length === esperados, `os contraexemplos: ${mostrados.length} de ${esperados}`);
      confere(mostrados.some((linha) => linha.includes("não é consistente")), `com acentos: ${mostrados[0]}`);
    }
    if (grafico) {
      const desenhado = await page.$eval(`#grafico-${vista}`, (tela) => tela.width > 0 && Chart.getChart(tela) !== undefined);
      confere(desenhado, `${vista}: o grafico foi desenhado`);
    }
    if (vista === "curva") {
      const series = await page.$eval("#grafico-curva", (tela) => Chart.getChart(tela).data.datasets.map((d) => d.label));
      confere(series.length === 3 && series[2].startsWith("IDA*"), `curva: limitada, iterativa e IDA*: ${series}`);
    }
  }
}

// The address: a link opens its configuration at its step, and a step taken changes it.
{
  const page = await abre("#m=3&c=3&k=2&x=A,B&limite=4&h=exata&max=1000000&passo=12");
  await page.waitForSelector("#resumo-1", { timeout: 60000 });
  await termina(page);
  const quadro = page.frameLocator("#replay");
  await page.waitForFunction(() => /passo=12$/.test(location.hash));
  await quadro.locator("#contadores[data-passo='12']").waitFor({ timeout: 10000 });
  confere(await page.$eval("#heuristica", (e) => e.value) === "exata" && await page.$eval("#limite", (e) => e.value) === "4",
    "o endereco preenche os controles");
  await quadro.locator("#proximo").click();
  await page.waitForFunction(() => /passo=13$/.test(location.hash), null, { timeout: 5000 });
  // No language was asked for: the link leaves it to the browser of whoever opens it.
  confere(/#m=3&c=3&k=2&max=1000000&custo=travessia&x=A,B&limite=4&peso=1&h=exata&passo=13$/.test(await page.evaluate(() => location.hash)),
    `o endereco leva o passo: ${await page.evaluate(() => location.hash)}`);
  // The replay's own hooks, inside the explorer: the quiz scores a guess.
  await quadro.locator("#modo-pergunta").check();
  // The candidate chosen with the arrows is brought into sight, and Enter answers.
  await quadro.locator("#modo-pergunta").press("ArrowDown");
  await quadro.locator('.lado[data-lado="0"] g.node.candidato').click();
  confere(Number(await quadro.locator("#pontuacao").getAttribute("data-tentativas")) === 1, "o modo pergunta pontua no explorador");
  // Another view and back: the step is where it was, nothing ran again.
  const passoAntes = await quadro.locator("#contadores").getAttribute("data-passo");
  await page.click("#aba-tabela");
  await page.waitForSelector('#resultado-tabela tr[data-estrategia="G"]', { timeout: 60000 });
  await page.click("#aba-passos");
  confere(await page.isVisible("#replay"), "o quadro continua a mostra");
  await page.waitForTimeout(1500);  // time for a search that should not run
  confere((await page.evaluate(() => location.hash)).endsWith(`passo=${passoAntes}`),
    `de volta ao passo ${passoAntes}: ${await page.evaluate(() => location.hash)}`);
  confere(await quadro.locator("#contadores").getAttribute("data-passo") === passoAntes, "o quadro guarda o seu passo");
  // A control changed is in the address once it has run, not before.
  await page.fill("#barco", "3");
  await page.press("#barco", "Tab");
  confere((await page.evaluate(() => location.hash)).includes("k=2"), "o endereco descreve o que rodou");
  // A step taken then moves the step of the address, which stays of what the replay shows.
  await quadro.locator("#modo-pergunta").uncheck();
  await quadro.locator("#proximo").click();
  await page.waitForFunction((n) => location.hash.endsWith(`passo=${n}`), Number(passoAntes) + 1, { timeout: 5000 });
  confere((await page.evaluate(() => location.hash)).includes("k=2"), `um passo nao leva o que nao rodou: ${await page.evaluate(() => location.hash)}`);
  await page.click("#buscar");
  await page.waitForFunction(() => location.hash.includes("k=3"), null, { timeout: 60000 });
  await termina(page);

}

// The first thing a student does, breadth-first against depth-first on the classic puzzle, and the
// reference's example link: both trees at every step from the first to the last, no cut needed, and the
// link keeps its step.
{
  for (const [fragmento, passo] of [["#x=L,P&passo=0", 0], ["#m=4&c=4&k=3&x=A,L&h=exata&limite=11&max=1000000&passo=12", 12]]) {
    const page = await abre(fragmento);
    const quadro = page.frameLocator("#replay");
    await quadro.locator(`#contadores[data-passo='${passo}']`).waitFor({ timeout: 60000 });
    await termina(page);
    confere(await page.isHidden("#aviso-passos"), `${fragmento}: sem aviso de corte`);
    confere((await page.evaluate(() => location.hash)).endsWith(`passo=${passo}`), `${fragmento}: o link guarda o passo`);
    const ultimo = Number(await quadro.locator("#barra").getAttribute("max"));
    for (const k of [passo, Math.floor(ultimo / 3), Math.floor((2 * ultimo) / 3), ultimo]) {
      await quadro.locator("#barra").evaluate((b, k) => { b.value = String(k); b.dispatchEvent(new Event("input")); }, k);
      const lados = await quadro.locator(".lado").evaluateAll((lados) => lados.map((lado) =>
        lado.querySelectorAll(".arvore g.node.atual, .arvore g.node.caminho").length > 0 || lado.querySelector(".contadores").dataset.passo === "0"));
      confere(lados.length === 2 && lados.every(Boolean), `${fragmento}, passo ${k}: as duas arvores com o no do passo`);
    }
  }
  // A link written by hand with a space after the comma runs both strategies.
  const page = await abre("#x=L,%20P&corte=3&passo=0");
  await page.waitForSelector("#resumo-1", { timeout: 60000 });
  await termina(page);
  confere(await page.$eval("#estrategia-2", (e) => e.value) === "P", "x=L, P escolhe as duas");
  confere((await page.evaluate(() => location.hash)).includes("x=L,P&"), `e o endereco se escreve sem o espaco: ${await page.evaluate(() => location.hash)}`);
}

// A laptop and a phone: after Buscar (from the keyboard) the results are in view with the focus on
// their heading, and a screen reader hears that they are ready; on a phone nothing is wider than the
// screen, every tab is within reach and Buscar is on the first screen. No accessibility fault on any
// tab, nor inside the replay at its first and a later step, at either size.
{
  for (const [largura, altura] of [[1366, 768], [390, 844]]) {
    const page = await abre("", largura, altura);
    const buscar = await page.$eval("#buscar", (b) => b.getBoundingClientRect().bottom);
    confere(buscar <= altura, `${largura} px: Buscar na primeira tela (${buscar})`);
    await page.selectOption("#estrategia", "L");
    await page.selectOption("#estrategia-2", "P");
    await page.focus("#buscar");
    await page.keyboard.press("Enter");
    await page.frameLocator("#replay").locator("#contadores[data-passo]").waitFor({ timeout: 60000 });
    await termina(page);
    confere(await page.evaluate(() => document.activeElement.id) === "titulo-passos", `${largura} px: o foco vai aos resultados`);
    if (largura > 640) {
      const topo = await page.$eval("#titulo-passos", (h) => h.getBoundingClientRect().top);
      confere(topo >= -2 && topo < altura / 2, `${largura} px: os resultados na tela (${topo})`);
    } else {
      // On a phone, the replay's step controls and the tree under them fill the first screen.
      await page.waitForFunction(() => window.scrollY > 0);
      const topoDoQuadro = await page.$eval("#replay", (q) => q.getBoundingClientRect().top);
      const noQuadro = await page.frames().find((f) => f !== page.mainFrame()).evaluate(() => ["#controles", '.lado[data-lado="0"] .arvore']
        .map((seletor) => document.querySelector(seletor).getBoundingClientRect().top));
      const naTela = { controles: topoDoQuadro + noQuadro[0], arvore: topoDoQuadro + noQuadro[1] };
      confere(naTela.controles >= -2 && naTela.arvore < altura - 150, `${largura} px: os controles e a arvore na primeira tela (${JSON.stringify(naTela)})`);
    }
    confere((await texto(page, "#anuncio")).startsWith("Pronto"), `${largura} px: o fim anunciado: ${await texto(page, "#anuncio")}`);
    const larguras = await page.evaluate(() => [document.documentElement.scrollWidth,
      document.querySelector("#replay").contentWindow === null ? 0 : 0]);
    confere(larguras[0] <= largura, `${largura} px: a pagina cabe na largura (${larguras[0]})`);
    const abas = await page.$$eval('[role="tab"]', (as) => as.map((a) => a.getBoundingClientRect().right));
    confere(abas.every((direita) => direita <= largura), `${largura} px: todas as abas ao alcance: ${abas}`);
    const quadro = page.frameLocator("#replay");
    const dentro = await quadro.locator("html").evaluate((html) => html.scrollWidth);
    confere(dentro <= largura, `${largura} px: o passo a passo cabe na largura (${dentro})`);
    let violacoes = await violacoesDeAcessibilidade(page, `${largura} px, passo 0`);
    await quadro.locator("#barra").evaluate((b) => { b.value = "40"; b.dispatchEvent(new Event("input")); });
    violacoes = violacoes.concat(await violacoesDeAcessibilidade(page, `${largura} px, passo 40`));
    for (const vista of ["tabela", "heuristicas", "escala", "curva"]) {
      await page.click(`#aba-${vista}`);
      await page.waitForSelector(`#resultado-${vista} tbody tr`, { timeout: 120000 });
      await termina(page);
      violacoes = violacoes.concat(await violacoesDeAcessibilidade(page, `${largura} px, ${vista}`));
    }
    confere(violacoes.length === 0, `axe: ${violacoes.join("; ")}`);
  }
}

// The ranges of the scale and the curve run on Enter; the table's progress says which strategy and
// which measurement runs.
{
  const page = await abre("#m=3&c=3&k=2&x=A&vista=curva");
  await page.waitForSelector("#resultado-curva tbody tr", { timeout: 60000 });
  await termina(page);
  await page.fill("#curva-ate", "5");
  await page.press("#curva-ate", "Enter");
  await page.waitForFunction(() => document.querySelectorAll("#resultado-curva tbody tr").length === 6, null, { timeout: 30000 });
  confere((await page.evaluate(() => location.hash)).includes("curva_ate=5"), "Enter na faixa da curva busca de novo");

  const tabela = await abre("#m=14&c=14&k=4&x=A&max=20000000&vista=tabela");
  await tabela.waitForSelector("#progresso[data-estrategia]:not([hidden])", { timeout: 30000 });
  await tabela.waitForFunction(() => /medição \d de até 5/.test(document.querySelector("#progresso").textContent), null, { timeout: 30000 });
  const andamento = await dados(tabela, "#progresso");
  confere(letras.includes(andamento.estrategia) && andamento.estrategia.length === 1, `o progresso diz a estrategia: ${JSON.stringify(andamento)}`);
  await tabela.click("#cancelar");
}

// A link opened while a search runs ends it and runs what it says; the address never describes what
// did not run. Back and Forward go from one configuration chosen to another, and run it.
{
  const page = await abre("#m=8&c=8&k=4&x=L&max=30000000&passo=0");
  await page.waitForSelector("#progresso:not([hidden])", { timeout: 10000 });
  await page.evaluate(() => { location.hash = "#m=3&c=3&k=2&x=A&passo=3"; });
  await page.frameLocator("#replay").locator("#contadores[data-passo='3']").waitFor({ timeout: 30000 });
  await termina(page);
  confere((await dados(page, "#resumo-0")).solucao === "sim" && (await dados(page, "#resumo-0")).estrategia === "A",
    `o link novo roda: ${await texto(page, "#resumo-0")}`);
  confere(/m=3&c=3&k=2&.*x=A&.*passo=3$/.test(await page.evaluate(() => location.hash)), `o endereco e o do que rodou: ${await page.evaluate(() => location.hash)}`);

  const historia = await abre("#x=A&passo=0");
  await historia.waitForSelector("#resumo-0", { timeout: 60000 });
  await termina(historia);
  const tamanho = () => historia.evaluate(() => history.length);
  // Waits until the summary is of strategy `x`; if it never is, says what the page shows instead.
  const mostraEstrategia = (page, x) => page.waitForFunction((x) => document.querySelector("#resumo-0")?.dataset.estrategia === x,
    x, { timeout: 60000 }).catch(async () => {
    throw new Error(`esperava ${x}; o endereco e ${await page.evaluate(() => location.hash)}, o resumo '${
      await page.evaluate(() => document.querySelector("#resumo-0")?.textContent)}', o erro '${await texto(page, "#erro")}'`);
  });
  const inicial = await tamanho();
  for (const x of ["G", "P"]) {
    await historia.selectOption("#estrategia", x);
    await historia.click("#buscar");
    await mostraEstrategia(historia, x);
    await termina(historia);
    await historia.frameLocator("#replay").locator("#proximo").click();
    await historia.waitForFunction(() => /passo=1$/.test(location.hash));
  }
  confere(await tamanho() === inicial + 2, `uma entrada por configuracao: ${inicial} -> ${await tamanho()}`);
  for (const x of ["G", "A"]) {
    await historia.goBack();
    await mostraEstrategia(historia, x);
    await termina(historia);
    confere((await historia.evaluate(() => location.hash)).includes(`x=${x}&`), `Voltar roda ${x}: ${await historia.evaluate(() => location.hash)}`);
  }
}

// Bad values, in a control or in the address, are refused with the field's message, and nothing runs.
{
  const page = await abre();
  const casos = [
    ["#missionarios", "101", "«Missionários»"], ["#missionarios", "", "«Missionários»"], ["#canibais", "x", "«Canibais»"],
    ["#canibais", "4", "começa inseguro"], ["#barco", "0", "«Lugares no barco»"], ["#barco", "2.5", "«Lugares no barco»"],
    ["#max-nos", "0", "«Máximo de nós»"], ["#max-nos", "-5", "«Máximo de nós»"], ["#profundidade", "-1", "«Cortar a árvore"],
  ];
  for (const [controle, valor, esperado] of casos) {
    await page.goto(`file://${explorador}`);
    await page.waitForFunction(() => document.body.dataset.pronto === "sim");
    await page.fill(controle, valor);
    await page.click("#buscar");
    await page.waitForFunction(() => document.querySelector("#erro").textContent !== "", null, { timeout: 10000 });
    const dito = await texto(page, "#erro");
    confere(dito.includes(esperado), `${controle} = '${valor}': ${dito}`);
    confere(await page.$("#resumo-0") === null, `${controle} = '${valor}': nada roda`);
  }
  // With B chosen, its limit is checked too.
  await page.goto(`file://${explorador}`);
  await page.waitForFunction(() => document.body.dataset.pronto === "sim");
  await page.selectOption("#estrategia", "B");
  await page.fill("#limite", "abc");
  await page.press("#limite", "Enter");
  await page.waitForFunction(() => document.querySelector("#erro").textContent !== "");
  confere((await texto(page, "#erro")).includes("«Limite da limitada»"), "limite invalido, pelo teclado");

  // Every value of a link is checked against its field's rule before it reaches the engine: a line
  // break in one cannot smuggle in an option or a second value.
  const enderecos = [["#m=abc&x=A", "«Missionários»"], ["#m=3&c=3&x=A&passo=-1", "Passo inválido"], ["#x=A&zzz=1", "desconhecido"],
    ["#m=3&x=A&h=nenhuma", "«Heurística»"], ["#x=A&vista=mapa", "Vista desconhecida"], ["#m=%E0&x=A", "mal escrito"],
    ["#x=Z", "«Estratégia»"], ["#x=A,L,P", "«Estratégia»"], ["#x=", "«Estratégia»"],
    ["#x=L&r=nenhum%0A--forca", "«Estados repetidos»"], ["#x=A&h=zero%0A--forca", "«Heurística»"],
    ["#m=1%0A0&c=1&x=A", "«Missionários»"], ["#x=A&h=exata%0A--missionarios%0A50", "«Heurística»"],
    ["#k=&x=A", "«Lugares no barco»"], ["#x=A&r=todos", "«Estados repetidos»"],
    ["#vista=escala&escala_de=abc", "«n de»"], ["#vista=curva&curva_de=5&curva_ate=2", "«limite de»"],
    ["#x=W&peso=1.5&peso=2", "«peso» mais de uma vez"], ["#x=U&custo=remo:0:1", "«Custo"]];
  for (const [fragmento, esperado] of enderecos) {
    const aberta = await abre(fragmento);
    await aberta.waitForFunction(() => document.querySelector("#erro").textContent !== "", null, { timeout: 10000 });
    await termina(aberta);
    const dito = await texto(aberta, "#erro");
    confere(dito.includes(esperado), `endereco ${fragmento}: ${dito}`);
    confere(await aberta.$("#resumo-0") === null && await aberta.$(".resultado tbody tr") === null,
      `endereco ${fragmento}: nada roda`);
    await aberta.close();
  }
}

// The first screen, with no link: breadth-first against depth-first search on the classic puzzle,
// already run, the trees below the form and a hint to step, the page where it opened (telefone.mjs
// waits for it to stay there); the controls neither strategy uses are disabled,
// with a note that says why, and come back with a strategy that uses them.
{
  const page = await abre("", 1366, 768, "en-US");
  await page.waitForSelector("#resumo-1", { timeout: 60000 });
  await termina(page);
  const resumos = await page.$$eval(".resumo", (rs) => rs.map((r) => [r.dataset.estrategia, r.textContent]));
  confere(resumos.length === 2 && resumos[0][0] === "L" && resumos[1][0] === "P" && resumos[0][1].startsWith("Breadth-first search: found"),
    `a primeira tela roda L contra P: ${JSON.stringify(resumos)}`);
  const dica = await page.$eval("#dica-passo", (p) => (p.hidden ? "" : p.innerText));
  confere(dica.includes("→"), `a dica do passo aparece: ${dica}`);
  await page.waitForFunction(() => !document.querySelector("#replay").hidden);
  const [quadro, rolagem] = await page.$eval("#replay", (f) => [f.getBoundingClientRect().top, window.scrollY]);
  confere(quadro > 0 && rolagem === 0, `as arvores abaixo do formulario, a pagina no topo: o quadro comeca em ${quadro}, rolagem ${rolagem}`);
  const desativados = await page.$$eval("#limite, #peso, #heuristica", (cs) => cs.map((c) => c.disabled));
  confere(desativados.every((d) => d), `limite, peso e heuristica desativados: ${desativados}`);
  const nota = await texto(page, "#sobre-desativados");
  confere(nota.includes("«Depth limit»") && nota.includes("Breadth-first search"), `a nota diz por que: ${nota}`);
  await page.selectOption("#estrategia", "A");
  confere(!(await page.$eval("#heuristica", (c) => c.disabled)) && await page.$eval("#limite", (c) => c.disabled),
    "com A*, a heuristica volta e o limite segue desativado");
  await page.close();
}

// The slowest rower's cost takes each rower's time, from the link and from its own fields, shown only
// while that cost is chosen.
{
  const page = await abre("#x=U&custo=remo:3:1");
  await page.waitForSelector("#resumo-0[data-solucao='sim']", { timeout: 30000 });
  await termina(page);
  confere(await page.$eval("#custo-remo", (e) => !e.hidden) && await page.inputValue("#custo-m") === "3"
    && await page.inputValue("#custo-c") === "1", "custo=remo:3:1 preenche os tempos");
  await page.fill("#custo-c", "2");
  await page.click("#buscar");
  await page.waitForFunction(() => location.hash.includes("custo=remo:3:2&"), null, { timeout: 30000 });
  await termina(page);
  const custo = await dados(page, "#resumo-0");
  const nativa = nativo(["--csv", "--custo", "remo:3:2"]).saida.split("\n").find((l) => l.startsWith("uniforme,")).split(",");
  confere(custo.custo === nativa[3], `remo:3:2: custo ${custo.custo}, nativo ${nativa[3]}`);
  await page.selectOption("#custo", "carga");
  confere(await page.$eval("#custo-remo", (e) => e.hidden), "os tempos somem com outro custo");
  await page.close();
}

// A long search shows its progress and can be cancelled; the page works on at once. The step-by-step
// view stops its searches at a cap of its own; the table of 100 and 100 with a boat for 20, under a
// cap of 2,000,000,000, would run for hours (iterative deepening holds little memory).
{
  const page = await abre("#m=100&c=100&k=20&max=2000000000&vista=tabela");
  await page.waitForSelector("#progresso:not([hidden])", { timeout: 5000 });
  // Each row counts its own nodes: the progress moves on when the count grows or the next row starts.
  const andamento = async () => {
    const { gerados, estrategia } = await dados(page, "#progresso");
    return { gerados: Number(gerados), estrategia };
  };
  const primeiro = await andamento();
  await page.waitForTimeout(600);
  const depois = await andamento();
  confere(primeiro.gerados >= 0 && (depois.gerados > primeiro.gerados || depois.estrategia !== primeiro.estrategia),
    `o progresso anda: ${JSON.stringify(primeiro)} -> ${JSON.stringify(depois)}`);
  confere(await page.isVisible("#cancelar"), "o botao de cancelar aparece");
  const antes = Date.now();
  await page.click("#cancelar");
  await page.waitForFunction(() => document.querySelector("#erro").textContent.startsWith("Busca cancelada"), null, { timeout: 1000 });
  await page.click("#aba-passos");
  await buscaPequena(page, "A");
  confere(Date.now() - antes < 5000, "depois de cancelar, a pagina busca de novo");
}

// The memory budget: a search past it stops with the out-of-memory outcome, and the page goes on.
// Depth-limited search with no limit to speak of goes down and down: step by step, it stops at the
// view's own cap; its trace, under the cap asked for, runs out of memory.
{
  const page = await abre("#m=100&c=100&k=20&x=B&limite=2147483647&max=2000000000&passo=0");
  await page.waitForSelector("#resumo-0", { timeout: 120000 });
  await termina(page);
  confere((await dados(page, "#resumo-0")).solucao === "interrompida", `no teto do passo a passo: ${JSON.stringify(await dados(page, "#resumo-0"))}`);
  await page.$eval("#traco", (detalhes) => { detalhes.open = true; });
  await page.click("#mostrar-traco");
  await page.waitForFunction(() => document.querySelector("#traco-0").textContent !== "", null, { timeout: 120000 });
  confere(/memória insuficiente/.test(await texto(page, "#traco-0")), `sem memoria: ${await texto(page, "#traco-0")}`);
  await termina(page);
  await buscaPequena(page, "I");
}

// Two languages. The browser's language chooses, lang= overrides it, the switch changes every word and
// the link; every text a person sees is a catalogue's entry, filled in, or a figure.
{
  // A catalogue's file, as the page reads it.
  const catalogo = (codigo) => {
    const entradas = {};
    for (const linha of readFileSync(new URL(`../../idiomas/${codigo}.txt`, import.meta.url), "utf8").split("\n")) {
      const igual = linha.indexOf(" = ");
      if (!linha.startsWith("#") && igual > 0) {
        entradas[linha.slice(0, igual)] = linha.slice(igual + 3).replaceAll("\\n", "\n").replaceAll("\\\\", "\\");
      }
    }
    return entradas;
  };
  // Each entry as a pattern, its values anything and a strategy's name allowed its limit or check. An
  // entry that is little more than its values ("{titulo} ({letra})") passes only when each of its
  // values is itself an entry or a figure.
  const escapa = (x) => x.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
  const padroes = (codigo) => Object.values(catalogo(codigo)).map((texto) => ({
    fraco: texto.includes("{") && texto.replace(/\{[a-z_]+\}/g, "").replace(/[^\p{L}]/gu, "").length < 4,
    regex: new RegExp("^" + texto.trim().split(/(\{[a-z_]+\})/).map((parte) => (/^\{[a-z_]+\}$/.test(parte) ? "([^]+?)" : escapa(parte))).join("") +
      "(?:\\(-?\\d+\\))?(?:\\[[a-z]+\\])?[.:]?$", "u"),
  }));
  // A figure: a number as the page writes it ("26.943", "1.7e-05"), a state, a dash, or a strategy's letter.
  // Numbers, signs, a letter, and the textbook's g, h and f with their values ("g 1 · h 3 · f 4",
  // "f 5 ≤ 7"), the same in every language.
  const numerosDoNo = /^[ghf] (-?[\d.,]+|∞)( [≤>] -?[\d.,]+)?( · [ghf] (-?[\d.,]+|∞)( [≤>] -?[\d.,]+)?)*$/u;
  const figura = new RegExp(`${/^(-?[\d.,]+(e-?\d+)?|[\d\s.,:;%()\-+*/=#|…·−]*|[A-Z])$/u.source}|${numerosDoNo.source}`, "u");
  const doCatalogo = (lista, texto, fundo = 0) => figura.test(texto) || lista.some(({ fraco, regex }) => {
    const achado = regex.exec(texto);
    return achado && (!fraco || (fundo < 2 && achado.slice(1).every((valor) => doCatalogo(lista, valor.trim(), fundo + 1))));
  });
  // The visible texts of a page, or of the replay in its frame.
  const visiveis = (pagina) => pagina.evaluate(() => {
    const textos = [];
    const caminho = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let no = caminho.nextNode(); no; no = caminho.nextNode()) {
      const dono = no.parentElement;
      const texto = no.textContent.trim();
      if (texto !== "" && !["SCRIPT", "STYLE", "OPTION"].includes(dono.tagName) && dono.checkVisibility()) {
        textos.push(texto);
      }
    }
    // The languages are named each in its own, as every language switch names them.
    for (const opcao of document.querySelectorAll("select:not(#idioma) option")) {
      textos.push(opcao.textContent.trim());
    }
    return textos;
  });
  for (const [codigo, navegadorFala, fragmento] of [["pt", "en-US", "&lang=pt"], ["en", "pt-BR", "&lang=en"]]) {
    const page = await abre(`#m=3&c=3&k=2&x=A,L&escala_ate=3&curva_ate=6${fragmento}&passo=2`, 1400, 1000, navegadorFala);
    await termina(page);
    confere(await page.evaluate(() => document.documentElement.lang) === (codigo === "en" ? "en" : "pt-BR"),
      `${codigo}: <html lang>`);
    const lista = padroes(codigo);
    // The replay in its frame, at a step with nodes of every kind, with its titles and legends,
    // while its tab is shown.
    const quadro = page.frames().find((f) => f !== page.mainFrame());
    await quadro.waitForSelector("#contadores[data-passo='2']");
    const textosDoReplay = await visiveis(quadro);
    confere(textosDoReplay.length > 50, `${codigo}: o replay mostra seus textos (${textosDoReplay.length})`);
    const soltosNoReplay = textosDoReplay.filter((x) => !doCatalogo(lista, x));
    confere(soltosNoReplay.length === 0, `${codigo}, replay: textos fora do catalogo: ${JSON.stringify(soltosNoReplay.slice(0, 8))}`);
    for (const vista of ["passos", "tabela", "heuristicas", "escala", "curva"]) {
      await page.click(`#aba-${vista}`);
      await termina(page);
      await page.waitForFunction((v) => v === "passos" || document.querySelector(`#resultado-${v} table`), vista, { timeout: 60000 });
      const soltos = (await visiveis(page)).filter((x) => !doCatalogo(lista, x));
      confere(soltos.length === 0, `${codigo}, ${vista}: textos fora do catalogo: ${JSON.stringify(soltos.slice(0, 8))}`);
    }
    // The scale chart's lines are named as the page names the strategies, each line styled its own way.
    const series = JSON.parse(await page.$eval("#grafico-escala", (c) => c.dataset.series));
    confere(series.length === 11 && series.includes(codigo === "en" ? "breadth-first" : "largura")
      && (codigo === "pt" || !series.includes("largura")), `${codigo}: as linhas da escala: ${series}`);
    const replay = page.frameLocator("#replay");
    confere(await replay.locator("html").getAttribute("lang") === (codigo === "en" ? "en" : "pt-BR"), `${codigo}: o replay segue o idioma`);
    confere((await replay.locator("#proximo").textContent()).startsWith(codigo === "en" ? "next" : "próximo"), `${codigo}: os botoes do replay`);
  }

  // The browser's language when the link has none, and the link does not set it; the switch, and the
  // link that keeps the language chosen.
  const inglesa = await abre("#m=3&c=3&k=2&x=A&passo=0", 1400, 1000, "en-GB");
  await termina(inglesa);
  confere(!(await inglesa.evaluate(() => location.hash)).includes("lang="),
    `sem idioma pedido, o link nao leva o do navegador: ${await inglesa.evaluate(() => location.hash)}`);
  confere(await texto(inglesa, "#aba-tabela") === "Table", `en-GB: ${await texto(inglesa, "#aba-tabela")}`);
  confere((await texto(inglesa, "#resumo-0")).startsWith("A* search: found the solution"), `en-GB: ${await texto(inglesa, "#resumo-0")}`);
  await inglesa.selectOption("#idioma", "pt");
  await inglesa.waitForFunction(() => document.querySelector("#resumo-0")?.textContent.startsWith("Busca A*: achou"), null, { timeout: 30000 });
  await termina(inglesa);
  confere(await texto(inglesa, "#aba-tabela") === "Tabela" && await inglesa.evaluate(() => document.documentElement.lang) === "pt-BR",
    "a troca de idioma muda a pagina");
  confere((await inglesa.evaluate(() => location.hash)).includes("lang=pt"), `o link leva o idioma: ${await inglesa.evaluate(() => location.hash)}`);
  // A refusal in English names the control by its English label.
  await inglesa.selectOption("#idioma", "en");
  await inglesa.fill("#barco", "0");
  await inglesa.click("#buscar");
  await inglesa.waitForFunction(() => document.querySelector("#erro").textContent !== "");
  confere(await texto(inglesa, "#erro") === "Invalid number for «Seats in the boat»: '0' (use 1 to 20)",
    `a recusa em ingles: ${await texto(inglesa, "#erro")}`);
  confere(await inglesa.$eval("#barco", (e) => e.getAttribute("aria-invalid") === "true" && e.getAttribute("aria-describedby").split(" ").includes("erro")),
    "a recusa marca o controle, que a mensagem descreve");
  const violacoes = await violacoesDeAcessibilidade(inglesa);
  confere(violacoes.length === 0, `acessibilidade em ingles: ${violacoes.join("; ")}`);
  const incognito = await abre("#x=A&lang=fr", 1400, 1000, "pt-BR");
  await incognito.waitForFunction(() => document.querySelector("#erro").textContent !== "");
  confere((await texto(incognito, "#erro")).startsWith("Idioma desconhecido no endereço: 'fr'"), `lang=fr: ${await texto(incognito, "#erro")}`);
}

// One catalogue: a strategy and a view the engine's description adds show up in the page with no
// change to it (the description is given one more of each before the page reads it).
{
  const comMais = () => {
    const Original = window.Worker;
    window.Worker = class extends Original {
      set onmessage(tratador) {
        super.onmessage = (evento) => {
          if (evento.data?.tipo !== "pronto") {
            return tratador(evento);
          }
          const descricoes = {};
          for (const [codigo, json] of Object.entries(evento.data.descricoes)) {
            const descricao = JSON.parse(json);
            descricao.estrategias.push({ ...descricao.estrategias[0], id: "Z", letra: "Z", titulo: "Busca zeta", csv: "zeta" });
            descricao.vistas.push({ ...descricao.vistas.find((v) => v.id === "tabela"), id: "zeta", opcao: "--zeta", aba: "zeta", titulo: "Zeta", sobre: "Z." });
            descricao.abas.push("zeta");
            descricoes[codigo] = JSON.stringify(descricao);
          }
          return tratador({ data: { ...evento.data, descricoes } });
        };
      }
    };
  };
  const page = await abre("", 1400, 1000, "pt-BR", comMais);
  confere(await page.$eval("#estrategia option[value='Z']", (o) => o.textContent) === "Busca zeta (Z)", "a estrategia a mais esta na escolha");
  await page.click("#aba-zeta");
  confere(await page.isVisible("#vista-zeta") && await texto(page, "#titulo-zeta") === "Zeta", "a vista a mais tem aba e painel");
}

await encerra(navegador, paginas, { confere, falhas }, "o explorador confere com travessia-compara");
