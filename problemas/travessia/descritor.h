#pragma once

#include "problemas/familia.h"

inline constexpr THeuristicaNomeada kHeuristicasDaTravessia[] = {
    {"zero"}, {"missionarios"}, {"pessoas"}, {"viagens"}, {"exata"}};
// The interactive program's A* uses the missionaries on the start bank. Every strategy in the table;
// side by side, breadth-first against depth-first search, the first thing most students try.
inline constexpr TDescritorDaFamilia kDescritorDaTravessia{.familia = TFamilia::Travessia,
                                                           .nome = "travessia",
                                                           .heuristicas = kHeuristicasDaTravessia,
                                                           .heuristicaPadrao = "missionarios",
                                                           .tabela = {},
                                                           .ladoALado = {{{'L'}, {'P'}}}};
