// The explorer on every problem, as a student works with it: each family chosen, searched and stepped,
// against the native travessia-compara; a graph typed, refused at its bad line, and its link reopened.
//   node explorador_problemas.mjs PATH/TO/travessia-compara PATH/TO/explorador.html
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import {
  abreNavegador, encerra, novaPagina, paginaDeCadaPergunta, paginasDoPdf, programaNativo, terminaOExplorador as termina, verificador,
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
      opcoes: ["--problema", "deslizante", "--tabuleiro", "1,2,5,3,4,0,6,7,8", "--heuristica", "fora-do-lugar"], visiveis: ["#tabuleiro", "#objetivo"],
      escondidos: ["#missionarios", "#jarros"], heuristica: "fora-do-lugar", figura: /^Tabuleiro, linha por linha: 1 2 5; 3 4 vazio; 6 7 8$/ },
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

// The trees as a student steps through them, two side by side in frames about 623 px wide: every label
// inside its node's box and no two boxes overlapping; after each step's pan the node taken, with its
// children, and with its parent and siblings, in view wherever they fit in the frame; Fit shows the
// whole tree wherever it fits with labels of 8 px, or else the step's whole neighbourhood (the node
// taken, its path up, its children and the head of the frontier) wherever that fits, and else the node
// taken and its children, its labels no smaller. The sliding puzzle's nodes are its boards.
{
  // Each side's tree as drawn, measured in the replay's frame: the labels outside their boxes, the
  // boxes that overlap, for each set of nodes (the step's own, its neighbourhood) whether it fits in
  // the frame (at the scale shown, or at labels of 8 px) and which of its nodes are out of view, the
  // smallest label, and each board against the state of its node.
  const medeArvores = (quadro) => quadro.evaluate(() => {
    const dados = JSON.parse(document.getElementById("dados").textContent);
    const dentro = (r, c) => r.left >= c.left - 0.5 && r.right <= c.right + 0.5 && r.top >= c.top - 0.5 && r.bottom <= c.bottom + 0.5;
    return dados.lados.map((lado, l) => {
      const secao = document.querySelector(`.lado[data-lado="${l}"]`);
      const caixa = secao.querySelector(".arvore svg").getBoundingClientRect();
      const k = Number(secao.querySelector(".contadores").dataset.passo);
      const { i, pai, e } = lado.nos;
      const paiDe = new Map(i.map((id, j) => [id, pai[j]]));
      const filhosDe = (id) => i.filter((_, j) => pai[j] === id);
      const tomado = k > 0 ? lado.etapas[k].a : null;
      const comFilhos = tomado === null ? [] : [tomado, ...filhosDe(tomado)];
      const acima = paiDe.get(tomado);
      const doPasso = [tomado === null ? [] : [tomado], comFilhos, acima >= 0 ? [...comFilhos, acima, ...filhosDe(acima)] : comFilhos];
      const vizinhanca = [...lado.etapas[k].f.slice(0, 6), ...comFilhos];
      for (let id = tomado; id !== null && id >= 0; id = paiDe.get(id)) {
        vizinhanca.push(id);
      }
      const escala = secao.querySelector(".vista").transform.baseVal.consolidate().matrix.a;
      const grupos = [...secao.querySelectorAll(".arvore g.node, .arvore g.dobra")];
      const retangulos = grupos.map((g) => g.querySelector(":scope > rect").getBoundingClientRect());
      const rotulo = (g) => [...g.querySelectorAll(":scope > text")].map((t) => t.textContent).join(" ");
      const caixaDo = (id) => secao.querySelector(`.arvore g.node[data-no="${id}"] > rect`)?.getBoundingClientRect();
      // A set's nodes (or, with no set, the whole tree's) out of view, and whether they fit in the frame at `s`.
      const conjunto = (ids, s = escala) => {
        const caixas = ids ? ids.map(caixaDo).filter((r) => r) : retangulos;
        const largura = Math.max(...caixas.map((r) => r.right)) - Math.min(...caixas.map((r) => r.left));
        const altura = Math.max(...caixas.map((r) => r.bottom)) - Math.min(...caixas.map((r) => r.top));
        return { cabe: caixas.length === 0 || (largura * s / escala <= caixa.width && altura * s / escala <= caixa.height),
          fora: ids ? [...new Set(ids)].filter((id) => caixaDo(id) && !dentro(caixaDo(id), caixa)).map((id) => e[i.indexOf(id)])
            : grupos.filter((_, n) => !dentro(retangulos[n], caixa)).map(rotulo) };
      };
      const menorRotulo = Math.min(...[...secao.querySelectorAll(".arvore text")].map((t) => parseFloat(getComputedStyle(t).fontSize) * t.getScreenCTM().a));
      const rotulosFora = grupos.flatMap((g, n) => [...g.querySelectorAll(":scope > text, :scope > .tabuleiro")]
        .filter((t) => !dentro(t.getBoundingClientRect(), retangulos[n])).map((t) => t.textContent));
      const sobrepostos = [];
      retangulos.forEach((a, n) => retangulos.slice(n + 1).forEach((b, m) => {
        if (a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5) {
          sobrepostos.push(`${rotulo(grupos[n])} / ${rotulo(grupos[n + 1 + m])}`);
        }
      }));
      // A board read back cell by cell, a row by slash and the blank as _, as the program writes it.
      const tabuleiros = grupos.filter((g) => g.matches(".node")).map((g) => {
        const tabuleiro = g.querySelector(":scope > .tabuleiro");
        if (!tabuleiro) {
          return null;
        }
        const pecas = [...tabuleiro.querySelectorAll("rect")].map((celula) => {
          const r = celula.getBoundingClientRect();
          const numero = [...tabuleiro.querySelectorAll("text")].find((t) => {
            const { left, right, top, bottom } = t.getBoundingClientRect();
            return (left + right) / 2 > r.left && (left + right) / 2 < r.right && (top + bottom) / 2 > r.top && (top + bottom) / 2 < r.bottom;
          });
          return { x: Math.round(r.left), y: Math.round(r.top), peca: numero ? numero.textContent : "_" };
        });
        const linhas = [...new Set(pecas.map((p) => p.y))].sort((a, b) => a - b)
          .map((y) => pecas.filter((p) => p.y === y).sort((a, b) => a.x - b.x).map((p) => p.peca).join(" "));
        return { desenhado: linhas.join("/"), estado: e[i.indexOf(Number(g.dataset.no))], celulas: pecas.length };
      });
      return { rotulosFora, sobrepostos, doPasso: doPasso.map((ids) => conjunto(ids)),
        vizinhanca: conjunto(vizinhanca, escala * 8 / menorRotulo), inteira: conjunto(null, escala * 8 / menorRotulo), menorRotulo, tabuleiros,
        largura: caixa.width };
    });
  });
  const casos = [
    // link, the steps whose neighbourhoods fit with labels of 8 px on both sides, whether the nodes are boards
    ["#p=grafo&x=L,A&passo=0", [6], false],
    ["#p=grafo&x=U,A&passo=0", [1, 2, 3, 4, 5, 6], false],
    ["#p=deslizante&tab=1,2,5,3,4,0,6,7,8&x=A,L&h=manhattan&passo=0", [1, 2], true],
    ["#m=3&c=3&k=2&x=A,L&h=viagens&passo=0", [1, 2], false],
  ];
  for (const [fragmento, cabem, comTabuleiros] of casos) {
    const page = await abre(fragmento, "en-US", 1366);
    await page.setViewportSize({ width: 1366, height: 900 });
    const replay = page.frameLocator("#replay");
    await replay.locator("#contadores[data-passo='0']").waitFor({ timeout: 60000 });
    await termina(page);
    const quadro = await (await page.$("#replay")).contentFrame();
    const ultimo = Math.min(24, Number(await replay.locator("#barra").getAttribute("max")));
    for (let k = 0; k <= ultimo; k += 1) {
      if (k > 0) {
        await replay.locator("#proximo").click();
        await quadro.waitForFunction((k) => document.querySelector("#barra").value === String(k), k, { timeout: 10000 });
      }
      for (const [l, lado] of (await medeArvores(quadro)).entries()) {
        const onde = `${fragmento}, passo ${k}, lado ${l}`;
        confere(lado.largura > 600 && lado.largura < 650, `${onde}: a arvore em ${lado.largura} px`);
        confere(lado.rotulosFora.length === 0, `${onde}: rotulos fora do no: ${JSON.stringify(lado.rotulosFora.slice(0, 4))}`);
        confere(lado.sobrepostos.length === 0, `${onde}: nos sobrepostos: ${JSON.stringify(lado.sobrepostos.slice(0, 4))}`);
        const [, comFilhos, comIrmaos] = lado.doPasso;
        confere(lado.doPasso.every(({ cabe, fora }) => !cabe || fora.length === 0), `${onde}: fora de vista, o no tomado ${
          JSON.stringify(lado.doPasso[0])}, com seus filhos ${JSON.stringify(comFilhos)}, com seus irmaos ${JSON.stringify(comIrmaos)}`);
        if (comTabuleiros) {
          const errados = lado.tabuleiros.filter((t) => !t || t.celulas !== 9 || t.desenhado !== t.estado);
          confere(lado.tabuleiros.length > 0 && errados.length === 0,
            `${onde}: cada no, um tabuleiro 3x3 do seu estado: ${JSON.stringify(errados.slice(0, 2))}`);
        }
      }
      await replay.locator("#ajustar").click();
      for (const [l, lado] of (await medeArvores(quadro)).entries()) {
        const onde = `${fragmento}, passo ${k}, lado ${l}, ajustado`;
        confere(lado.menorRotulo >= 7.95, `${onde}: rotulos de ${lado.menorRotulo} px`);
        const { inteira, vizinhanca } = lado;
        confere((inteira.cabe ? inteira : vizinhanca.cabe ? vizinhanca : lado.doPasso[1]).fora.length === 0,
          `${onde}: a arvore ${JSON.stringify(inteira)}, a vizinhanca ${JSON.stringify(vizinhanca)}, o no tomado com seus filhos ${JSON.stringify(lado.doPasso[1])}`);
        confere(!cabem.includes(k) || vizinhanca.cabe, `${onde}: a vizinhanca cabe com rotulos de 8 px`);
      }
    }
    await page.close();
  }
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

// Embedded in another page's frame (embutir=1), as the lecturers' guide has it: the step controls and
// the tree alone, filling the 900 x 560 frame, the tree in view with the node taken at the step; the quiz
// and the exercises only when the link asks for them.
{
  const pasta = mkdtempSync(join(tmpdir(), "explorador-"));
  const casos = [
    // the link's end, whether the quiz shows, whether the exercises show
    ["", false, false],
    ["&pergunta=1", true, false],
    ["&modo=exercicio", false, true],
  ];
  for (const [extra, comPergunta, comExercicios] of casos) {
    const moldura = join(pasta, `slide${casos.findIndex((c) => c[0] === extra)}.html`);
    writeFileSync(moldura, `<!DOCTYPE html><html lang="en"><head><title>Slide</title></head><body style="margin:0">
<iframe title="A* on Romania" src="file://${explorador}#p=grafo&x=A&passo=3&embutir=1${extra}" width="900" height="560" style="border:0"></iframe></body></html>`);
    const aberta = await novaPagina(navegador, 1000, "en-US");
    paginas.push(aberta);
    await aberta.page.goto(`file://${moldura}`);
    const embutido = aberta.page.frameLocator("iframe");
    const replay = embutido.frameLocator("#replay");
    await replay.locator("#contadores[data-passo='3']").waitFor({ timeout: 60000 });
    // The replay takes the frame's size once it is told it is embedded.
    await replay.locator("body").evaluate(() => new Promise((resolve) => {
      const cabe = () => document.querySelector(".lado .arvore").getBoundingClientRect().bottom <= window.innerHeight;
      const fim = Date.now() + 10000;
      (function espera() { return cabe() || Date.now() > fim ? resolve() : setTimeout(espera, 100); })();
    }));
    const vista = await embutido.locator("body").evaluate(() => ({
      formulario: [...document.querySelectorAll("#configuracao fieldset, .abas, header, #resumos")].some((e) => e.offsetParent !== null),
      replay: document.querySelector("#replay").getBoundingClientRect().height,
      rolagem: document.documentElement.scrollHeight,
    }));
    confere(!vista.formulario, `embutido${extra}: nada alem do replay aparece`);
    confere(vista.replay >= 540 && vista.rolagem <= 562, `embutido${extra}: o replay enche a moldura (${JSON.stringify(vista)})`);
    // What the frame shows, in the replay's own window (the frame's 560 px).
    const visto = await replay.locator("body").evaluate(() => {
      const naJanela = (e) => {
        const r = e.getBoundingClientRect();
        return r.height > 0 && r.top >= 0 && r.bottom <= window.innerHeight + 1 && e.checkVisibility();
      };
      const arvore = document.querySelector(".lado .arvore");
      const caixa = arvore.getBoundingClientRect();
      const atual = arvore.querySelector("g.node.atual rect")?.getBoundingClientRect();
      return {
        altura: window.innerHeight, arvore: { topo: caixa.top, base: caixa.bottom, altura: caixa.height },
        nos: arvore.querySelectorAll("g.node").length,
        atualNaArvore: !atual || (atual.top >= caixa.top && atual.bottom <= caixa.bottom && atual.left >= caixa.left && atual.right <= caixa.right),
        controles: naJanela(document.querySelector("#proximo")) && naJanela(document.querySelector("#barra")),
        visiveis: ["header", "#vista-da-arvore", "#pergunta", "#caixa-exercicio", "#legenda", ".lado .grafo"]
          .filter((seletor) => document.querySelector(seletor)?.checkVisibility()),
        perguntando: document.querySelector("#modo-pergunta").checked,
      };
    });
    const esperados = [...(comPergunta ? ["#pergunta"] : []), ...(comExercicios ? ["#caixa-exercicio"] : [])];
    confere(JSON.stringify(visto.visiveis) === JSON.stringify(esperados),
      `embutido${extra}: so os controles e a arvore, mais ${esperados}: aparecem ${visto.visiveis}`);
    confere(visto.controles, `embutido${extra}: os controles do passo na moldura`);
    confere(visto.arvore.topo >= 0 && visto.arvore.base <= visto.altura + 1 && visto.arvore.altura >= (comExercicios ? 180 : 330),
      `embutido${extra}: a arvore inteira na moldura de ${visto.altura} px (${JSON.stringify(visto.arvore)})`);
    confere(visto.nos > 1 && visto.atualNaArvore, `embutido${extra}: o no tomado no passo 3 a vista (${visto.nos} nos)`);
    confere(visto.perguntando === comPergunta, `embutido${extra}: o modo pergunta ${comPergunta ? "ligado pelo link" : "desligado"}`);
    if (extra === "") {
      await replay.locator("#proximo").click();
      await replay.locator("#contadores[data-passo='4']").waitFor({ timeout: 30000 });
    }
    confere((await embutido.locator("body").evaluate(() => location.hash)).includes(`embutir=1${extra}`),
      `embutido${extra}: o endereco guarda o que o link pediu`);
  }
}

// A lecturer's link (modo=exercicio) is homework: the summaries and the other tabs are hidden, the
// replay poses exercises and goes no further than what is answered, and nothing on the page undoes it:
// no form, no box of the mode, no search; a graph's drawing stays, as the problem's statement. The
// lecturer turns the mode on with the box, and the link made carries no language, so that each student
// reads the page in their own.
{
  const page = await abre("#p=grafo&x=A&passo=0&modo=exercicio");
  const replay = page.frameLocator("#replay");
  await replay.locator("body.modo-exercicio #contadores[data-passo='0']").waitFor({ timeout: 60000 });
  await termina(page);
  confere(!(await page.isVisible("#resumos")) && !(await page.isVisible(".abas")), "sem resumos nem abas no modo exercicio");
  const aMao = await page.evaluate(() => ["#modo-exercicio", "#buscar", "#copiar-link", "#problema", "#estrategia", "#estrategia-2",
    "#heuristica", "#grafo-texto", "#grafo-carregar", "#idioma"].filter((seletor) => {
    const controle = document.querySelector(seletor);
    return controle.checkVisibility() && !controle.disabled;
  }));
  confere(JSON.stringify(aMao) === JSON.stringify(["#idioma"]), `na tarefa, so o idioma a mao: ${aMao}`);
  confere(await page.isVisible("#grafo-desenho svg"), "na tarefa, o desenho do grafo fica, como enunciado");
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
  const link = await page.evaluate(() => location.hash);
  confere(/&modo=exercicio&/.test(link) && !link.includes("lang="), `o endereco guarda o modo e o passo, sem idioma: ${link}`);
  const violacoes = await violacoesDeAcessibilidade(page, "modo exercicio");
  confere(violacoes.length === 0, `axe no modo exercicio: ${violacoes.join("; ")}`);

  // The lecturer's own page: the box turns the mode on and off, and the link follows it.
  const professor = await abre("#p=grafo&x=A&passo=0");
  const doProfessor = professor.frameLocator("#replay");
  await doProfessor.locator("#contadores[data-passo='0']").waitFor({ timeout: 60000 });
  await termina(professor);
  await professor.check("#modo-exercicio");
  await doProfessor.locator("body.modo-exercicio #contadores").waitFor({ timeout: 60000 });
  await termina(professor);
  const dever = await professor.evaluate(() => location.hash);
  confere(dever.includes("modo=exercicio") && !dever.includes("lang="), `marcado, o modo vai para o link, sem idioma: ${dever}`);
  confere(await professor.isVisible("#buscar") && await professor.isVisible("#modo-exercicio"), "o professor guarda o formulario");
  await professor.uncheck("#modo-exercicio");
  await doProfessor.locator("body:not(.modo-exercicio) #contadores").waitFor({ timeout: 60000 });
  await termina(professor);
  confere(!(await professor.evaluate(() => location.hash)).includes("modo=") && await professor.isVisible("#resumos"),
    "desmarcado, o modo sai do endereco e os resumos voltam");
  // A student whose browser speaks English reads the homework in English.
  const aluno = await abre(dever, "en-US");
  await aluno.frameLocator("#replay").locator("body.modo-exercicio #contadores").waitFor({ timeout: 60000 });
  confere(await aluno.evaluate(() => document.documentElement.lang) === "en"
    && (await aluno.frameLocator("#replay").locator("#proximo").textContent()).startsWith("next"), "o aluno le a tarefa no seu idioma");
  confere(!(await aluno.isVisible("#modo-exercicio")) && !(await aluno.isVisible("#buscar")), "e nao a desfaz");
  const recusado = await abre("#x=A&modo=prova");
  confere((await recusado.textContent("#erro")).includes("modo=prova"), "um modo desconhecido no link e recusado");
}

// The graph's text shows each line's number beside it, so that the line a message names is found; while
// the text has bad lines, no result of another problem, or of another graph, stays under it.
{
  const page = await abre("#m=3&c=3&k=2&x=A&passo=2");
  await page.frameLocator("#replay").locator("#contadores[data-passo='2']").waitFor({ timeout: 60000 });
  await termina(page);
  await page.selectOption("#problema", "grafo");
  const linhas = [...romenia.trim().split("\n").slice(0, 18), "Arad Bucharest dez", ...romenia.trim().split("\n").slice(18, 24)];
  await page.fill("#grafo-texto", linhas.join("\n"));
  await page.waitForSelector("#grafo-erro li[data-linha='19']", { timeout: 30000 });
  const restos = await page.evaluate(() => ({ resumos: document.querySelector("#resumos").textContent,
    replay: document.querySelector("#replay").checkVisibility() }));
  confere(restos.resumos === "" && !restos.replay, `com o texto errado, nada da travessia fica embaixo: ${JSON.stringify(restos)}`);
  // Each number by its line, as the text scrolls: measured once the page has drawn twice, its scroll
  // events handled.
  const numeros = async () => page.evaluate(async () => {
    await new Promise((pronto) => requestAnimationFrame(() => requestAnimationFrame(pronto)));
    const texto = document.querySelector("#grafo-texto");
    const coluna = document.querySelector("#grafo-numeros");
    const estilo = getComputedStyle(texto);
    const altura = parseFloat(estilo.lineHeight);
    const caixa = texto.getBoundingClientRect();
    const inicioDaLinha = (n) => caixa.top + parseFloat(estilo.borderTopWidth) + parseFloat(estilo.paddingTop) + (n - 1) * altura - texto.scrollTop;
    const lidos = coluna.textContent.split("\n").filter((x) => x !== "");
    // Where number n stands: the rectangle of its characters in the column.
    const faixa = document.createRange();
    const onde = (n) => {
      const inicio = lidos.slice(0, n - 1).reduce((soma, x) => soma + x.length + 1, 0);
      faixa.setStart(coluna.firstChild, inicio);
      faixa.setEnd(coluna.firstChild, inicio + lidos[n - 1].length);
      return faixa.getBoundingClientRect();
    };
    const desvios = [1, 19, 25].map((n) => Math.abs(onde(n).top + onde(n).height / 2 - (inicioDaLinha(n) + altura / 2)));
    return { rolado: texto.scrollTop > 0, lidos: lidos.length, primeiro: lidos[0], visivel: coluna.checkVisibility() && coluna.getBoundingClientRect().right <= caixa.left + 1,
      desvio: Math.max(...desvios), mesmaLetra: getComputedStyle(coluna).fontSize === estilo.fontSize && getComputedStyle(coluna).lineHeight === estilo.lineHeight };
  });
  let visto = await numeros();
  confere(visto.visivel && visto.lidos === 25 && visto.primeiro === "1" && visto.mesmaLetra && visto.desvio < 2,
    `os numeros das linhas ao lado do texto: ${JSON.stringify(visto)}`);
  confere(/linha 19/.test(await page.textContent("#grafo-erro li[data-linha='19']")), "a mensagem diz a linha 19");
  await page.$eval("#grafo-texto", (texto) => { texto.scrollTop = texto.scrollHeight; });
  visto = await numeros();
  confere(visto.rolado && visto.desvio < 2, `rolado, cada numero segue a sua linha: ${JSON.stringify(visto)}`);

  // The graph searched, then its text broken: its trees go too.
  await page.fill("#grafo-texto", romenia);
  await page.waitForFunction(() => document.querySelectorAll("#grafo-erro li").length === 0, null, { timeout: 30000 });
  await page.selectOption("#estrategia", "A");
  await page.selectOption("#estrategia-2", "");
  await page.click("#buscar");
  await page.waitForSelector("#resumo-0[data-solucao='sim']", { timeout: 60000 });
  await termina(page);
  await page.fill("#grafo-texto", `${romenia}\nArad Sibiu -1\n`);
  await page.waitForSelector("#grafo-erro li", { timeout: 30000 });
  await page.waitForFunction(() => document.querySelector("#resumos").textContent === "" && !document.querySelector("#replay").checkVisibility(),
    null, { timeout: 10000 }).catch(() => confere(false, "com o texto errado, a busca do outro grafo fica embaixo"));
}

// The lecturer's sheet, printed from the explorer: pages of its own, without the page's form; the title
// typed on top; every question on a page with another, whole; the key on a page of its own.
{
  const page = await abre("#p=grafo&x=A&passo=0");
  const replay = page.frameLocator("#replay");
  await replay.locator("#contadores[data-passo='0']").waitFor({ timeout: 60000 });
  await termina(page);
  await replay.locator("#caixa-exercicio > summary").click();
  await replay.locator("#abrir-folha").click();
  const titulo = "Prova 1 de IA: busca informada";
  await replay.locator("#titulo-da-folha").fill(titulo);
  await page.waitForFunction((t) => document.querySelector("#folha-impressa")?.shadowRoot.querySelector("h1")?.textContent === t, titulo);
  const perguntas = await replay.locator("#folha-conteudo .perguntas-da-folha li > p").allTextContents();
  const pdf = join(mkdtempSync(join(tmpdir(), "explorador-")), "folha.pdf");
  writeFileSync(pdf, await page.pdf({ format: "A4" }));
  const folhas = paginasDoPdf(pdf);
  const gabarito = folhas.findIndex((texto) => texto.startsWith("Gabarito"));
  const onde = paginaDeCadaPergunta(folhas, perguntas.map((pergunta, i) => `${i + 1}. ${pergunta}`));
  confere(folhas[0]?.startsWith(titulo), `a folha abre com o titulo do professor: ${folhas[0]?.slice(0, 80)}`);
  confere(!folhas.some((texto) => /Texto do grafo|Buscar|Copiar o link|Modo exercício/.test(texto)), "nada do formulario da pagina no papel");
  confere(perguntas.length === 4 && onde.every((p) => p >= 0 && p < gabarito && onde.filter((q) => q === p).length >= 2),
    `cada pergunta numa pagina com outra, antes do gabarito: ${onde} (gabarito na ${gabarito})`);
  confere(gabarito > 0 && gabarito === folhas.length - 1 && !folhas.slice(0, gabarito).some((texto) => texto.includes("Gabarito")),
    `o gabarito numa pagina so dele (${folhas.length} paginas)`);
  await replay.locator("#fechar-folha").click();
  await page.waitForSelector("body:not(.com-folha)");
  confere(await page.$("#folha-impressa") === null, "fechada a folha, a pagina volta a imprimir-se a si");
}

// A graph's state graph is the graph as typed, with each edge's cost, each node's h and each one-way
// edge's arrow, on screen and in the picture exported (SVG, and the PNG drawn from it); the slide of a
// step and the whole tree are files of different names.
{
  const page = await abre("#p=grafo&lang=en");
  const maoUnica = "inicio S\nobjetivo G\nS -> A 2\nA -> G 3\nS B 1\nB G 7\nh S 4\nh A 3\nh B 6\n";
  await page.fill("#grafo-texto", maoUnica);
  await page.waitForFunction(() => document.querySelector("#grafo-desenho").dataset.nos === "4", null, { timeout: 30000 });
  await page.selectOption("#estrategia", "A");
  await page.selectOption("#estrategia-2", "");
  await page.click("#buscar");
  await page.waitForSelector("#resumo-0[data-solucao='sim']", { timeout: 60000 });
  await termina(page);
  const replay = page.frameLocator("#replay");
  await replay.locator("#proximo").click();
  await replay.locator("#contadores[data-passo='1']").waitFor({ timeout: 30000 });
  // The graph's texts (its names, costs and h) and the arrows of its edges.
  const esperados = ["1", "2", "3", "7", "A", "B", "G", "S", "h = 0", "h = 3", "h = 4", "h = 6"];
  const naTela = await replay.locator(".lado .grafo svg").evaluate((svg) => ({
    textos: [...svg.querySelectorAll("text")].map((t) => t.textContent).sort(), setas: svg.querySelectorAll("g.edge polygon").length,
    estados: svg.querySelectorAll("[data-estado]").length, atual: svg.querySelector(".estado-atual text")?.textContent,
  }));
  confere(JSON.stringify(naTela.textos) === JSON.stringify(esperados) && naTela.setas === 2 && naTela.estados === 4 && naTela.atual === "S",
    `o grafo de estados na tela e o do texto: ${JSON.stringify(naTela)}`);
  const baixa = async (botao) => {
    const [baixado] = await Promise.all([page.waitForEvent("download"), replay.locator(botao).click()]);
    return { nome: baixado.suggestedFilename(), conteudo: readFileSync(await baixado.path()) };
  };
  await replay.locator("#figura").selectOption("0,grafo");
  const svg = await baixa("#exportar-svg");
  const png = await baixa("#exportar-png");
  const lido = await page.evaluate((texto) => {
    const desenho = new DOMParser().parseFromString(texto, "image/svg+xml").documentElement;
    return { textos: [...desenho.querySelectorAll("text")].map((t) => t.textContent).sort(), setas: desenho.querySelectorAll("g.edge polygon").length };
  }, svg.conteudo.toString("utf8"));
  const semTitulo = lido.textos.filter((t) => esperados.includes(t));
  confere(JSON.stringify(semTitulo) === JSON.stringify(esperados) && lido.setas === 2, `o SVG do grafo leva custos, h e setas: ${JSON.stringify(lido)}`);
  // The PNG, pixel by pixel, is the SVG drawn at the PNG's size.
  const diferenca = await page.evaluate(async ([svgBase64, pngBase64]) => {
    const carrega = async (src) => {
      const imagem = new Image();
      imagem.src = src;
      await imagem.decode();
      return imagem;
    };
    const doPng = await carrega(`data:image/png;base64,${pngBase64}`);
    const doSvg = await carrega(`data:image/svg+xml;base64,${svgBase64}`);
    const pixels = (imagem) => {
      const tela = document.createElement("canvas");
      tela.width = doPng.naturalWidth;
      tela.height = doPng.naturalHeight;
      tela.getContext("2d").drawImage(imagem, 0, 0, tela.width, tela.height);
      return tela.getContext("2d").getImageData(0, 0, tela.width, tela.height).data;
    };
    const a = pixels(doPng);
    const b = pixels(doSvg);
    let soma = 0;
    let escuros = 0;
    for (let i = 0; i < a.length; i += 4) {
      soma += Math.abs(a[i] - b[i]) + Math.abs(a[i + 1] - b[i + 1]) + Math.abs(a[i + 2] - b[i + 2]);
      escuros += a[i] + a[i + 1] + a[i + 2] < 200 ? 1 : 0;
    }
    return { media: soma / (a.length / 4) / 3, escuros, largura: doPng.naturalWidth, doSvg: doSvg.naturalWidth };
  }, [svg.conteudo.toString("base64"), png.conteudo.toString("base64")]);
  confere(diferenca.media < 8 && diferenca.escuros > 0 && diferenca.largura >= diferenca.doSvg,
    `o PNG do grafo e o seu SVG desenhado: ${JSON.stringify(diferenca)}`);
  await replay.locator("#figura").selectOption("0,arvore");
  const nomes = [];
  for (const enquadramento of ["vizinhanca", "inteira"]) {
    await replay.locator("#enquadramento").selectOption(enquadramento);
    nomes.push((await baixa("#exportar-svg")).nome);
  }
  confere(nomes[0] !== nomes[1] && nomes[0].includes("slide") && nomes[1].includes("whole") && nomes.every((n) => n.endsWith("-step-1.svg")),
    `o slide e a arvore inteira, arquivos de nomes diferentes: ${nomes}`);
}

// A problem picked runs its own two searches, which end in seconds with a tree: on the 8-puzzle, A*
// with misplaced tiles against A* with Manhattan distance; a link that names no strategy runs them too,
// one that names them runs those. Beside the most nodes, the step-by-step view's own cap.
{
  const lados = (page) => page.$$eval("#resumos .resumo", (rs) => rs.map((r) => ({ ...r.dataset })));
  const arvoreDesenhada = (page, lado) => page.frameLocator("#replay").locator(`.lado[data-lado="${lado}"] .arvore`).evaluate((a) => ({
    nos: a.querySelectorAll("g.node").length, largura: a.getBoundingClientRect().width, altura: a.getBoundingClientRect().height,
  }));
  const page = await abre();
  await page.waitForSelector("#resumo-1", { timeout: 60000 });
  await termina(page);
  await page.selectOption("#problema", "deslizante");
  const escolhidas = await page.evaluate(() => ["#estrategia", "#estrategia-2", "#heuristica", "#heuristica-2"].map((id) => document.querySelector(id).value));
  confere(JSON.stringify(escolhidas) === JSON.stringify(["A", "A", "fora-do-lugar", "manhattan"]),
    `o 8-puzzle escolhido poe A* com fora do lugar contra A* com Manhattan: ${escolhidas}`);
  const inicio = Date.now();
  await page.click("#buscar");
  await page.waitForFunction(() => /[#&]x=A,A&.*&h=fora-do-lugar&h2=manhattan&/.test(location.hash), null, { timeout: 60000 });
  await page.frameLocator("#replay").locator("#contadores").waitFor({ timeout: 60000 });
  await termina(page);
  console.log(`8-puzzle escolhido: arvore em ${Date.now() - inicio} ms`);
  const vistos = await lados(page);
  confere(vistos.length === 2 && vistos.every((l) => l.solucao === "sim" && l.profundidade === "26"),
    `o 8-puzzle acha os 26 movimentos dos dois lados: ${JSON.stringify(vistos)}`);
  const esperado = ["A/fora-do-lugar", "A/manhattan"].map((x) => figurasNativas(x, ["--problema", "deslizante"]).gerados);
  confere(JSON.stringify(vistos.map((l) => l.gerados)) === JSON.stringify(esperado),
    `os nos gerados sao os do travessia-compara (${vistos.map((l) => l.gerados)} e ${esperado})`);
  for (const lado of [0, 1]) {
    const arvore = await arvoreDesenhada(page, lado);
    confere(arvore.nos > 0 && arvore.largura > 0 && arvore.altura > 0, `lado ${lado}: a arvore desenhada (${JSON.stringify(arvore)})`);
  }
  const teto = await page.evaluate(() => {
    const caixa = document.querySelector("#max-nos").getBoundingClientRect();
    const nota = document.querySelector("#teto-da-pagina");
    const junto = nota.getBoundingClientRect();
    return { texto: nota.textContent, descreve: document.querySelector("#max-nos").getAttribute("aria-describedby"),
      distancia: Math.max(junto.left - caixa.right, caixa.top - junto.bottom, junto.top - caixa.bottom), largura: junto.width };
  });
  confere(/250\.000 nós/.test(teto.texto) && teto.largura > 0 && teto.distancia < 60 && teto.descreve.includes("teto-da-pagina"),
    `o teto do passo a passo, ao lado do maximo de nos: ${JSON.stringify(teto)}`);

  for (const [fragmento, letras] of [["#p=deslizante", "A,A"], ["#p=deslizante&x=A&h=fora-do-lugar", "A"], ["#p=grafo", "A,G"], ["#p=jarros", "L,P"]]) {
    const outra = await abre(fragmento);
    await outra.frameLocator("#replay").locator("#contadores").waitFor({ timeout: 60000 });
    await termina(outra);
    const ladosVistos = (await lados(outra)).map((l) => l.estrategia).join(",");
    confere(ladosVistos === letras, `${fragmento} roda ${letras} (${ladosVistos})`);
  }
}

// Each side its own heuristic (h= the first's, h2= the second's): A* with misplaced tiles against A* with
// Manhattan distance, two trees whose titles name their heuristics, and under the pair the sentence that
// Manhattan distance dominates; a heuristic that is not admissible is marked by its strategy's title,
// and then no side dominates. A link with one heuristic runs it on both sides, as before.
{
  const titulos = (replay) => Promise.all([0, 1].map((l) => replay.locator(`#titulo-${l}`).textContent()));
  const casos = [
    { fragmento: "#p=deslizante&x=A,A&h=fora-do-lugar&h2=manhattan", titulos: [/^Busca A\* \(heurística fora do lugar\)$/, /^Busca A\* \(heurística Manhattan\)$/],
      domina: /^Manhattan domina fora do lugar: as duas são admissíveis e Manhattan nunca fica abaixo de fora do lugar nos 181\.440 estados alcançáveis, então o A\* não toma mais nós com ela\.$/ },
    { fragmento: "#x=A,A&h=viagens&h2=pessoas", titulos: [/^Busca A\* \(heurística viagens\)$/, /^Busca A\* \(heurística pessoas\) \(não admissível\)$/], domina: null },
    { fragmento: "#p=deslizante&x=A,A&h=fora-do-lugar", titulos: [/fora do lugar\)$/, /fora do lugar\)$/], domina: null },
  ];
  for (const caso of casos) {
    const page = await abre(caso.fragmento);
    const replay = page.frameLocator("#replay");
    await replay.locator("#contadores").waitFor({ timeout: 60000 });
    await termina(page);
    const vistos = await titulos(replay);
    confere(vistos.every((t, l) => caso.titulos[l].test(t)), `${caso.fragmento}: os titulos dos lados (${JSON.stringify(vistos)})`);
    for (const lado of [0, 1]) {
      const nos = await replay.locator(`.lado[data-lado="${lado}"] .arvore g.node`).count();
      confere(nos > 0, `${caso.fragmento}: a arvore do lado ${lado} desenhada (${nos} nos)`);
    }
    const frase = await replay.locator(".dominancia").evaluateAll((ps) => ps.map((p) => ({ texto: p.textContent, altura: p.getBoundingClientRect().height })));
    confere(caso.domina ? frase.length === 1 && caso.domina.test(frase[0].texto) && frase[0].altura > 0 : frase.length === 0,
      `${caso.fragmento}: a frase da dominancia (${JSON.stringify(frase)})`);
    const marca = await replay.locator(".nao-admissivel").evaluateAll((ms) => ms.map((m) => m.getBoundingClientRect().width));
    confere(marca.length === (caso.fragmento.includes("pessoas") ? 1 : 0) && marca.every((w) => w > 0), `${caso.fragmento}: a marca de nao admissivel (${marca})`);
  }
}

// A search that reaches the step-by-step view's cap shows its tree as it stood there, and a sentence
// under its title says where it stopped and why: breadth-first tree search on the 8-puzzle.
{
  const page = await abre("#p=deslizante&x=L,A&passo=3");
  const replay = page.frameLocator("#replay");
  await replay.locator("#contadores[data-passo='3']").waitFor({ timeout: 60000 });
  await termina(page);
  const resumos = await page.$$eval("#resumos .resumo", (rs) => rs.map((r) => [r.dataset.solucao, r.textContent]));
  confere(resumos[0][0] === "interrompida" && /parou no teto do passo a passo, de 250\.000 nós/.test(resumos[0][1]) && resumos[1][0] === "sim",
    `o resumo diz onde a busca em largura parou: ${JSON.stringify(resumos)}`);
  confere(!(await page.isVisible("#aviso-passos")), "sem o aviso de que o passo a passo precisa de buscas que terminem");
  const parada = await replay.locator('.lado[data-lado="0"] .parada').evaluate((p) => ({
    texto: p.textContent, altura: p.getBoundingClientRect().height, largura: p.getBoundingClientRect().width,
  }));
  confere(/^Busca em largura parou em 250\.000 nós, o teto próprio do passo a passo, antes de terminar: ela busca numa árvore, sem checagem de estados repetidos, e chega aos 181\.440 estados do problema de novo e de novo\.$/.test(parada.texto)
    && parada.altura > 0 && parada.largura > 0, `a frase sob o titulo da busca parada: ${JSON.stringify(parada)}`);
  confere(await replay.locator('.lado[data-lado="1"] .parada').count() === 0, "o A*, que terminou, nao tem frase de parada");
  const arvore = await replay.locator('.lado[data-lado="0"] .arvore').evaluate((a) => ({
    nos: a.querySelectorAll("g.node").length, altura: a.getBoundingClientRect().height,
  }));
  confere(arvore.nos > 3 && arvore.altura > 0, `a arvore da busca parada, no passo 3: ${JSON.stringify(arvore)}`);
  await replay.locator("#ultimo").click();
  await replay.locator("#contadores[data-passo='20000']").waitFor({ timeout: 60000 });
  const tomado = await replay.locator('.lado[data-lado="0"] p.tomado').textContent();
  confere(/só os primeiros 20\.000 dos 89\.575 passos/.test(tomado), `no ultimo passo levado, a pagina diz onde acaba: ${tomado}`);
  const noFim = await replay.locator('.lado[data-lado="0"] .arvore g.node').count();
  confere(noFim > arvore.nos, `a arvore cresceu ate o ultimo passo levado (${noFim} nos desenhados)`);

  // Under a smaller most nodes, the search stops there, and says it was the cap asked for.
  const pedida = await abre("#m=3&c=3&k=2&max=40&x=L&passo=0", "en-US");
  await pedida.frameLocator("#replay").locator("#contadores").waitFor({ timeout: 60000 });
  await termina(pedida);
  const frase = await pedida.frameLocator("#replay").locator(".parada").textContent();
  confere(/^Breadth-first search stopped at 40 nodes, the most nodes asked for, before it ended: it searches a tree, with no check against repeated states, and reaches the puzzle's 16 states again and again\.$/.test(frase),
    `a frase de um teto pedido, em ingles: ${frase}`);
  await pedida.frameLocator("#replay").locator("#ultimo").click();
  const ultimo = await pedida.frameLocator("#replay").locator("p.tomado").textContent();
  confere(/Here the search stopped, at its cap: its tree stays as it stood\.$/.test(ultimo), `o ultimo passo diz que a busca parou ali: ${ultimo}`);
}

await encerra(navegador, paginas, { confere, falhas }, "o explorador roda todos os problemas como o travessia-compara");
