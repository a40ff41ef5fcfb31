#pragma once

#include <cstdint>
#include <ostream>

#include "problemas/problema.h"
#include "tools/compara/progresso.h"

// The heuristic lab: one row per heuristic, in the order of Heuristicas(). Each is checked against the
// exact remaining cost of every state reachable from the start (heuristica, admissivel,
// superestimados, consistente, arestas_inconsistentes), then A* runs with it, as graph search (every
// state generated once at most: `--repetidos fechados`) (solucao, profundidade,
// otima: whether a solution found has the fewest crossings, visitados, gerados, fator_ramificacao),
// and greedy best-first search, as graph search too (gulosa_solucao, gulosa_profundidade, gulosa_visitados,
// gulosa_gerados), each capped at `maxNos`. Each row is written as soon as it and every row before it
// are known, the heuristics checked on up to `tarefas` threads; in aligned text, the first
// counterexample of each property that fails follows the rows, in words.
void MostraLaboratorio(std::ostream& saida, TProgresso& progresso, const TProblema& problema,
                       std::uint64_t maxNos, unsigned tarefas, bool csv, const TCatalogo& textos);
