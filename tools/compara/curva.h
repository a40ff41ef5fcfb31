#pragma once

#include "tools/compara/grade.h"

// The depth-limited search limit by limit, from `de` to `ate`: for each limit its figures as `B n`
// reports them (limite, solucao, profundidade, visitados, gerados, max_nos_memoria, nos_na_arvore),
// then the totals that iterative deepening would have after its runs 1 to n (visitados_iterativa,
// gerados_iterativa; 0 for n = 0). A limit that runs out of memory shows `sem memoria`, and `-` for
// figures it has not got.
TGrade GradeDaCurva(int de, int ate);
