#pragma once

#include "model/estado.h"

// The five crossings of the boat. With the boat at the start bank the people who cross leave it;
// with the boat at the far bank they arrive at it. Every move sends the boat to the other side.
// No move checks anything: the result may hold negative counts or counts above the totals.
class TOperadores {
public:
    TEstado MoveUmMissionario(TEstado estado) const { return Atravessa(estado, 1, 0); }
    TEstado MoveUmCanibal(TEstado estado) const { return Atravessa(estado, 0, 1); }
    TEstado MoveDoisMissionarios(TEstado estado) const { return Atravessa(estado, 2, 0); }
    TEstado MoveDoisCanibais(TEstado estado) const { return Atravessa(estado, 0, 2); }
    TEstado MoveMissionarioECanibal(TEstado estado) const { return Atravessa(estado, 1, 1); }

private:
    static TEstado Atravessa(TEstado estado, int missionarios, int canibais) {
        const int sentido = estado.Barco() != 0 ? -1 : 1;
        return TEstado(estado.Missionarios() + sentido * missionarios, estado.Canibais() + sentido * canibais,
                       (estado.Barco() + 1) % 2);
    }
};
