/*
 * Scans the list in order, stopping at the first node with an equal state.
 */
#include "model/repeticao.h"

#include <algorithm>

bool EstadoRepetido(TNo* no, TListaNos lista) {
    const TEstado procurado = no->Estado();
    return std::any_of(lista.begin(), lista.end(),
                       [&](const TNo* outro) { return outro->Estado() == procurado; });
}
