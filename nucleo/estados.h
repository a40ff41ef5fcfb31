#pragma once

#include <cstddef>
#include <optional>

#include "model/problema.h"

// The puzzle as a graph of states rather than a tree of nodes: which safe states the moves reach from
// the start, and the fewest crossings to the goal. A breadth-first walk over states, each seen once;
// it shares nothing with the strategies it is a yardstick for.
struct TAlcance {
    std::size_t estados = 0;               // safe states reachable from the start, the start included
    std::optional<int> travessiasMinimas;  // the fewest crossings to the goal; none without a solution
};

TAlcance Alcance(const TProblema& problema);
