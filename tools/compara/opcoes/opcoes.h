#pragma once

#include <optional>
#include <string>
#include <vector>

#include "idiomas/catalogo.h"
#include "tools/compara/opcoes/falha_de_opcoes.h"
#include "tools/compara/opcoes/pedido.h"
#include "tools/compara/opcoes/vistas.h"

// What the command line asks for: the view and its request, or the help, or what is wrong with it; and
// the language to say it in (--idioma, or the one given to LeOpcoes).
struct TLeituraOpcoes {
    const TVista* vista = nullptr;
    std::optional<TPedido> pedido;
    bool ajuda = false;
    std::optional<TFalhaDeOpcoes> falha;
    TIdioma idioma = TIdioma::Portugues;
};

// Reads a command line of travessia-compara: each option by its row in the table of options, then the
// request as a whole (pedido_valido.h).
TLeituraOpcoes LeOpcoes(const std::vector<std::string>& argumentos, TIdioma idioma = TIdioma::Portugues);
