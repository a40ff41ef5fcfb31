#pragma once

#include "model/lista_nos.h"
#include "model/operadores.h"

// Expands `no` into exactly five new children, one per move in the fixed order: one missionary, one
// cannibal, two missionaries, two cannibals, one missionary and one cannibal. Nothing is filtered;
// the caller owns the children and decides which of them to keep. When memory runs out part way, the
// children made so far are released and the allocation failure passes on.
// Inline, like the tests it feeds: it runs once for every node a search expands.
inline TListaNos GeraFilhos(TNo* no) {
    const TOperadores operadores;
    const TEstado estado = no->Estado();
    TListaNos filhos;
    // The cell first, then the node: a node is never made without a place to keep it.
    const auto acrescenta = [&](TEstado movido) {
        filhos.push_back(nullptr);
        TNo* filho = new TNo;
        filho->DefinePai(no);
        filho->DefineProfundidade(no->Profundidade() + 1);
        filho->DefineEstado(movido);
        filhos.back() = filho;
    };
    try {
        acrescenta(operadores.MoveUmMissionario(estado));
        acrescenta(operadores.MoveUmCanibal(estado));
        acrescenta(operadores.MoveDoisMissionarios(estado));
        acrescenta(operadores.MoveDoisCanibais(estado));
        acrescenta(operadores.MoveMissionarioECanibal(estado));
    } catch (...) {
        LiberaNos(filhos);  // the children made before memory ran out
        throw;
    }
    return filhos;
}
