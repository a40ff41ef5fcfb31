#pragma once

#include <cstdint>
#include <string>

#include "model/lista_nos.h"
#include "search/registro_busca.h"

// The texts that choose the strategy of Busca, compared exactly.
inline const std::string kLargura = "LARGURA";
inline const std::string kProfundidade = "PROFUNDIDADE";

// The depth limit that means "no limit" (and switches the check against the current path on).
inline constexpr int kSemLimite = -1;

// Uninformed search from (totalMissionarios, totalCanibais, 1):
//  - "LARGURA": breadth-first; returns every node taken, in the order taken, the goal last;
//  - "PROFUNDIDADE" with `limite` -1: depth-first, refusing a child whose state is on the current path;
//  - "PROFUNDIDADE" with any other `limite`: depth-first, admitting children down to depth `limite`;
//    both depth-first modes return the current path, the node taken last first and the root last;
//  - any other text: the root alone.
// The result is never empty and the caller owns its nodes (release them with LiberaNos); every other
// node of the run has been released. The five counters are overwritten with the figures of this run.
// A `registro`, when given, is told how the tree grew.
TListaNos Busca(std::string estrategia, int limite, int totalMissionarios, int totalCanibais,
                std::uint32_t& maxNosMemoria, std::uint32_t& nosGerados, std::uint32_t& nosVisitados,
                std::uint32_t& nosNaArvore, std::int32_t& profundidadeMaxima,
                TRegistroBusca* registro = nullptr);
