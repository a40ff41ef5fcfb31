#pragma once

#include <algorithm>

#include "model/lista_nos.h"

// True when some node of `lista` holds the same state as `no` (all three fields compared). Works on
// its own copy of the list, so the caller's list is left exactly as it was.
inline bool EstadoRepetido(TNo* no, TListaNos lista) {
    const TEstado procurado = no->Estado();
    return std::any_of(lista.begin(), lista.end(),
                       [&](const TNo* outro) { return outro->Estado() == procurado; });
}
