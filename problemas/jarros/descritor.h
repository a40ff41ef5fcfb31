#pragma once

#include "problemas/familia.h"

inline constexpr THeuristicaNomeada kHeuristicasDosJarros[] = {{"zero"}, {"exata"}};
inline constexpr TDescritorDaFamilia kDescritorDosJarros{TFamilia::Jarros, "jarros", kHeuristicasDosJarros,
                                                         "zero"};
