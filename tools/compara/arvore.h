#pragma once

#include <optional>
#include <ostream>

#include "console/estrategias.h"

// Runs the search of `estrategia` (with `limite` where it takes one) with a record and writes the tree it
// grew as a Graphviz digraph: every node that entered the frontier, labelled with its state and the
// order in which it was taken; the path to the goal highlighted; the children turned away (invalid,
// beyond the limit, repeated) drawn dashed and grey, unless `semDescartes`. For I, the tree of its last
// run. Nodes deeper than `profundidadeCorte` are left out, and the graph's label says so.
void ImprimeArvore(std::ostream& saida, const TEstrategia& estrategia, int limite,
                   std::optional<int> profundidadeCorte, bool semDescartes);
