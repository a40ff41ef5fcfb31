// Where the replay stands, shared by its parts: the sides read from the page's data, the step shown,
// whether the page is embedded in another, and the two things any part may ask for (show a step, stop
// playing), which the entry module (replay.js) does and names here when it starts.

import { dados } from "./dados.js";
import { leLado } from "./lado.js";

export const embutida = window.parent !== window;

export const lados = dados.lados.map((lado, l) => {
  const lido = leLado(lado, l);
  lido.secao = document.querySelector(`.lado[data-lado="${l}"]`);
  lido.contadores = lido.secao.querySelector(".contadores");
  lido.tomado = lido.secao.querySelector(".tomado");
  lido.textoDaRodada = lido.secao.querySelector(".rodada");
  return lido;
});
// With two sides, each marks the states it took that the other never takes.
lados.forEach((lado, l) => {
  lado.outro = lados.length > 1 ? lados[1 - l] : null;
});

export let passo = 0;
export function poePasso(k) {
  passo = k;
}

const antesDeComecar = () => {
  throw new Error("the replay has not started");
};
const acoes = { mostra: antesDeComecar, para: antesDeComecar };
export const mostra = (k) => acoes.mostra(k);
export const para = () => acoes.para();
export function fazAsAcoes(mostraOPasso, paraDeTocar) {
  acoes.mostra = mostraOPasso;
  acoes.para = paraDeTocar;
}
