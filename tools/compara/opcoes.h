#pragma once

#include <optional>
#include <string>
#include <vector>

#include "console/estrategias.h"

// What the command line of travessia-compara asks for.
struct TOpcoesCompara {
    bool ajuda = false;
    bool csv = false;
    int limite = 11;                       // depth limit of the depth-limited strategy
    const TEstrategia* arvore = nullptr;   // write that strategy's search tree instead of the table
    std::optional<int> profundidadeCorte;  // leave out of the tree every node deeper than this
    bool semDescartes = false;             // leave the turned-away children out of the tree
};

// The options, or the message that says what is wrong with them.
struct TLeituraOpcoes {
    std::optional<TOpcoesCompara> opcoes;
    std::string erro;
};

TLeituraOpcoes LeOpcoes(const std::vector<std::string>& argumentos);
