#pragma once

#include "problemas/familia.h"

// `arquivo`: the h the graph's own file gives each node.
inline constexpr THeuristicaNomeada kHeuristicasDoGrafo[] = {{"arquivo"}, {"zero"}, {"exata"}};
inline constexpr TDescritorDaFamilia kDescritorDoGrafo{TFamilia::Grafo, "grafo", kHeuristicasDoGrafo,
                                                       "arquivo"};
