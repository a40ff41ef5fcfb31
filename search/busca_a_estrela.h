#pragma once

#include <cstdint>

#include "model/lista_nos.h"
#include "search/registro_busca.h"

// A* from (totalMissionarios, totalCanibais, 1). The key of a node is its depth plus the missionaries
// still on the start bank; a child whose state is already in the closed list is refused. Returns the
// closed list, every node taken in the order taken, the goal last (or the last node expanded when the
// open list runs empty). The caller owns the returned nodes; every other node of the run has been
// released. The five counters are overwritten with the figures of this run. A `registro`, when given,
// is told how the tree grew.
TListaNos BuscaAEstrela(int totalMissionarios, int totalCanibais, std::uint32_t& maxNosMemoria,
                        std::uint32_t& nosGerados, std::uint32_t& nosVisitados, std::uint32_t& nosNaArvore,
                        std::int32_t& profundidadeMaxima, TRegistroBusca* registro = nullptr);
