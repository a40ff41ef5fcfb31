#pragma once

#include <optional>

#include "model/expansao.h"
#include "model/validade.h"
#include "search/registro_busca.h"

// Expands `atual` and treats its children in the order of the moves. A child that fails the validity
// test, or that `recusa` turns away (by returning the reason), is recorded and released at once;
// every other child is handed to `admite`, which puts it into the frontier.
template <typename Registro, typename Recusa, typename Admite>
void ExpandeEAdmite(TNo* atual, int totalMissionarios, int totalCanibais, Registro& registro, Recusa&& recusa,
                    Admite&& admite) {
    TListaNos filhos = GeraFilhos(atual);
    while (!filhos.empty()) {
        TNo* filho = filhos.front();
        filhos.pop_front();
        if (!EstadoValido(filho->Estado(), totalMissionarios, totalCanibais)) {
            registro.Descartado(filho, TDescarte::Invalido);
            delete filho;
        } else if (const std::optional<TDescarte> motivo = recusa(filho)) {
            registro.Descartado(filho, *motivo);
            delete filho;
        } else {
            admite(filho);
            registro.Entrou(filho);
        }
    }
}
