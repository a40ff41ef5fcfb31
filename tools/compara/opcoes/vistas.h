#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/compara/opcoes/pedido.h"
#include "tools/compara/saida/progresso.h"

// Where a view writes: its output, its complaints, and its progress.
struct TSaidas {
    std::ostream& saida;
    std::ostream& erros;
    TProgresso& progresso;
};

// The --de and --ate of a view that runs over a range: their defaults, the largest --ate, and their keys
// in the explorer's link.
struct TFaixa {
    int de;
    int ate;
    int maior;
    const char* chaveDe;
    const char* chaveAte;
};

// One view of travessia-compara: what asks for it, the options that apply to it, and how it is shown.
struct TVista {
    const char* id;     // its identifier: the option without its dashes ("curva"), or "tabela"
    const char* nome;   // the option that asks for it ("--curva"), or "tabela" for the one without
    const char* valor;  // the name of the option's value in the help ("X"), or null for none
    int estrategias;    // how many strategies its value may name: 0, 1, or 2 as "X,Y"
    std::span<const char* const> opcoes;  // the options that apply to it, besides --help and the problem's
    // It takes any problem: the crossing's options (OpcoesDaTravessia), --problema and each problem's own.
    bool qualquerProblema;
    std::optional<TFaixa> faixa;
    const char* aba;  // its tab in the explorer, also the link's vista=, or null for none
    std::string (*ajuda)(const TCatalogo& textos);  // what it shows, for the help
    // Shows it; returns the exit status: 0, 1 for a search that did not conclude or a drawing that
    // failed, 2 for a tree too large to draw. Null for the description of the program, which
    // ExecutaCompara writes.
    int (*mostra)(const TPedido& pedido, TSaidas& saidas);

    bool Aceita(std::string_view opcao) const;
    // Every option it takes: where it takes any problem, the crossing's first and each problem's last.
    std::vector<std::string_view> Opcoes() const;
};

// The options that set the crossing and the cap of every search, in the order the help gives them.
std::span<const char* const> OpcoesDaTravessia();

// The views, the default first.
std::span<const TVista> Vistas();

// The explorer's tabs, in the order it shows them, by the views' identifiers.
std::span<const char* const> VistasDoExplorador();

// The view that an option asks for, or null.
const TVista* VistaDaOpcao(std::string_view nome);
