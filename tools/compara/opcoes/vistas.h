#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/compara/opcoes/linhas_de_opcoes.h"
#include "tools/compara/opcoes/pedido.h"
#include "tools/compara/saida/progresso.h"

// Where a view writes: its output, its complaints, and its progress.
struct TSaidas {
    std::ostream& saida;
    std::ostream& erros;
    TProgresso& progresso;
};

// The range a view runs over on one problem in place of its own, and its puzzles in place of the one
// asked for: the sliding puzzle's scale, over solution depth on 3 x 3 boards.
struct TFaixaDoProblema {
    TFamilia familia;
    int de;
    int ate;
    int maior;
};

// The --de and --ate of a view that runs over a range: their defaults, the largest --ate, and their keys
// in the explorer's link.
struct TFaixa {
    int de;
    int ate;
    int maior;
    const char* chaveDe;
    const char* chaveAte;
    std::optional<TFaixaDoProblema> porProblema = std::nullopt;
};

// One view of travessia-compara: what asks for it, the options that apply to it, and how it is shown.
struct TVista {
    const char* id;    // its identifier: the option without its dashes ("curva"), or "tabela"
    const char* nome;  // the option that asks for it ("--curva"), or "tabela" for the one without
    const char*
        ingles;  // that option's name in English ("--curve"), which asks for it as well; null: the same
    const char* valor;                   // the name of the option's value in the help ("X"), or null for none
    int estrategias;                     // how many strategies its value may name: 0, 1, or 2 as "X,Y"
    std::span<const TIdDaOpcao> opcoes;  // the options that apply to it, besides --help and the problem's
    // It takes any problem: the crossing's options (OpcoesDaTravessia), --problema and each problem's own.
    bool qualquerProblema;
    std::optional<TFaixa> faixa;
    const char* aba;  // its tab in the explorer, also the link's vista=, or null for none
    std::string (*ajuda)(const TCatalogo& textos);  // what it shows, for the help
    // Shows it; returns the exit status: 0, 1 for a search that did not conclude or a drawing that
    // failed, 2 for a tree too large to draw. Null for the description of the program, which
    // ExecutaCompara writes.
    int (*mostra)(const TPedido& pedido, TSaidas& saidas);
    // It needs every state of the problem numbered: a space small enough to list.
    bool numerados = false;
    std::vector<TFamilia> familias = {};  // the problems it takes; none: every problem
    // The strategies its --estrategias may name; null: every one.
    bool (*daLista)(const TEstrategia& estrategia) = nullptr;
    // It runs the local strategies too, taking there `opcoesLocais` besides OpcoesDaBuscaLocal().
    bool local = false;
    std::span<const TIdDaOpcao> opcoesLocais = {};
    // Its value is a number, not strategies ("--ensaios N").
    std::optional<TNumero> numero = std::nullopt;

    const char* NomeEm(TIdioma idioma) const { return idioma == TIdioma::Ingles && ingles ? ingles : nome; }
    // Its range on the problem asked for, where it has one of its own there, or null.
    const TFaixaDoProblema* FaixaDoProblema(TFamilia familia) const;

    // Whether it takes the option on some problem, or on `familia`'s.
    bool Aceita(TIdDaOpcao opcao) const;
    bool Aceita(TIdDaOpcao opcao, TFamilia familia, bool local = false) const;
    // Every option it takes: where it takes any problem, the crossing's first and each problem's last;
    // then those it takes on a local family alone.
    std::vector<TIdDaOpcao> Opcoes() const;
    // Those it takes on `familia`, where the request is `local` or not (a local family's always is).
    std::vector<TIdDaOpcao> Opcoes(TFamilia familia, bool local = false) const;

private:
    // Those it takes on the families whose strategies build paths.
    std::vector<TIdDaOpcao> OpcoesDosCaminhos() const;
};

// The options that set the crossing and the cap of every search, in the order the help gives them.
std::span<const TIdDaOpcao> OpcoesDaTravessia();

// The options that set the problem besides the crossing's: --problema and each problem's own.
std::span<const TIdDaOpcao> OpcoesDosProblemas();

// The options every view of local search takes besides --problema, in the order the help gives them.
std::span<const TIdDaOpcao> OpcoesDaBuscaLocal();

// The views, the default first.
std::span<const TVista> Vistas();

// The explorer's tabs, in the order it shows them, by the views' identifiers.
std::span<const char* const> VistasDoExplorador();

// The view that an option asks for, by its name in either language, or null.
const TVista* VistaDaOpcao(std::string_view nome);

// The names a text gives options, views and values. The help's are those of its language; the
// description's, the identifiers (the Portuguese names), as the explorer's command lines have them;
// a command line's faults name each option and view as the line gave it, and the others and every
// value in the language of the names it gave.
class TNomes {
public:
    explicit TNomes(TIdioma idioma) : idioma(idioma) {}

    // The language of the names not given as the command line gave them.
    TIdioma Idioma() const { return idioma; }
    // The command line gave the option or view as `nome` ("-j", "--boat").
    void ComoDada(TIdDaOpcao opcao, std::string nome);
    void ComoDada(const TVista& vista, std::string nome);

    std::string operator()(TIdDaOpcao opcao) const;
    std::string operator()(const TVista& vista) const;
    std::string operator()(TFamilia familia) const;
    // The name of the item of `lista` of identifier `id`.
    std::string Escolha(std::string_view lista, std::string_view id) const;
    // The values a text names them by: {--barco} for each option and view by its identifier, and
    // {custos.remo} for each item of each list.
    std::vector<TValorNoTexto> NoTexto() const;
    // `texto` with those put in.
    std::string Preenche(std::string_view texto) const;

private:
    TIdioma idioma;
    std::vector<std::pair<TIdDaOpcao, std::string>> opcoes;
    std::vector<std::pair<const TVista*, std::string>> vistas;
};
