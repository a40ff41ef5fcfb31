// The engine's grids (--json) as the explorer reads them: the columns in the engine's order, each cell
// as text, "-" where the engine has no value.

import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { test } from "node:test";
import { leGrade } from "../../tools/explorador/pagina/grade.js";

test("a grid's cells as text, its columns in order, null as '-'", () => {
  const casos = [
    ['[\n{"n": 1, "solucao": "sim", "custo": null}\n]\n', ["n", "solucao", "custo"], [{ n: "1", solucao: "sim", custo: "-" }]],
    ['[\n{"b": 2, "a": "limitada(11)[fechados]"},\n{"b": null, "a": "sem memoria"}\n]\n', ["b", "a"],
      [{ b: "2", a: "limitada(11)[fechados]" }, { b: "-", a: "sem memoria" }]],
    ["[]\n", [], []],
  ];
  for (const [json, colunas, linhas] of casos) {
    assert.deepEqual(leGrade(json), { colunas, linhas }, json);
  }
});

// Every grid view of the engine, read as the page reads it, holds the rows and columns of its CSV.
test("each grid view's JSON, read, holds what its CSV holds", { skip: !process.env.TRAVESSIA_COMPARA }, () => {
  const vistas = [["--estrategias", "L,A,B"], ["--curva", "--ate", "5"], ["--heuristicas", "--problema", "jarros"],
    ["--escala", "--ate", "2"]];
  const roda = (opcoes) => spawnSync(process.env.TRAVESSIA_COMPARA, opcoes, { encoding: "utf8" }).stdout;
  for (const vista of vistas) {
    const [cabecalho, ...csv] = roda([...vista, "--csv"]).trim().split("\n").map((l) => l.split(","));
    const { colunas, linhas } = leGrade(roda([...vista, "--json"]));
    assert.deepEqual(colunas, cabecalho, vista.join(" "));
    assert.equal(linhas.length, csv.length, vista.join(" "));
    linhas.forEach((linha, i) => cabecalho.forEach((nome, c) => {
      const esperado = csv[i][c] === "" ? "-" : csv[i][c];
      if (nome !== "tempo_ms" && !/\.\d*0$/.test(esperado)) {
        assert.equal(linha[nome], esperado, `${vista.join(" ")}: row ${i}, ${nome}`);
      }
    }));
  }
});

test("a grid of CSV: quoted cells keep their commas and lose their quotes", async () => {
  const { leCsv } = await import("../../tools/explorador/pagina/grade.js");
  const casos = [
    ['estrategia,resolvido,h,estado\nsubida,nao,2,"2,2,7,3"\n', ["estrategia", "resolvido", "h", "estado"],
      [{ estrategia: "subida", resolvido: "nao", h: "2", estado: "2,2,7,3" }]],
    ['a,b,c\n"x,""y",-,0.1000\n1,2\n', ["a", "b", "c"], [{ a: 'x,"y', b: "-", c: "0.1000" }, { a: "1", b: "2", c: "-" }]],
    ["", [], []],
  ];
  for (const [csv, colunas, linhas] of casos) {
    assert.deepEqual(leCsv(csv), { colunas, linhas }, csv);
  }
});
