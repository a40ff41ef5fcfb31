#pragma once

#include <cstdint>

#include "model/lista_nos.h"
#include "search/estatisticas.h"
#include "search/registro_busca.h"

// Iterative deepening: depth-limited runs of Busca with the limits 1, 2, 3, ... until a run returns
// the goal first. Each run's result replaces `solucao`, whose nodes are released before the run (the
// nodes `solucao` holds on entry included). Afterwards `solucao` and the figures hold the last run's
// result and figures, `limite` is one past the last run's limit, and the totals hold the sums of
// visited and generated nodes and the maxima of memory and tree size over all runs. A `registro`,
// when given, ends up holding the tree of the last run. When node memory runs out, `solucao` is left
// empty, every node is released and std::bad_alloc passes on.
void BuscaProfundidadeIterativa(TListaNos& solucao, int& limite, TEstatisticas& estatisticas,
                                TTotaisIterativa& totais, TRegistroBusca* registro = nullptr);

// The same, with the figures and the totals as separate counters.
void BuscaProfundidadeIterativa(TListaNos& solucao, int& limite, std::uint32_t& maxNosMemoria,
                                std::uint32_t& nosGerados, std::uint32_t& nosVisitados,
                                std::uint32_t& nosNaArvore, std::int32_t& profundidadeMaxima,
                                std::uint32_t& totalNosVisitados, std::uint32_t& totalNosGerados,
                                std::uint32_t& maxNosMemoriaTotal, std::uint32_t& maxNosNaArvore);
