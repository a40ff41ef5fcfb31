/*
 * Describes the N queens family at compile time: its name, its one heuristic, which is also the
 * default, and the two algorithms set side by side.
 */
#pragma once

#include "problemas/familia.h"

// heuristicaPadrao below repeats this name as its own literal, so rename both together.
inline constexpr THeuristicaNomeada kHeuristicasDasRainhas[] = {{"ataques"}};
// Steepest ascent, which gets stuck, beside simulated annealing, which gets out.
inline constexpr TDescritorDaFamilia kDescritorDasRainhas{.familia = TFamilia::Rainhas,
                                                          .nome = "rainhas",
                                                          .heuristicas = kHeuristicasDasRainhas,
                                                          .heuristicaPadrao = "ataques",
                                                          .tabela = {},
                                                          .ladoALado = {{{'H'}, {'T'}}},
                                                          .local = true};
