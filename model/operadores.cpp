/*
 * Applies the five boat loads to a state through one signed helper that checks no bounds.
 */
#include "model/operadores.h"

namespace {

TEstado Atravessa(TEstado estado, int missionarios, int canibais) {
    // People leave the start bank's counts when the boat is there and rejoin them otherwise: one
    // cannibal turns (3, 3, 1) into (3, 2, 0).
    const int sentido = estado.Barco() != 0 ? -1 : 1;
    return TEstado(estado.Missionarios() + sentido * missionarios, estado.Canibais() + sentido * canibais,
                   (estado.Barco() + 1) % 2);
}

}  // namespace

TEstado TOperadores::MoveUmMissionario(TEstado estado) const {
    return Atravessa(estado, 1, 0);
}
TEstado TOperadores::MoveUmCanibal(TEstado estado) const {
    return Atravessa(estado, 0, 1);
}
TEstado TOperadores::MoveDoisMissionarios(TEstado estado) const {
    return Atravessa(estado, 2, 0);
}
TEstado TOperadores::MoveDoisCanibais(TEstado estado) const {
    return Atravessa(estado, 0, 2);
}
TEstado TOperadores::MoveMissionarioECanibal(TEstado estado) const {
    return Atravessa(estado, 1, 1);
}
