#pragma once

#include <algorithm>

#include "model/lista_nos.h"

// True when some node of `lista` holds the same state as `no` (all three fields compared).
inline bool EstadoRepetido(const TNo* no, const TListaNos& lista) {
    const TEstado procurado = no->Estado();
    return std::any_of(lista.begin(), lista.end(),
                       [&](const TNo* outro) { return outro->Estado() == procurado; });
}
