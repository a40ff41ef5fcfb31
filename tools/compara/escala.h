#pragma once

#include <cstdint>

#include "tools/compara/grade.h"
#include "tools/compara/opcoes.h"

// The strategies on the puzzles of n missionaries and n cannibals with the boat of `opcoes`, for each n
// from its --de to its --ate, in long form: one row per n and strategy, with the puzzle's reachable states
// (`estados`) and fewest crossings (`travessias_minimas`, `-` without a solution), then the strategy's
// solucao, profundidade, visitados, gerados, max_nos_memoria and tempo_ms, as in the table.
TGrade GradeDaEscala(const TOpcoesCompara& opcoes, int repeticoes);
