// The replay page's newer views in a real browser: usage
//   node paginas.mjs PASTA [SCREENSHOT.png]
// where PASTA holds the pages and traces roda.sh wrote: two searches side by side (p-a.html), the quiz
// (a.html), every run of iterative deepening (i-2-2.html), trees cut at depth 2 and 1 (l-corte.html,
// l-corte-1.html, p-corte-1.html), a page shorter than its search (l-curta.html), breadth-first against
// depth-first search uncut (l-p.html), with pictures for slides, the state graph under
// each tree, the JSON and text traces of A* (a.json, a.txt) and its native state graph (a.dot); the
// engine's description (descricao.json) and the quiz on a page of each of its strategies under rowing
// times (u-remo.html and the like), bidirectional search's two trees (d-remo.html, d-remo.json), and the
// values recursive best-first search backs up (r-remo.json). Exits 0 when all holds, 1 on a failure, 77 when no
// browser can be had.
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import { abreNavegador, novaPagina, verificador, violacoesDeAcessibilidade } from "./navegador.mjs";

const [pasta, retrato] = process.argv.slice(2);
const { confere, falhas } = verificador();
const browser = await abreNavegador();
const paginas = [];
try {
  const abre = async (arquivo, fragmento = "", largura = 1400) => {
    const aberta = await novaPagina(browser, largura);
    paginas.push({ arquivo, ...aberta });
    await aberta.page.goto(pathToFileURL(join(pasta, arquivo)).href + fragmento);
    await aberta.page.waitForSelector("#contadores[data-passo]");
    return aberta.page;
  };
  // The id of the node on `estado` that entered the frontier at step `passo`, from the page's data.
  const noDoPasso = (dados, estado, passo) => {
    const { i, pai, e, t } = dados.nos;
    const j = e.findIndex((x, j) => x === estado && pai[j] >= 0 && t[i.indexOf(pai[j])] === passo);
    return i[j];
  };
  const figurasDosLados = (page) => page.$$eval(".contadores",
    (elementos) => elementos.map((e) => [Number(e.dataset.visitados), Number(e.dataset.gerados)]));

  // Two searches side by side: P ends at step 12 and stays there while A* goes on to 18.
  const esperado = {
    0: [[0, 1], [0, 1]], 5: [[5, 9], [5, 7]], 12: [[12, 16], [12, 13]], 18: [[12, 16], [18, 19]],
  };
  for (const [passo, lados] of Object.entries(esperado)) {
    const page = await abre("p-a.html", `#passo=${passo}`);
    const figuras = await figurasDosLados(page);
    confere(JSON.stringify(figuras) === JSON.stringify(lados), `P,A no passo ${passo}: ${JSON.stringify(figuras)}`);
    const fim = await page.$eval('.lado[data-lado="0"] .tomado', (e) => e.textContent);
    confere(fim.includes("terminou no passo 12") === (Number(passo) > 12), `P diz que terminou so depois do 12: ${fim}`);
    if (passo === "5") {
      // A* has taken states that depth-first search never takes, and the reverse: both are marked.
      const exclusivos = await page.$$eval(".lado g.node.exclusivo", (nos) => nos.length);
      confere(exclusivos > 0, "estados tomados so por um dos lados marcados");
      if (retrato) await page.screenshot({ path: retrato });
    }
  }
  {
    const page = await abre("p-a.html", "#passo=3");
    await page.keyboard.press("ArrowRight");
    confere(JSON.stringify(await figurasDosLados(page)) === JSON.stringify([[4, 8], [4, 6]]), "uma seta move os dois lados");
    const estreita = await abre("p-a.html", "#passo=3", 700);
    const [esquerda, direita] = await estreita.$$eval(".lado", (lados) => lados.map((l) => l.getBoundingClientRect().top));
    confere(direita > esquerda, "numa tela estreita os lados ficam um sobre o outro");
    // On a phone, one tree at a time: the switch shows the other side at the same step, its tree drawn.
    const celular = await abre("p-a.html", "#passo=3", 390);
    const vistos = () => celular.$$eval(".lado", (lados) => lados.map((l) => l.checkVisibility()));
    confere(JSON.stringify(await vistos()) === "[true,false]", `no celular, um lado: ${await vistos()}`);
    await celular.click("#troca-de-lado button:nth-child(2)");
    confere(JSON.stringify(await vistos()) === "[false,true]", `a troca mostra o outro lado: ${await vistos()}`);
    const doSegundo = await celular.$eval('.lado[data-lado="1"]', (l) => ({
      passo: Number(l.querySelector(".contadores").dataset.passo),
      nos: l.querySelectorAll(".arvore g.node").length,
      pressionado: document.querySelector("#troca-de-lado button:nth-child(2)").getAttribute("aria-pressed"),
    }));
    confere(doSegundo.passo === 3 && doSegundo.nos > 1 && doSegundo.pressionado === "true",
      `o outro lado no mesmo passo, com sua arvore: ${JSON.stringify(doSegundo)}`);
    await celular.keyboard.press("ArrowRight");
    confere(JSON.stringify(await figurasDosLados(celular)) === JSON.stringify([[4, 8], [4, 6]]), "no celular, o passo segue nos dois");
    confere((await violacoesDeAcessibilidade(celular, "p-a.html 390")).length === 0, "axe no celular com dois lados");
    const largo = await abre("p-a.html", "#passo=3", 1400);
    confere(!(await largo.isVisible("#troca-de-lado")), "numa tela larga, sem a troca: os dois lados lado a lado");
  }

  // The quiz: a right guess and a wrong one by clicks, then by keys; the step moves on after each.
  {
    const page = await abre("a.html");
    const pontos = () => page.$eval("#pontuacao", (e) => [Number(e.dataset.acertos), Number(e.dataset.tentativas)]);
    const passo = () => page.$eval("#contadores", (e) => Number(e.dataset.passo));
    const dados = await page.$eval("#dados", (e) => JSON.parse(e.textContent).lados[0]);
    confere((await page.$eval("#regra", (e) => e.textContent)).includes("empates: o primeiro a entrar"), "a regra dos empates");
    await page.check("#modo-pergunta");
    await page.click("#proximo");
    confere(await passo() === 0, "no modo pergunta, proximo nao mostra o passo");
    const clica = async (no) => page.click(`.lado[data-lado="0"] g.node[data-no="${no}"]`);
    // Step 1 takes the root, the one node of the frontier.
    await clica(dados.etapas[1].no);
    confere(JSON.stringify(await pontos()) === "[1,1]", `um acerto com um clique: ${await pontos()}`);
    confere(await passo() === 1, "e o passo avanca");
    // Step 2 takes (2, 2, 0), the smallest key; (3, 2, 0) is a wrong guess.
    const errado = noDoPasso(dados, "3,2,0", 1);
    await clica(errado);
    confere(JSON.stringify(await pontos()) === "[1,2]", `um erro com um clique: ${await pontos()}`);
    const dita = await page.$eval("#resposta", (e) => e.textContent);
    confere(dita.includes(dados.etapas[2].e), "a resposta diz qual era");
    // It names the nodes as the tree draws them: the one taken by its order, never by a number of the record.
    confere(dita.includes("agora #2 na árvore") && !/\(nó \d+\)/.test(dita), `a resposta nomeia os nos como a arvore: ${dita}`);
    // By keys: choose among the frontier with the arrows and confirm with Enter.
    const proximo = dados.etapas[3].no;
    let escolhido = null;
    for (let i = 0; i < 6 && escolhido !== proximo; i += 1) {
      await page.keyboard.press("ArrowDown");
      escolhido = await page.$eval('.lado[data-lado="0"] g.node.candidato', (g) => Number(g.dataset.no));
    }
    await page.keyboard.press("Enter");
    confere(JSON.stringify(await pontos()) === "[2,3]", `um acerto pelo teclado: ${await pontos()}`);
    const outro = await page.$$eval('.lado[data-lado="0"] g.node.fronteira', (nos) => nos.map((g) => Number(g.dataset.no)));
    const ruim = outro.find((no) => no !== dados.etapas[4].no);
    do {
      await page.keyboard.press("ArrowUp");
    } while (await page.$eval('.lado[data-lado="0"] g.node.candidato', (g) => Number(g.dataset.no)) !== ruim);
    await page.keyboard.press("Enter");
    confere(JSON.stringify(await pontos()) === "[2,4]", `um erro pelo teclado: ${await pontos()}`);
    confere(await passo() === 4, "quatro palpites, quatro passos");
  }

  // The quiz asks each strategy's own next node, for every strategy of the engine: answered from the page's data at every step it
  // asks, chosen with the arrows (the view follows the choice) and Enter, every guess is right; where
  // it cannot ask, it steps on.
  const letras = JSON.parse(readFileSync(join(pasta, "descricao.json"), "utf8")).estrategias.filter((e) => e.tipo !== "local").map((e) => e.letra);
  for (const arquivo of letras.map((letra) => `${letra.toLowerCase()}-remo.html`)) {
    const page = await abre(arquivo);
    const dados = await page.$eval("#dados", (e) => JSON.parse(e.textContent).lados[0]);
    await page.check("#modo-pergunta");
    for (let k = 0; k < Math.min(12, dados.passos); k += 1) {
      if (await page.$eval("body", (b) => b.classList.contains("perguntando"))) {
        const candidato = () => page.$eval('.lado[data-lado="0"]', (l) => Number(l.querySelector("g.node.candidato")?.dataset.no ?? -1));
        for (let i = 0; i < 40 && await candidato() !== dados.etapas[k + 1].no; i += 1) {
          await page.keyboard.press("ArrowDown");
        }
        await page.keyboard.press("Enter");
      } else {
        await page.keyboard.press("ArrowRight");
      }
    }
    const [acertos, tentativas, passo] = await page.evaluate(() => [document.querySelector("#pontuacao").dataset.acertos,
      document.querySelector("#pontuacao").dataset.tentativas, document.querySelector("#contadores").dataset.passo].map(Number));
    confere(acertos === tentativas && acertos >= 6 && passo === Math.min(12, dados.passos),
      `${arquivo}: ${acertos} acertos em ${tentativas}, passo ${passo}`);
  }

  // The numbers each rule weighs, on its nodes: g, h and f for weighted A*, g for uniform-cost search,
  // f against the iteration's bound for IDA* (whose sentence speaks of that bound), f for recursive
  // best-first search; under rowing times each edge says what its crossing costs. A node's numbers
  // agree with its record: f = g + W·h, and a child's g is its parent's plus its edge's cost.
  for (const [arquivo, quais] of [["w-remo.html", ["g", "h", "f"]], ["u-remo.html", ["g"]], ["e-remo.html", ["f"]],
    ["r-remo.html", ["f"]]]) {
    const page = await abre(arquivo, "#passo=6");
    const atual = await page.$eval('.lado[data-lado="0"] g.node.atual', (g) => ({ ...g.dataset, linhas: [...g.querySelectorAll("text")].map((t) => t.textContent),
      titulo: g.querySelector("title").textContent }));
    confere(quais.every((x) => atual[x] !== undefined) && ["g", "h", "f"].filter((x) => !quais.includes(x)).every((x) => atual[x] === undefined),
      `${arquivo}: o no tomado traz ${quais}: ${JSON.stringify(atual)}`);
    confere(atual.linhas.at(-1).startsWith(quais[0] + " ") && atual.titulo.includes(quais[0] + " "),
      `${arquivo}: a terceira linha e a dica dizem os numeros: ${atual.linhas} / ${atual.titulo}`);
    if (arquivo === "w-remo.html") {
      const peso = 1;
      confere(Number(atual.f) === Number(atual.g) + peso * Number(atual.h), `${arquivo}: f = g + W·h: ${JSON.stringify(atual)}`);
    }
    if (arquivo === "e-remo.html") {
      confere(/≤|>/.test(atual.linhas.at(-1)), `IDA*: f contra o limite: ${atual.linhas.at(-1)}`);
      const rodada = await page.$eval('.lado[data-lado="0"] .rodada', (p) => p.textContent);
      confere(rodada === "" || rodada.includes("limite de f"), `IDA*: a rodada fala do limite de f: ${rodada}`);
    }
    const custos = await page.$$eval('.lado[data-lado="0"] text.custo-da-aresta', (ts) => ts.map((t) => Number(t.textContent)));
    confere(custos.length > 0 && custos.every((c) => c === 1 || c === 2), `${arquivo}: cada aresta com seu custo: ${custos}`);
  }
  {
    const page = await abre("l-p.html");
    const checagens = await page.$$eval(".lado .checagem", (ps) => ps.map((p) => p.textContent));
    confere(checagens.length === 2 && checagens[0].includes("nenhum") && checagens[1].includes("caminho"),
      `cada lado diz sua checagem de repetidos: ${checagens}`);
    confere((await page.$eval(".diferenca", (p) => p.textContent)).includes("não tratam os estados repetidos do mesmo jeito"),
      "uma frase diz que as checagens diferem");
    const iguais = await abre("p-a.html");
    confere(await iguais.$(".diferenca") === null || (await iguais.$$eval(".lado .checagem", (ps) => new Set(ps.map((p) => p.textContent)).size)) === 2,
      "a frase so aparece quando as checagens diferem");
  }

  // Bidirectional search: both trees in one box, the one from the goal dashed; the plan runs down one
  // and up the other, through the meeting, ringed at the end; each side's frontier outlined on the
  // state graph, as its JSON trace has it.
  {
    const json = JSON.parse(readFileSync(join(pasta, "d-remo.json"), "utf8"));
    const fim = json.passos.length;
    const page = await abre("d-remo.html", `#passo=${fim}`);
    const encontro = json.encontro.join(",");
    const anel = await page.$$eval(".arvore g.node.encontro", (nos) => nos.map((g) => g.classList.contains("volta")));
    confere(JSON.stringify(anel.sort()) === "[false,true]", `o encontro marcado nas duas arvores: ${anel}`);
    // At the end, both trees in view: both roots inside the box.
    const raizesAVista = await page.$eval('.lado[data-lado="0"] .arvore', (caixa) => {
      const lado = JSON.parse(document.getElementById("dados").textContent).lados[0];
      const raizes = lado.nos.i.filter((_, j) => lado.nos.pai[j] < 0);
      const c = caixa.getBoundingClientRect();
      return raizes.length === 2 && raizes.every((id) => {
        const r = caixa.querySelector(`g.node[data-no="${id}"]`)?.getBoundingClientRect();
        return r && r.left >= c.left - 1 && r.right <= c.right + 1 && r.top >= c.top - 1 && r.bottom <= c.bottom + 1;
      });
    });
    confere(raizesAVista, "no fim da bidirecional, as duas arvores a vista");
    const caminho = await page.$$eval(".arvore g.node.caminho", (nos) => nos.length);
    confere(caminho === json.caminho.length + 1, `o caminho pelas duas arvores: ${caminho} nos, o plano ${json.caminho.length} estados`);
    const dito = await page.$eval(".tomado", (e) => e.textContent);
    confere(dito.includes(`encontraram em (${encontro.replace(/,/g, ", ")})`), `o encontro dito: ${dito}`);
    confere(await page.$eval("body", (b) => b.classList.contains("bidirecional")) &&
      await page.$eval("#legenda .so-bidirecional", (e) => getComputedStyle(e).display !== "none"), "a legenda das duas arvores");
    confere(await page.$$eval(".arvore g.node.volta", (nos) => nos.length) > 5, "a arvore a partir do objetivo desenhada");
    const violacoes = await violacoesDeAcessibilidade(page, "d-remo.html no fim");
    confere(violacoes.length === 0, violacoes.join("; "));
    // Each side's frontier from the trace: the states its nodes entered, less those it expanded.
    const frentes = (k) => {
      const entrou = { ida: new Set([json.passos[0].estado.join(",")]), volta: new Set(["0,0,0"]) };
      const tomou = { ida: new Set(), volta: new Set() };
      json.passos.slice(0, k).forEach((passo) => {
        tomou[passo.lado].add(passo.estado.join(","));
        passo.filhos.filter((f) => f.destino === "entrou").forEach((f) => entrou[passo.lado].add(f.estado.join(",")));
      });
      return Object.fromEntries(["ida", "volta"].map((l) => [l, [...entrou[l]].filter((e) => !tomou[l].has(e)).sort()]));
    };
    let ambas = false;
    for (const k of [0, 1, 2, 5, Math.floor(fim / 2), fim]) {
      const naPagina = await abre("d-remo.html", `#passo=${k}`);
      const marcados = await naPagina.$$eval(".grafo [data-estado]", (nos) => ({
        ida: nos.filter((g) => g.classList.contains("fronteira-ida")).map((g) => g.dataset.estado).sort(),
        volta: nos.filter((g) => g.classList.contains("fronteira-volta")).map((g) => g.dataset.estado).sort(),
      }));
      const esperadas = frentes(k);
      confere(JSON.stringify(marcados) === JSON.stringify(esperadas),
        `passo ${k}: as fronteiras no grafo ${JSON.stringify(marcados)}, o passo a passo diz ${JSON.stringify(esperadas)}`);
      ambas ||= marcados.ida.length > 0 && marcados.volta.length > 0;
    }
    confere(ambas, "as duas fronteiras ao mesmo tempo no grafo");
  }

  // Recursive best-first search: after each step whose calls return, each node returned from is
  // ringed and shows the f it keeps, as the JSON trace has it, and what lay below it is faded.
  {
    const json = JSON.parse(readFileSync(join(pasta, "r-remo.json"), "utf8"));
    const comRecuos = json.passos.filter((passo) => passo.recuos.length > 0).slice(0, 4);
    confere(comRecuos.length === 4, `a recursiva volta de chamadas: ${comRecuos.length}`);
    for (const passo of comRecuos) {
      const page = await abre("r-remo.html", `#passo=${passo.passo}`);
      for (const recuo of passo.recuos) {
        const no = await page.$eval(`.arvore g.node[data-no="${recuo.no}"]`, (g) => [g.classList.contains("recuado"),
          g.querySelector(".linha2").textContent, g.querySelector("title").textContent]);
        const f = recuo.f === null ? "∞" : String(recuo.f);
        confere(no[0] && no[1].endsWith(` f ${f}`) && no[2].includes(`guarda f ${f}`),
          `passo ${passo.passo}: o no ${recuo.no} volta guardando f ${f}: ${no}`);
      }
      const esquecidos = await page.$$eval(".arvore g.node.esquecido", (nos) => nos.length);
      confere(esquecidos > 0, `passo ${passo.passo}: o que havia abaixo, esquecido (${esquecidos})`);
      const dito = await page.$eval(".tomado", (e) => e.textContent);
      confere(dito.includes("Então a busca volta"), `passo ${passo.passo}: dito: ${dito}`);
    }
    const legenda = await abre("r-remo.html");
    confere(await legenda.$eval("#legenda .so-recursiva", (e) => getComputedStyle(e).display !== "none"), "a legenda da recursiva");
    const violacoes = await violacoesDeAcessibilidade(legenda, "r-remo.html");
    confere(violacoes.length === 0, violacoes.join("; "));
  }

  // The buttons work from the keyboard: Enter and space on a focused button do what a click does, and
  // nothing else.
  {
    const page = await abre("a.html", "#passo=5");
    const passo = () => page.$eval("#contadores", (e) => Number(e.dataset.passo));
    const tocar = () => page.$eval("#tocar", (b) => b.textContent);
    const casos = [["#proximo", "Enter", 6], ["#proximo", "Space", 7], ["#anterior", "Enter", 6],
      ["#anterior", "Space", 5], ["#ultimo", "Enter", 18], ["#ultimo", "Space", 18], ["#primeiro", "Space", 0],
      ["#primeiro", "Enter", 0]];
    for (const [botao, tecla, esperado] of casos) {
      await page.focus(botao);
      await page.keyboard.press(tecla);
      confere(await passo() === esperado, `${tecla} em ${botao}: passo ${await passo()}, esperado ${esperado}`);
      confere((await tocar()).includes("tocar"), `${tecla} em ${botao} nao poe a busca a tocar`);
    }
    await page.focus("#tocar");
    await page.keyboard.press("Enter");
    confere((await tocar()).includes("pausar"), "Enter em tocar toca");
    await page.keyboard.press("Space");
    confere((await tocar()).includes("tocar"), "espaco em pausar pausa");
    // On the focused slider, the arrows move the slider once, as the slider itself does.
    await page.$eval("#barra", (b) => { b.value = "3"; b.dispatchEvent(new Event("input")); });
    await page.focus("#barra");
    await page.keyboard.press("ArrowRight");
    confere(await passo() === 4, `uma seta na barra, um passo: ${await passo()}`);
  }

  // Where the next node is not drawn (the root of iterative deepening's next run, or a node below the
  // cut), the quiz says so and steps on without scoring; then it asks again.
  {
    const casos = [["i-2-2.html", 5, "rodada 2"], ["l-corte-1.html", 4, "abaixo do corte"],
      ["p-corte-1.html", 2, "abaixo do corte"]];
    for (const [arquivo, inicio, motivo] of casos) {
      const page = await abre(arquivo, `#passo=${inicio}`);
      const passo = () => page.$eval("#contadores", (e) => Number(e.dataset.passo));
      const tentativas = () => page.$eval("#pontuacao", (e) => Number(e.dataset.tentativas));
      await page.check("#modo-pergunta");
      const dito = await page.$eval("#resposta", (e) => e.textContent);
      confere(dito.includes(motivo), `${arquivo} no passo ${inicio}: diz por que nao pergunta: ${dito}`);
      await page.keyboard.press("ArrowRight");
      confere(await passo() === inicio + 1, `${arquivo}: a seta passa ao passo ${inicio + 1}: ${await passo()}`);
      confere(await tentativas() === 0, `${arquivo}: sem pontuar`);
      if (arquivo === "i-2-2.html") {
        await page.keyboard.press("ArrowRight");
        confere(await passo() === inicio + 1, "na nova rodada, a pergunta volta");
        await page.keyboard.press("ArrowDown");
        await page.keyboard.press("Enter");
        confere(await tentativas() === 1 && await passo() === inicio + 2, "e se responde com seta e Enter");
      } else {
        await page.click("#proximo");
        confere(await passo() === inicio + 2, `${arquivo}: proximo tambem passa adiante`);
      }
    }
  }

  // A page that carries fewer steps than its search took ends its replay there, and says why.
  {
    const page = await abre("l-curta.html");
    await page.keyboard.press("End");
    const dito = await page.$eval(".tomado", (e) => e.textContent);
    confere(dito.includes("só os primeiros 30 dos 11.878 passos"), `o fim da reproducao dito: ${dito}`);
    const contadores = await page.$eval("#contadores", (e) => [Number(e.dataset.passo), e.textContent]);
    confere(contadores[0] === 30 && contadores[1].includes("dos 11.878 da busca"), `passo 30 de 30: ${contadores[1]}`);
    confere(await page.$$eval("g.node.caminho", (nos) => nos.length) === 0, "sem caminho de uma solucao que a pagina nao traz");
  }

  // Iterative deepening on 2, 2 and 2: every run, each on its own tree, the slider over all of them.
  {
    const page = await abre("i-2-2.html");
    const dados = await page.$eval("#dados", (e) => JSON.parse(e.textContent).lados[0]);
    confere(dados.rodadas.length === 5 && dados.passos === 163, `cinco rodadas, 163 passos: ${dados.rodadas.length}, ${dados.passos}`);
    confere(await page.$$eval("#marcas option", (o) => o.length) === 5, "o inicio de cada rodada marcado na barra");
    const vistas = new Set();
    for (let passo = 0; passo <= dados.passos; passo += 1) {
      if (passo > 0) await page.keyboard.press("ArrowRight");
      vistas.add(await page.$eval(".arvore", (a) => Number(a.dataset.rodada)));
      const atual = await page.$$eval(".arvore g.node.atual", (nos) => nos.length);
      if (passo > 0 && passo < dados.passos) confere(atual === 1, `passo ${passo}: um no destacado`);
    }
    confere(vistas.size === 5, `as cinco arvores mostradas: ${[...vistas]}`);
    confere((await page.$eval(".rodada", (e) => e.textContent)).includes("limite de profundidade 5"), "a rodada e o limite ditos");
    confere(JSON.stringify(await figurasDosLados(page)) === "[[163,170]]", "no fim, os totais da iterativa");
  }

  // A tree cut at depth 2, stepped to the end: the steps below the cut are told in words.
  {
    const page = await abre("l-corte.html", "#passo=30");
    for (let i = 0; i < 40; i += 1) await page.keyboard.press("ArrowRight");
    confere((await page.$eval("#tomado, .tomado", (e) => e.textContent)).includes("abaixo do corte"), "o passo abaixo do corte dito");
    await page.keyboard.press("End");
  }

  // The JSON trace: a real parser reads it; its steps are the text trace's and the page's.
  {
    const json = JSON.parse(readFileSync(join(pasta, "a.json"), "utf8"));
    const texto = readFileSync(join(pasta, "a.txt"), "utf8").split("\n").filter((l) => l.startsWith("#"));
    confere(json.problema.missionarios === 3 && json.problema.barco === 2, "o problema");
    confere(json.estrategia === "A*" && json.heuristica === "missionarios", "a estrategia e a heuristica");
    confere(json.passos.length === 18 && texto.length === 18, "dezoito passos nos dois");
    const page = await abre("a.html");
    const dados = await page.$eval("#dados", (e) => JSON.parse(e.textContent).lados[0]);
    // At each step the tree draws the node taken, its children and the head of the frontier.
    for (const [k, passo] of json.passos.entries()) {
      const [m, c, b] = passo.estado;
      confere(texto[k].startsWith(`#${k + 1} (${m}, ${c}, ${b}) profundidade ${passo.profundidade} chave ${passo.chave}`),
        `passo ${k + 1} no texto: ${texto[k]}`);
      confere(dados.etapas[k + 1].no === passo.no && dados.etapas[k + 1].g === passo.gerados, `passo ${k + 1} na pagina`);
      await page.keyboard.press("ArrowRight");
      const idsNaPagina = new Set(await page.$$eval("g.node[data-no]", (nos) => nos.map((g) => Number(g.dataset.no))));
      const classes = await page.$eval(`g.node[data-no="${passo.no}"]`, (g) => [...g.classList]);
      confere(classes.includes(k + 1 < json.passos.length ? "atual" : "caminho"), `o no ${passo.no} destacado com data-no: ${classes}`);
      passo.filhos.filter((f) => f.no !== undefined).forEach((f) => confere(idsNaPagina.has(f.no), `filho ${f.no} desenhado`));
      passo.fronteira.slice(0, 8).forEach((id) => confere(idsNaPagina.has(id), `fronteira ${id} desenhada`));
    }
  }

  // The state graph under each tree: at each step, each state's counts are the trace's up to that step,
  // and the state of the node taken is outlined; two searches side by side have a graph each.
  {
    const json = JSON.parse(readFileSync(join(pasta, "a.json"), "utf8"));
    const inicio = `${json.problema.missionarios},${json.problema.canibais},1`;
    const contagens = (k) => {
      const gerados = { [inicio]: 1 };
      const tomados = {};
      json.passos.slice(0, k).forEach((passo) => {
        const e = passo.estado.join(",");
        tomados[e] = (tomados[e] ?? 0) + 1;
        passo.filhos.filter((f) => f.destino === "entrou").forEach((f) => {
          const estado = f.estado.join(",");
          gerados[estado] = (gerados[estado] ?? 0) + 1;
        });
      });
      return { gerados, tomados };
    };
    for (const k of [0, 1, 5, 12, 18]) {
      const page = await abre("a.html", `#passo=${k}`);
      const naPagina = await page.$$eval('.lado[data-lado="0"] .grafo [data-estado]', (nos) =>
        nos.map((g) => [g.dataset.estado, Number(g.dataset.gerados), Number(g.dataset.tomados), g.classList.contains("estado-atual")]));
      const { gerados, tomados } = contagens(k);
      confere(naPagina.length === 16, `passo ${k}: os 16 estados no grafo (${naPagina.length})`);
      for (const [estado, g, t, atual] of naPagina) {
        confere(g === (gerados[estado] ?? 0) && t === (tomados[estado] ?? 0),
          `passo ${k}, estado ${estado}: ${g} gerados e ${t} tomados, o passo a passo diz ${gerados[estado] ?? 0} e ${tomados[estado] ?? 0}`);
        const doPasso = k > 0 ? json.passos[k - 1].estado.join(",") : null;
        confere(atual === (estado === doPasso), `passo ${k}: o estado ${estado} ${atual ? "" : "nao "}contornado`);
      }
    }
    // At the last step every state wears the tone the native graph gives it.
    const fim = await abre("a.html", `#passo=${json.passos.length}`);
    const tonsNaPagina = await fim.$$eval('.lado[data-lado="0"] .grafo [data-estado]', (nos) =>
      nos.map((g) => [g.dataset.estado, g.querySelector("path, polygon").getAttribute("fill")]));
    const tonsNativos = Object.fromEntries([...readFileSync(join(pasta, "a.dot"), "utf8")
      .matchAll(/^ {2}e(\d+)_(\d+)_(\d+) \[.*fillcolor="(#[0-9a-f]{6})"/gm)].map((m) => [`${m[1]},${m[2]},${m[3]}`, m[4]]));
    confere(tonsNaPagina.length === 16 && Object.keys(tonsNativos).length === 16, `os tons de 16 estados: ${tonsNaPagina.length}`);
    for (const [estado, tom] of tonsNaPagina) {
      confere(tom === tonsNativos[estado], `no fim, o estado ${estado} tem o tom ${tom}, o grafo nativo ${tonsNativos[estado]}`);
    }
    const dois = await abre("p-a.html", "#passo=5");
    const grafos = await dois.$$eval(".lado .grafo", (gs) => gs.map((g) => g.querySelectorAll("[data-estado]").length));
    confere(JSON.stringify(grafos) === "[16,16]", `um grafo em cada lado: ${grafos}`);
    const somas = await dois.$$eval(".lado", (lados) => lados.map((lado) =>
      Array.from(lado.querySelectorAll(".grafo [data-estado]")).reduce((soma, g) => soma + Number(g.dataset.gerados), 0)));
    const figuras = await figurasDosLados(dois);
    confere(somas[0] === figuras[0][1] && somas[1] === figuras[1][1], `cada grafo soma os gerados do seu lado: ${somas} e ${figuras}`);
  }

  // Breadth-first against depth-first search, uncut: at every step sampled, on both sides, the node
  // taken is drawn, inside its box, with labels of at least 11 px; the nodes drawn and those folded into
  // stubs add up to the tree as it stands.
  {
    const page = await abre("l-p.html", "", 1366);
    const passos = await page.$eval("#barra", (b) => Number(b.max));
    confere(passos === 11878, `L,P sem corte: ${passos} passos`);
    const amostra = [];
    for (let k = 0; k <= passos; k += 97) amostra.push(k);
    amostra.push(11, 12, 13, passos - 1, passos);
    const problemas = await page.evaluate((amostra) => {
      const dados = JSON.parse(document.getElementById("dados").textContent);
      const achados = [];
      for (const k of amostra) {
        const barra = document.getElementById("barra");
        barra.value = String(k);
        barra.dispatchEvent(new Event("input"));
        dados.lados.forEach((lado, l) => {
          const passo = Math.min(k, lado.passos);
          const secao = document.querySelector(`.lado[data-lado="${l}"]`);
          const caixa = secao.querySelector(".arvore").getBoundingClientRect();
          const id = passo > 0 ? lado.etapas[passo].a : lado.nos.i[0];
          const no = secao.querySelector(`.arvore g.node[data-no="${id}"]`);
          if (!no) {
            achados.push(`passo ${k}, lado ${l}: o no ${id} nao esta desenhado`);
            return;
          }
          const r = no.getBoundingClientRect();
          if (r.left < caixa.left || r.right > caixa.right || r.top < caixa.top || r.bottom > caixa.bottom) {
            achados.push(`passo ${k}, lado ${l}: o no ${id} fora da caixa`);
          }
          const texto = no.querySelector("text");
          const tamanho = parseFloat(getComputedStyle(texto).fontSize) * texto.getScreenCTM().a;
          if (tamanho < 11) {
            achados.push(`passo ${k}, lado ${l}: rotulo de ${tamanho} px`);
          }
          // The tree at this step: its root, and every node whose parent was taken by then.
          const { i, pai, t } = lado.nos;
          const tomadoEm = new Map(i.map((id, j) => [id, t[j]]));
          const inicio = lado.rodadas[0].inicio;
          const naArvore = i.filter((_, j) => (pai[j] < 0 ? inicio : tomadoEm.get(pai[j])) <= passo).length;
          const desenhados = secao.querySelectorAll(".arvore g.node").length;
          const dobrados = [...secao.querySelectorAll(".arvore [data-dobrados]")].reduce((s, d) => s + Number(d.dataset.dobrados), 0);
          if (desenhados + dobrados !== naArvore) {
            achados.push(`passo ${k}, lado ${l}: ${desenhados} desenhados + ${dobrados} dobrados, a arvore tem ${naArvore}`);
          }
        });
      }
      return achados;
    }, amostra);
    confere(problemas.length === 0, `L,P passo a passo: ${problemas.slice(0, 5).join("; ")}`);

    // A stub opens on a click: more nodes drawn, the same tree.
    await page.keyboard.press("End");
    const antes = await page.$$eval('.lado[data-lado="0"] .arvore g.node', (nos) => nos.length);
    await page.$eval('.lado[data-lado="0"] .arvore [data-dobrados]', (dobra) => dobra.dispatchEvent(new MouseEvent("click", { bubbles: true })));
    const depois = await page.$$eval('.lado[data-lado="0"] .arvore g.node', (nos) => nos.length);
    confere(depois > antes, `um contador aberto mostra mais nos: ${antes} -> ${depois}`);

    // Zoom by the keys, and fit: the whole drawing in the box.
    const escala = () => page.$eval('.lado[data-lado="0"] .vista', (g) => g.transform.baseVal.consolidate().matrix.a);
    const inicial = await escala();
    await page.keyboard.press("+");
    confere(await escala() > inicial, "a tecla + aproxima");
    await page.keyboard.press("-");
    await page.keyboard.press("-");
    confere(await escala() < inicial, "a tecla - afasta");
    // The legend opens over the tree, in view with it on a laptop's screen, and the look-alikes are
    // told apart: the node taken and the path differ in colour, a rejected child and a fold in border.
    await page.setViewportSize({ width: 1366, height: 768 });
    await page.evaluate(() => document.querySelector(".lado .arvore").scrollIntoView({ block: "center" }));
    await page.click("#mostrar-legenda");
    const aVista = await page.evaluate(() => {
      const dentro = (r) => r.top >= 0 && r.bottom <= innerHeight && r.left >= 0 && r.right <= innerWidth;
      const arvore = document.querySelector(".lado .arvore").getBoundingClientRect();
      return { legenda: dentro(document.querySelector("#legenda").getBoundingClientRect()),
        arvore: arvore.bottom > 0 && arvore.top < innerHeight };
    });
    confere(aVista.legenda && aVista.arvore, `a legenda a vista com a arvore: ${JSON.stringify(aVista)}`);
    const amostras = await page.$$eval("#legenda .amostra", (as) => Object.fromEntries(as.map((a) => {
      const e = getComputedStyle(a);
      return [a.classList[1], `${e.backgroundColor} ${e.borderTopColor} ${e.borderTopStyle}`];
    })));
    confere(amostras.atual !== amostras.caminho && amostras.descartado.split(" ").at(-1) !== amostras.dobra.split(" ").at(-1),
      `as amostras parecidas se distinguem: ${JSON.stringify(amostras)}`);
    await page.keyboard.press("Escape");
    confere(!(await page.$eval("body", (b) => b.classList.contains("legenda-aberta"))), "Esc fecha a legenda");
    await page.setViewportSize({ width: 1366, height: 1000 });

    // Fit frames the step's neighbourhood first, the whole tree on a second press; a label never
    // shrinks below 8 px.
    const enquadrado = (seletor) => page.$eval('.lado[data-lado="0"] .arvore', (caixa, seletor) => {
      const c = caixa.getBoundingClientRect();
      const d = (seletor ? caixa.querySelector(seletor) ?? caixa.querySelector("g.node") : caixa.querySelector(".vista")).getBoundingClientRect();
      const rotulos = [...caixa.querySelectorAll("text")].map((t) => parseFloat(getComputedStyle(t).fontSize) * t.getScreenCTM().a);
      return { dentro: d.left >= c.left - 1 && d.right <= c.right + 1 && d.top >= c.top - 1 && d.bottom <= c.bottom + 1,
        menor: Math.min(...rotulos) };
    }, seletor);
    await page.click("#ajustar");
    // The node taken at the step, or the root before the first.
    const vizinhanca = await enquadrado("g.node.atual");
    confere(vizinhanca.dentro && vizinhanca.menor >= 7.95, `ajustar mostra o passo: ${JSON.stringify(vizinhanca)}`);
    await page.click("#ajustar");
    const toda = await enquadrado(null);
    // All of it, or as much as labels of 8 px allow.
    confere((toda.dentro || Math.abs(toda.menor - 8) < 0.05) && toda.menor >= 7.95,
      `de novo, a arvore inteira: ${JSON.stringify(toda)}`);

    // Pictures for slides, rendered as a person would open them: the step's neighbourhood at 1920 by
    // 1080 by default, the whole tree on request, and the state graph; each SVG well-formed XML with
    // its look on its own elements (no rules of the page), a title and a legend; none of them black.
    await page.keyboard.press("Home");
    await page.keyboard.press("ArrowRight");
    const baixa = async (botao) => {
      const [download] = await Promise.all([page.waitForEvent("download"), page.click(botao)]);
      return readFileSync(await download.path());
    };
    // The share of pure black pixels of a picture, and the height of its smallest label, as a
    // browser draws the file.
    const desenhado = async (arquivo, tipo) => {
      const vista = await browser.newPage();
      try {
        await vista.setContent(`<img id="i" src="data:${tipo};base64,${arquivo.toString("base64")}">`
          + (tipo === "image/svg+xml" ? arquivo.toString("utf8").replace(/^<\?xml[^>]*>/, "") : ""));
        await vista.waitForFunction(() => document.getElementById("i").complete);
        return await vista.evaluate(() => {
          const imagem = document.getElementById("i");
          const tela = document.createElement("canvas");
          tela.width = imagem.naturalWidth;
          tela.height = imagem.naturalHeight;
          const contexto = tela.getContext("2d");
          contexto.drawImage(imagem, 0, 0);
          const { data } = contexto.getImageData(0, 0, tela.width, tela.height);
          let pretos = 0;
          for (let i = 0; i < data.length; i += 4) {
            pretos += data[i] === 0 && data[i + 1] === 0 && data[i + 2] === 0 && data[i + 3] === 255 ? 1 : 0;
          }
          const rotulos = [...document.querySelectorAll("svg .vista text")].map((t) => t.getBoundingClientRect().height);
          return { pretos: pretos / (data.length / 4), menorRotulo: rotulos.length ? Math.min(...rotulos) : null,
            largura: tela.width, altura: tela.height };
        });
      } finally {
        await vista.close();
      }
    };
    const svg = (await baixa("#exportar-svg")).toString("utf8");
    const lint = spawnSync("xmllint", ["--noout", "-"], { input: svg, encoding: "utf8" });
    confere(lint.error !== undefined || lint.status === 0, `o SVG da arvore e XML bem formado: ${lint.stderr}`);
    confere(!svg.includes("<style") && svg.includes(">Busca em largura</text>") && svg.includes("passo 1</text>")
      && svg.includes("tomado neste passo</text>"), "o SVG leva o titulo, a legenda e seus estilos em cada elemento");
    const slide = await desenhado(Buffer.from(svg), "image/svg+xml");
    confere(slide.largura === 1920 && slide.altura === 1080, `o slide tem 1920 x 1080: ${slide.largura} x ${slide.altura}`);
    confere(slide.pretos <= 0.05, `o SVG nao sai preto: ${(100 * slide.pretos).toFixed(1)}% de pixels pretos`);
    confere(slide.menorRotulo >= 18, `os rotulos do slide tem 18 px ou mais: ${slide.menorRotulo}`);
    const pngDoSlide = await baixa("#exportar-png");
    const desenhoDoPng = await desenhado(pngDoSlide, "image/png");
    confere(desenhoDoPng.largura === 1920 && desenhoDoPng.pretos <= 0.05,
      `o PNG do slide: ${desenhoDoPng.largura} px, ${(100 * desenhoDoPng.pretos).toFixed(1)}% pretos`);
    await page.selectOption("#enquadramento", "inteira");
    const inteira = (await baixa("#exportar-svg")).toString("utf8");
    const largura = Number(/<svg[^>]* width="(\d+)"/.exec(inteira)?.[1]);
    const png = await baixa("#exportar-png");
    confere(png.subarray(1, 4).toString() === "PNG" && png.readUInt32BE(16) === 2 * largura,
      `o PNG da arvore inteira tem o dobro dos pixels: ${png.readUInt32BE(16)} para ${largura}`);
    confere((await desenhado(png, "image/png")).pretos <= 0.05, "o PNG da arvore inteira nao sai preto");
    await page.selectOption("#figura", "0,grafo");
    const grafo = await baixa("#exportar-svg");
    confere(grafo.includes("data-estado") && spawnSync("xmllint", ["--noout", "-"], { input: grafo }).status !== 1,
      "o grafo de estados tambem se baixa");
    confere((await desenhado(grafo, "image/svg+xml")).pretos <= 0.05, "o grafo de estados nao sai preto");

    // No accessibility fault, at the first step and a later one, wide and narrow.
    confere((await violacoesDeAcessibilidade(page, "l-p.html passo 1")).length === 0,
      (await violacoesDeAcessibilidade(page, "l-p.html passo 1")).join("; "));
    const estreita = await abre("l-p.html", "#passo=300", 390);
    confere((await violacoesDeAcessibilidade(estreita, "l-p.html passo 300, 390 px")).length === 0,
      (await violacoesDeAcessibilidade(estreita, "l-p.html passo 300")).join("; "));
    confere(await estreita.evaluate(() => document.documentElement.scrollWidth) <= 390, "nada mais largo que um telefone");
  }

  for (const { arquivo, erros, pedidos } of paginas) {
    confere(erros.length === 0, `${arquivo}: erros no console: ${erros.join(" | ")}`);
    confere(pedidos.length === 0, `${arquivo}: pedidos a rede: ${pedidos.join(" ")}`);
  }
} finally {
  await browser.close();
}
console.log(falhas() === 0 ? "the newer page views behave" : `${falhas()} checks failed`);
process.exit(falhas() === 0 ? 0 : 1);
