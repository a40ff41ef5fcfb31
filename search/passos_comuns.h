#pragma once

#include <cstdint>

#include "model/no.h"

// Steps that every search takes: creating its root and keeping its figures.

inline TNo* CriaRaiz(int totalMissionarios, int totalCanibais) {
    TNo* raiz = new TNo;
    raiz->DefineEstado(TEstado(totalMissionarios, totalCanibais, 1));
    return raiz;
}

// Raises `maximo` to `nosEmMemoria` when that is larger.
inline void AmostraMemoria(std::uint32_t& maximo, std::size_t nosEmMemoria) {
    const auto n = static_cast<std::uint32_t>(nosEmMemoria);
    if (n > maximo) {
        maximo = n;
    }
}

inline void AmostraProfundidade(std::int32_t& maxima, const TNo* no) {
    if (no->Profundidade() > maxima) {
        maxima = no->Profundidade();
    }
}
