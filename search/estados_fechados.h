#pragma once

#include <cstddef>
#include <vector>

#include "model/lista_nos.h"
#include "problemas/problema.h"
#include "model/repeticao.h"

// The states of a closed list, for asking in one step whether a state is among them: the answer
// EstadoRepetido would give by walking the list, without the walk, which grows with the list and made
// A* quadratic on large puzzles. A state is a safe one of the puzzle, numbered by its counts and side;
// on puzzles too large to number, the list is walked after all.
class TEstadosFechados {
public:
    explicit TEstadosFechados(const TProblema& problema)
        : problema(problema), fechado(problema.EstadosNumerados(), 0) {}

    // `no` has just been put into `fechados`.
    void Fecha(const TNo* no) {
        if (!fechado.empty()) {
            fechado[problema.NumeroDoEstado(no->Estado())] = 1;
        }
    }

    // Whether a node of `fechados` holds the state of `filho`, a child that passed the validity test.
    bool Repetido(TNo* filho, const TListaNos& fechados) const {
        return fechado.empty() ? EstadoRepetido(filho, fechados)
                               : fechado[problema.NumeroDoEstado(filho->Estado())] != 0;
    }

private:
    const TProblema& problema;
    std::vector<unsigned char> fechado;  // by state number: 1 once a node of that state was closed
};
