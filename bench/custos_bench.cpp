// The strategies of step costs, timed in-process. On the largest puzzle (100 and 100, a boat for 20)
// under the rowers' times: uniform-cost and bidirectional search, with the nodes they expanded beside
// the puzzle's reachable states (each expands a state once at most, so the first is never above the
// second). On smaller puzzles: how many nodes IDA* and recursive best-first search take for every node
// A* takes (`por_no_do_a_estrela`), the price of their linear memory.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "analise/estados.h"
#include "analise/heuristicas.h"
#include "nucleo/estrategias.h"
#include "nucleo/execucao.h"

namespace {

const TCustos kRemo = {.modelo = TModeloDeCusto::Remo};

TResumo Corre(char letra, const TProblema& problema, const TParametrosBusca& parametros,
              benchmark::State& state) {
    TResultado resultado;
    for (auto _ : state) {
        resultado = TResultado();
        resultado = Executa(*EstrategiaDaLetra(letra), problema, parametros);
    }
    if (!resultado.Achou()) {
        state.SkipWithError("no plan found");
    }
    return Resume(resultado);
}

void NoMaiorProblema(benchmark::State& state, char letra) {
    const TProblema problema(100, 100, 20, kRemo);
    const TResumo resumo = Corre(letra, problema, {}, state);
    state.counters["visitados"] = resumo.nosVisitados;
    state.counters["estados_alcancaveis"] = static_cast<double>(Alcance(problema).estados);
    state.counters["custo"] = static_cast<double>(resumo.custoSolucao);
}

void BM_UniformeNoMaior(benchmark::State& state) {
    NoMaiorProblema(state, 'U');
}
void BM_BidirecionalNoMaior(benchmark::State& state) {
    NoMaiorProblema(state, 'D');
}

// IDA* or recursive best-first search with `viagens` under the rowers' times, against A* with the same
// heuristic under the check that keeps it cheapest.
void ContraAEstrela(benchmark::State& state, char letra) {
    const int n = static_cast<int>(state.range(0));
    const TProblema problema(n, n, static_cast<int>(state.range(1)), kRemo);
    const TParametrosBusca comViagens = {.heuristica = *HeuristicaDoNome("viagens", problema)};
    const TResumo resumo = Corre(letra, problema, comViagens, state);
    TParametrosBusca aEstrela = comViagens;
    aEstrela.repetidos = TRepetidos::Expandidos;
    const TResultado referencia = Executa(*EstrategiaDaLetra('A'), problema, aEstrela);
    state.counters["visitados"] = resumo.nosVisitados;
    state.counters["por_no_do_a_estrela"] =
        static_cast<double>(resumo.nosVisitados) / Resume(referencia).nosVisitados;
    state.counters["max_nos_memoria"] = resumo.maxNosMemoria;
}

void BM_IdaEstrela(benchmark::State& state) {
    ContraAEstrela(state, 'E');
}
void BM_RecursivaPelaMelhor(benchmark::State& state) {
    ContraAEstrela(state, 'R');
}

}  // namespace

BENCHMARK(BM_UniformeNoMaior)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BidirecionalNoMaior)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IdaEstrela)->Args({3, 2})->Args({5, 3})->Args({8, 4})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecursivaPelaMelhor)->Args({3, 2})->Args({5, 3})->Args({8, 4})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
