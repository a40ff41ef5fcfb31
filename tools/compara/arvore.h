#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/compara/busca_registrada.h"

// The most nodes a tree is drawn with unless --forca asks for more: Graphviz lays out a few thousand
// in seconds, and tens of thousands not in minutes.
inline constexpr int kMaisNosDesenhados = 3000;

// How much of a tree a picture shows: the tree and the page's settings.
struct TCorte {
    std::optional<int> profundidade;  // leave out every node deeper than this
    bool semDescartes = false;        // leave the turned-away children out
    bool forca = false;               // draw a tree however many nodes it has
};

// Writes the tree that the search of `busca` grew as a Graphviz digraph:
// every node that entered the frontier, labelled with its state and the order in which it was taken;
// the path to the goal highlighted; the children turned away (invalid, beyond the limit, repeated)
// drawn dashed and grey, unless `corte` leaves them out; a legend. For I, the tree of its last run.
// Nodes deeper than the cut are left out, the graph's label says so, and the nodes whose children
// were cut are marked. A tree of more than kMaisNosDesenhados nodes is refused on `erros` unless
// forced. Returns the exit status: 0; 1 for a search that did not conclude; 2 for a refused tree.
int ImprimeArvore(std::ostream& saida, std::ostream& erros, const TBuscaRegistrada& busca,
                  const TCorte& corte);

// Whether the search concluded and each run's tree, cut by `corte`, has few enough nodes to draw
// (only the last run for a picture, every run for a page); when not, says so on `erros` and gives the
// exit status (1, or 2 naming --profundidade).
int StatusDoDesenho(const TBuscaRegistrada& busca, const TCorte& corte, bool todasAsCorridas,
                    std::ostream& erros);

// A node of the record that a picture draws: its index in the record, whether the cut left out some of
// its children, and the step that took it counted within its run (0 if never taken).
struct TNoDesenhado {
    std::size_t indice;
    const TNoRegistrado& no;
    bool cortado;
    int ordemNaCorrida;
};

// Every node the picture of one run of `busca` draws, cut by `corte`, in the order of the record: the
// one walk that the Graphviz picture and the replay page share.
void PercorreDesenhados(const TBuscaRegistrada& busca, const TCorridaRegistrada& corrida, const TCorte& corte,
                        const std::function<void(const TNoDesenhado&)>& visita);

// The tree of the last run as a picture of the whole search: a title, the path highlighted, a legend.
void EscreveDot(std::ostream& saida, const TBuscaRegistrada& busca, const TCorte& corte);

// The tree of one run for the replay page, which colours it step by step itself: on every node an id
// ("<prefixo>no<i>", i its index in the record); on every edge an id ("<prefixo>ar<i>", into node i); the
// order of taking as each taken node's last label line; no title, highlight or legend. Its words have
// their accents, as the page shows them.
void EscreveDotDaPagina(std::ostream& saida, const TBuscaRegistrada& busca, const TCorridaRegistrada& corrida,
                        const TCorte& corte, const std::string& prefixo);
