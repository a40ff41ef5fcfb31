#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/problema.h"
#include "nucleo/estrategias.h"
#include "nucleo/resultado.h"
#include "tools/compara/grade.h"

// How many times the table runs each strategy; it shows the median time.
inline constexpr int kRepeticoes = 5;

// One strategy's row: how its run ended, the figures its report prints, and its time.
struct TLinhaTabela {
    std::string estrategia;
    TDesfecho desfecho;
    std::optional<TResumo> resumo;  // only for a concluded run
    double tempoMs;                 // median of several runs, wall clock
};

// Runs `estrategia` `repeticoes` times (once when it does not conclude) and returns its row, named
// with its limit where it takes one.
TLinhaTabela MedeEstrategia(const TEstrategia& estrategia, const TProblema& problema,
                            const TParametrosBusca& parametros, int repeticoes);

// Every strategy in menu order.
std::vector<TLinhaTabela> ComparaEstrategias(const TProblema& problema, const TParametrosBusca& parametros,
                                             int repeticoes);

// The columns of a row: the memory amounts as the reports show them ("631 KB"), or as whole bytes
// (`emBytes`, for the CSV).
std::vector<std::string> CabecalhoDaTabela(bool emBytes);
std::vector<std::string> CamposDaLinha(const TLinhaTabela& linha, bool emBytes);

// The rows with their header.
TGrade GradeDaTabela(const std::vector<TLinhaTabela>& linhas, bool emBytes);

// What a row says of a run that did not conclude.
const char* TextoDoDesfecho(TDesfecho desfecho);
