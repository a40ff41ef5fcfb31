#pragma once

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

// What iterative deepening adds to a result: the totals over its runs and the limit of its last run.
struct TRodadas {
    TTotaisIterativa totais;
    int ultimoLimite = 0;
};

// What every search returns: the nodes it hands over (the closed list, or the current path), the node
// where its path ends (the goal when it was reached), its figures (of its last run, for iterative
// deepening) and, for a search of several runs, those runs.
struct TResultadoBusca {
    TNosDaBusca nos;
    const TNo* noFinal = nullptr;
    TEstatisticas figuras;
    std::optional<TRodadas> rodadas;
};
