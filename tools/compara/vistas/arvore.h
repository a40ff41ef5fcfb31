#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tools/compara/vistas/busca_registrada.h"

// The most nodes a Graphviz picture is drawn with unless --forca asks for more: Graphviz lays out a few
// thousand in seconds, and tens of thousands not in minutes. (The replay page lays out its trees
// itself, and takes any size.)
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

// A node of the record that a picture draws: its index in the record, whether the cut left out some of
// its children, and the step that took it counted within its run (0 if never taken).
struct TNoDesenhado {
    std::size_t indice;
    const TNoRegistrado& no;
    bool cortado;
    int ordemNaRodada;
};

// Every node the picture of one run of `busca` draws, cut by `corte`, in the order of the record: the
// one walk that the Graphviz picture and the replay page share.
void PercorreDesenhados(const TBuscaRegistrada& busca, const TRodadaRegistrada& rodada, const TCorte& corte,
                        const std::function<void(const TNoDesenhado&)>& visita);

// The tree of the last run as a picture of the whole search: a title, the path highlighted, a legend.
void EscreveDot(std::ostream& saida, const TBuscaRegistrada& busca, const TCorte& corte);
