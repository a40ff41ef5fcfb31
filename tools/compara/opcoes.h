#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/compara/pedido.h"
#include "tools/compara/vistas.h"

// What the command line asks for: the view and its request, or the help, or the message that says
// what is wrong with it.
struct TLeituraOpcoes {
    const TVista* vista = nullptr;
    std::optional<TPedido> pedido;
    bool ajuda = false;
    std::string erro;
};

TLeituraOpcoes LeOpcoes(const std::vector<std::string>& argumentos);

// The help text, from the tables of views, options, strategies and heuristics.
std::string TextoDeAjuda();
