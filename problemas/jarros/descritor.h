#pragma once

#include "problemas/familia.h"

inline constexpr THeuristicaNomeada kHeuristicasDosJarros[] = {{"zero"}, {"exata"}};
// Every strategy in the table; side by side, breadth-first search, which finds the fewest steps,
// against depth-first search, which finds a longer plan first.
inline constexpr TDescritorDaFamilia kDescritorDosJarros{.familia = TFamilia::Jarros,
                                                         .nome = "jarros",
                                                         .heuristicas = kHeuristicasDosJarros,
                                                         .heuristicaPadrao = "zero",
                                                         .tabela = {},
                                                         .ladoALado = {{{'L'}, {'P'}}}};
