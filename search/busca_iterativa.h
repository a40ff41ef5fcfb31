#pragma once

#include "problemas/conceito.h"
#include "problemas/problema.h"
#include "search/controle_busca.h"
#include "search/heuristica.h"
#include "search/resultado_busca.h"

// Iterative deepening on `problema`: depth-limited runs with the limits 1, 2, 3, ... until a run
// returns the goal first, or a run takes no node at its limit (the whole tree was seen, and there is
// no solution). Each run's nodes are released before the next run starts. Returns the last run's
// nodes and figures, with its runs: the sums of visited and generated nodes and the maxima of memory
// and tree size over all runs, and the last run's limit. A record in `controle`, when given, is told of
// every run; its cap counts the nodes of every run together. When node memory runs out or the cap is
// passed, every node is released and std::bad_alloc or TBuscaInterrompida passes on.
TResultadoBusca BuscaIterativa(const TProblema& problema, const TControleBusca& controle = {});

// IDA*: iterative deepening over a bound on f = g + `heuristica`, from h of the start. Each run is
// depth-first, cut wherever f passes the run's bound; the next bound is the least f that passed. Ends
// when a run takes the goal, or when no f passed (there is no solution). Runs, totals and their
// release as for iterative deepening, the last run's bound as its limit.
TResultadoBusca BuscaIdaEstrela(const TProblema& problema, const THeuristica& heuristica,
                                const TControleBusca& controle = {});

// Each also runs over a family of its own states, `P` itself (with a heuristic that is a plain function
// of them): compiled for the families whose states the views do not hold (N queens placed one by one).
template <Problema P>
TResultadoBuscaDe<typename P::Estado> BuscaIterativa(const P& familia, const TControleBusca& controle = {});
template <Problema P, typename H>
requires HeuristicaDe<H, P> TResultadoBuscaDe<typename P::Estado> BuscaIdaEstrela(
    const P& familia, const H& heuristica, const TControleBusca& controle = {});
