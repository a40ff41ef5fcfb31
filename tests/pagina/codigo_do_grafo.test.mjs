// A typed graph as the explorer's link carries it: deflated and in base64url, read back whole.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import { comprime, descomprime } from "../../tools/explorador/pagina/codigo_do_grafo.js";

const romenia = readFileSync(new URL("../../docs/exemplos/romenia.txt", import.meta.url), "utf8");

test("a graph's text comes back as it went, in the link's own characters", async () => {
  for (const texto of [romenia, "inicio S\nobjetivo G\nS G 1\n", "", "inicio São_Paulo\nobjetivo Belém\n"]) {
    const codigo = await comprime(texto);
    assert.match(codigo, /^[A-Za-z0-9_-]*$/, "base64url, with no padding");
    assert.equal(await descomprime(codigo), texto);
  }
});

test("the textbook's map fits a link, deflated", async () => {
  const codigo = await comprime(romenia);
  assert.ok(codigo.length < romenia.length && codigo.length < 7400, `${codigo.length} characters for ${romenia.length}`);
});

test("a code with characters base64url has not, or of a length it never has, is refused", async () => {
  const codigo = await comprime(romenia);
  for (const estragado of ["%%%", "A", codigo.slice(0, 4 * Math.floor(codigo.length / 4)) + "A", "ab cd"]) {
    await assert.rejects(descomprime(estragado), undefined, estragado.slice(0, 20));
  }
});
