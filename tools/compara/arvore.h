#pragma once

#include <functional>
#include <ostream>
#include <string>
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
// --forca. Returns the exit status: 0; 1 for a search that did not conclude; 2 for a refused tree.
int ImprimeArvore(std::ostream& saida, std::ostream& erros, const TOpcoesCompara& opcoes);

// Whether the search concluded and each run's tree, cut as `opcoes` ask, has few enough nodes to draw
// (only the last run for a picture, every run for a page); when not, says so on `erros` and gives the
// exit status (1, or 2 naming --profundidade).
int StatusDoDesenho(const TBuscaRegistrada& busca, const TOpcoesCompara& opcoes, bool todasAsCorridas,
                    std::ostream& erros);

// A node of the record that a picture draws: its index in the record, whether the cut left out some of
// its children, and the step that took it counted within its run (0 if never taken).
struct TNoDesenhado {
    std::size_t indice;
    const TNoRegistrado& no;
    bool cortado;
    int ordemNaCorrida;
};

// Every node the picture of one run of `busca` draws, cut as `opcoes` ask, in the order of the record:
// the one walk that the Graphviz picture and the replay page share.
void PercorreDesenhados(const TBuscaRegistrada& busca, const TCorridaRegistrada& corrida,
                        const TOpcoesCompara& opcoes, const std::function<void(const TNoDesenhado&)>& visita);

// The tree of the last run as a picture of the whole search: a title, the path highlighted, a legend.
void EscreveDot(std::ostream& saida, const TBuscaRegistrada& busca, const TOpcoesCompara& opcoes);

// The tree of one run for the replay page, which colours it step by step itself: on every node an id
// ("<prefixo>no<i>", i its index in the record); on every edge an id ("<prefixo>ar<i>", into node i); the
// order of taking as each taken node's last label line; no title, highlight or legend.
void EscreveDotDaPagina(std::ostream& saida, const TBuscaRegistrada& busca, const TCorridaRegistrada& corrida,
                        const TOpcoesCompara& opcoes, const std::string& prefixo);
