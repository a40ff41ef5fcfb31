#pragma once

#include <cstdint>
#include <optional>

// Two measures of a search from the literature, from its figures: `gerados` counts the nodes that
// entered the frontier, the root included (iterative deepening: all its runs), and `profundidade` is
// the depth of the solution. Both are nothing at depth 0.

// The effective branching factor b* (Russell and Norvig, section 3.6.1): the branching factor a
// uniform tree of depth d would need to hold the N nodes generated besides the root, N + 1 = 1 + b +
// b^2 + ... + b^d, with N = gerados - 1 and d = profundidade. `gerados` may be a mean over several
// searches of the same depth, which need not be whole. Found by bisection.
std::optional<double> FatorDeRamificacao(double gerados, int profundidade);

// The penetrance (Nilsson): how much of what the search generated lies on the path, d / gerados.
std::optional<double> Penetrancia(int profundidade, std::uint64_t gerados);
