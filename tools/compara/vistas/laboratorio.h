#pragma once

#include <cstdint>
#include <ostream>

#include "problemas/problema.h"
#include "tools/compara/saida/grade.h"
#include "tools/compara/saida/progresso.h"

// The heuristic lab: one row per heuristic, in the order of Heuristicas(). Each is checked against the
// exact remaining cost of every state reachable from the start, under the problem's step costs
// (heuristica, admissivel, superestimados, consistente, arestas_inconsistentes), then A* runs with it
// under the check of the expanded states (`--repetidos expandidos`, which finds the cheapest plan
// with a consistent heuristic) (solucao, profundidade, custo, otima: whether a solution found is the
// cheapest, visitados, gerados, fator_ramificacao), A* again as graph search (every state generated
// once at most: `--repetidos fechados`), for otima_fechados alone, and greedy best-first search, as
// graph search too (gulosa_solucao, gulosa_profundidade, gulosa_visitados, gulosa_gerados), each
// capped at `maxNos`. Each row is written as soon as it and every row before it are known, the
// heuristics checked on up to `tarefas` threads. In aligned text, a line under the problem's name says
// which check each search ran under, and after the rows come the dominance among the admissible
// heuristics on the reachable states and the first counterexample of each property that fails, in
// words, with the family's word for a step.
void MostraLaboratorio(std::ostream& saida, TProgresso& progresso, const TProblema& problema,
                       std::uint64_t maxNos, unsigned tarefas, TFormatoDaGrade formato,
                       const TCatalogo& textos);
