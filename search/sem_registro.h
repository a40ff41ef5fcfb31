#pragma once

#include "search/registro_busca.h"

// Stands in for a TRegistroBusca when nobody asked for one: the calls compile to nothing, so a search
// run without a record costs what it would cost without the hooks.
struct SemRegistro {
    void NovaCorrida() {}
    void Entrou(const TNo*) {}
    void Tomado(const TNo*) {}
    void Descartado(const TNo*, TDescarte) {}
};

// Calls `busca` with the record when there is one, otherwise with a SemRegistro.
template <typename Busca>
auto ComRegistro(TRegistroBusca* registro, Busca&& busca) {
    if (registro != nullptr) {
        return busca(*registro);
    }
    SemRegistro nenhum;
    return busca(nenhum);
}
