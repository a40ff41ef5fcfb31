#pragma once

#include <cstdint>

#include "model/lista_nos.h"
#include "search/estatisticas.h"

// How a run ended.
enum class TDesfecho {
    Concluida,     // the search ended by itself, with or without the goal
    Interrompida,  // more nodes than its cap entered the frontier
    SemMemoria,    // node memory ran out
};

// The outcome of one run of a strategy. It owns the nodes the search returned and releases them when
// it goes, or when another result is moved into it; it knows the node where the run's path ends.
class TResultado {
public:
    TResultado() = default;
    explicit TResultado(TDesfecho desfecho) : desfecho(desfecho) {}
    // `noFinal` must be a node of `nos`.
    TResultado(TListaNos nos, const TNo* noFinal) : nos(std::move(nos)), noFinal(noFinal) {}

    TResultado(TResultado&& outro) noexcept { *this = std::move(outro); }
    TResultado& operator=(TResultado&& outro) noexcept {
        if (this != &outro) {
            LiberaNos(nos);
            nos.swap(outro.nos);
            noFinal = outro.noFinal;
            outro.noFinal = nullptr;
            desfecho = outro.desfecho;
            figuras = outro.figuras;
            totais = outro.totais;
            limiteDaUltimaRodada = outro.limiteDaUltimaRodada;
        }
        return *this;
    }
    TResultado(const TResultado&) = delete;
    TResultado& operator=(const TResultado&) = delete;
    ~TResultado() { LiberaNos(nos); }

    TDesfecho Desfecho() const { return desfecho; }
    bool Concluida() const { return desfecho == TDesfecho::Concluida; }

    // The node where the path of the run ends: the goal when it was reached. Null unless concluded.
    const TNo* NoFinal() const { return noFinal; }
    bool Achou() const { return noFinal != nullptr && EstadoObjetivo(noFinal->Estado()); }

    // The nodes the search returned (the closed list, or the current path).
    const TListaNos& Nos() const { return nos; }

    TEstatisticas figuras;    // of the run, or of the last run
    TTotaisIterativa totais;  // over the runs, for a strategy of several runs
    int limiteDaUltimaRodada = 0;

private:
    TListaNos nos;
    const TNo* noFinal = nullptr;
    TDesfecho desfecho = TDesfecho::Concluida;
};

// The figures a finished run reports.
struct TResumo {
    bool achou;  // whether the final node holds the goal
    std::uint32_t nosVisitados;
    std::uint32_t nosGerados;
    std::uint32_t maxNosMemoria;
    std::uint32_t nosNaArvore;
    std::uint32_t nosMemoriaMaxima;  // node counts behind the two memory amounts
    std::uint32_t nosMemoriaSolucao;
    std::int32_t profundidadeSolucao;
    std::int32_t profundidadeMaxima;
};

// The figures of a concluded run. For a strategy of several runs (`somaRodadas`) the visited and
// generated counts and the two memory amounts come from the totals, the other figures from the last
// run's.
TResumo Resume(const TResultado& resultado, bool somaRodadas);
