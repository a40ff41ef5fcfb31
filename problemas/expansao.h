#pragma once

#include "model/lista_nos.h"
#include "problemas/problema.h"

namespace detalhe {

// The expansion, with each child's path cost kept (`kComCustos`) or left to its depth.
template <bool kComCustos>
[[gnu::always_inline]] inline TListaNos GeraFilhos(TNo* no, const TProblema& problema) {
    const TEstado estado = no->Estado();
    [[maybe_unused]] const int* custo = problema.CustosDosMovimentos().data();
    TListaNos filhos;
    try {
        for (const TMovimento deslocamento : problema.Deslocamentos(estado.Barco())) {
            // The cell first, then the node: a node is never made without a place to keep it.
            filhos.push_back(nullptr);
            TNo* filho = new TNo;
            filho->DefinePai(no);
            filho->DefineProfundidade(no->Profundidade() + 1);
            if constexpr (kComCustos) {
                filho->DefineCustoDoCaminho(no->CustoDoCaminho() + *custo++);
            }
            filho->DefineEstado(Atravessa(estado, deslocamento));
            filhos.back() = filho;
        }
    } catch (...) {
        LiberaNos(filhos);  // the children made before memory ran out
        throw;
    }
    return filhos;
}

// The crossing's expansion, the choice between unit and other costs made once.
[[gnu::always_inline]] inline TListaNos GeraFilhosDaTravessia(TNo* no, const TProblema& problema) {
    return problema.Custos().Unitarios() ? GeraFilhos<false>(no, problema) : GeraFilhos<true>(no, problema);
}

// The expansion of a node of a family other than the crossing: its family's children, in their order,
// each with its step's cost. Not inlined: the crossing's searches carry only the call.
[[gnu::noinline]] inline TListaNos GeraFilhosDeOutra(TNo* no, const TProblema& problema) {
    TListaNos filhos;
    try {
        problema.NaOutra([&](const auto& familia) {
            familia.Filhos(no->Estado(), [&](TEstado estado, int custo) {
                filhos.push_back(nullptr);
                TNo* filho = new TNo;
                filho->DefinePai(no);
                filho->DefineProfundidade(no->Profundidade() + 1);
                filho->DefineCustoDoCaminho(no->CustoDoCaminho() + custo);
                filho->DefineEstado(estado);
                filhos.back() = filho;
            });
        });
    } catch (...) {
        LiberaNos(filhos);
        throw;
    }
    return filhos;
}

}  // namespace detalhe

// Expands `no` into one new child per crossing of the boat of `problema`, in the order of
// `problema.Movimentos()` (or, on another family, per step in its order), each with its depth and its
// path cost. Nothing is filtered; the caller owns
// the children and decides which of them to keep. When memory runs out part way, the children made
// so far are released and the allocation failure passes on.
// Always inline, like the tests it feeds: it runs once for every node a search expands, and a call of
// its own costs the searches a few per cent. For the same reason the choice between unit costs (where
// a child's cost is its depth, and nothing is kept) and others is made once per expansion.
[[gnu::always_inline]] inline TListaNos GeraFilhos(TNo* no, const TProblema& problema) {
    if (!problema.EATravessia()) [[unlikely]] {
        return detalhe::GeraFilhosDeOutra(no, problema);
    }
    return detalhe::GeraFilhosDaTravessia(no, problema);
}
