// The explorer's page: its words, read with what it shares with the replay (palavras.js). Every text a
// person reads comes from the catalogue of the language chosen (the same files the engine carries, idiomas/pt.txt and idiomas/en.txt), or from
// the engine, which writes its own in that language.

import { escrevePalavras, preencheTexto } from "../../compara/pagina/palavras.js";

export const $ = (seletor) => document.querySelector(seletor);

// A new element: its properties, then its children.
export function elemento(tag, propriedades = {}, ...filhos) {
  const novo = document.createElement(tag);
  Object.assign(novo, propriedades);
  novo.append(...filhos);
  return novo;
}

// A catalogue's file: "chave = texto" per line, "#" for a comment; "\n" is a line break, "\\" a
// backslash.
function leCatalogo(arquivo) {
  const entradas = {};
  for (const linha of arquivo.split("\n")) {
    const igual = linha.indexOf(" = ");
    if (linha.startsWith("#") || igual <= 0) {
      continue;
    }
    let texto = "";
    for (let i = igual + 3; i < linha.length; i++) {
      texto += linha[i] === "\\" ? (linha[++i] === "n" ? "\n" : "\\") : linha[i];
    }
    entradas[linha.slice(0, igual)] = texto;
  }
  return entradas;
}
export const catalogos = { pt: leCatalogo($("#catalogo-pt").textContent), en: leCatalogo($("#catalogo-en").textContent) };

// The language: the link's lang=, or the browser's first that the page speaks, or Portuguese.
function idiomaDoNavegador() {
  for (const preferido of navigator.languages ?? [navigator.language]) {
    const codigo = String(preferido).slice(0, 2).toLowerCase();
    if (codigo in catalogos) {
      return codigo;
    }
  }
  return "pt";
}
function idiomaDoEndereco() {
  for (const parte of location.hash.replace(/^#/, "").split("&")) {
    if (parte.startsWith("lang=") && parte.slice(5) in catalogos) {
      return parte.slice(5);
    }
  }
  return null;
}
export let idioma = idiomaDoEndereco() ?? idiomaDoNavegador();
export let formatoDeNumero = new Intl.NumberFormat(idioma === "en" ? "en" : "pt-BR");

// The text of `chave` in the language chosen, with each {nome} of it replaced by valores[nome].
export function t(chave, valores = {}) {
  const texto = catalogos[idioma][chave];
  if (texto === undefined) {
    throw new Error(`the catalogue '${idioma}' has no key '${chave}'`);
  }
  return preencheTexto(texto, valores);
}

// Puts the page in `novo`: its words, <html lang>, the title, and how numbers are written.
export function mudaIdioma(novo) {
  idioma = novo;
  formatoDeNumero = new Intl.NumberFormat(idioma === "en" ? "en" : "pt-BR");
  document.documentElement.lang = idioma === "en" ? "en" : "pt-BR";
  document.title = t("pagina.titulo");
  escrevePalavras(document.documentElement, t);
}
mudaIdioma(idioma);
