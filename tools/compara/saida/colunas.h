#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "nucleo/resultado.h"
#include "tools/compara/saida/grade.h"

// One run of a strategy as the grids show it: the table, the curve, the scale and the heuristic lab.
struct TCorridaMedida {
    std::string estrategia;  // its name in a row, with its limit where it takes one
    TDesfecho desfecho = TDesfecho::Concluida;
    std::optional<TResumo> resumo;                // only for a concluded run
    std::optional<double> tempoMs;                // median of several runs, wall clock, where it was timed
    std::optional<std::size_t> estadosDistintos;  // distinct states among the nodes generated, where counted
};

// A run's figures as the grids show them, from its result, untimed and without distinct states.
TCorridaMedida CorridaMedida(std::string estrategia, const TResultado& resultado);

// The figures a grid may show of a run. Each has one name and one way of being written, whichever
// grid shows it. A run that did not conclude shows what became of it under `Solucao` and "-"
// elsewhere.
enum class TFigura {
    Estrategia,        // the strategy's name
    Solucao,           // sim, nao, interrompida or sem memoria
    Profundidade,      // of the node where the path ends
    Custo,             // g of that node: what its path costs
    Caminho,           // states on the path to the goal, "-" without one
    Visitados,         // nodes taken (iterative deepening: all its runs)
    Gerados,           // nodes that entered the frontier, the root included (all runs)
    MaxNosMemoria,     // most nodes held at once (the largest peak of any run)
    NosNaArvore,       // nodes held at the end (of the last run)
    MemoriaMaxima,     // MaxNosMemoria as memory
    MemoriaSolucao,    // the most nodes held at the end of any run, as memory
    TempoMs,           // median milliseconds
    FatorRamificacao,  // b*, two decimals
    Penetrancia,       // d / gerados, three significant figures
    EstadosDistintos,  // distinct states among the nodes generated (all runs)
    NosPorEstado,      // gerados / estados_distintos, two decimals: how often the search met a state again
};

// The column of a figure: its name in a header (with `_bytes` for a memory amount in whole bytes)
// and the width it keeps; `prefixo` goes before the name, for a second run in the same row.
TColunaDaGrade ColunaDaFigura(TFigura figura, bool emBytes, const std::string& prefixo = "");
std::vector<TColunaDaGrade> ColunasDasFiguras(std::span<const TFigura> figuras, bool emBytes,
                                              const std::string& prefixo = "");

// `valor` with `casas` decimals, "0.1425".
std::string ComCasas(double valor, int casas);

// A figure of `corrida` as text: memory amounts as the reports show them ("631 KB"), or in whole
// bytes (`emBytes`, for the CSV).
std::string TextoDaFigura(TFigura figura, const TCorridaMedida& corrida, bool emBytes);

// Appends the texts of `figuras` of `corrida` to `campos`.
void AcrescentaFiguras(std::vector<std::string>& campos, std::span<const TFigura> figuras,
                       const TCorridaMedida& corrida, bool emBytes);
