// The explorer's page: what the engine refused, told beside the controls it is about.

import { $, t } from "./textos.js";
import { campos, descricao, rotulo } from "./controles.js";
import { vistaAtual } from "./endereco.js";

// A value of a fault as the page names it: an option by its control's label, in the view on screen; a
// view by its tab's title; a list item by item.
function naPagina(valor) {
  return valor.split(", ").map((item) => {
    const controle = campos.find((c) => c.opcao === item && (!c.vista || c.vista === vistaAtual));
    if (controle) {
      return `«${rotulo(controle)}»`;
    }
    const vista = descricao.vistas.find((v) => (v.opcao ?? v.id) === item && v.aba);
    return vista ? `«${vista.titulo}»` : item;
  }).join(", ");
}

// What the engine refused, as data, in the page's words: the text, and the controls it is about.
export function textoDaFalha(falha) {
  const valores = Object.fromEntries(Object.entries(falha.valores).map(([nome, v]) => [nome, naPagina(v)]));
  if (falha.codigo.startsWith("grafo.")) {
    valores.arquivo = t("pagina.grafo.no_erro");
  }
  let texto = t("erro." + falha.codigo, valores);
  // A graph with more than one bad line: the first is told, and how many more there are.
  if (valores.outras && valores.outras !== "0") {
    texto += t(valores.outras === "1" ? "erro.outras_linhas.1" : "erro.outras_linhas.n", { outras: valores.outras });
  }
  return texto.charAt(0).toUpperCase() + texto.slice(1);
}

// A refused control is marked invalid and described by the message too, so that a screen reader
// reads the message on reaching it.
export function limpaErro() {
  $("#erro").textContent = "";
  // The graph's text stays invalid while it has bad lines of its own.
  if ($("#grafo-erro")?.childElementCount > 0) {
    $("#grafo-texto").setAttribute("aria-invalid", "true");
  } else {
    $("#grafo-texto")?.removeAttribute("aria-invalid");
  }
  for (const c of campos) {
    const controle = $("#" + c.id);
    controle.removeAttribute("aria-invalid");
    const descrito = (controle.getAttribute("aria-describedby") ?? "").split(" ").filter((id) => id !== "" && id !== "erro");
    if (descrito.length > 0) {
      controle.setAttribute("aria-describedby", descrito.join(" "));
    } else {
      controle.removeAttribute("aria-describedby");
    }
  }
}

export function mostraErro(falha) {
  $("#erro").textContent = textoDaFalha(falha);
  if (falha.campos.includes("--arquivo")) {
    $("#grafo-texto").setAttribute("aria-invalid", "true");
  }
  for (const opcao of falha.campos) {
    const c = campos.find((x) => x.opcao === opcao && (!x.vista || x.vista === vistaAtual));
    if (c) {
      const controle = $("#" + c.id);
      controle.setAttribute("aria-invalid", "true");
      controle.setAttribute("aria-describedby", ((controle.getAttribute("aria-describedby") ?? "") + " erro").trim());
    }
  }
}

