#pragma once

#include <algorithm>

#include "model/movimento.h"

// What a crossing costs, by who is aboard. Whatever the model, the cheapest crossing costs at least 1,
// so a heuristic that counts the crossings still to make never overestimates a cost.
enum class TModeloDeCusto {
    Travessia,  // every crossing costs 1: the cost of a plan is its number of crossings
    Remo,       // the slowest rower's time: `remoDoMissionario` with a missionary aboard, `remoDoCanibal`
                // with a cannibal
    Carga,      // the square of the people aboard
};

struct TCustos {
    TModeloDeCusto modelo = TModeloDeCusto::Travessia;
    int remoDoMissionario = 2;
    int remoDoCanibal = 1;

    // The cost of a crossing with `tripulacao` aboard (its counts taken as they are, never negative).
    int DaTravessia(TMovimento tripulacao) const {
        switch (modelo) {
            case TModeloDeCusto::Travessia:
                break;
            case TModeloDeCusto::Remo:
                return std::max(tripulacao.missionarios > 0 ? remoDoMissionario : 0,
                                tripulacao.canibais > 0 ? remoDoCanibal : 0);
            case TModeloDeCusto::Carga: {
                const int pessoas = tripulacao.missionarios + tripulacao.canibais;
                return pessoas * pessoas;
            }
        }
        return 1;
    }

    bool Unitarios() const { return modelo == TModeloDeCusto::Travessia; }

    friend bool operator==(const TCustos&, const TCustos&) = default;
};
