#pragma once

#include "problemas/familia.h"

inline constexpr THeuristicaNomeada kHeuristicasDaTravessia[] = {
    {"zero"}, {"missionarios"}, {"pessoas"}, {"viagens"}, {"exata"}};
// The interactive program's A* uses the missionaries on the start bank.
inline constexpr TDescritorDaFamilia kDescritorDaTravessia{TFamilia::Travessia, "travessia",
                                                           kHeuristicasDaTravessia, "missionarios"};
