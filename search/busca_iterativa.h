#pragma once

#include <cstdint>

#include "model/lista_nos.h"
#include "model/problema.h"
#include "search/controle_busca.h"
#include "search/estatisticas.h"

// Iterative deepening on `problema`: depth-limited runs with the limits 1, 2, 3, ... until a run
// returns the goal first, or a run takes no node at its limit (the whole tree was seen, and there is
// no solution). Each run's result replaces `solucao`, whose nodes are released before the run
// (the nodes `solucao` holds on entry included). Afterwards `solucao` and the figures hold the last
// run's result and figures, `limite` is one past the last run's limit, and the totals hold the sums of
// visited and generated nodes and the maxima of memory and tree size over all runs. A record in
// `controle`, when given, ends up holding the tree of the last run; its cap counts the nodes of every
// run. When node memory runs out or the cap is passed, `solucao` is left empty, every node is released
// and std::bad_alloc or TBuscaInterrompida passes on.
void BuscaIterativa(const TProblema& problema, TListaNos& solucao, int& limite, TEstatisticas& estatisticas,
                    TTotaisIterativa& totais, const TControleBusca& controle = {});

// The fixed entry point, on three missionaries, three cannibals and a boat for two, with the figures
// and the totals as separate counters.
void BuscaProfundidadeIterativa(TListaNos& solucao, int& limite, std::uint32_t& maxNosMemoria,
                                std::uint32_t& nosGerados, std::uint32_t& nosVisitados,
                                std::uint32_t& nosNaArvore, std::int32_t& profundidadeMaxima,
                                std::uint32_t& totalNosVisitados, std::uint32_t& totalNosGerados,
                                std::uint32_t& maxNosMemoriaTotal, std::uint32_t& maxNosNaArvore);
