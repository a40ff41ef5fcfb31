// The replay: a search stopped by its cap, told under its title: where it stopped, the page's own cap
// or the one asked for, and why it had not ended by then.

import { numero, textoDe } from "./dados.js";

export function fraseDaParada(lado) {
  const { max, teto, motivo, estados } = lado.dados.parada;
  return textoDe("replay.parada", {
    titulo: lado.dados.titulo,
    max: numero(max),
    teto: textoDe(`replay.parada.teto_${teto}`),
    motivo: textoDe(`replay.parada.${motivo}`, { estados: numero(estados) }),
  });
}

export function escreveParadas(lados) {
  for (const lado of lados.filter((l) => l.dados.parada)) {
    lado.secao.querySelector(".parada").textContent = fraseDaParada(lado);
  }
}
