#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

#include "tools/compara/vistas/arvore.h"
#include "tools/compara/vistas/busca_registrada.h"

// The most steps a page carries unless --max-passos says otherwise: about 100 bytes each, so that a
// page stays within a few megabytes however long its search.
inline constexpr int kPassosDaPagina = 20000;

// The most nodes a search of the page generates, whatever --max-nos allows: the step-by-step view's own
// cap, so that a search that cannot end soon stops soon and shows its tree as it stood there. On the
// 8-puzzle's textbook board (181,440 states) breadth-first and uniform-cost search in graph form end
// within it, and so does A* under misplaced tiles.
inline constexpr std::uint64_t kNosDaPagina = 250000;

// The cap of the page's searches, under `maxNos`, the cap asked for.
inline std::uint64_t NosDaPagina(std::uint64_t maxNos) {
    return std::min(maxNos, kNosDaPagina);
}

// Writes one self-contained HTML page, in UTF-8 and needing nothing from the network, that replays the
// search of `buscas` (one, or two side by side on the same puzzle) step by step on its tree. Each tree
// is laid out by Graphviz and cut by `corte`; iterative deepening shows every run, each on its own tree. One
// set of controls drives both sides: first, previous, next, last, play and a slider (marked where each run
// starts), the keys left, right, Home, End and space, and `#passo=k`. At step k each side shows the nodes
// taken so far with their order, the one taken at k, the frontier, the children turned away so far, and at
// its last step the path to the goal; a side that has finished stays at its last step and says so; with two
// sides, the states a side took that the other never takes are marked. Each side's figures after step k are
// in words and on an element of class `contadores` (`data-visitados`, `data-gerados`), the first also
// with id `contadores`. A quiz (`modo-pergunta`) asks for the node the first side takes next before
// showing it, and keeps the score on `pontuacao` (`data-acertos`, `data-tentativas`).
// Each side shows the steps its record kept in detail (a search recorded with fewer steps than it took
// says in the page that its replay ends there, and why). A search stopped by its cap shows its tree as
// it stood there, and says where it stopped and why it had not ended (its data's `parada`).
// Returns the exit status: 0; 1 when Graphviz is missing or fails, or a search ran out of memory; 2
// for a tree too large to draw.
int ImprimePagina(std::ostream& saida, std::ostream& erros,
                  const std::vector<const TBuscaRegistrada*>& buscas, const TCorte& corte);
