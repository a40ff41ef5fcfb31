// The explorer's controls read from the engine's description of itself (travessia-compara
// --descreve, the program named by TRAVESSIA_COMPARA): one field per option of the form, with link
// keys that never clash and that do not change with the language.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { test } from "node:test";
import { camposDaDescricao, ordemNoEndereco } from "../../tools/explorador/pagina/descricao.js";

const programa = process.env.TRAVESSIA_COMPARA;
const descreve = (idioma) => JSON.parse(spawnSync(programa, ["--descreve", "--idioma", idioma], { encoding: "utf8" }).stdout);
// The keys the page adds to the engine's: the graph's text, the embedded view and the lecturer's mode.
const kChavesDaPagina = ["g", "embutir", "modo"];

test("a field for each option of the form, keyed as the description's link says", { skip: !programa }, () => {
  const descricao = descreve("pt");
  const campos = camposDaDescricao(descricao);
  const doFormulario = descricao.opcoes.filter((o) => o.grupo).map((o) => o.nome);
  assert.deepEqual(campos.map((c) => c.opcao), doFormulario);
  for (const c of campos) {
    const noEnlace = descricao.enlace.find((e) => e.opcao === c.opcao && !e.vista);
    assert.equal(c.chave, noEnlace?.chave, c.opcao);
  }
  const chaves = [...descricao.enlace.map((e) => e.chave), ...kChavesDaPagina];
  assert.equal(new Set(chaves).size, chaves.length, `keys: ${chaves.join(" ")}`);
});

test("the problem lists every family, and each field names families that exist", { skip: !programa }, () => {
  const descricao = descreve("pt");
  const campos = camposDaDescricao(descricao);
  const familias = descricao.problemas.map((p) => p.id);
  assert.deepEqual(campos.find((c) => c.id === "problema").escolhas, familias);
  for (const c of campos.filter((x) => x.familias)) {
    assert.ok(c.familias.every((f) => familias.includes(f)), `${c.id}: ${c.familias}`);
  }
  // A board is a typed list with a default; a goal, a typed list that may be left empty.
  const tabuleiro = campos.find((c) => c.id === "tabuleiro");
  const objetivo = campos.find((c) => c.id === "objetivo");
  assert.ok(tabuleiro.lista && !tabuleiro.vazio && tabuleiro.escolhas === null);
  assert.ok(objetivo.lista && objetivo.vazio);
  assert.equal(campos.find((c) => c.id === "heuristica").nota, "sobre-heuristica");
});

test("the link is the same in both languages, the problem's keys first", { skip: !programa }, () => {
  const [pt, en] = ["pt", "en"].map((idioma) => camposDaDescricao(descreve(idioma)));
  const forma = (campos) => campos.map(({ id, chave, grupo, familias, escolhas, padrao }) => ({ id, chave, grupo, familias, escolhas, padrao }));
  assert.deepEqual(forma(en), forma(pt));
  const ordenados = [...pt].sort((a, b) => ordemNoEndereco(a) - ordemNoEndereco(b)).map((c) => c.id);
  assert.equal(ordenados[0], "problema");
  const ultimoDoProblema = Math.max(...ordenados.map((id, i) => (pt.find((c) => c.id === id).grupo === "problema" ? i : -1)));
  const primeiroDaBusca = ordenados.findIndex((id) => pt.find((c) => c.id === id).grupo === "busca");
  assert.ok(ultimoDoProblema < primeiroDaBusca, ordenados.join(" "));
});
