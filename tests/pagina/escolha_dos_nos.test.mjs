// Which nodes of a large tree the replay draws at a step: what must be seen, with its way up, the
// children of what the reader opened, then the shallowest others up to the budget; never a node not
// generated yet.
import assert from "node:assert/strict";
import { test } from "node:test";
import { escolheNos, orcamentoDeNos } from "../../tools/compara/pagina/escolha_dos_nos.js";
import { leLado } from "../../tools/compara/pagina/lado.js";

// A side of the page's data from each node's parent (by index, -1 for the root) and the step that took
// it (0 if none).
function ladoDe(pais, tomados) {
  const n = pais.length;
  const dados = {
    nos: { i: [...Array(n).keys()], pai: pais, e: pais.map(() => "0,0,0"), t: tomados, d: pais.map(() => 0) },
    rodadas: [{ limite: null, inicio: 0, passos: Math.max(...tomados) }],
    cortados: [],
    caminho: [],
  };
  const lado = leLado(dados, 0);
  lado.abertos = new Set();
  return lado;
}

// A root taken at step 1 with `filhos` children, the first of them taken at step 2 with its own
// `netos` children.
function largo(filhos, netos) {
  const pais = [-1, ...Array(filhos).fill(0), ...Array(netos).fill(1)];
  const tomados = pais.map((_, j) => (j === 0 ? 1 : j === 1 ? 2 : 0));
  return ladoDe(pais, tomados);
}

const ordenados = (nos) => [...nos].sort((a, b) => a - b);

test("within the budget, the shallowest nodes in the order they were generated", () => {
  const lado = largo(200, 0);
  const visiveis = escolheNos(lado, 1, 0, []);
  assert.equal(visiveis.size, orcamentoDeNos);
  assert.deepEqual(ordenados(visiveis), [...Array(orcamentoDeNos).keys()]);
});

test("a node that must be seen is drawn with its way up, past the budget", () => {
  const lado = largo(200, 10);
  const neto = 205;
  const visiveis = escolheNos(lado, 2, 0, [neto, 199]);
  assert.ok(visiveis.has(neto) && visiveis.has(1) && visiveis.has(0) && visiveis.has(199));
  assert.equal(visiveis.size, orcamentoDeNos);
  // A chain longer than the budget: the whole way up to the deepest node.
  const cadeia = 150;
  const pais = [...Array(cadeia).keys()].map((j) => j - 1);
  const fundo = ladoDe(pais, pais.map((_, j) => j + 1));
  assert.equal(escolheNos(fundo, cadeia, 0, [cadeia - 1]).size, cadeia);
});

test("nothing generated after the step is drawn, even when asked for", () => {
  const lado = largo(5, 10);
  // At step 1 the root has been taken: its children are generated, its grandchildren not yet.
  const visiveis = escolheNos(lado, 1, 0, [8, 12]);
  assert.deepEqual(ordenados(visiveis), [0, 1, 2, 3, 4, 5]);
  assert.deepEqual(ordenados(escolheNos(lado, 0, 0, [3])), [0]);
});

test("an opened node, its way up and its children come on top of the budget", () => {
  const lado = largo(200, 10);
  lado.abertos.add(1);
  const visiveis = escolheNos(lado, 2, 0, []);
  for (let neto = 201; neto <= 210; neto += 1) {
    assert.ok(visiveis.has(neto), `neto ${neto}`);
  }
  assert.equal(visiveis.size, orcamentoDeNos + 2 + 10);
});

test("each node counts the nodes it holds at the step, itself included", () => {
  const lado = largo(3, 4);
  escolheNos(lado, 2, 0, []);
  assert.deepEqual([...lado.conta], [8, 5, 1, 1, 1, 1, 1, 1]);
  escolheNos(lado, 1, 0, []);
  assert.equal(lado.conta[0], 4);
});
