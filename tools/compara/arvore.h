#pragma once

#include <ostream>
#include <vector>

#include "tools/compara/busca_registrada.h"
#include "tools/compara/opcoes.h"

// The most nodes a tree is drawn with unless --forca asks for more: Graphviz lays out a few thousand
// in seconds, and tens of thousands not in minutes.
inline constexpr int kMaisNosDesenhados = 3000;

// Runs the search of `opcoes.estrategia` with a record and writes the tree it grew as a Graphviz digraph:
// every node that entered the frontier, labelled with its state and the order in which it was taken;
// the path to the goal highlighted; the children turned away (invalid, beyond the limit, repeated)
// drawn dashed and grey, unless --sem-descartes; a legend. For I, the tree of its last run. Nodes
// deeper than --profundidade are left out, the graph's label says so, and the nodes whose children
// were cut are marked. A tree of more than kMaisNosDesenhados nodes is refused on `erros` unless
// --forca. Returns the exit status: 0, or 2 for a refused tree. Throws std::bad_alloc when the search
// runs out of memory.
int ImprimeArvore(std::ostream& saida, std::ostream& erros, const TOpcoesCompara& opcoes);

// Whether the tree of `busca`, cut as `opcoes` ask, has few enough nodes to draw; when not, says so
// on `erros`, naming --profundidade.
bool ArvoreCabe(const TBuscaRegistrada& busca, const TOpcoesCompara& opcoes, std::ostream& erros);

// Who reads the graph: Graphviz for a picture of the whole search, or the replay page, which wants
// an id on every node ("no<i>", i its index in the record) and every edge ("ar<i>", into node i),
// the order of taking as each taken node's last label line, and no highlight or legend of its own.
enum class TDestinoDot { Graphviz, Pagina };

void EscreveDot(std::ostream& saida, const TBuscaRegistrada& busca, const TOpcoesCompara& opcoes,
                TDestinoDot destino);

// For each node of the record: whether the picture leaves it out, being deeper than the cut or
// turned away when those are not wanted.
std::vector<bool> Omitidos(const std::vector<TNoRegistrado>& nos, const TOpcoesCompara& opcoes);
