// The replay: which nodes of a side's tree are drawn at a step. A tree of thousands of nodes is drawn
// around what matters at the step, within a budget, and folds the rest away. Nothing here touches the
// page.

// The nodes drawn besides those that must be, and those the reader opened.
export const orcamentoDeNos = 90;

// The nodes of run r to draw at step k: those `obrigatorios` (positions) with their paths up, the
// children of every opened node, and then the shallowest others up to the budget. Counts, in
// `lado.conta`, the nodes each node holds below it at step k, itself included.
export function escolheNos(lado, k, r, obrigatorios) {
  const [de, ate] = lado.faixas[r];
  const { pai, gerado, conta, filhos } = lado;
  conta.fill(0, de, ate);
  for (let j = ate - 1; j >= de; j -= 1) {
    if (gerado[j] <= k) {
      conta[j] += 1;
      if (pai[j] >= 0) {
        conta[pai[j]] += conta[j];
      }
    }
  }
  const visiveis = new Set();
  const poe = (j) => {
    for (let i = j; i >= 0 && !visiveis.has(i); i = pai[i]) {
      visiveis.add(i);
    }
  };
  for (const j of obrigatorios) {
    if (j >= de && j < ate && gerado[j] <= k) {
      poe(j);
    }
  }
  // What the reader opened comes on top of the budget.
  const antesDosAbertos = visiveis.size;
  for (const j of lado.abertos) {
    if (j >= de && j < ate && gerado[j] <= k) {
      poe(j);
      filhos[j].forEach((c) => gerado[c] <= k && poe(c));
    }
  }
  const orcamento = orcamentoDeNos + visiveis.size - antesDosAbertos;
  const fila = [...lado.raizes[r]];
  for (let cabeca = 0; cabeca < fila.length && visiveis.size < orcamento; cabeca += 1) {
    const j = fila[cabeca];
    poe(j);
    filhos[j].forEach((c) => gerado[c] <= k && fila.push(c));
  }
  return visiveis;
}
