// The grading of the replay's exercises: what a typed answer is read as, and where it goes wrong.
import assert from "node:assert/strict";
import { test } from "node:test";
import { corrigeLista, corrigeNumero, estadoNormalizado, listaDigitada } from "../../tools/compara/pagina/correcao.js";

test("one state however it is typed", () => {
  const casos = [
    ["(3, 3, 1)", "3,3,1"],
    [" 3 3 1 ", "3,3,1"],
    ["1 2 3/4 5 6/7 8 _", "1 2 3 / 4 5 6 / 7 8 _"],
    ["1 2 3/4 5 6/7 8 _", "1 2 3 4 5 6 7 8 _"],
    ["Arad", "arad"],
    ["(0, 5)", "0 5"],
  ];
  for (const [a, b] of casos) {
    assert.equal(estadoNormalizado(a), estadoNormalizado(b), `${a} e ${b}`);
  }
  assert.notEqual(estadoNormalizado("3,3,1"), estadoNormalizado("3,3,0"));
  assert.notEqual(estadoNormalizado("11 2"), estadoNormalizado("1 12"));
});

test("a list splits at semicolons and line breaks, and drops empty items", () => {
  assert.deepEqual(listaDigitada("3,3,1; 3,1,0;\n3,2,1;;"), ["3 3 1", "3 1 0", "3 2 1"]);
  assert.deepEqual(listaDigitada(" ; \n"), []);
});

test("commas split a list as semicolons do only where no state holds a comma", () => {
  const casos = [
    ["Arad, Sibiu; Fagaras,\nBucharest", true, ["arad", "sibiu", "fagaras", "bucharest"]],
    ["Arad,Sibiu,,", true, ["arad", "sibiu"]],
    ["3,3,1; 3,1,0", false, ["3 3 1", "3 1 0"]],
    ["(3, 3, 1), (3, 1, 0)", false, ["3 3 1 3 1 0"]],
  ];
  for (const [digitado, virgulaSepara, lido] of casos) {
    assert.deepEqual(listaDigitada(digitado, virgulaSepara), lido, digitado);
  }
  assert.deepEqual(corrigeLista("A, C, B", ["A", "C", "B"], true), { certo: true, escritos: 3 });
  assert.deepEqual(corrigeLista("A, C, B", ["A", "C", "B"]), { certo: false, posicao: 0, escritos: 1 });
});

test("a list graded item by item", () => {
  const esperado = ["(3, 3, 1)", "(3, 1, 0)", "(3, 2, 1)"];
  const casos = [
    ["3,3,1; 3,1,0; 3,2,1", { certo: true, escritos: 3 }],
    ["3,3,1; 3,2,1; 3,1,0", { certo: false, posicao: 1, escritos: 3 }],
    ["3,1,0; 3,3,1; 3,2,1", { certo: false, posicao: 0, escritos: 3 }],
    ["3,3,1; 3,1,0", { certo: false, posicao: 2, escritos: 2 }],
    ["3,3,1; 3,1,0; 3,2,1; 3,0,0", { certo: false, posicao: 3, escritos: 4 }],
    ["  ", { vazia: true }],
  ];
  for (const [digitado, nota] of casos) {
    assert.deepEqual(corrigeLista(digitado, esperado), nota, digitado);
  }
});

test("a number with a point or a comma; what is no number is neither right nor wrong", () => {
  const casos = [
    ["7", 7, { certo: true }],
    [" 7 ", 7, { certo: true }],
    ["8", 7, { certo: false }],
    ["10,5", 10.5, { certo: true }],
    ["10.5", 10.5, { certo: true }],
    ["-3", -3, { certo: true }],
    ["sete", 7, { ilegivel: true }],
    ["7 8", 7, { ilegivel: true }],
    ["", 7, { ilegivel: true }],
  ];
  for (const [digitado, esperado, nota] of casos) {
    assert.deepEqual(corrigeNumero(digitado, esperado), nota, digitado);
  }
  // A weighted key written with fewer decimals than the double it came from.
  assert.deepEqual(corrigeNumero("10.1", 10.1000000001), { certo: true });
});
