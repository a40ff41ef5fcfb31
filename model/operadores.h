#pragma once

#include "model/estado.h"
#include "model/problema.h"

// A crossing of `movimento`: with the boat at the start bank the people who cross leave it; with the
// boat at the far bank they arrive at it. The boat goes to the other side. Nothing is checked: the
// result may hold negative counts or counts above the totals.
inline TEstado Atravessa(TEstado estado, TMovimento movimento) {
    const int sentido = estado.Barco() != 0 ? -1 : 1;
    return TEstado(estado.Missionarios() + sentido * movimento.missionarios,
                   estado.Canibais() + sentido * movimento.canibais, (estado.Barco() + 1) % 2);
}

// The five crossings of a boat for two.
class TOperadores {
public:
    TEstado MoveUmMissionario(TEstado estado) const { return Atravessa(estado, {1, 0}); }
    TEstado MoveUmCanibal(TEstado estado) const { return Atravessa(estado, {0, 1}); }
    TEstado MoveDoisMissionarios(TEstado estado) const { return Atravessa(estado, {2, 0}); }
    TEstado MoveDoisCanibais(TEstado estado) const { return Atravessa(estado, {0, 2}); }
    TEstado MoveMissionarioECanibal(TEstado estado) const { return Atravessa(estado, {1, 1}); }
};
