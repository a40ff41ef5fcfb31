#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "console/relatorio.h"
#include "tools/compara/grade.h"

// One strategy's row: the figures its report prints, and its time.
struct TLinhaTabela {
    std::string estrategia;
    std::optional<TResumo> resumo;  // nothing when the run ran out of memory
    double tempoMs;                 // median of several runs, wall clock
};

// Runs the five strategies in menu order (the depth-limited one with `limite`), each `repeticoes`
// times, and returns their rows. A strategy that runs out of memory is run once and gets a row that
// says so.
std::vector<TLinhaTabela> ComparaEstrategias(int limite, int repeticoes);

// The rows with their header: the memory amounts as the reports show them ("631 KB"), or as whole
// bytes (`emBytes`, for the CSV).
TGrade GradeDaTabela(const std::vector<TLinhaTabela>& linhas, bool emBytes);
