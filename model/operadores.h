#pragma once

#include "model/estado.h"
#include "model/problema.h"

// The five crossings of a boat for two, by the crossing rule of problema.h.
class TOperadores {
public:
    TEstado MoveUmMissionario(TEstado estado) const { return Move(estado, {1, 0}); }
    TEstado MoveUmCanibal(TEstado estado) const { return Move(estado, {0, 1}); }
    TEstado MoveDoisMissionarios(TEstado estado) const { return Move(estado, {2, 0}); }
    TEstado MoveDoisCanibais(TEstado estado) const { return Move(estado, {0, 2}); }
    TEstado MoveMissionarioECanibal(TEstado estado) const { return Move(estado, {1, 1}); }

private:
    static TEstado Move(TEstado estado, TMovimento movimento) {
        return Atravessa(estado, DeslocamentoDe(estado, movimento));
    }
};
