#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/estrategias.h"

// What the command line of travessia-compara asks for.
struct TOpcoesCompara {
    bool ajuda = false;
    bool csv = false;
    std::optional<int> limite;             // depth limit of the depth-limited strategy (11 when not given)
    const TEstrategia* arvore = nullptr;   // write that strategy's search tree instead of the table
    std::optional<int> profundidadeCorte;  // leave out of the tree every node deeper than this
    bool semDescartes = false;             // leave the turned-away children out of the tree
    bool forca = false;                    // draw a tree however many nodes it has
    bool curva = false;                    // the depth-limited figures limit by limit instead of the table
    int de = 0;                            // the curve's first limit
    int ate = 30;                          // and its last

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
