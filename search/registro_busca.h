#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "model/no.h"

// Why a child never entered the frontier.
enum class TDescarte {
    Invalido,      // a bank would hold more cannibals than missionaries, or a count is out of range
    AlemDoLimite,  // deeper than the depth limit
    Repetido,      // its state is on the current path (depth-first) or in the closed list (A*)
    Recusado,      // an unknown strategy text admits no child
};

// One node as a search saw it, kept after the node itself is gone.
struct TNoRegistrado {
    int pai = -1;  // index in the record, -1 for the root
    TEstado estado;
    int profundidade = 0;
    int ordemTomado = 0;  // 1 for the first node taken, 0 for a node never taken
    bool descartado = false;
    TDescarte motivo = TDescarte::Invalido;  // only when `descartado`
};

// Records how a search grew its tree: every node that entered the frontier, the order in which nodes
// were taken, and every child it turned away. A search given a record reports to it as it runs;
// without one it does nothing extra. The record keeps the last run only: iterative deepening starts
// it afresh for each of its runs.
class TRegistroBusca {
public:
    void NovaCorrida();
    void Entrou(const TNo* no);
    void Tomado(const TNo* no);
    void Descartado(const TNo* filho, TDescarte motivo);

    const std::vector<TNoRegistrado>& Nos() const { return nos; }

    // The index of a node that entered the frontier and is still alive, or -1.
    int IndiceDe(const TNo* no) const;

private:
    int IndiceDoPai(const TNo* no) const;

    std::vector<TNoRegistrado> nos;
    // Nodes are released and their memory reused while a search runs, so an address names the node
    // that entered last with it.
    std::unordered_map<const TNo*, int> indicePorNo;
    int tomados = 0;
};
