#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "nucleo/estrategias.h"
#include "problemas/problema.h"
#include "tools/compara/saida/colunas.h"
#include "tools/compara/saida/progresso.h"

// A row's time is that of one search, run again for a steadier figure while the runs so far have
// taken less than kTempoDasRepeticoesMs in all, at most kRepeticoes times: the median of the runs made.
inline constexpr int kRepeticoes = 5;
inline constexpr double kTempoDasRepeticoesMs = 200;
// The distinct states are counted on a run of their own, which records every state it generates and
// costs more than the search: without being asked, only where the search generated at most this many
// nodes (for A*, the dearest per node, a few tenths of a second). The row's other figures never
// depend on it, nor on how many runs were timed.
inline constexpr std::uint64_t kGeradosComEstados = 500000;
inline constexpr std::uint64_t kSempreComEstados = std::numeric_limits<std::uint64_t>::max();

// The figures of that rule as the texts that tell it name them: {repeticoes}, {tempo} (in ms) and
// {gerados}.
std::vector<TValorNoTexto> ValoresDaMedicao();

// How MedeEstrategia measures a row.
struct TMedicao {
    int repeticoes = kRepeticoes;  // the most runs timed
    double tempoDasRepeticoesMs = kTempoDasRepeticoesMs;
    // Distinct states are counted where the search generated at most this many nodes: 0 never,
    // kSempreComEstados always.
    std::uint64_t geradosComEstados = kGeradosComEstados;
};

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

// Runs `estrategia` as `medicao` says (once when it does not conclude) and returns its figures, the
// median time of its runs and, where `medicao` asks, its distinct states; named with its limit where it
// takes one. The figures are those of any one run: the searches are deterministic. `aoMedir`, when
// given, is told each timed run's number (from 1) as it starts, and `aoContar` when the run that counts
// the distinct states starts.
TCorridaMedida MedeEstrategia(const TEstrategia& estrategia, const TProblema& problema,
                              const TParametrosBusca& parametros, const TMedicao& medicao = {},
                              const std::function<void(int medicao)>& aoMedir = {},
                              const std::function<void()>& aoContar = {});

// The table: the strategies on `problema`, one row each, with every figure of TFigura, as
// comma-separated values or JSON (`formato`, memory in whole bytes) or aligned under the puzzle's
// name, in the words of `textos`. Each row is written as soon as its strategy has run. `pedidas`, when not
// empty, picks the rows and the heuristic of each ("A/manhattan" ends its name); when empty, the rows are the
// problem's family's (LinhasPadrao: every strategy in menu order, but on the sliding puzzle A* under
// misplaced tiles and under Manhattan distance). Each row is measured as `medicao` says.
void MostraTabela(std::ostream& saida, TProgresso& progresso, const TProblema& problema,
                  TParametrosBusca parametros, TFormatoDaGrade formato, const TCatalogo& textos,
                  const std::vector<TEstrategiaPedida>& pedidas = {}, const TMedicao& medicao = {});
