#pragma once

#include <cstddef>
#include <unordered_set>
#include <vector>

#include "model/lista_nos.h"
#include "problemas/problema.h"

// The states of a closed list, for asking in one step whether a state is among them: the answer a walk
// of the list would give, without the walk, which grows with the list and made A* quadratic on large
// puzzles. A state is looked up by its number, or, on a space too large to number (a 4 x 4 board),
// in a set of states.
template <typename P>
class TEstadosFechados {
public:
    explicit TEstadosFechados(const P& problema)
        : problema(problema), fechado(problema.EstadosNumerados(), 0) {}

    // `no` has just been put into the closed list.
    void Fecha(const TNo* no) {
        if (fechado.empty()) {
            semNumero.insert(no->Estado());
        } else {
            fechado[problema.NumeroDoEstado(no->Estado())] = 1;
        }
    }

    // Whether a node of the closed list holds the state of `filho`, a child that passed the validity
    // test.
    bool Repetido(TNo* filho, const TListaNos&) const {
        return fechado.empty() ? semNumero.contains(filho->Estado())
                               : fechado[problema.NumeroDoEstado(filho->Estado())] != 0;
    }

private:
    const P& problema;
    std::vector<unsigned char> fechado;  // by state number: 1 once a node of that state was closed
    std::unordered_set<TEstado, THashDoEstado, std::equal_to<>, TAlocadorCobrado<TEstado>> semNumero;
};
