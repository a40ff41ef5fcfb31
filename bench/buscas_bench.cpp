// Each strategy of the interactive program, timed in-process on the 3 and 3 puzzle, with the nodes
// that the run created (expansion makes five children for every node expanded, plus each run's root).

#include <benchmark/benchmark.h>

#include "search/busca.h"
#include "search/busca_a_estrela.h"
#include "search/busca_iterativa.h"
#include "search/estatisticas.h"

namespace {

// Every node taken is expanded, except the goal when the run ends on it.
double NosCriados(std::uint32_t raizes, std::uint32_t visitados, bool achou) {
    return raizes + 5.0 * (visitados - (achou ? 1 : 0));
}

void ContaNos(benchmark::State& state, double nosPorRodada) {
    state.counters["nos_criados"] = nosPorRodada;
    state.counters["nos_por_segundo"] =
        benchmark::Counter(nosPorRodada, benchmark::Counter::kIsIterationInvariantRate);
}

void Uninformada(benchmark::State& state, const std::string& estrategia, int limite) {
    TEstatisticas c;
    bool achou = false;
    for (auto _ : state) {
        TListaNos resultado = Busca(estrategia, limite, 3, 3, c.maxNosMemoria, c.nosGerados, c.nosVisitados,
                                    c.nosNaArvore, c.profundidadeMaxima);
        achou = EstadoObjetivo((estrategia == kLargura ? resultado.back() : resultado.front())->Estado());
        LiberaNos(resultado);
    }
    ContaNos(state, NosCriados(1, c.nosVisitados, achou));
}

void BM_Largura(benchmark::State& state) {
    Uninformada(state, kLargura, kSemLimite);
}
void BM_Profundidade(benchmark::State& state) {
    Uninformada(state, kProfundidade, kSemLimite);
}
void BM_Limitada(benchmark::State& state) {
    Uninformada(state, kProfundidade, static_cast<int>(state.range(0)));
}

void BM_Iterativa(benchmark::State& state) {
    TEstatisticas c;
    TTotaisIterativa t;
    int limite = 0;
    for (auto _ : state) {
        TListaNos solucao;
        BuscaProfundidadeIterativa(solucao, limite, c.maxNosMemoria, c.nosGerados, c.nosVisitados,
                                   c.nosNaArvore, c.profundidadeMaxima, t.totalNosVisitados,
                                   t.totalNosGerados, t.maxNosMemoriaTotal, t.maxNosNaArvore);
        LiberaNos(solucao);
    }
    const auto rodadas = static_cast<std::uint32_t>(limite - 1);
    ContaNos(state, NosCriados(rodadas, t.totalNosVisitados, true));
}

void BM_AEstrela(benchmark::State& state) {
    TEstatisticas c;
    for (auto _ : state) {
        TListaNos resultado = BuscaAEstrela(3, 3, c.maxNosMemoria, c.nosGerados, c.nosVisitados,
                                            c.nosNaArvore, c.profundidadeMaxima);
        LiberaNos(resultado);
    }
    ContaNos(state, NosCriados(1, c.nosVisitados, true));
}

}  // namespace

BENCHMARK(BM_Largura)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Profundidade)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Limitada)->Arg(10)->Arg(11)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Iterativa)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AEstrela)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
