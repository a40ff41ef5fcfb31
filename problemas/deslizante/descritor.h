#pragma once

#include "problemas/familia.h"

inline constexpr THeuristicaNomeada kHeuristicasDoDeslizante[] = {
    {"zero"}, {"fora-do-lugar"}, {"manhattan"}, {"exata"}};
inline constexpr TDescritorDaFamilia kDescritorDoDeslizante{TFamilia::Deslizante, "deslizante",
                                                            kHeuristicasDoDeslizante, "manhattan"};
