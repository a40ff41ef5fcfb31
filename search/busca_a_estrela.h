#pragma once

#include <cstdint>

#include "model/lista_nos.h"
#include "model/problema.h"
#include "search/controle_busca.h"
#include "search/estatisticas.h"

// A* from the start of `problema`. The key of a node is its depth plus the missionaries still on the
// start bank; a child whose state is already in the closed list is refused. Returns the closed list,
// every node taken in the order taken, the goal last (or the last node expanded when the open list
// runs empty). The caller owns the returned nodes; every other node of the run has been released. The
// figures are overwritten with those of this run. A record in `controle`, when given, is told how the
// tree grew. When node memory runs out, every node of the run is released and std::bad_alloc passes
// on; when more nodes than `controle.maxNos` have entered, the same with TBuscaInterrompida.
TListaNos BuscaAEstrela(const TProblema& problema, TEstatisticas& estatisticas,
                        const TControleBusca& controle = {});

// The fixed entry point, on a boat for two from (totalMissionarios, totalCanibais, 1), with the five
// figures as separate counters.
TListaNos BuscaAEstrela(int totalMissionarios, int totalCanibais, std::uint32_t& maxNosMemoria,
                        std::uint32_t& nosGerados, std::uint32_t& nosVisitados, std::uint32_t& nosNaArvore,
                        std::int32_t& profundidadeMaxima);
