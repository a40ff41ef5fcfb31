#pragma once

#include <cstdint>
#include <string>

#include "model/lista_nos.h"

// The searches behind plain entry points, in the shape the first version of the program called them:
// three missionaries and three cannibals by value, a boat for two, the strategy as text, -1 for "no
// limit", the figures as separate counters, and a list of nodes that the caller releases (LiberaNos).
// The tests call them to hold today's typed searches to the figures those entry points gave.
// Each maps onto the typed searches of busca.h, busca_iterativa.h and busca_a_estrela.h.

// The texts that choose the strategy of Busca, compared exactly.
inline constexpr char kLargura[] = "LARGURA";
inline constexpr char kProfundidade[] = "PROFUNDIDADE";

// The depth limit that means "no limit" (and switches the check against the current path on).
inline constexpr int kSemLimite = -1;

// From (totalMissionarios, totalCanibais, 1):
//  - "LARGURA": breadth-first;
//  - "PROFUNDIDADE" with `limite` -1: depth-first with the check against the current path;
//  - "PROFUNDIDADE" with any other `limite`: depth-limited;
//  - any other text: the root alone, taken and expanded, no child admitted.
TListaNos Busca(std::string estrategia, int limite, int totalMissionarios, int totalCanibais,
                std::uint32_t& maxNosMemoria, std::uint32_t& nosGerados, std::uint32_t& nosVisitados,
                std::uint32_t& nosNaArvore, std::int32_t& profundidadeMaxima);

// Iterative deepening on three missionaries and three cannibals. The nodes `solucao` holds on entry
// are released first; afterwards it holds the last run's result, `limite` is one past the last run's
// limit, and the totals hold the sums and maxima over all runs.
void BuscaProfundidadeIterativa(TListaNos& solucao, int& limite, std::uint32_t& maxNosMemoria,
                                std::uint32_t& nosGerados, std::uint32_t& nosVisitados,
                                std::uint32_t& nosNaArvore, std::int32_t& profundidadeMaxima,
                                std::uint32_t& totalNosVisitados, std::uint32_t& totalNosGerados,
                                std::uint32_t& maxNosMemoriaTotal, std::uint32_t& maxNosNaArvore);

// A*, keyed by depth plus the missionaries on the start bank.
TListaNos BuscaAEstrela(int totalMissionarios, int totalCanibais, std::uint32_t& maxNosMemoria,
                        std::uint32_t& nosGerados, std::uint32_t& nosVisitados, std::uint32_t& nosNaArvore,
                        std::int32_t& profundidadeMaxima);
