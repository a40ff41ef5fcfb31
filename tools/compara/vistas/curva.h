#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "nucleo/estrategias.h"
#include "problemas/problema.h"
#include "search/repetidos.h"
#include "tools/compara/saida/grade.h"
#include "tools/compara/saida/progresso.h"

// The largest limit the curve runs: with each run capped, the whole curve stays within seconds.
inline constexpr int kMaiorLimiteDaCurva = 100;

// What the curve is asked: its problem, its first and last limits, the cap of each run, IDA*'s heuristic
// by name, a check against repeated states other than each strategy's own, the threads its limits run
// on, and the strategies whose totals stand beside its rows (none: both).
struct TCurvaPedida {
    TProblema problema;
    int de = 0;
    int ate = 0;
    std::uint64_t maxNos = 0;
    std::string heuristica;
    std::optional<TRepetidos> repetidos;
    unsigned tarefas = 1;
    std::vector<TEstrategiaPedida> colunas;
};

// The depth-limited search limit by limit, from `de` to `ate`, on `problema`, each run capped at
// `maxNos`: for each limit its figures as `B n` reports them (limite, solucao, profundidade,
// visitados, gerados, max_nos_memoria, nos_na_arvore), then the totals that iterative deepening would
// have after its runs 1 to n (visitados_iterativa, gerados_iterativa; 0 for n = 0), its runs summed
// against the same cap as iterative deepening sums them: `-` once they would pass it. A limit whose run
// did not conclude shows `interrompida` or `sem memoria`, and `-` for figures it has not got. Then
// IDA*'s totals, with the heuristic named `heuristica`, after its runs whose bound on f is at most n
// (visitados_ida_estrela, gerados_ida_estrela): they stay as they are once it has stopped, and are `-`
// from the bound of a run the cap stopped. Each row
// is written as soon as it and every row before it are known; the limits run on up to `tarefas`
// threads, with the same rows however many.
// With `repetidos`, every run makes that check against repeated states.
// `colunas`, when not empty, names the strategies whose totals stand beside the rows: iterative
// deepening (I), IDA* (E, with the heuristic it names, or `heuristica`), or both.
void MostraCurva(std::ostream& saida, TProgresso& progresso, const TCurvaPedida& pedida,
                 TFormatoDaGrade formato, const TCatalogo& textos);

// Whether the curve can set `estrategia`'s totals beside its rows.
bool NaCurva(const TEstrategia& estrategia);
