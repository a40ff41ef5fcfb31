#pragma once

#include <cstdint>
#include <optional>

#include "search/resultado_busca.h"

// How a run ended.
enum class TDesfecho {
    Concluida,     // the search ended by itself, with or without the goal
    Interrompida,  // more nodes than its cap entered the frontier
    SemMemoria,    // node memory ran out
};

// The outcome of one run of a strategy: how it ended and, when it concluded, what its search returned.
// It owns the nodes of that result and releases them when it goes, or when another result is moved
// into it.
class TResultado {
public:
    TResultado() = default;
    explicit TResultado(TDesfecho desfecho) : desfecho(desfecho) {}
    // `achou`: whether the search's final node holds a goal of its problem.
    TResultado(TResultadoBusca busca, bool achou) : busca(std::move(busca)), achou(achou) {}

    TDesfecho Desfecho() const { return desfecho; }
    bool Concluida() const { return desfecho == TDesfecho::Concluida; }

    // The node where the path of the run ends: the goal when it was reached. Null unless concluded.
    const TNo* NoFinal() const { return busca.noFinal; }
    bool Achou() const { return achou; }

    // The nodes the search returned (the closed list, or the current path).
    const TListaNos& Nos() const { return busca.nos.Lista(); }

    // Of the run, or of the last run.
    const TEstatisticas& Figuras() const { return busca.figuras; }
    // For a strategy of several runs: the totals over them and the last one's limit.
    const std::optional<TRodadas>& Rodadas() const { return busca.rodadas; }
    // For bidirectional search: each side's counts and where they met.
    const std::optional<TBidirecional>& Bidirecional() const { return busca.bidirecional; }
    // For recursive best-first search: its re-expansions and deepest call.
    const std::optional<TRecursiva>& Recursiva() const { return busca.recursiva; }

private:
    TResultadoBusca busca;
    TDesfecho desfecho = TDesfecho::Concluida;
    bool achou = false;
};

// The figures a finished run reports.
struct TResumo {
    bool achou;  // whether the final node holds the goal
    std::uint32_t nosVisitados;
    std::uint32_t nosGerados;
    std::uint32_t maxNosMemoria;   // the most nodes held at once, behind the most memory
    std::uint32_t nosNaArvore;     // the nodes held at the end of the (last) run
    std::uint32_t maxNosNaArvore;  // the most held at the end of any run, behind the memory at the end
    std::int32_t profundidadeSolucao;
    std::int32_t profundidadeMaxima;
    TCusto custoSolucao;  // g of the final node: what its path costs
};

// The figures of a concluded run. For a strategy of several runs the visited and generated counts, the
// most nodes held at once and the two memory amounts come from the totals over its runs (the most held
// being the largest peak of any run), the other figures from the last run's.
TResumo Resume(const TResultado& resultado);
