#pragma once

#include <cstddef>
#include <optional>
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
    std::optional<int> chave;                // A*'s key, for a node that entered its open list
};

// The search between two takes: the head of its frontier in the order it will be taken, and counts.
struct TFronteiraRegistrada {
    static constexpr std::size_t kPrimeiros = 12;
    std::vector<int> primeiros;    // record indices of the first kPrimeiros nodes of the frontier
    std::size_t tamanho = 0;       // nodes in the frontier
    std::size_t nosEmMemoria = 0;  // nodes held by frontier and closed list (or current path)
    std::size_t entraram = 0;      // nodes that have entered the frontier so far, the root included
};

// Records how a search grew its tree: every node that entered the frontier, the order in which nodes
// were taken, every child it turned away, and the frontier between takes. A search given a record
// reports to it as it runs; without one it does nothing extra. The record keeps the last run only:
// iterative deepening starts it afresh for each of its runs.
class TRegistroBusca {
public:
    void NovaCorrida();
    void Entrou(const TNo* no, std::optional<int> chave = std::nullopt);
    void Tomado(const TNo* no);
    void Descartado(const TNo* filho, TDescarte motivo);

    // The frontier as it stands, taken from its first element on; `noDe` gives the node of an element.
    template <typename Lista, typename NoDe>
    void Fronteira(const Lista& fronteira, std::size_t nosEmMemoria, NoDe noDe) {
        TFronteiraRegistrada registrada{{}, fronteira.size(), nosEmMemoria, entraram};
        for (auto it = fronteira.begin();
             it != fronteira.end() && registrada.primeiros.size() < TFronteiraRegistrada::kPrimeiros; ++it) {
            registrada.primeiros.push_back(IndiceDe(noDe(*it)));
        }
        fronteiras.push_back(std::move(registrada));
    }

    const std::vector<TNoRegistrado>& Nos() const { return nos; }

    // [0] before the first take, [k] after the k-th node taken was dealt with.
    const std::vector<TFronteiraRegistrada>& Fronteiras() const { return fronteiras; }

    // The index of a node that entered the frontier and is still alive, or -1.
    int IndiceDe(const TNo* no) const;

private:
    TNoRegistrado Registrado(const TNo* no) const;
    int IndiceDoPai(const TNo* no) const;

    std::vector<TNoRegistrado> nos;
    std::vector<TFronteiraRegistrada> fronteiras;
    // Nodes are released and their memory reused while a search runs, so an address names the node
    // that entered last with it.
    std::unordered_map<const TNo*, int> indicePorNo;
    int tomados = 0;
    std::size_t entraram = 0;
};
