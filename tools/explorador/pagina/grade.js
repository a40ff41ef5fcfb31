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

// A grid the engine writes only as CSV (the local search's table and trials): the same columns and
// rows, a quoted cell ("5,1,8,4") without its quotes.
export function leCsv(csv) {
  const celulasDa = (linha) => {
    const celulas = [""];
    let aspas = false;
    for (let i = 0; i < linha.length; i++) {
      const c = linha[i];
      if (c === '"' && aspas && linha[i + 1] === '"') {
        celulas[celulas.length - 1] += '"';
        i++;
      } else if (c === '"') {
        aspas = !aspas;
      } else if (c === "," && !aspas) {
        celulas.push("");
      } else {
        celulas[celulas.length - 1] += c;
      }
    }
    return celulas;
  };
  const [colunas = [], ...registros] = csv.split("\n").filter((linha) => linha !== "").map(celulasDa);
  return { colunas, linhas: registros.map((celulas) => Object.fromEntries(colunas.map((nome, i) => [nome, celulas[i] ?? "-"]))) };
}
