// The explorer's page: the graph a student types, or loads from an example, checked line by line as it
// is typed and carried in the link compressed.

import { $, elemento, t } from "./textos.js";
import { executa } from "./execucao.js";
import { familiaEscolhida } from "./problema_escolhido.js";
import { comprime, descomprime } from "./codigo_do_grafo.js";


// The text in the link: deflated, then base64url, under g=. Compressed as it is typed, so that the link
// is ready when a search ends. A graph whose link would pass kMaiorEndereco characters stays out of it,
// and is offered as a file instead.
export const grafoNoEndereco = { texto: null, codigo: "" };
const kMaiorEndereco = 8000;
export const grafoCabeNoEndereco = () => grafoNoEndereco.codigo.length + 600 <= kMaiorEndereco;

export async function guardaGrafoNoEndereco() {
  const texto = $("#grafo-texto").value;
  if (grafoNoEndereco.texto !== texto) {
    const codigo = await comprime(texto);
    if ($("#grafo-texto").value === texto) {
      Object.assign(grafoNoEndereco, { texto, codigo });
    }
  }
  $("#grafo-longo").hidden = grafoCabeNoEndereco();
}

// The graph a link carries (g=) into the text area, before the rest of the link is read: a message
// when it cannot be read, or nothing.
export async function leGrafoDoEndereco() {
  const achado = /(?:^#|&)g=([^&]*)/.exec(location.hash);
  if (!achado) {
    return null;
  }
  try {
    const texto = await descomprime(achado[1]);
    $("#grafo-texto").value = texto;
    Object.assign(grafoNoEndereco, { texto, codigo: achado[1] });
  } catch {
    return t("pagina.endereco.grafo");
  }
  confereGrafo().catch(() => {});
  return null;
}

// The numbers beside the text's lines, at the text's scroll.
function numeraLinhas() {
  const linhas = $("#grafo-texto").value.split("\n").length;
  const numeros = Array.from({ length: linhas }, (_, i) => String(i + 1)).join("\n");
  if ($("#grafo-numeros").textContent !== numeros) {
    $("#grafo-numeros").textContent = numeros;
  }
  $("#grafo-numeros").scrollTop = $("#grafo-texto").scrollTop;
}

// The bad lines of the text, each with its number and the engine's message, in the language chosen;
// the text area is marked invalid while there are any.
let conferencia = 0;
export async function confereGrafo() {
  numeraLinhas();
  const minha = ++conferencia;
  const resposta = await executa([t("pagina.grafo.no_erro")], "falhasDoGrafo");
  if (minha !== conferencia) {
    return;
  }
  const falhas = JSON.parse(resposta.saida);
  $("#grafo-erro").replaceChildren(...falhas.map((falha) => {
    const item = elemento("li", { textContent: falha.texto.charAt(0).toUpperCase() + falha.texto.slice(1) });
    item.dataset.linha = falha.linha;
    return item;
  }));
  if (falhas.length > 0) {
    $("#grafo-texto").setAttribute("aria-invalid", "true");
    // A drawing of the text before it went wrong would mislead, and so would the results of another
    // graph, or of another problem, under it.
    $("#grafo-desenho").replaceChildren();
    delete $("#grafo-desenho").dataset.nos;
    delete $("#grafo-desenho").dataset.arestas;
    $("#grafo-texto").dispatchEvent(new CustomEvent("invalido"));
  } else {
    $("#grafo-texto").removeAttribute("aria-invalid");
    await desenhaGrafo(minha);
  }
}

// Whether the graph chosen has bad lines in its text.
export const grafoComErros = () => familiaEscolhida() === "grafo" && $("#grafo-erro").childElementCount > 0;

// The text's graph drawn by Graphviz, once it has no bad line: each edge's cost on it, each node's h
// beside it.
async function desenhaGrafo(minha) {
  const texto = $("#grafo-texto").value;
  const resposta = await executa([], "desenhoDoGrafo");
  if (minha !== conferencia || resposta.saida === "") {
    return;
  }
  const { svg, nos, arestas } = JSON.parse(resposta.saida);
  const lugar = $("#grafo-desenho");
  lugar.innerHTML = svg;
  const desenho = lugar.querySelector("svg");
  desenho.setAttribute("role", "img");
  desenho.setAttribute("aria-label", t("pagina.grafo.desenho", { nos, arestas }));
  desenho.removeAttribute("width");
  desenho.removeAttribute("height");
  lugar.dataset.nos = nos;
  lugar.dataset.arestas = arestas;
  lugar.dataset.desenhado = String(texto.length);  // which text the drawing is of, for the tests
}

// The examples, the text area's checks, and the start: the textbook's map of Romania.
export function montaGrafo() {
  const exemplos = [...document.querySelectorAll(".exemplo-grafo")];
  for (const exemplo of exemplos) {
    const item = new Option("", exemplo.dataset.nome);
    item.dataset.texto = `pagina.grafo.exemplo.${exemplo.dataset.nome}`;
    $("#grafo-exemplo").add(item);
  }
  const carrega = () => {
    const escolhido = exemplos.find((e) => e.dataset.nome === $("#grafo-exemplo").value);
    $("#grafo-texto").value = escolhido.textContent.replace(/^\n/, "");
    aoDigitar();
  };
  let espera = null;
  const aoDigitar = () => {
    numeraLinhas();
    clearTimeout(espera);
    espera = setTimeout(() => {
      confereGrafo().catch(() => {});
      guardaGrafoNoEndereco();
    }, 150);
  };
  $("#grafo-carregar").addEventListener("click", carrega);
  $("#grafo-texto").addEventListener("input", aoDigitar);
  $("#grafo-texto").addEventListener("scroll", numeraLinhas);
  // A file chosen, or dropped on the text, takes the text's place.
  const abre = async (arquivo) => {
    if (arquivo) {
      $("#grafo-texto").value = await arquivo.text();
      aoDigitar();
    }
  };
  $("#grafo-arquivo").addEventListener("change", () => abre($("#grafo-arquivo").files[0]));
  $("#grafo-texto").addEventListener("dragover", (evento) => evento.preventDefault());
  $("#grafo-texto").addEventListener("drop", (evento) => {
    evento.preventDefault();
    abre(evento.dataTransfer.files[0]);
  });
  // The text as a file, to keep or to hand out.
  $("#grafo-baixar").addEventListener("click", () => {
    const antigo = $("#grafo-baixar").href;
    $("#grafo-baixar").href = URL.createObjectURL(new Blob([$("#grafo-texto").value], { type: "text/plain" }));
    if (antigo.startsWith("blob:")) {
      URL.revokeObjectURL(antigo);
    }
  });
  $("#grafo-texto").value = exemplos[0].textContent.replace(/^\n/, "");
  numeraLinhas();
  guardaGrafoNoEndereco();
}

// The graph is checked and drawn when its problem is first shown.
export function mostraOGrafo() {
  if (familiaEscolhida() === "grafo" && !$("#grafo-desenho").hasChildNodes()) {
    confereGrafo().catch(() => {});
  }
}
