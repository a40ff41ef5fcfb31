// The explorer's page: what a problem runs when no strategy is named, and the step-by-step view's own
// cap, both from the engine's description (`padroes` of each problem, `nos_da_pagina`).

import { $, elemento, formatoDeNumero, t } from "./textos.js";

// The two searches the problem `familia` sets side by side, in the controls: its strategies, and with
// `comHeuristica` and `comSegunda` the first's and the second's heuristic (the problem's default where
// they name none).
export function poePadroesDoProblema(descricao, familia, comHeuristica = true, comSegunda = comHeuristica) {
  const problema = descricao.problemas.find((p) => p.id === familia);
  const [x, y] = problema.padroes.lado_a_lado;
  $("#estrategia").value = x.estrategia;
  $("#estrategia-2").value = y.estrategia;
  if (comHeuristica) {
    $("#heuristica").value = x.heuristica ?? problema.heuristica;
  }
  if (comSegunda) {
    $("#heuristica-2").value = y.heuristica ?? problema.heuristica;
  }
}

// Beside the most nodes, the step-by-step view's own cap, which stops its searches sooner; the control
// is described by it too.
export function escreveTetoDaPagina(descricao) {
  const controle = $("#max-nos");
  let teto = $("#teto-da-pagina");
  if (!teto) {
    teto = elemento("span", { id: "teto-da-pagina", className: "teto" });
    controle.closest("label").after(teto);
    controle.setAttribute("aria-describedby", `${controle.getAttribute("aria-describedby") ?? ""} teto-da-pagina`.trim());
  }
  teto.textContent = t("pagina.teto_da_pagina", { nos: formatoDeNumero.format(descricao.nos_da_pagina) });
}
