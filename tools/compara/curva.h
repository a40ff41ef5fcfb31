#pragma once

#include "model/problema.h"
#include "tools/compara/grade.h"

// The largest limit the curve runs: with each run capped, the whole curve stays within seconds.
inline constexpr int kMaiorLimiteDaCurva = 100;

// The depth-limited search limit by limit, from `de` to `ate`, on `problema`, each run capped at
// `maxNos`: for each limit its figures as `B n` reports them (limite, solucao, profundidade,
// visitados, gerados, max_nos_memoria, nos_na_arvore), then the totals that iterative deepening would
// have after its runs 1 to n (visitados_iterativa, gerados_iterativa; 0 for n = 0). A limit whose run
// did not conclude shows `interrompida` or `sem memoria`, and `-` for figures it has not got.
TGrade GradeDaCurva(const TProblema& problema, int de, int ate, std::uint64_t maxNos);
