#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "idiomas/catalogo.h"
#include "nucleo/estrategias_locais.h"
#include "problemas/deslizante/heuristicas.h"
#include "problemas/rainhas/rainhas.h"
#include "tools/compara/saida/grade.h"
#include "tools/compara/saida/progresso.h"

// What a view of local search is asked: the problem (N queens, or the sliding-tile puzzle where
// `deslizante` is given, with the heuristic it brings down), the strategies, where they start (the board
// given, or one drawn from the seed) and their parameters, checked before: N from 4 to 64, a board of N
// rows from 1 to N, at least one strategy that runs on the problem, and parameters in their ranges.
struct TPedidoLocal {
    int rainhas = 8;
    std::vector<const TEstrategiaLocal*> estrategias;
    std::vector<int> tabuleiro;  // each column's row from 1; empty: drawn from the seed
    std::shared_ptr<const TDeslizante> deslizante;
    THeuristicaDeslizante heuristicaDoDeslizante = THeuristicaDeslizante::Manhattan;
    bool sorteiaOTabuleiro = false;  // the sliding puzzle: each run from a board drawn, not its start
    std::uint64_t semente = 1;
    TParametrosLocais parametros;
    TFormatoDaGrade formato = TFormatoDaGrade::Texto;  // of the table and the trials
    std::optional<int> maxPassos;                      // the steps a trace shows; none: every one
};

// The largest board whose steps, in JSON, carry the h of every neighbour.
inline constexpr int kMaisRainhasComVizinhos = 16;

// One run of each strategy from the same start: estrategia, resolvido (sim or nao), passos, avaliacoes,
// reinicios, h (where it ended) and estado (that board).
void MostraLocais(std::ostream& saida, const TPedidoLocal& pedido, const TCatalogo& textos);

// `ensaios` runs of each strategy, each from the board given or one drawn from a seed of its own (the
// same for every strategy): estrategia, ensaios,
// resolvidos, taxa (the share solved, 0 to 1), passos_sucesso and passos_falha (the mean moves, sideways
// included, of the runs that succeeded and of those that got stuck), reinicios and avaliacoes (means
// over all runs). The runs share up to `tarefas` threads, with the same figures however many; a row is
// written as soon as its strategy's runs are done.
void MostraEnsaios(std::ostream& saida, TProgresso& progresso, const TPedidoLocal& pedido,
                   std::uint64_t ensaios, unsigned tarefas, const TCatalogo& textos);

// The steps of one run of the first strategy (the first maxPassos of them, where given): in text, a line
// a step, and a line where a climb starts again; or one JSON document with the run's figures and its
// steps (estado, h, movimento, melhor_vizinho, sorteado, lateral, aceito, temperatura, probabilidade,
// reinicio; vizinhos, the h of each neighbour by column and row, on boards up to
// kMaisRainhasComVizinhos; and populacao, the genetic algorithm's generation with each member's h).
void MostraPassosLocais(std::ostream& saida, const TPedidoLocal& pedido, bool json, const TCatalogo& textos);
