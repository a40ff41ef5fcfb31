#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "tools/compara/pedido.h"
#include "tools/compara/progresso.h"

// Where a view writes: its output, its complaints, and its progress.
struct TSaidas {
    std::ostream& saida;
    std::ostream& erros;
    TProgresso& progresso;
};

// The --de and --ate of a view that runs over a range: their defaults, the largest --ate, and how the
// message about a bad range names them ("a curva", "um limite").
struct TFaixa {
    int de;
    int ate;
    int maior;
    const char* vista;
    const char* unidade;
};

// One view of travessia-compara: what asks for it, the options that apply to it, and how it is shown.
struct TVista {
    const char* nome;   // the option that asks for it ("--curva"), or "tabela" for the one without
    const char* valor;  // the name of the option's value in the help ("X"), or null for none
    int estrategias;    // how many strategies its value may name: 0, 1, or 2 as "X,Y"
    std::span<const char* const> opcoes;  // the options that apply to it, besides --help
    std::optional<TFaixa> faixa;
    std::string (*ajuda)();  // what it shows, for the help
    // Shows it; returns the exit status: 0, 1 for a search that did not conclude or a drawing that
    // failed, 2 for a tree too large to draw.
    int (*mostra)(const TPedido& pedido, TSaidas& saidas);

    bool Aceita(std::string_view opcao) const;
};

// The views, the default first.
std::span<const TVista> Vistas();

// The view that an option asks for, or null.
const TVista* VistaDaOpcao(std::string_view nome);
