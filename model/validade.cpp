/*
 * Checks the counts against the totals first, then the balance on both banks.
 */
#include "model/validade.h"

bool EstadoValido(TEstado estado, int totalMissionarios, int totalCanibais) {
    const int m = estado.Missionarios();
    const int c = estado.Canibais();
    if (c < 0 || m < 0 || c > totalCanibais || m > totalMissionarios) {
        return false;
    }
    const bool margemInicialPerdida = c > m && m != 0;
    // With totals 3 and 3, (2, 1) fails here: two cannibals face one missionary.
    const bool margemFinalPerdida =
        (totalCanibais - c) > (totalMissionarios - m) && (totalMissionarios - m) != 0;
    return !margemInicialPerdida && !margemFinalPerdida;
}
