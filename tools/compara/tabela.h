#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "nucleo/estrategias.h"
#include "problemas/problema.h"
#include "tools/compara/colunas.h"
#include "tools/compara/progresso.h"

// How many times the table runs each strategy; it shows the median time.
inline constexpr int kRepeticoes = 5;

// How a row names a run of `estrategia`: with its limit where it takes one, and the check against
// repeated states where it is not its own ("limitada(11)[fechados]").
// With `textos`, the names a person reads in that language ("depth-limited(11)[fechados]").
std::string NomeDaLinha(const TEstrategia& estrategia, const TParametrosBusca& parametros,
                        const TCatalogo* textos = nullptr);

// The rows `pedidas` asks for, or every strategy, in menu order, when it asks for none.
std::vector<TEstrategiaPedida> LinhasPedidas(const std::vector<TEstrategiaPedida>& pedidas);
// A row's name as NomeDaLinha gives it, then "/" and the heuristic the row names, if it names one.
std::string NomeDaLinhaPedida(const TEstrategiaPedida& linha, const TParametrosBusca& parametros,
                              const TCatalogo* textos = nullptr);
// The widest of the rows' names on screen.
std::size_t LarguraDasLinhas(const std::vector<TEstrategiaPedida>& linhas, const TParametrosBusca& parametros,
                             const TCatalogo* textos = nullptr);
// `parametros` with the heuristic the row names, if it names one.
TParametrosBusca ParametrosDaLinha(const TEstrategiaPedida& linha, TParametrosBusca parametros,
                                   const TProblema& problema);

// Runs `estrategia` `repeticoes` times (once when it does not conclude) and returns its figures and
// median time, named with its limit where it takes one. `aoMedir`, when given, is told each run's
// number (from 1) as it starts.
TCorridaMedida MedeEstrategia(const TEstrategia& estrategia, const TProblema& problema,
                              const TParametrosBusca& parametros, int repeticoes,
                              const std::function<void(int medicao)>& aoMedir = {});

// The table: every strategy on `problema` in menu order, one row each, with every figure of
// TFigura, as comma-separated values (`csv`, memory in whole bytes) or aligned under the puzzle's
// name, in the words of `textos`. Each row is written as soon as its strategy has run.
// `pedidas`, when not empty, picks the rows and the heuristic of each ("A/manhattan" ends its name).
void MostraTabela(std::ostream& saida, TProgresso& progresso, const TProblema& problema,
                  TParametrosBusca parametros, bool csv, const TCatalogo& textos,
                  const std::vector<TEstrategiaPedida>& pedidas = {});
