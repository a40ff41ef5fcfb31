// A grid the engine writes with --json (the table, the lab, the scale, the curve): an array of rows,
// each an object keyed by the columns' names. Nothing here touches the page.

// Its columns, in the engine's order, and its rows, each cell as text as the engine wrote it: a number
// with its own decimals ("0.400", where the browser hands the number's text over), "-" where the engine
// has no value (null).
export function leGrade(json) {
  const comoEscrito = (_chave, valor, contexto) => (typeof valor === "number" ? contexto?.source ?? String(valor) : valor);
  const linhas = JSON.parse(json, comoEscrito).map((linha) =>
    Object.fromEntries(Object.entries(linha).map(([nome, valor]) => [nome, valor ?? "-"])));
  return { colunas: Object.keys(linhas[0] ?? {}), linhas };
}
