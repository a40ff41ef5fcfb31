#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "problemas/problema.h"
#include "search/controle_busca.h"
#include "search/heuristica.h"
#include "search/resultado_busca.h"

// What a run asks of a strategy besides the puzzle.
struct TParametrosBusca {
    // The depth limit of the depth-limited strategy. -1 means no limit, with states on the current path
    // refused (the command `B -1`); any other value below 1 takes the root alone.
    int limite = 0;
    std::uint64_t maxNos = kSemTeto;  // a cap on the nodes that enter the frontier, all runs together
    THeuristica heuristica = MissionariosNaMargem;  // the h of the strategies that use one
    double peso = 1.0;                              // of h in the key of weighted A*
    std::optional<TRepetidos> repetidos =
        std::nullopt;  // a check against repeated states other than the strategy's own
    TAcompanhamento* acompanhamento = nullptr;  // told the nodes so far while a search runs
};

// The checks against repeated states a caller may choose, and those of the current path alone.
inline constexpr TRepetidos kTodasAsChecagens[] = {TRepetidos::Nenhum, TRepetidos::Caminho,
                                                   TRepetidos::Fechados, TRepetidos::Expandidos};
inline constexpr TRepetidos kChecagensDoCaminho[] = {TRepetidos::Nenhum, TRepetidos::Caminho};

// Everything that sets one search strategy apart, in one place: the command loop, the report and every
// view of the comparison tool read it from here.
struct TEstrategia {
    char letra;            // the command, upper case
    const char* nome;      // the comparison tool's name of it in CSV and JSON (its words for people
                           // are in its catalogues, by the letter)
    bool pedeLimite;       // a depth limit follows the letter, and may keep the goal out of reach
    bool usaHeuristica;    // its key is built from the heuristic
    bool interativa;       // on the interactive program's menu (the others only in the comparison tool)
    bool usaPeso = false;  // its key weighs the heuristic
    // The numbers its rule weighs, which a node of its tree shows beside its state: any of "g", "h" and
    // "f", comma-separated, and "limite" where f is held against the bound of the run.
    const char* numerosNoNo = "";
    // The checks against repeated states a caller may choose instead of its own: every one, but for the
    // searches that come back to states by design (IDA*'s runs, recursive best-first search's
    // forgotten subtrees), which a check of the graph would cut off from the goal, and bidirectional
    // search, whose two sides keep their own.
    std::span<const TRepetidos> checagens = kTodasAsChecagens;

    bool AceitaChecagem(TRepetidos repetidos) const {
        return std::find(checagens.begin(), checagens.end(), repetidos) != checagens.end();
    }
    // Its own check against repeated states, where it is one of the checks a caller may choose (A* and
    // greedy search keep a closed list of the nodes taken, which is none of them).
    std::optional<TRepetidos> repetidos;
    // Whether it can run on a problem: null for every one. Bidirectional search walks back from one
    // goal along steps undone.
    bool (*seAplicaA)(const TProblema& problema) = nullptr;
    bool SeAplica(const TProblema& problema) const { return seAplicaA == nullptr || seAplicaA(problema); }
    // Runs the search. Passes std::bad_alloc and TBuscaInterrompida on, every node released.
    TResultadoBusca (*busca)(const TProblema& problema, const TParametrosBusca& parametros,
                             const TControleBusca& controle);
};

// A strategy and the heuristic a caller picks for it: its letter, and the heuristic it runs with
// ("A/manhattan"), or none for the problem's default.
struct TEstrategiaPedida {
    const TEstrategia* estrategia = nullptr;
    std::optional<std::string> heuristica;
};

// The strategies, in menu order, then those only the comparison tool offers.
std::span<const TEstrategia> Estrategias();

// The strategy of a letter, either case, or null for any other character.
const TEstrategia* EstrategiaDaLetra(char letra);

// Only a to z are folded; every other byte, NUL and bytes above 127 included, stays as it is.
inline char Maiuscula(char letra) {
    return (letra >= 'a' && letra <= 'z') ? static_cast<char>(letra - 'a' + 'A') : letra;
}
