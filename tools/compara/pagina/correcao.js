// The replay's exercises: how a typed answer is read and graded against the search's record. Nothing
// here touches the page, so that the grading can be checked on its own.

// A state reduced to what tells states apart: "(3, 3, 1)", "3,3,1" and " 3 3 1 " are one state, a
// board's rows may be split by slashes or not, and case does not count.
export function estadoNormalizado(texto) {
  return texto.toLowerCase().split(/[\s,()/[\]]+/).filter(Boolean).join(" ");
}

// A list as typed: its items separated by semicolons or line breaks, and by commas too where
// `virgulaSepara` (where no state holds a comma), empty items dropped.
export function listaDigitada(texto, virgulaSepara = false) {
  return texto.split(virgulaSepara ? /[;,\n]+/ : /[;\n]+/).map(estadoNormalizado).filter(Boolean);
}

// A number as typed, with a decimal point or a decimal comma; NaN when it is no number.
export function numeroDigitado(texto) {
  const limpo = texto.trim().replace(",", ".");
  return /^[-+]?(\d+(\.\d*)?|\.\d+)$/.test(limpo) ? Number(limpo) : NaN;
}

// A typed list against the states expected, in order: right; or wrong, with the first position (from 0)
// where the two differ, which is the length of the shorter one when one only runs longer. `escritos`
// is how many items were read; none is neither right nor wrong. `virgulaSepara` as in listaDigitada.
export function corrigeLista(digitado, esperado, virgulaSepara = false) {
  const escritos = listaDigitada(digitado, virgulaSepara);
  if (escritos.length === 0) {
    return { vazia: true };
  }
  const certos = esperado.map(estadoNormalizado);
  const comuns = Math.min(escritos.length, certos.length);
  for (let i = 0; i < comuns; i += 1) {
    if (escritos[i] !== certos[i]) {
      return { certo: false, posicao: i, escritos: escritos.length };
    }
  }
  return escritos.length === certos.length ? { certo: true, escritos: escritos.length }
    : { certo: false, posicao: comuns, escritos: escritos.length };
}

// A typed number against the one expected (a weighted key may have decimals); what is no number is
// neither right nor wrong.
export function corrigeNumero(digitado, esperado) {
  const valor = numeroDigitado(digitado);
  if (Number.isNaN(valor)) {
    return { ilegivel: true };
  }
  return { certo: Math.abs(valor - esperado) <= 1e-6 * Math.max(1, Math.abs(esperado)) };
}
