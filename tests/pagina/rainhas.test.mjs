// N queens as the explorer reads the engine's steps: the squares of lowest h, and the answers of the
// step's exercises, held against the native travessia-compara's --passos X --json.

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { test } from "node:test";
import { aptidao, confereResposta, exerciciosDoPasso, leMovimento, leNumero, melhoresCasas } from "../../tools/explorador/pagina/rainhas.js";

const passos = (x, ...opcoes) => JSON.parse(spawnSync(process.env.TRAVESSIA_COMPARA,
  ["--problema", "rainhas", "--passos", x, "--json", "--max-passos", "300", ...opcoes], { encoding: "utf8" }).stdout).passos;

test("the squares of lowest h are steepest ascent's choices: every move it makes is one of them", () => {
  for (const tabuleiro of ["5,6,7,4,5,6,7,6", "1,2,3,4,5,6,7,8", "2,4,6,8,3,1,7,5"]) {
    for (const passo of passos("H", "--tabuleiro", tabuleiro, "--laterais", "3")) {
      const melhores = melhoresCasas(passo.vizinhos);
      // The last step of a solved board weighs no neighbour.
      if (passo.melhor_vizinho !== null) {
        assert.equal(melhores.h, passo.melhor_vizinho, tabuleiro);
      }
      if (passo.movimento) {
        assert.ok(melhores.casas.some((c) => c.coluna === passo.movimento.coluna && c.linha === passo.movimento.linha), tabuleiro);
      }
    }
  }
  assert.equal(melhoresCasas(null), null);
  assert.deepEqual(melhoresCasas([[null, 3], [2, null]]), { h: 2, casas: [{ coluna: 2, linha: 1 }] });
});

test("the exercises' answers: any tied best square, none at a local minimum, the board's h, annealing's probability", () => {
  const [inicio] = passos("H", "--tabuleiro", "5,6,7,4,5,6,7,6");
  const movimento = exerciciosDoPasso(inicio).movimento;
  assert.equal(movimento.parar, false);
  assert.equal(movimento.casas.length, 8);
  // The last step of a climb that got stuck: no neighbour lowers h.
  const preso = passos("H", "--semente", "1").at(-1);
  assert.ok(preso.h > 0 && exerciciosDoPasso(preso).movimento.parar);
  const [pesado] = passos("T", "--tabuleiro", "5,6,7,4,5,6,7,6", "--temperatura", "1.5");
  const tempera = exerciciosDoPasso(pesado).tempera;
  assert.ok(Math.abs(tempera.probabilidade - Math.min(1, Math.exp(-(pesado.sorteado - pesado.h) / 1.5))) < 1e-5);
  assert.equal(exerciciosDoPasso(inicio).tempera, null);
  const casos = [
    ["movimento", movimento, "2,3", true], ["movimento", movimento, " (5; 8) ", true], ["movimento", movimento, "1,2", false],
    ["movimento", movimento, "nenhum", false], ["movimento", exerciciosDoPasso(preso).movimento, "Nenhum", true],
    ["movimento", movimento, "2", null], ["h", { h: 17 }, "17", true], ["h", { h: 17 }, "12", false], ["h", { h: 17 }, "dezessete", null],
    ["tempera", { probabilidade: 0.22313 }, "0,22", true], ["tempera", { probabilidade: 0.22313 }, "0.2231", true],
    ["tempera", { probabilidade: 0.22313 }, "0,23", false], ["tempera", { probabilidade: 1 }, "1", true],
  ];
  for (const [tipo, exercicio, resposta, certo] of casos) {
    const conferida = confereResposta(tipo, exercicio, resposta, "nenhum");
    assert.deepEqual(conferida, certo === null ? { ilegivel: true } : { certo }, `${tipo} ${resposta}`);
  }
});

test("numbers and moves as a person writes them, and the fitness", () => {
  assert.deepEqual(["0,37", " 2 ", ".5", "1e3", "", "0,3,7"].map(leNumero), [0.37, 2, 0.5, NaN, NaN, NaN]);
  assert.deepEqual(leMovimento("3 6", "none"), { coluna: 3, linha: 6 });
  assert.equal(leMovimento("NONE", "none"), "nenhum");
  assert.equal(leMovimento("3,6,1", "none"), null);
  assert.deepEqual([[0, 8], [5, 8], [0, 4]].map(([h, n]) => aptidao(h, n)), [28, 23, 6]);
});
