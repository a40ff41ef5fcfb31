/*
 * Times five local searches on N queens through one shared loop. Each benchmark wraps its search
 * in a lambda and hands it to the loop, which owns the puzzle, the heuristic and the random
 * generator, and turns the summed results into counters. Start boards and searches draw from that
 * one generator, so an iteration depends on those before it.
 */
#include <benchmark/benchmark.h>

#include <cstdint>

#include "problemas/rainhas/rainhas.h"
#include "search/local/feixe.h"
#include "search/local/genetico.h"
#include "search/local/subida.h"
#include "search/local/tempera.h"

// Local search on N queens, one run per iteration from a board drawn from the run's seed: the time of a
// run, and the successors it measures per second.

namespace {

template <typename Corre>
void Roda(benchmark::State& estado, int n, Corre corre) {
    const TRainhas rainhas(n);
    const TParesEmAtaque h{rainhas};
    // Seeded afresh at each call, outside the timed loop, so repeated calls start from the same
    // sequence while iterations within one call get different draws.
    TSorteio sorteio(2027);
    std::uint64_t avaliacoes = 0;
    std::uint64_t resolvidos = 0;
    for (auto _ : estado) {
        // The start board is drawn inside the loop, so its cost is part of the time reported.
        const TResultadoLocal<TRainhas> resultado = corre(rainhas, h, rainhas.Aleatorio(sorteio), sorteio);
        avaliacoes += resultado.avaliacoes;
        resolvidos += resultado.resolvido ? 1 : 0;
        benchmark::DoNotOptimize(resultado.h);
    }
    estado.counters["avaliacoes/s"] =
        benchmark::Counter(static_cast<double>(avaliacoes), benchmark::Counter::kIsRate);
    // Averaged over iterations, this is the share of runs solved: 14 solved in 100 iterations
    // shows 0.14.
    estado.counters["resolvidos"] =
        benchmark::Counter(static_cast<double>(resolvidos), benchmark::Counter::kAvgIterations);
}

void BM_Subida(benchmark::State& estado) {
    Roda(estado, static_cast<int>(estado.range(0)),
         [&](const TRainhas& r, const TParesEmAtaque& h, const TRainhas::Estado& e, TSorteio& s) {
             // The second benchmark argument, 0 or 100, is read here, hence the capture of
             // `estado`.
             return Subida(r, h, e, static_cast<int>(estado.range(1)), s);
         });
}
BENCHMARK(BM_Subida)->Args({8, 0})->Args({8, 100});

void BM_Reinicios(benchmark::State& estado) {
    Roda(estado, static_cast<int>(estado.range(0)),
         [](const TRainhas& r, const TParesEmAtaque& h, const TRainhas::Estado& e, TSorteio& s) {
             return ComReinicios(r, h, e, 0, 1000, s);
         });
}
BENCHMARK(BM_Reinicios)->Arg(8)->Arg(64)->Unit(benchmark::kMillisecond);

void BM_Tempera(benchmark::State& estado) {
    Roda(estado, 8, [](const TRainhas& r, const TParesEmAtaque& h, const TRainhas::Estado& e, TSorteio& s) {
        return Tempera(r, h, e, TResfriamento{}, s);
    });
}
BENCHMARK(BM_Tempera);

void BM_Feixe(benchmark::State& estado) {
    Roda(estado, 8, [](const TRainhas& r, const TParesEmAtaque& h, const TRainhas::Estado& e, TSorteio& s) {
        return Feixe(r, h, e, 10, s);
    });
}
BENCHMARK(BM_Feixe);

// 100 boards over at most 1,000 generations.
void BM_Genetico(benchmark::State& estado) {
    Roda(estado, 8, [](const TRainhas& r, const TParesEmAtaque& h, const TRainhas::Estado& e, TSorteio& s) {
        return Genetico(r, h, e, TCriacao{}, s);
    });
}
BENCHMARK(BM_Genetico)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
