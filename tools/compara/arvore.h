#pragma once

#include <ostream>

#include "tools/compara/opcoes.h"

// The most nodes a tree is drawn with unless --forca asks for more: Graphviz lays out a few thousand
// in seconds, and tens of thousands not in minutes.
inline constexpr int kMaisNosDesenhados = 3000;

// Runs the search of `opcoes.arvore` with a record and writes the tree it grew as a Graphviz digraph:
// every node that entered the frontier, labelled with its state and the order in which it was taken;
// the path to the goal highlighted; the children turned away (invalid, beyond the limit, repeated)
// drawn dashed and grey, unless --sem-descartes; a legend. For I, the tree of its last run. Nodes
// deeper than --profundidade are left out, the graph's label says so, and the nodes whose children
// were cut are marked. A tree of more than kMaisNosDesenhados nodes is refused on `erros` unless
// --forca. Returns the exit status: 0, or 2 for a refused tree. Throws std::bad_alloc when the search
// runs out of memory.
int ImprimeArvore(std::ostream& saida, std::ostream& erros, const TOpcoesCompara& opcoes);
