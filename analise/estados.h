#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "model/no.h"
#include "problemas/problema.h"

// The puzzle as a graph of states rather than a tree of nodes, each state seen once: which safe states
// the moves reach from the start, and how many crossings each needs to the goal and at what cost.
// Breadth-first walks and Dijkstra's algorithm, which share nothing with the strategies they are a
// yardstick for.
class TMapaDeEstados {
public:
    // Throws std::invalid_argument for a problem whose states cannot be numbered (too many to map).
    explicit TMapaDeEstados(const TProblema& problema);

    // Safe and reachable from the start by some sequence of moves, the start included.
    bool Alcancavel(TEstado estado) const { return alcancavel[problema.NumeroDoEstado(estado)]; }
    std::size_t Alcancaveis() const { return alcancaveis; }

    // The reachable states in the order a breadth-first walk from the start meets them.
    const std::vector<TEstado>& EmOrdemDeAlcance() const { return emOrdem; }
    // The states that can reach the goal, in the order a breadth-first walk back from the goal meets
    // them: those a search from the goal may stand on, reachable from the start or not.
    const std::vector<TEstado>& EmOrdemDoObjetivo() const { return doObjetivo; }

    // The fewest crossings (steps) from `estado` to the goal, or nothing when it cannot reach it. On
    // the crossing moves can be undone, so this is the walk backwards from the goal; on another family,
    // the walk back along the steps from the states reachable from the start.
    std::optional<int> Distancia(TEstado estado) const;

    // The cheapest cost from `estado` to the goal under the puzzle's step costs (Distancia, when every
    // crossing costs 1), or nothing when it cannot reach it.
    std::optional<TCusto> Custo(TEstado estado) const;

    // The fewest crossings from the start to `estado`, or nothing when it is out of reach.
    std::optional<int> DistanciaDoInicio(TEstado estado) const;

    // The states one crossing away from `estado`, safe ones only.
    std::vector<TEstado> Vizinhos(TEstado estado) const;

    const TProblema& Problema() const { return problema; }

private:
    // The map of a family other than the crossing, whose steps may not be undone: forwards from the
    // start, then back along the steps taken.
    void MapeiaOutra();
    // The fewest crossings from `origem` to each state (-1 out of reach), and the order met.
    std::vector<int> DistanciasDe(TEstado origem, std::vector<TEstado>* ordem = nullptr) const;

    TProblema problema;
    std::vector<bool> alcancavel;
    std::size_t alcancaveis = 0;
    std::vector<TEstado> emOrdem;
    std::vector<TEstado> doObjetivo;
    std::vector<int> doInicio;             // -1 where the start cannot reach
    std::vector<int> distanciaAoObjetivo;  // -1 where the goal is out of reach
    std::vector<TCusto> custoAoObjetivo;   // -1 where the goal is out of reach
};

// What the scale shows of a puzzle.
struct TAlcance {
    std::size_t estados = 0;               // safe states reachable from the start, the start included
    std::optional<int> travessiasMinimas;  // the fewest crossings to the goal; none without a solution
    std::optional<TCusto> custoMinimo;     // the cheapest cost of a plan; none without a solution
};

TAlcance Alcance(const TMapaDeEstados& mapa);
TAlcance Alcance(const TProblema& problema);
