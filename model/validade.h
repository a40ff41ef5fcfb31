#pragma once

#include "model/estado.h"

// True when the counts lie within the totals and, on each bank that holds a missionary, the
// cannibals do not outnumber the missionaries. The side of the boat plays no part.
bool EstadoValido(TEstado estado, int totalMissionarios, int totalCanibais);
