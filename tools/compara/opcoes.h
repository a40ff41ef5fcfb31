#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/problema.h"
#include "nucleo/estrategias.h"
#include "nucleo/heuristicas.h"

// What travessia-compara shows.
enum class TVista {
    Tabela,       // the strategies side by side
    Curva,        // the depth-limited search limit by limit
    Escala,       // the strategies on the puzzles n and n, for a range of n
    Arvore,       // one strategy's search tree, as a Graphviz graph
    Passos,       // one strategy's search step by step, as text
    Pagina,       // one strategy's search as a page that replays it
    Laboratorio,  // each heuristic checked against the exact costs, and A* and greedy search with it
};

// The defaults and bounds of the options: the help text is built from these.
inline constexpr int kLimitePadrao = 11;                 // --limite
inline constexpr int kMissionariosPadrao = 3;            // --missionarios
inline constexpr int kCanibaisPadrao = 3;                // --canibais
inline constexpr int kBarcoPadrao = 2;                   // --barco
inline constexpr int kMaisPessoas = 100;                 // the most missionaries, or cannibals
inline constexpr int kMaiorBarco = 20;                   // the largest boat
inline constexpr std::uint64_t kMaxNosPadrao = 1000000;  // --max-nos: every view in seconds
inline constexpr std::uint64_t kMaiorMaxNos = 2000000000;
inline constexpr int kCurvaDe = 0;  // --curva --de
inline constexpr int kCurvaAte = 30;
inline constexpr int kEscalaDe = 1;  // --escala --de
inline constexpr int kEscalaAte = 10;

// What the command line of travessia-compara asks for.
struct TOpcoesCompara {
    bool ajuda = false;
    TVista vista = TVista::Tabela;
    const TEstrategia* estrategia = nullptr;  // the strategy of a tree, a trace or a page
    const TEstrategia* outra = nullptr;       // a second strategy, beside the first on a page
    bool csv = false;
    std::optional<int> limite;  // depth limit of the depth-limited strategy
    int missionarios = kMissionariosPadrao;
    int canibais = kCanibaisPadrao;
    int barco = kBarcoPadrao;
    std::uint64_t maxNos = kMaxNosPadrao;
    std::optional<int> profundidadeCorte;   // leave out of the tree every node deeper than this
    bool semDescartes = false;              // leave the turned-away children out of the tree
    bool forca = false;                     // draw a tree however many nodes it has
    std::optional<int> de;                  // the first limit of the curve, or the first n of the scale
    std::optional<int> ate;                 // and the last
    std::optional<int> maxPassos;           // the most steps a trace shows
    std::optional<std::string> heuristica;  // the key of A* and greedy search, by name
    bool json = false;                      // the step trace as JSON

    std::string NomeDaHeuristica() const { return heuristica.value_or(kHeuristicaPadrao); }

    TProblema Problema() const { return TProblema(missionarios, canibais, barco); }
    // What the searches of `problema` are run with: the limit, the cap and the heuristic.
    TParametrosBusca ParametrosPara(const TProblema& problema) const;
    TParametrosBusca Parametros() const { return ParametrosPara(Problema()); }
    int De() const;
    int Ate() const;
};

// "3 missionarios, 3 canibais, barco para 2".
std::string NomeDoProblema(const TProblema& problema);

// The options, or the message that says what is wrong with them.
struct TLeituraOpcoes {
    std::optional<TOpcoesCompara> opcoes;
    std::string erro;
};

TLeituraOpcoes LeOpcoes(const std::vector<std::string>& argumentos);

// The help text, from the table of options.
std::string TextoDeAjuda();
