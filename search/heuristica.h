#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "model/estado.h"
#include "problemas/deslizante/heuristicas.h"
#include "problemas/grafo/grafo.h"
#include "problemas/jarros/jarros.h"
#include "problemas/travessia/travessia.h"

// An estimate of the cost still to pay from a state to the goal: what A* adds to a node's path cost g,
// and what greedy best-first search goes by alone.
using THeuristica = std::function<int(TEstado)>;

// The interactive program's: the missionaries still on the start bank.
inline int MissionariosNaMargem(TEstado estado) {
    return estado.Missionarios();
}

// 0 on every state, of any family: A* then goes by g alone.
struct THeuristicaNula {
    int operator()(TEstado) const { return 0; }
};

// A heuristic read from a table of its values, by the number of each state of `Familia` (a family the
// views hold shared, whose states are numbered): worked out once for the whole space, as the exact cost
// to the goal is.
template <typename Familia>
struct THeuristicaTabelada {
    std::shared_ptr<const Familia> familia;
    std::shared_ptr<const std::vector<int>> valores;

    int operator()(TEstado estado) const { return (*valores)[familia->NumeroDoEstado(estado)]; }
};

// Calls `f` with `heuristica` as what it holds, where that is a kind the searches know on the family
// `P` (a plain function on the crossing, one of the board's on the sliding puzzle), so that a search
// calls it directly rather than through std::function; with `heuristica` itself otherwise. Each kind
// is one more copy of every informed search.
template <typename P, typename F>
decltype(auto) ComHeuristica(const THeuristica& heuristica, F&& f) {
    if constexpr (std::is_same_v<P, TTravessia>) {
        if (const auto* funcao = heuristica.target<int (*)(TEstado)>()) {
            return f(*funcao);
        }
    } else if constexpr (std::is_same_v<P, TDeslizante>) {
        if (const auto* doTabuleiro = heuristica.target<THeuristicaDoTabuleiro>()) {
            return f(*doTabuleiro);
        }
    }
    return f(heuristica);
}
