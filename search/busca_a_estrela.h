#pragma once

#include <cstdint>

#include "model/lista_nos.h"
#include "model/problema.h"
#include "search/controle_busca.h"
#include "search/estatisticas.h"
#include "search/heuristica.h"

// Best-first searches from the start of `problema`, with a closed list: a child whose state is already
// in it is refused, and among equal keys the node that entered first is taken first. They return the
// closed list, every node taken in the order taken, the goal last (or the last node expanded when the
// open list runs empty). The caller owns the returned nodes; every other node of the run has been
// released. The figures are overwritten with those of this run. A record in `controle`, when given,
// is told how the tree grew. When node memory runs out, every node of the run is released and
// std::bad_alloc passes on; when more nodes than `controle.maxNos` have entered, the same with
// TBuscaInterrompida.

// A*: the key of a child is its depth plus `heuristica` of its state; the root's is 0.
TListaNos BuscaAEstrela(const TProblema& problema, TEstatisticas& estatisticas,
                        const TControleBusca& controle = {},
                        const THeuristica& heuristica = MissionariosNaMargem);

// Greedy best-first search: the key of a node is `heuristica` of its state alone.
TListaNos BuscaGulosa(const TProblema& problema, TEstatisticas& estatisticas, const TControleBusca& controle,
                      const THeuristica& heuristica);

// The fixed entry point, on a boat for two from (totalMissionarios, totalCanibais, 1), with the five
// figures as separate counters.
TListaNos BuscaAEstrela(int totalMissionarios, int totalCanibais, std::uint32_t& maxNosMemoria,
                        std::uint32_t& nosGerados, std::uint32_t& nosVisitados, std::uint32_t& nosNaArvore,
                        std::int32_t& profundidadeMaxima);
