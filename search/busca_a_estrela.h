#pragma once

#include "problemas/conceito.h"
#include "problemas/problema.h"
#include "search/controle_busca.h"
#include "search/heuristica.h"
#include "search/resultado_busca.h"

// Best-first searches from the start of `problema`, with a closed list: a child whose state is already
// in it is refused, and among equal keys the node that entered first is taken first. They hand over the
// closed list, every node taken in the order taken, the goal last (or the last node expanded when the
// open list runs empty); every other node of the run has been released. A record in `controle`, when
// given, is told how the tree grew. When node memory runs out, every node of the run is released and
// std::bad_alloc passes on; when more nodes than `controle.maxNos` have entered, the same with
// TBuscaInterrompida.

// Uniform-cost search: the key of a node is g, the cost of its path. Its own check against repeated
// states is `Expandidos`, which keeps it cheapest under any step costs.
TResultadoBusca BuscaDeCustoUniforme(const TProblema& problema, const TControleBusca& controle = {});

// A*: the key of a node is g plus `heuristica` of its state.
TResultadoBusca BuscaAEstrela(const TProblema& problema, const THeuristica& heuristica = MissionariosNaMargem,
                              const TControleBusca& controle = {});

// Weighted A*: the key is g plus `peso` times `heuristica`. With a consistent heuristic and a check
// that keeps A* cheapest, the cost found is never above `peso` times the cheapest.
TResultadoBusca BuscaAEstrelaPonderada(const TProblema& problema, const THeuristica& heuristica, double peso,
                                       const TControleBusca& controle = {});

// Greedy best-first search: the key of a node is `heuristica` of its state alone.
TResultadoBusca BuscaGulosa(const TProblema& problema, const THeuristica& heuristica,
                            const TControleBusca& controle = {});

// Each also runs over a family of its own states, `P` itself, with a heuristic that is a plain function
// of them: compiled for the families whose states the views do not hold (N queens placed one by one).
template <Problema P>
TResultadoBuscaDe<typename P::Estado> BuscaDeCustoUniforme(const P& familia,
                                                           const TControleBusca& controle = {});
template <Problema P, typename H>
requires HeuristicaDe<H, P> TResultadoBuscaDe<typename P::Estado> BuscaAEstrela(
    const P& familia, const H& heuristica, const TControleBusca& controle = {});
template <Problema P, typename H>
requires HeuristicaDe<H, P> TResultadoBuscaDe<typename P::Estado> BuscaAEstrelaPonderada(
    const P& familia, const H& heuristica, double peso, const TControleBusca& controle = {});
template <Problema P, typename H>
requires HeuristicaDe<H, P> TResultadoBuscaDe<typename P::Estado> BuscaGulosa(
    const P& familia, const H& heuristica, const TControleBusca& controle = {});
