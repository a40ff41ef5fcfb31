#pragma once

#include <functional>

#include "model/estado.h"

// An estimate of the cost still to pay from a state to the goal: what A* adds to a node's path cost g,
// and what greedy best-first search goes by alone.
using THeuristica = std::function<int(TEstado)>;

// The interactive program's: the missionaries still on the start bank.
inline int MissionariosNaMargem(TEstado estado) {
    return estado.Missionarios();
}
