#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "analise/estados.h"
#include "problemas/problema.h"
#include "search/heuristica.h"

// The heuristics a learner can try on a family (by default the crossing), by name, in the order the
// heuristic lab lists them: its descriptor's.
std::span<const THeuristicaNomeada> Heuristicas(TFamilia familia = TFamilia::Travessia);

// The entry of the heuristic named `nome` of `familia`, or null.
const THeuristicaNomeada* HeuristicaNomeada(std::string_view nome, TFamilia familia = TFamilia::Travessia);

// The heuristic the interactive program's A* uses.
inline constexpr const char* kHeuristicaPadrao = kDescritorDaTravessia.heuristicaPadrao;
// The heuristic a family's searches use unless another is asked for: the crossing's is the
// interactive program's, the board's Manhattan distance, the graph's the one its file gives.
const char* HeuristicaPadrao(TFamilia familia);

// The heuristic of that name on `problema`, or nothing for a name its family does not have (`exata`
// on a space that cannot be numbered included). `exata` walks the puzzle's states once, here.
std::optional<THeuristica> HeuristicaDoNome(std::string_view nome, const TProblema& problema);
// The same on the puzzle of `mapa`, whose exact costs `exata` reads rather than walking the states again.
std::optional<THeuristica> HeuristicaDoNome(std::string_view nome,
                                            std::shared_ptr<const TMapaDeEstados> mapa);

// A lower bound on the crossings still needed from (m, c, b) with a boat for `barco`: with p = m + c
// people on the start bank, 0 for none; with the boat at the far bank, one crossing to bring it back
// with someone, and then as from (m + 1, c, 1); 1 when p fits in the boat; otherwise each round trip
// moves at most barco - 1 people across and the last trip barco, 2 * ceil((p - barco) / (barco - 1)) + 1.
// A boat for one can never gain anybody on a round trip: 1 for any p > 0.
int Viagens(TEstado estado, int barco);

// A move s -> t between two reachable states, and what it costs.
struct TAresta {
    TEstado de;
    TEstado para;
    int custo;
};

// How a heuristic measures up against the exact cost of every reachable state.
struct TAnaliseHeuristica {
    // Reachable states where h is more than the cheapest cost to the goal (a state that cannot reach
    // the goal cannot be overestimated); admissible when there are none.
    std::size_t superestimados = 0;
    std::optional<TEstado> primeiroSuperestimado;  // in the order a walk from the start meets them
    // Moves s -> t between reachable states where h(s) > cost(s, t) + h(t), under the problem's own
    // step costs (each way of an edge both ways on its own); consistent when there are none.
    std::size_t arestasInconsistentes = 0;
    std::optional<TAresta> primeiraInconsistente;

    bool Admissivel() const { return superestimados == 0; }
    bool Consistente() const { return arestasInconsistentes == 0; }
};

TAnaliseHeuristica Analisa(const THeuristica& heuristica, const TMapaDeEstados& mapa);

// Whether the heuristic of values `maior` dominates that of `menor`, their values on the same states in
// the same order: never below it, and above it somewhere. Of two admissible heuristics, A* takes no
// more nodes with the one that dominates (but for ties in f).
bool Domina(std::span<const int> maior, std::span<const int> menor);
