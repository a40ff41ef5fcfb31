#pragma once

#include <ostream>

#include "tools/compara/opcoes.h"

// Writes one self-contained HTML page that replays the search of `opcoes.estrategia` step by step on
// its tree (laid out by Graphviz, cut as --profundidade asks): first, previous, next, last, play and a
// slider, the keys left, right, Home, End and space; at step k the nodes taken so far with their
// order, the one taken at k, the frontier, the children turned away so far, and at the last step the
// path to the goal; the figures after step k in words and on the element `contadores`
// (`data-visitados`, `data-gerados`); `#passo=k` opens it at step k. It needs nothing from the network.
// Returns the exit status: 0; 1 when Graphviz is missing or fails, or the search does not conclude; 2
// for a tree too large to draw.
int ImprimePagina(std::ostream& saida, std::ostream& erros, const TOpcoesCompara& opcoes);
