#pragma once

#include "problemas/familia.h"

// `arquivo`: the h the graph's own file gives each node.
inline constexpr THeuristicaNomeada kHeuristicasDoGrafo[] = {{"arquivo"}, {"zero"}, {"exata"}};
// Every strategy in the table; side by side, A* against greedy search, as the textbook runs them on the
// map of Romania: the cheapest plan against the one that looks nearest at each step.
inline constexpr TDescritorDaFamilia kDescritorDoGrafo{.familia = TFamilia::Grafo,
                                                       .nome = "grafo",
                                                       .heuristicas = kHeuristicasDoGrafo,
                                                       .heuristicaPadrao = "arquivo",
                                                       .tabela = {},
                                                       .ladoALado = {{{'A'}, {'G'}}}};
