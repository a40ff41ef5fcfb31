#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "model/lista_nos.h"
#include "search/estatisticas.h"

// The nodes a search hands over, and their one owner: released when it goes, or when other nodes are
// moved into it. Moving it moves the nodes; it cannot be copied.
class TNosDaBusca {
public:
    TNosDaBusca() = default;
    explicit TNosDaBusca(TListaNos nos) { lista.swap(nos); }
    TNosDaBusca(TNosDaBusca&& outros) noexcept { lista.swap(outros.lista); }
    TNosDaBusca& operator=(TNosDaBusca&& outros) noexcept {
        if (this != &outros) {
            LiberaNos(lista);
            lista.swap(outros.lista);
        }
        return *this;
    }
    TNosDaBusca(const TNosDaBusca&) = delete;
    TNosDaBusca& operator=(const TNosDaBusca&) = delete;
    ~TNosDaBusca() { LiberaNos(lista); }

    const TListaNos& Lista() const { return lista; }

    // Gives the nodes to a caller that releases them itself (with LiberaNos), leaving this empty.
    TListaNos Entrega() && {
        TListaNos entregue;
        entregue.swap(lista);
        return entregue;
    }

private:
    TListaNos lista;
};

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
struct TBidirecional {
    std::uint32_t visitadosIda = 0;  // nodes taken from the search from the start
    std::uint32_t geradosIda = 0;
    std::uint32_t visitadosVolta = 0;  // and from the search back from the goal
    std::uint32_t geradosVolta = 0;
    std::optional<TEstado> encontro;  // the state where the cheapest plan found joins the two
};

// What every search returns: the nodes it hands over (the closed list, or the current path), the node
// where its path ends (the goal when it was reached), its figures (of its last run, for iterative
// deepening) and, for a search of several runs, those runs; for recursive best-first and bidirectional
// search, what they add.
struct TResultadoBusca {
    TNosDaBusca nos;
    const TNo* noFinal = nullptr;
    TEstatisticas figuras;
    std::optional<TRodadas> rodadas;
    std::optional<TRecursiva> recursiva = std::nullopt;
    std::optional<TBidirecional> bidirecional = std::nullopt;
};
