/*
 * Writes a graph in Graphviz's dot language, in two passes over the state numbers: first the
 * nodes, named n0, n1 and so on, then the edges between those names. The text of names and h
 * values goes through TextoNoDot before it stands inside quotes.
 */
#include "tools/compara/graphviz/desenho_do_grafo.h"

#include <string>

#include "tools/compara/saida/texto_escapado.h"

void EscreveDotDoGrafo(std::ostream& saida, const TGrafo& grafo, const TCatalogo& textos) {
    bool comH = false;
    for (std::size_t n = 0; n < grafo.Nos(); ++n) {
        // One h other than 0 is enough to show h beside every node, zeros included.
        comH = comH || grafo.H(grafo.EstadoDoNumero(n)) != 0;
    }
    saida << "digraph grafo {\n  graph [rankdir=LR, fontname=\"sans-serif\"];\n"
          << "  node [shape=ellipse, fontname=\"sans-serif\", fontsize=12];\n"
          << "  edge [fontname=\"sans-serif\", fontsize=10];\n";
    for (std::size_t n = 0; n < grafo.Nos(); ++n) {
        const TEstado estado = grafo.EstadoDoNumero(n);
        saida << "  n" << n << " [label=\"" << TextoNoDot(grafo.Nome(estado)) << "\"";
        if (comH) {
            saida << ", xlabel=\""
                  << TextoNoDot(textos("desenho.h", {{"h", std::to_string(grafo.H(estado))}})) << "\"";
        }
        if (estado == grafo.Inicial()) {
            saida << ", penwidth=2.5";
        }
        if (grafo.Objetivo(estado)) {
            saida << ", shape=doublecircle";
        }
        saida << "];\n";
    }
    const bool comCustos = !grafo.CustosUnitarios();
    for (std::size_t n = 0; n < grafo.Nos(); ++n) {
        const TEstado de = grafo.EstadoDoNumero(n);
        grafo.Filhos(de, [&](TEstado para, int custo) {
            const std::size_t m = grafo.NumeroDoEstado(para);
            // An edge back at the same cost is met from both ends. Between 0 and 1 it is drawn
            // while n is 0 and skipped while n is 1; at different costs both arrows are drawn.
            const bool deVolta = grafo.CustoDaAresta(para, de) == custo;
            if (deVolta && m < n) {
                return;  // drawn from the other end
            }
            saida << "  n" << n << " -> n" << m << " [";
            if (deVolta) {
                saida << "dir=none";
            }
            if (comCustos) {
                saida << (deVolta ? ", " : "") << "label=\"" << custo << "\"";
            }
            saida << "];\n";
        });
    }
    saida << "}\n";
}
