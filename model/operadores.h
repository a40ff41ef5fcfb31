#pragma once

#include "model/estado.h"

// The five crossings of the boat. With the boat at the start bank the people who cross leave it;
// with the boat at the far bank they arrive at it. Every move sends the boat to the other side.
// No move checks anything: the result may hold negative counts or counts above the totals.
class TOperadores {
public:
    TEstado MoveUmMissionario(TEstado estado) const;
    TEstado MoveUmCanibal(TEstado estado) const;
    TEstado MoveDoisMissionarios(TEstado estado) const;
    TEstado MoveDoisCanibais(TEstado estado) const;
    TEstado MoveMissionarioECanibal(TEstado estado) const;
};
