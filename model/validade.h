#pragma once

#include "model/estado.h"

// True when the counts lie within the totals and, on each bank that holds a missionary, the
// cannibals do not outnumber the missionaries. The side of the boat plays no part.
// Inline: every child of every search goes through it.
inline bool EstadoValido(TEstado estado, int totalMissionarios, int totalCanibais) {
    const int m = estado.Missionarios();
    const int c = estado.Canibais();
    if (c < 0 || m < 0 || c > totalCanibais || m > totalMissionarios) {
        return false;
    }
    const bool margemInicialPerdida = c > m && m != 0;
    const bool margemFinalPerdida =
        (totalCanibais - c) > (totalMissionarios - m) && (totalMissionarios - m) != 0;
    return !margemInicialPerdida && !margemFinalPerdida;
}
