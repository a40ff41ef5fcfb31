// The explorer's page: the replay's sheet to print, held in this page while the replay shows it, so that
// printing the page prints the sheet as pages of its own (a frame would print as one slice of the page,
// its page breaks lost). What the frame sends is rebuilt here from a short list of elements, with their
// classes and list numbers and their text alone; each picture becomes an image of its SVG, where no
// script runs; and the frame's rules apply inside a shadow root of their own, which no rule of this page
// reaches and none of its rules leaves.

import { $, elemento } from "./textos.js";

const kElementos = new Set(["DIV", "SECTION", "H1", "H2", "P", "OL", "LI", "SPAN"]);

const imagemDoSvg = (svg) => elemento("img", {
  src: "data:image/svg+xml;charset=utf-8," + encodeURIComponent(new XMLSerializer().serializeToString(svg)),
  alt: svg.getAttribute("aria-label") ?? "",
});

function copia(original) {
  if (original.nodeType === Node.TEXT_NODE) {
    return document.createTextNode(original.textContent);
  }
  if (original.nodeType !== Node.ELEMENT_NODE) {
    return null;
  }
  if (original.localName === "svg") {
    return imagemDoSvg(original);
  }
  if (!kElementos.has(original.tagName)) {
    return null;
  }
  const novo = document.createElement(original.tagName);
  novo.className = original.className;
  if (original.tagName === "OL" && original.hasAttribute("start")) {
    novo.start = Number(original.getAttribute("start"));
  }
  novo.append(...[...original.childNodes].map(copia).filter((filho) => filho !== null));
  return novo;
}

// The sheet as the replay sent it ({html, estilo}), or none once it is closed or its frame is gone.
export function guardaFolha(folha) {
  $("#folha-impressa")?.remove();
  const lida = typeof folha?.html === "string" && typeof folha.estilo === "string";
  document.body.classList.toggle("com-folha", lida);
  if (!lida) {
    return;
  }
  const documento = new DOMParser().parseFromString(`<!DOCTYPE html><body>${folha.html}`, "text/html");
  const conteudo = elemento("section", { id: "folha" }, elemento("div", { id: "folha-conteudo" },
    ...[...documento.body.childNodes].map(copia).filter((filho) => filho !== null)));
  const lugar = elemento("div", { id: "folha-impressa" });
  lugar.setAttribute("aria-hidden", "true");
  // The frame's rules, without any that would fetch something.
  const estilo = elemento("style", { textContent: /url\(|@import/i.test(folha.estilo) ? "" : folha.estilo });
  lugar.attachShadow({ mode: "open" }).append(estilo, conteudo);
  document.body.append(lugar);
}
