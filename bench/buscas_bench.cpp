// Each strategy of the interactive program, timed in-process on the 3 and 3 puzzle, with the nodes
// that the run created (expansion makes five children for every node expanded, plus each run's root).

#include <benchmark/benchmark.h>

#include "console/execucao.h"
#include "nucleo/estrategias.h"

namespace {

// Every node taken is expanded, except the goal when the run ends on it.
double NosCriados(std::uint32_t raizes, std::uint32_t visitados, bool achou) {
    return raizes + 5.0 * (visitados - (achou ? 1 : 0));
}

void Executa(benchmark::State& state, char letra, int limite = 0) {
    const TEstrategia& estrategia = *EstrategiaDaLetra(letra);
    TResultado resultado;
    for (auto _ : state) {
        ExecutaBusca(estrategia, limite, resultado);  // as a command runs: the last result released first
    }
    // One root for each run.
    const auto raizes =
        static_cast<std::uint32_t>(resultado.Rodadas() ? resultado.Rodadas()->ultimoLimite : 1);
    const double nosPorRodada = NosCriados(raizes, Resume(resultado).nosVisitados, resultado.Achou());
    state.counters["nos_criados"] = nosPorRodada;
    state.counters["nos_por_segundo"] =
        benchmark::Counter(nosPorRodada, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Largura(benchmark::State& state) {
    Executa(state, 'L');
}
void BM_Profundidade(benchmark::State& state) {
    Executa(state, 'P');
}
void BM_Limitada(benchmark::State& state) {
    Executa(state, 'B', static_cast<int>(state.range(0)));
}
void BM_Iterativa(benchmark::State& state) {
    Executa(state, 'I');
}
void BM_AEstrela(benchmark::State& state) {
    Executa(state, 'A');
}

}  // namespace

BENCHMARK(BM_Largura)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Profundidade)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Limitada)->Arg(10)->Arg(11)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Iterativa)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AEstrela)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
