// The replay: a sheet to print for each search shown, with the problem's picture, the same
// kinds of questions the exercises pose, room to answer, and the key on a page of its own. It opens in
// place of the replay; the browser prints it, or saves it as PDF.

import { $, dados, textoDe } from "./dados.js";
import { kSvg, poeFiguraDoEstado } from "./figura_do_estado.js";
import { montaExercicio, respostaEscrita, valoresDoLado } from "./exercicios.js";
import { embutida, lados, para } from "./andamento.js";

const folha = $("#folha");
const tituloDaFolha = $("#titulo-da-folha");
// Room for a list's answer: the lines its key takes written by hand, at about this many characters a
// line, and one more.
const kLetrasPorLinha = 45;

// The questions of a side's sheet: the first nodes taken, the frontier after the second step, a value
// of a node generated at that step, and the plan; each where the side can pose it.
function perguntasDaFolha(lado) {
  const total = lado.dados.passos;
  const valores = valoresDoLado(lado);
  const pedidas = [
    ["proximos", 0, { k: Math.min(5, Math.max(total, 1)) }],
    ["fronteira", Math.min(1, Math.max(total - 1, 0)), {}],
    ["numero", Math.min(1, Math.max(total - 1, 0)), { valor: valores.includes("f") ? "f" : valores[0] }],
    ["plano", 0, {}],
  ];
  return pedidas
    .filter(([tipo, , opcoes]) => tipo !== "numero" || opcoes.valor !== undefined)
    .map(([tipo, s, opcoes]) => montaExercicio(lado, tipo, s, opcoes))
    .filter((ex) => ex.indisponivel === undefined);
}

function elementoDaFolha(tag, texto = "", classe = "") {
  const novo = document.createElement(tag);
  novo.textContent = texto;
  if (classe) {
    novo.className = classe;
  }
  return novo;
}

// The problem as a student needs it: a graph as its text gives it, costs on the edges and h by the
// nodes; any other problem, its start state's picture.
function figurasDoProblema(lado) {
  const figuras = elementoDaFolha("div", "", "figuras-da-folha");
  const desenho = $("#desenho-do-problema").content.querySelector("svg");
  if (desenho) {
    const grafo = document.importNode(desenho, true);
    // Graphviz numbers its groups as it numbers the state graph's: no id may stand twice in the page.
    [grafo, ...grafo.querySelectorAll("[id]")].forEach((elemento) => elemento.removeAttribute("id"));
    grafo.setAttribute("role", "img");
    grafo.setAttribute("aria-label", textoDe("replay.folha.grafo"));
    figuras.append(grafo);
    return figuras;
  }
  const inicio = lado.dados.etapas[1]?.e;
  if (inicio !== undefined) {
    figuras.append(poeFiguraDoEstado(document.createElementNS(kSvg, "svg"), lado.dados.problema, inicio));
  }
  return figuras;
}

// The lines to answer on: one short line for a number, and for a list as many as its key needs.
function linhasDaResposta(ex) {
  const quantas = ex.lista ? Math.ceil(respostaEscrita(ex).length / kLetrasPorLinha) + 1 : 1;
  const linhas = elementoDaFolha("div", "", ex.lista ? "linhas-de-resposta" : "linhas-de-resposta numero");
  for (let i = 0; i < quantas; i += 1) {
    linhas.append(elementoDaFolha("div", "", "linha-de-resposta"));
  }
  return linhas;
}

function montaFolha() {
  const perguntas = elementoDaFolha("div", "", "perguntas-da-folha");
  const gabarito = elementoDaFolha("div", "", "gabarito");
  perguntas.append(
    elementoDaFolha("h1", tituloDaFolha.value.trim() || tituloDaFolha.defaultValue),
    elementoDaFolha("p", textoDe("replay.folha.nome"), "nome-na-folha"),
    elementoDaFolha("p", textoDe("replay.folha.instrucao")),
  );
  gabarito.append(elementoDaFolha("h1", textoDe("replay.folha.gabarito")));
  let n = 0;
  for (const lado of lados) {
    const secao = elementoDaFolha("section", "", "busca-da-folha");
    secao.append(elementoDaFolha("h2", lado.dados.titulo), elementoDaFolha("p", textoDe("replay.regra", { busca: lado.dados.titulo, regra: lado.dados.regra })));
    if (lado.l === 0) {
      secao.append(figurasDoProblema(lado));
    }
    const lista = elementoDaFolha("ol");
    const respostas = elementoDaFolha("ol");
    const exercicios = perguntasDaFolha(lado);
    lista.start = respostas.start = n + 1;
    for (const ex of exercicios) {
      const item = elementoDaFolha("li");
      item.append(elementoDaFolha("p", ex.pergunta), linhasDaResposta(ex));
      lista.append(item);
      respostas.append(elementoDaFolha("li", respostaEscrita(ex)));
    }
    n += exercicios.length;
    secao.append(lista);
    perguntas.append(secao);
    gabarito.append(elementoDaFolha("h2", lado.dados.titulo), respostas);
  }
  $("#folha-conteudo").replaceChildren(perguntas, gabarito);
  entregaAPaginaDeFora();
}

// Embedded, the page around the replay gets the sheet as it stands, so that printing that page prints
// the sheet as pages of its own (a frame prints as one slice of its page): its content and the rules
// that draw it, or null once it is closed (docs/replay-mensagens.md).
function entregaAPaginaDeFora() {
  if (embutida) {
    window.parent.postMessage({ folha: folha.hidden ? null
      : { html: $("#folha-conteudo").innerHTML, estilo: document.querySelector("head style").textContent } }, "*");
  }
}

function abreFolha(aberta) {
  para();
  folha.hidden = !aberta;
  if (aberta) {
    montaFolha();
  } else {
    entregaAPaginaDeFora();
  }
  document.body.classList.toggle("folha-aberta", aberta);
  (aberta ? $("#imprimir-folha") : $("#abrir-folha")).focus();
}

export function preparaFolha() {
  // The lecturer's title, on top of the sheet as it is typed; the problem's, until one is typed.
  tituloDaFolha.defaultValue = textoDe("replay.folha.titulo", { titulo: dados.sobre_o_problema });
  tituloDaFolha.addEventListener("input", () => {
    $("#folha-conteudo h1").textContent = tituloDaFolha.value.trim() || tituloDaFolha.defaultValue;
    entregaAPaginaDeFora();
  });
  $("#abrir-folha").addEventListener("click", () => abreFolha(true));
  $("#fechar-folha").addEventListener("click", () => abreFolha(false));
  $("#imprimir-folha").addEventListener("click", () => window.print());
}
