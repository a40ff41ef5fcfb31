// Local search on N queens as the explorer reads it from the engine (--passos X --json): the squares a
// step's board marks, the genetic algorithm's fitness, and the answers of the step's exercises. Nothing
// here touches the page.

// A board as --tabuleiro writes it ("5,6,7,4"): each column's queen's row, from 1.
export const linhasDoEstado = (estado) => estado.split(",").map(Number);

// The fitness of a board of `rainhas` queens: the pairs that do not attack, C(N, 2) − h.
export const aptidao = (h, rainhas) => (rainhas * (rainhas - 1)) / 2 - h;

// The lowest h among a step's neighbours (`vizinhos`: one array a column, each with the h of moving
// that column's queen to each row, null where it stands), and the squares that have it, {coluna, linha}
// from 1, column by column; null for a step with no neighbours' h.
export function melhoresCasas(vizinhos) {
  if (!vizinhos) {
    return null;
  }
  const menor = Math.min(...vizinhos.flat().filter((h) => h !== null));
  const casas = [];
  vizinhos.forEach((coluna, c) => coluna.forEach((h, l) => {
    if (h === menor) {
      casas.push({ coluna: c + 1, linha: l + 1 });
    }
  }));
  return { h: menor, casas };
}

// A number as a person writes it: "0,37", "0.37", "  2 ". NaN for anything else.
export function leNumero(texto) {
  const limpo = texto.trim().replace(",", ".");
  return /^-?\d+(\.\d+)?$|^-?\.\d+$/.test(limpo) ? Number(limpo) : NaN;
}

// A move as a person writes it: the column and the row, "2,3", "2 3", "(2; 3)"; `nenhum` (the word
// for none, in the language chosen) for no move. null for anything else.
export function leMovimento(texto, nenhum) {
  const limpo = texto.trim().toLowerCase();
  if (limpo === nenhum.toLowerCase()) {
    return "nenhum";
  }
  const partes = /^\(?\s*(\d+)\s*[,;\s]\s*(\d+)\s*\)?$/.exec(limpo);
  return partes ? { coluna: Number(partes[1]), linha: Number(partes[2]) } : null;
}

// The probability annealing is asked for is right within this much either way, two decimals' worth.
export const kToleranciaDaProbabilidade = 0.005;

// The exercises a step can pose, and their right answers: `movimento`, steepest ascent's move from the
// step's board (any of the tied best squares, or none where no neighbour lowers h: a local minimum or a
// plateau); `h`, the board's h; `tempera`, the probability annealing accepts the move it drew. Each is
// null where the step does not have what it asks (no neighbours' h, no move drawn at a temperature).
export function exerciciosDoPasso(passo) {
  const melhores = melhoresCasas(passo.vizinhos);
  return {
    movimento: melhores && { parar: melhores.h >= passo.h, casas: melhores.h < passo.h ? melhores.casas : [], menor: melhores.h },
    h: { h: passo.h },
    tempera: passo.temperatura !== null && passo.movimento && passo.sorteado !== null && passo.probabilidade !== null
      ? { probabilidade: passo.probabilidade, t: passo.temperatura, sorteado: passo.sorteado, ...passo.movimento } : null,
  };
}

// Whether `resposta`, as typed, answers exercise `tipo` of a step rightly: {certo}, or {ilegivel} for
// an answer that is not of the exercise's form. `nenhum` is the word for no move.
export function confereResposta(tipo, exercicio, resposta, nenhum) {
  if (tipo === "movimento") {
    const movimento = leMovimento(resposta, nenhum);
    if (movimento === null) {
      return { ilegivel: true };
    }
    if (movimento === "nenhum") {
      return { certo: exercicio.parar };
    }
    return { certo: exercicio.casas.some((c) => c.coluna === movimento.coluna && c.linha === movimento.linha) };
  }
  const numero = leNumero(resposta);
  if (Number.isNaN(numero)) {
    return { ilegivel: true };
  }
  if (tipo === "h") {
    return { certo: numero === exercicio.h };
  }
  return { certo: Math.abs(numero - exercicio.probabilidade) <= kToleranciaDaProbabilidade + 1e-9 };
}
