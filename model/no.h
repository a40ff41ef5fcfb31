#pragma once

#include <cstddef>
#include <cstdint>

#include "memoria/pool.h"
#include "model/estado.h"

// What a path costs: the sum of its steps' costs, which a long path of dear steps takes past 2^31.
using TCusto = std::int64_t;

// A node of the search tree over states of type `E`, a family's own. The tree is held only through the
// links to the parent; two nodes with equal states are still distinct nodes, so nodes are always
// handled by pointer.
template <typename E>
class TNoDe {
public:
    int Profundidade() const { return profundidade; }
    void DefineProfundidade(int valor) { profundidade = valor; }

    TNoDe* Pai() const { return pai; }
    void DefinePai(TNoDe* valor) { pai = valor; }

    const E& Estado() const { return estado; }
    void DefineEstado(const E& valor) { estado = valor; }

    // g, the cost of the path from the root: the sum of its crossings' costs. It is kept as what the
    // path costs beyond 1 per crossing, so that where every crossing costs 1 (g is the depth) nothing
    // has to be kept at all: expanding a node is the most frequent thing the searches do.
    TCusto CustoDoCaminho() const { return profundidade + alemDoUnitario; }
    void DefineCustoDoCaminho(TCusto valor) { alemDoUnitario = valor - profundidade; }

    // Nodes are created and released one at a time, by the thousand: they live in a pool.
    static void* operator new(std::size_t) { return poolDoTamanho<sizeof(TNoDe)>.Reserva(); }
    static void operator delete(void* no) noexcept { poolDoTamanho<sizeof(TNoDe)>.Devolve(no); }

private:
    // In this order the crossing's node stays 32 bytes.
    TNoDe* pai = nullptr;
    E estado;
    int profundidade = 0;
    TCusto alemDoUnitario = 0;
};

// The crossing's node, which the interactive program's searches make.
using TNo = TNoDe<TEstado>;
static_assert(sizeof(TNo) == 32);
