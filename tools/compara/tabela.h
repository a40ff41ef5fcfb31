#pragma once

#include <ostream>

#include "model/problema.h"
#include "nucleo/estrategias.h"
#include "tools/compara/colunas.h"
#include "tools/compara/progresso.h"

// How many times the table runs each strategy; it shows the median time.
inline constexpr int kRepeticoes = 5;

// Runs `estrategia` `repeticoes` times (once when it does not conclude) and returns its figures and
// median time, named with its limit where it takes one.
TCorridaMedida MedeEstrategia(const TEstrategia& estrategia, const TProblema& problema,
                              const TParametrosBusca& parametros, int repeticoes);

// The table: every strategy on `problema` in menu order, one row each, with every figure of
// TFigura, as comma-separated values (`csv`, memory in whole bytes) or aligned under the puzzle's
// name. Each row is written as soon as its strategy has run.
void MostraTabela(std::ostream& saida, TProgresso& progresso, const TProblema& problema,
                  const TParametrosBusca& parametros, bool csv);
