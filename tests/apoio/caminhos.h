#pragma once

#include <vector>

#include "model/estado.h"

// The eleven crossings that depth-first search, the depth-limited search with limit 11 or 12, iterative
// deepening and A* all find: the first move is one missionary and one cannibal.
// clang-format off
inline const std::vector<TEstado> kCaminhoMissionarioECanibal = {
    {3, 3, 1}, {2, 2, 0}, {3, 2, 1}, {3, 0, 0}, {3, 1, 1}, {1, 1, 0},
    {2, 2, 1}, {0, 2, 0}, {0, 3, 1}, {0, 1, 0}, {0, 2, 1}, {0, 0, 0},
};

// The one breadth-first search finds: the first move is two cannibals.
inline const std::vector<TEstado> kCaminhoLargura = {
    {3, 3, 1}, {3, 1, 0}, {3, 2, 1}, {3, 0, 0}, {3, 1, 1}, {1, 1, 0},
    {2, 2, 1}, {0, 2, 0}, {0, 3, 1}, {0, 1, 0}, {1, 1, 1}, {0, 0, 0},
};
// clang-format on
