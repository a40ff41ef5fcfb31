#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "model/lista_nos.h"
#include "search/estatisticas.h"

// The nodes a search hands over, and their one owner: released when it goes, or when other nodes are
// moved into it. Moving it moves the nodes; it cannot be copied.
template <typename E>
class TNosDaBuscaDe {
public:
    TNosDaBuscaDe() = default;
    explicit TNosDaBuscaDe(TListaNosDe<E> nos) { lista.swap(nos); }
    TNosDaBuscaDe(TNosDaBuscaDe&& outros) noexcept { lista.swap(outros.lista); }
    TNosDaBuscaDe& operator=(TNosDaBuscaDe&& outros) noexcept {
        if (this != &outros) {
            LiberaNos(lista);
            lista.swap(outros.lista);
        }
        return *this;
    }
    TNosDaBuscaDe(const TNosDaBuscaDe&) = delete;
    TNosDaBuscaDe& operator=(const TNosDaBuscaDe&) = delete;
    ~TNosDaBuscaDe() { LiberaNos(lista); }

    const TListaNosDe<E>& Lista() const { return lista; }

    // Gives the nodes to a caller that releases them itself (with LiberaNos), leaving this empty.
    TListaNosDe<E> Entrega() && {
        TListaNosDe<E> entregue;
        entregue.swap(lista);
        return entregue;
    }

private:
    TListaNosDe<E> lista;
};
using TNosDaBusca = TNosDaBuscaDe<TEstado>;

// What iterative deepening (and IDA*) adds to a result: the totals over its runs, the limit (the bound
// on f) of its last run, and how many runs it made.
struct TRodadas {
    TTotaisIterativa totais;
    TCusto ultimoLimite = 0;
    int quantas = 0;  // runs made
};

// What recursive best-first search adds: how often it expanded a state again after forgetting it, and
// how deep its recursion went.
struct TRecursiva {
    std::uint32_t reexpansoes = 0;   // expansions of a state expanded before in the same run
    std::int32_t maiorRecursao = 0;  // the deepest call, the root's being 0
};

// What bidirectional search adds: each side's counts, and where the two searches met.
template <typename E>
struct TBidirecionalDe {
    std::uint32_t visitadosIda = 0;  // nodes taken from the search from the start
    std::uint32_t geradosIda = 0;
    std::uint32_t visitadosVolta = 0;  // and from the search back from the goal
    std::uint32_t geradosVolta = 0;
    std::optional<E> encontro;  // the state where the cheapest plan found joins the two
};
using TBidirecional = TBidirecionalDe<TEstado>;

// What every search returns: the nodes it hands over (the closed list, or the current path), the node
// where its path ends (the goal when it was reached), its figures (of its last run, for iterative
// deepening) and, for a search of several runs, those runs; for recursive best-first and bidirectional
// search, what they add.
template <typename E>
struct TResultadoBuscaDe {
    TNosDaBuscaDe<E> nos;
    const TNoDe<E>* noFinal = nullptr;
    TEstatisticas figuras;
    std::optional<TRodadas> rodadas;
    std::optional<TRecursiva> recursiva = std::nullopt;
    std::optional<TBidirecionalDe<E>> bidirecional = std::nullopt;
};
// What a search over the crossing's states, or over a family the views hold in them, returns.
using TResultadoBusca = TResultadoBuscaDe<TEstado>;
