// The replay's exercises, the lecturer's mode and the sheet to print, as a student and a lecturer use
// them: usage `node exercicios.mjs TRAVESSIA-COMPARA FOLDER`, FOLDER holding the pages exercicios.sh
// wrote. Every answer expected comes from the native program's trace of the same search.
// Exits 0 when all holds, 1 on a failure, 77 when no browser can be had.
import { writeFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import {
  abreNavegador, encerra, novaPagina, paginaDeCadaPergunta, paginasDoPdf as lePdf, programaNativo, verificador, violacoesDeAcessibilidade,
} from "./navegador.mjs";

const [compara, pasta] = process.argv.slice(2);
const nativo = programaNativo(compara);
const verifica = verificador();
const { confere } = verifica;
const navegador = await abreNavegador();
const paginas = [];

// The native trace of a search: the states taken, step by step; the frontier after each step, by
// state; and the plan.
function traco(opcoes) {
  const { status, saida, erros } = nativo(["--passos", ...opcoes, "--json"]);
  if (status !== 0) {
    throw new Error(`--passos ${opcoes.join(" ")}: ${erros}`);
  }
  const json = JSON.parse(saida);
  const estadoDoNo = new Map();
  for (const passo of json.passos) {
    estadoDoNo.set(passo.no, passo.estado);
    for (const filho of passo.filhos) {
      if (filho.no !== undefined) {
        estadoDoNo.set(filho.no, filho.estado);
      }
    }
  }
  return {
    tomados: json.passos.map((p) => p.estado),
    fronteira: (k) => json.passos[k - 1].fronteira.map((no) => estadoDoNo.get(no)),
    plano: json.caminho.map((no) => no.estado),
  };
}

async function abre(arquivo, fragmento = "", largura = 1366, idioma = "pt-BR") {
  const aberta = await novaPagina(navegador, largura, idioma);
  paginas.push(aberta);
  await aberta.page.goto(pathToFileURL(join(pasta, arquivo)).href + fragmento);
  await aberta.page.waitForSelector("#contadores[data-passo]");
  return aberta.page;
}

const exercicio = async (page) => page.$eval("#exercicio", (e) => ({
  certas: Number(e.dataset.certas), erradas: Number(e.dataset.erradas),
  pergunta: document.querySelector("#exercicio-pergunta").textContent,
  retorno: document.querySelector("#exercicio-retorno").textContent,
  placar: document.querySelector("#exercicio-placar").textContent,
  formato: document.querySelector("#exercicio-formato").textContent,
  passo: Number(document.querySelector("#contadores").dataset.passo),
}));
async function responde(page, texto) {
  await page.fill("#exercicio-resposta", texto);
  await page.click("#exercicio-conferir");
  return exercicio(page);
}
async function escolhe(page, tipo, { k, valor } = {}) {
  if (!(await page.$eval("#caixa-exercicio", (d) => d.open))) {
    await page.click("#caixa-exercicio > summary");
  }
  await page.selectOption("#exercicio-tipo", tipo);
  if (k !== undefined) {
    await page.fill("#exercicio-k", String(k));
    await page.dispatchEvent("#exercicio-k", "change");
  }
  if (valor !== undefined) {
    await page.selectOption("#exercicio-valor", valor);
  }
  return exercicio(page);
}
// The trace writes a crossing's state as [3, 3, 1], and the page as (3, 3, 1).
const escrito = (estado) => (Array.isArray(estado) ? `(${estado.join(", ")})` : estado);
const lista = (estados) => estados.map(escrito).join("; ");
// The same list with its first two items swapped: wrong at item 1.
const trocada = (estados) => lista([estados[1], estados[0], ...estados.slice(2)]);
// Whether a text reads as sentences: none starts in lower case after a full stop.
const emFrases = (texto) => !/[.!?]\s+\p{Ll}/u.test(texto);

// Each kind, right and wrong, on the exam graph under A*, the crossing under breadth-first search and
// the jugs under depth-first search: the first wrong answer gets the rule of the search as its hint,
// and a right one counts.
const grafo = join(pasta, "prova-custos.txt");
// Where no state holds a comma (the graph's), commas separate an answer's items as semicolons do, and
// the prompt says so; elsewhere it says that the comma belongs to the state.
const casos = [
  { pagina: "grafo-a.html", opcoes: ["A", "--problema", "grafo", "--arquivo", grafo], regra: "a menor chave (g + h)", virgula: true },
  { pagina: "travessia-l.html", opcoes: ["L"], regra: "uma fila: sai o que entrou primeiro", virgula: false },
  { pagina: "jarros-p.html", opcoes: ["P", "--problema", "jarros"], regra: "uma pilha: sai o que entrou por último", virgula: false },
];
for (const caso of casos) {
  const page = await abre(caso.pagina);
  const certo = traco(caso.opcoes);
  const nome = caso.pagina;

  let visto = await escolhe(page, "proximos", { k: 4 });
  confere(/passos 1 a 4/.test(visto.pergunta), `${nome}: a pergunta dos proximos 4: ${visto.pergunta}`);
  confere(visto.formato.startsWith(caso.virgula ? "Escreva os estados em ordem, separados por vírgula ou ponto e vírgula, como em:"
    : "Escreva os estados em ordem, separados por ponto e vírgula (a vírgula faz parte do estado), como em:"),
  `${nome}: o formato da lista: ${visto.formato}`);
  visto = await responde(page, trocada(certo.tomados.slice(0, 4)));
  confere(visto.erradas === 1 && visto.certas === 0, `${nome}: uma errada contada: ${JSON.stringify(visto)}`);
  confere(visto.retorno.includes("1º item") && visto.retorno.includes("Dica:") && visto.retorno.includes(caso.regra),
    `${nome}: a dica da primeira errada diz o item e a regra: ${visto.retorno}`);
  // The second hint says the first again, in sentences, and the item expected where the answer goes wrong.
  const primeira = visto.retorno;
  const dica = primeira.slice(primeira.indexOf("Dica: ") + "Dica: ".length);
  visto = await responde(page, trocada(certo.tomados.slice(0, 4)));
  confere(visto.erradas === 2 && visto.retorno.includes(`Tente de novo: ${dica}`)
    && visto.retorno.endsWith(` O 1º item da resposta é ${escrito(certo.tomados[0])}.`),
  `${nome}: a segunda dica diz mais que a primeira: ${visto.retorno}`);
  confere(emFrases(primeira) && emFrases(visto.retorno), `${nome}: as dicas em frases: ${primeira} | ${visto.retorno}`);
  visto = await responde(page, caso.virgula ? certo.tomados.slice(0, 4).join(", ") : lista(certo.tomados.slice(0, 4)));
  confere(visto.certas === 1 && visto.retorno.startsWith("Certo"), `${nome}: a ordem certa: ${JSON.stringify(visto)}`);

  // The frontier after step 3, from step 2.
  await page.click("#proximo");
  await page.click("#proximo");
  visto = await escolhe(page, "fronteira");
  confere(visto.passo === 2 && visto.pergunta.includes("depois do passo 3"), `${nome}: a fronteira depois do passo 3: ${visto.pergunta}`);
  const fronteira = certo.fronteira(3);
  visto = await responde(page, lista([...fronteira, fronteira[0]]));
  confere(visto.erradas === 1 && visto.retorno.startsWith(`Não: a resposta tem ${fronteira.length}`), `${nome}: um nó a mais: ${visto.retorno}`);
  visto = await responde(page, lista(fronteira));
  confere(visto.certas === 1, `${nome}: a fronteira certa, ${lista(fronteira)}: ${visto.retorno}`);

  // The plan: three wrong answers give it, and the replay may go on to the end.
  visto = await escolhe(page, "plano");
  for (let i = 0; i < 3; i += 1) {
    visto = await responde(page, trocada(certo.plano));
  }
  confere(visto.erradas === 3 && visto.retorno.includes(`a resposta: ${lista(certo.plano)}.`),
    `${nome}: depois de três erradas, o plano: ${visto.retorno}`);
  confere(await page.isDisabled("#exercicio-resposta") && await page.isVisible("#exercicio-seguir"),
    `${nome}: respondido, o campo fecha e o botão de seguir aparece`);
  // Gone back to, the step answered three times wrong is asked again.
  await page.click("#anterior");
  await page.click("#proximo");
  visto = await exercicio(page);
  confere(visto.passo === 2 && !(await page.isDisabled("#exercicio-resposta")) && visto.retorno === "" && visto.erradas === 0,
    `${nome}: de volta ao passo, a pergunta de novo: ${JSON.stringify(visto)}`);
}

// A node's f on the exam graph: at step 2, A comes out and its child B enters with g 1 + 2 and h 4.
{
  const page = await abre("grafo-a.html", "#passo=1");
  let visto = await escolhe(page, "numero", { valor: "f" });
  confere(visto.pergunta === "No passo 2 sai A, e o filho B entra na fronteira. Qual é o f de B?", `a pergunta do f: ${visto.pergunta}`);
  visto = await responde(page, "sete");
  confere(visto.erradas === 0 && visto.retorno.includes("não é um número"), `o que não é número não conta: ${visto.retorno}`);
  visto = await responde(page, "8");
  confere(visto.erradas === 1 && visto.retorno.includes("f é a chave que ordena a fronteira"), `a dica do f: ${visto.retorno}`);
  visto = await responde(page, "9");
  confere(visto.erradas === 2 && visto.retorno.startsWith("Não. Tente de novo: f é a chave que ordena a fronteira: a menor chave (g + h)")
    && visto.retorno.endsWith(". Para B, g é 3 e h é 4."),
    `a segunda dica do f diz o g e o h: ${visto.retorno}`);
  visto = await responde(page, "7");
  confere(visto.certas === 1, `f de B é 7: ${visto.retorno}`);
  // Each question posed, at the same step or the next, starts its score at none right and none wrong.
  visto = await escolhe(page, "numero", { valor: "h" });
  confere(visto.certas === 0 && visto.erradas === 0 && visto.placar === "Nesta pergunta: 0 certas, 0 erradas.",
    `a pergunta do h começa do zero: ${JSON.stringify(visto)}`);
  visto = await responde(page, "5");
  visto = await responde(page, "4");
  confere(visto.certas === 1 && visto.erradas === 1 && visto.placar === "Nesta pergunta: 1 certa, 1 errada.",
    `h de B é 4, no placar desta pergunta: ${JSON.stringify(visto)}`);
  await page.click("#proximo");
  visto = await exercicio(page);
  confere(visto.passo === 2 && visto.certas === 0 && visto.erradas === 0 && visto.placar === "Nesta pergunta: 0 certas, 0 erradas.",
    `no passo seguinte, a nova pergunta começa do zero: ${JSON.stringify(visto)}`);
  visto = await escolhe(page, "proximos", { k: 11 });
  confere(visto.pergunta.includes("de 1 a 10") && await page.isDisabled("#exercicio-resposta"),
    `k fora de 1 a 10 é recusado: ${visto.pergunta}`);
}

// Depth-limited search: the hint names the depth limit.
{
  const page = await abre("travessia-b3.html");
  await escolhe(page, "proximos", { k: 5 });
  const certo = traco(["B", "--limite", "3"]);
  const visto = await responde(page, trocada(certo.tomados.slice(0, 5)));
  confere(visto.retorno.includes("O limite de profundidade é 3"), `a dica da limitada diz o limite: ${visto.retorno}`);
}

// The lecturer's mode: the replay stays at the step until its exercise is answered, and the state's
// picture waits for the answer.
{
  const page = await abre("grafo-a.html", "#passo=0&modo=exercicio");
  const certo = traco(casos[0].opcoes);
  confere(await page.$eval("#caixa-exercicio", (d) => d.open), "no modo exercício, os exercícios abertos");
  confere(!(await page.isVisible("#figura-estado")) && !(await page.isVisible(".lado .grafo")),
    "a figura do estado e o grafo de estados, com seus custos, esperam a resposta");
  confere(!(await page.isVisible("#modo-pergunta")) && !(await page.isVisible("#abrir-folha")),
    "nem o modo pergunta nem a folha com o gabarito");
  await page.click("#proximo");
  await page.keyboard.press("End");
  let visto = await exercicio(page);
  confere(visto.passo === 0 && visto.retorno.includes("Responda ao exercício do passo 0"), `sem resposta, não avança: ${JSON.stringify(visto)}`);
  confere(await page.$$eval(".lado[data-lado='0'] .arvore g.node", (nos) => nos.length) === 1, "a árvore só com a raiz");
  await page.fill("#exercicio-k", "2");
  await page.dispatchEvent("#exercicio-k", "change");
  // Answered with Enter, as a student types.
  await page.fill("#exercicio-resposta", lista(certo.tomados.slice(0, 2)));
  await page.press("#exercicio-resposta", "Enter");
  visto = await exercicio(page);
  confere(visto.certas === 1 && await page.isVisible("#figura-estado"), "respondido, a figura aparece");
  await page.click("#exercicio-seguir");
  visto = await exercicio(page);
  confere(visto.passo === 2 && visto.pergunta.includes("passos 3 a 4"), `seguir leva ao passo 2 e a nova pergunta: ${JSON.stringify(visto)}`);
  confere(!(await page.isVisible("#figura-estado")), "a nova pergunta esconde a figura de novo");
  confere(await page.evaluate(() => location.hash) === "#passo=2&modo=exercicio", "o endereço guarda o modo");
  await page.click("#anterior");
  confere((await exercicio(page)).passo === 1, "voltar é livre");
}

// The quiz on two trees side by side: each side is answered on its own tree and keeps its own score;
// the step comes once both have been answered.
{
  const page = await abre("travessia-l-p.html");
  await page.check("#modo-pergunta");
  const proximo = (l) => page.evaluate(([l]) => {
    const dados = JSON.parse(document.querySelector("#dados").textContent);
    return dados.lados[l].etapas[Number(document.querySelector("#contadores").dataset.passo) + 1].no;
  }, [l]);
  const pontos = (seletor) => page.$eval(seletor, (e) => [Number(e.dataset.acertos), Number(e.dataset.tentativas)]);
  const clica = async (l, no) => page.click(`.lado[data-lado="${l}"] .arvore g.node[data-no="${no}"]`);
  await clica(1, await proximo(1));
  confere((await exercicio(page)).passo === 0, "um lado respondido: o passo espera o outro");
  confere((await page.textContent("#resposta")).includes("Agora, na Busca em largura"), "a página diz qual lado falta");
  await clica(0, await proximo(0));
  confere((await exercicio(page)).passo === 1, "os dois respondidos: o passo vem");
  // At step 1 breadth-first search takes the first child, and depth-first search the last: a guess of
  // depth-first's next node on the breadth-first tree is wrong there.
  const errado = await page.$$eval('.lado[data-lado="0"] .arvore g.node.fronteira', (nos) => nos.map((g) => Number(g.dataset.no)));
  const noErrado = errado.find((no) => no !== 0) ?? errado[0];
  const certo0 = await proximo(0);
  await clica(0, noErrado === certo0 ? errado[errado.length - 1] : noErrado);
  // After step 1, breadth-first search's frontier holds the root's children, each at depth 1.
  confere(/Na fronteira, profundidade de cada nó: (\(\d, \d, \d\) = 1; )+\(\d, \d, \d\) = 1\./.test(await page.textContent("#resposta")),
    `o erro na largura mostra a profundidade dos nós da fronteira: ${await page.textContent("#resposta")}`);
  await clica(1, await proximo(1));
  confere(JSON.stringify(await pontos('.lado[data-lado="0"] .pontuacao-do-lado')) === "[1,2]", `largura: 1 de 2: ${await pontos('.lado[data-lado="0"] .pontuacao-do-lado')}`);
  confere(JSON.stringify(await pontos('.lado[data-lado="1"] .pontuacao-do-lado')) === "[2,2]", `profundidade: 2 de 2: ${await pontos('.lado[data-lado="1"] .pontuacao-do-lado')}`);
  confere(JSON.stringify(await pontos("#pontuacao")) === "[3,4]", `o total: ${await pontos("#pontuacao")}`);
  confere((await exercicio(page)).passo === 2, "passo 2 depois das duas respostas");
}

// The sheet: the lecturer's title on top, the questions with the problem's picture, each with room for
// its answer (a short line for a number; for a list, lines enough for its key written by hand, at about
// two and a half times the width of the printed text, and not many more), every question whole on a
// page that holds another, and the key on a page of its own.
for (const [arquivo, figura, plano] of [
  ["grafo-a.html", "O grafo do problema", traco(casos[0].opcoes).plano],
  ["travessia-l.html", "Margem inicial: 3 missionários", traco(casos[1].opcoes).plano],
  ["travessia-l-p.html", "Margem inicial: 3 missionários", traco(casos[1].opcoes).plano],
]) {
  const page = await abre(arquivo);
  await page.click("#caixa-exercicio > summary");
  await page.click("#abrir-folha");
  confere(await page.isVisible("#folha") && !(await page.isVisible("#lados")), `${arquivo}: a folha no lugar da busca`);
  const rotulos = await page.$$eval("#folha svg[role=img]", (svgs) => svgs.map((s) => s.getAttribute("aria-label")));
  confere(rotulos.some((r) => r.startsWith(figura)), `${arquivo}: a figura do problema na folha: ${rotulos}`);
  const espacos = await page.$$eval("#folha .perguntas-da-folha li", (itens) => {
    const chaves = [...document.querySelectorAll("#folha .gabarito li")].map((li) => li.textContent);
    return itens.map((li, i) => {
      // The ruled area under the question: its lines, each 1.8 em high, as wide as the widest it holds.
      const area = li.querySelector(":scope > div");
      const caixa = area.getBoundingClientRect();
      const larguras = [...area.children].map((linha) => linha.getBoundingClientRect().width);
      const linhas = Math.round(caixa.height / (1.8 * parseFloat(getComputedStyle(area).fontSize)));
      const medida = document.createElement("span");
      medida.textContent = chaves[i];
      li.append(medida);
      const escrita = medida.getBoundingClientRect().width;
      medida.remove();
      return { pergunta: li.querySelector("p").textContent, numero: /^-?[\d.,]+$/.test(chaves[i]), linhas,
        espaco: linhas * (larguras.length > 0 ? Math.max(...larguras) : caixa.width), escrita };
    });
  });
  for (const [i, e] of espacos.entries()) {
    // Enough room, and no more than a few lines beyond it.
    const linha = e.linhas > 0 ? e.espaco / e.linhas : 0;
    confere(e.numero ? e.linhas === 1 && e.espaco <= 250 : e.espaco >= 2.5 * e.escrita && e.espaco <= 2.5 * e.escrita + 3 * linha,
      `${arquivo}, pergunta ${i + 1}: espaco para a resposta (${JSON.stringify(e)})`);
  }

  const titulo = "Lista 3: busca sem informação";
  await page.fill("#titulo-da-folha", titulo);
  const pdf = join(pasta, arquivo.replace(".html", ".pdf"));
  writeFileSync(pdf, await page.pdf({ format: "A4" }));
  const paginasDoPdf = lePdf(pdf);
  const gabarito = paginasDoPdf.findIndex((texto) => texto.startsWith("Gabarito"));
  const onde = paginaDeCadaPergunta(paginasDoPdf, espacos.map((e, i) => `${i + 1}. ${e.pergunta}`));
  confere(paginasDoPdf[0].startsWith(titulo), `${arquivo}: o titulo do professor no alto: ${paginasDoPdf[0].slice(0, 60)}`);
  confere(onde.every((p) => p >= 0 && p < gabarito && onde.filter((q) => q === p).length >= 2),
    `${arquivo}: cada pergunta numa pagina com outra: ${onde}`);
  confere(gabarito > 0, `${arquivo}: o gabarito começa uma página (${paginasDoPdf.length} páginas)`);
  confere(paginasDoPdf.slice(0, gabarito).every((texto) => !texto.includes("Gabarito")) && paginasDoPdf[0].includes("Em que ordem"),
    `${arquivo}: as perguntas antes, sem o gabarito`);
  confere(paginasDoPdf.slice(gabarito).join(" ").includes(lista(plano)), `${arquivo}: o plano no gabarito`);
  confere(!paginasDoPdf.join("").includes("Voltar à busca"), `${arquivo}: os botões da folha não saem impressos`);
  await page.click("#fechar-folha");
  confere(await page.isVisible("#lados") && !(await page.isVisible("#folha")), `${arquivo}: fechar a folha volta à busca`);
}

// In English, and axe on the exercises, a hint and the sheet, wide and narrow, in both languages.
for (const [arquivo, idioma, pergunta] of [["grafo-a.html", "pt-BR", "Em que ordem"], ["grafo-a-en.html", "en", "In what order"]]) {
  for (const largura of [1366, 390]) {
    const page = await abre(arquivo, "", largura, idioma);
    const visto = await escolhe(page, "proximos", { k: 3 });
    confere(visto.pergunta.startsWith(pergunta), `${arquivo}: a pergunta na língua da página: ${visto.pergunta}`);
    const primeira = (await responde(page, "X; Y; Z")).retorno;
    const segunda = (await responde(page, "X; Y; Z")).retorno;
    const [dica, outra] = idioma === "en" ? ["Hint: the rule of", "Try again: the rule of"] : ["Dica: a regra de", "Tente de novo: a regra de"];
    confere(primeira.includes(dica) && segunda.includes(outra) && emFrases(primeira) && emFrases(segunda),
      `${arquivo}: as dicas em frases, na língua da página: ${primeira} | ${segunda}`);
    confere((await violacoesDeAcessibilidade(page, `${arquivo} ${largura}`)).length === 0,
      `${arquivo} ${largura}: axe nos exercícios: ${(await violacoesDeAcessibilidade(page)).join("; ")}`);
    await page.click("#abrir-folha");
    const naFolha = await violacoesDeAcessibilidade(page, `${arquivo} ${largura} folha`);
    confere(naFolha.length === 0, `axe na folha: ${naFolha.join("; ")}`);
    const largo = await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth + 1);
    confere(largo, `${arquivo} ${largura}: a folha cabe na largura`);
  }
}

await encerra(navegador, paginas, verifica, "exercicios: tudo certo");
