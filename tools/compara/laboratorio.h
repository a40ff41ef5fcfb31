#pragma once

#include <string>
#include <vector>

#include "model/problema.h"
#include "nucleo/estrategias.h"
#include "tools/compara/grade.h"

// The heuristic lab: one row per heuristic, in the order of Heuristicas(). Each is checked against the
// exact remaining cost of every state reachable from the start (heuristica, admissivel,
// superestimados, consistente, arestas_inconsistentes), then A* runs with it (solucao, profundidade,
// otima: whether that depth is the fewest crossings, visitados, gerados, fator_ramificacao), and
// greedy best-first search (gulosa_profundidade, gulosa_visitados, gulosa_gerados; `-` without a
// solution). `parametros` gives the cap; its heuristic is replaced by each in turn. When
// `contraExemplos` is given, it receives the first counterexample of each property that fails, in
// words.
TGrade GradeDoLaboratorio(const TProblema& problema, const TParametrosBusca& parametros,
                          std::vector<std::string>* contraExemplos = nullptr);
