// The replay: what the program wrote about each search, read once into arrays indexed by a node's
// position (its place among the nodes the page carries, a parent always before its children). The
// page's modules are bundled into one script when the program is built (replay.js is the entry).

import { escrevePalavras, preencheTexto } from "./palavras.js";

export const $ = (seletor) => document.querySelector(seletor);
export const dados = JSON.parse($("#dados").textContent);
export const ultimo = dados.passos;
const formatoDeNumero = new Intl.NumberFormat(document.documentElement.lang);
export const numero = (valor) => formatoDeNumero.format(valor);

// The page's words, from the catalogue the program wrote into its data: the text of `chave` with each
// {nome} replaced by valores[nome].
export function textoDe(chave, valores = {}) {
  const texto = dados.textos[chave];
  if (texto === undefined) {
    throw new Error(`the page's words have no key '${chave}'`);
  }
  return preencheTexto(texto, valores);
}
// "3 nós": a count and its noun, from the keys `chave`.1 and `chave`.n.
export const plural = (quantos, chave) => textoDe(chave + (quantos === 1 ? ".1" : ".n"), { n: numero(quantos) });

escrevePalavras(document.documentElement, textoDe);

// The run that step k of a side (clamped to its steps) belongs to: a run starts with the step after
// the steps of the runs before it.
export function rodadaDoPasso(lado, k) {
  let indice = 0;
  lado.dados.rodadas.forEach((rodada, r) => {
    if (k > rodada.inicio) {
      indice = r;
    }
  });
  return indice;
}

// A node's step of taking counted within its run, as the tree shows it.
export function ordemNaRodada(lado, j) {
  return lado.tomadoNoPasso[j] - lado.dados.rodadas[lado.rodada[j]].inicio;
}

// Recursive best-first search: the f node j keeps at step k since its call returned (null for
// infinite), or undefined while it has not returned.
export function valorGuardado(lado, j, k) {
  const recuo = lado.recuoDoNo.get(j);
  return recuo && recuo[0] <= k ? recuo[1] : undefined;
}
export const escreveF = (f) => (f === null ? "∞" : numero(f));

// Whether node j lies below a node whose call had returned by step k: the search has forgotten it.
export function esquecido(lado, j, k) {
  for (let acima = lado.pai[j]; acima >= 0; acima = lado.pai[acima]) {
    if (valorGuardado(lado, acima, k) !== undefined) {
      return true;
    }
  }
  return false;
}

// A state as the tree and the words write it: on the crossing, "(3, 3, 1)" from the data's "3,3,1";
// on the other problems, the data's own text.
const naTravessia = (dados.lados[0].problema.familia ?? "travessia") === "travessia";
export const estadoEscrito = (estado) => (naTravessia ? "(" + estado.replace(/,/g, ", ") + ")" : estado);
