#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "nucleo/estrategias.h"
#include "tools/compara/saida/grade.h"
#include "tools/compara/saida/progresso.h"

// What the scale runs: the puzzles of n missionaries and n cannibals for n from `de` to `ate`, with a
// boat for `lugaresNoBarco`, each strategy with the limit, cap, heuristic (by name) and check against
// repeated states given.
struct TEscalaDaTravessia {
    int de = 0;
    int ate = 0;
    int lugaresNoBarco = 2;
    TCustos custos;
    int limite = 0;
    std::uint64_t maxNos = 0;
    std::string heuristica;
    double peso = 1;
    std::optional<TRepetidos> repetidos;
    unsigned tarefas = 1;  // how many threads run the puzzles side by side
    // The strategies of each n, each with the heuristic it names, if any; every one when empty.
    std::vector<TEstrategiaPedida> estrategias;
};

// The scale, in long form: one row per n and strategy (those asked for, or all), with the puzzle's reachable
// states (`estados`) fewest crossings (`travessias_minimas`, `-` without a solution) and cheapest cost
// (`custo_minimo`), then the strategy's solucao, profundidade, custo, visitados, gerados, max_nos_memoria and
// tempo_ms, as in the table. Each row is written as soon as it and every row before it are known. The rows
// are the same however many threads run them, but for tempo_ms: a run timed beside others may take longer
// than alone.
void MostraEscalaDaTravessia(std::ostream& saida, TProgresso& progresso, const TEscalaDaTravessia& pedida,
                             TFormatoDaGrade formato, const TCatalogo& textos);
