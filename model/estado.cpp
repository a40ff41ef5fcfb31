/*
 * Tests for the goal by comparing all three fields with zero.
 */
#include "model/estado.h"

bool EstadoObjetivo(TEstado estado) {
    return estado.Missionarios() == 0 && estado.Canibais() == 0 && estado.Barco() == 0;
}
