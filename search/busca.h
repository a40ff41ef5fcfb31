#pragma once

#include <cstdint>
#include <string>

#include "model/lista_nos.h"
#include "search/estatisticas.h"
#include "search/registro_busca.h"

// The texts that choose the strategy of Busca, compared exactly.
inline constexpr char kLargura[] = "LARGURA";
inline constexpr char kProfundidade[] = "PROFUNDIDADE";

// The depth limit that means "no limit" (and switches the check against the current path on).
inline constexpr int kSemLimite = -1;

// Uninformed search from (totalMissionarios, totalCanibais, 1):
//  - "LARGURA": breadth-first; returns every node taken, in the order taken, the goal last;
//  - "PROFUNDIDADE" with `limite` -1: depth-first, refusing a child whose state is on the current path;
//  - "PROFUNDIDADE" with any other `limite`: depth-first, admitting children down to depth `limite`;
//    both depth-first modes return the current path, the node taken last first and the root last;
//  - any other text: the root alone.
// The result is never empty and the caller owns its nodes (release them with LiberaNos); every other
// node of the run has been released. The figures are overwritten with those of this run. A
// `registro`, when given, is told how the tree grew. When node memory runs out, every node of the run
// is released and std::bad_alloc passes on.
TListaNos Busca(const std::string& estrategia, int limite, int totalMissionarios, int totalCanibais,
                TEstatisticas& estatisticas, TRegistroBusca* registro = nullptr);

// The same, with the five figures as separate counters.
TListaNos Busca(std::string estrategia, int limite, int totalMissionarios, int totalCanibais,
                std::uint32_t& maxNosMemoria, std::uint32_t& nosGerados, std::uint32_t& nosVisitados,
                std::uint32_t& nosNaArvore, std::int32_t& profundidadeMaxima);
