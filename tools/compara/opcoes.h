#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/estrategias.h"

// What travessia-compara shows.
enum class TVista {
    Tabela,  // the five strategies side by side
    Curva,   // the depth-limited search limit by limit
    Arvore,  // one strategy's search tree, as a Graphviz graph
    Passos,  // one strategy's search step by step, as text
    Pagina,  // one strategy's search as a page that replays it
};

// What the command line of travessia-compara asks for.
struct TOpcoesCompara {
    bool ajuda = false;
    TVista vista = TVista::Tabela;
    const TEstrategia* estrategia = nullptr;  // the strategy of a tree, a trace or a page
    bool csv = false;
    std::optional<int> limite;             // depth limit of the depth-limited strategy (11 when not given)
    std::optional<int> profundidadeCorte;  // leave out of the tree every node deeper than this
    bool semDescartes = false;             // leave the turned-away children out of the tree
    bool forca = false;                    // draw a tree however many nodes it has
    int de = 0;                            // the curve's first limit
    int ate = 30;                          // and its last
    std::optional<int> maxPassos;          // the most steps a trace shows

    int Limite() const { return limite.value_or(11); }
};

// The options, or the message that says what is wrong with them.
struct TLeituraOpcoes {
    std::optional<TOpcoesCompara> opcoes;
    std::string erro;
};

// The most rows a curve may have.
inline constexpr int kMaisLinhasNaCurva = 10000;

TLeituraOpcoes LeOpcoes(const std::vector<std::string>& argumentos);
