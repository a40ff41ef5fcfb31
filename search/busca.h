#pragma once

#include <optional>

#include "problemas/conceito.h"
#include "problemas/problema.h"
#include "search/controle_busca.h"
#include "search/heuristica.h"
#include "search/resultado_busca.h"

// Uninformed search from the start of `problema`. Each returns its result: the nodes it hands over,
// never empty, with every other node of the run released. A record in `controle`, when given, is told
// how the tree grew. When node memory runs out, every node of the run is released and std::bad_alloc
// passes on; when more nodes than `controle.maxNos` have entered, the same with TBuscaInterrompida.

// Each also runs over a family of its own states, `P` itself: compiled here for the families whose
// states the views do not hold (N queens placed one by one).
template <Problema P>
TResultadoBuscaDe<typename P::Estado> BuscaEmLargura(const P& familia, const TControleBusca& controle = {});
template <Problema P>
TResultadoBuscaDe<typename P::Estado> BuscaEmProfundidade(const P& familia,
                                                          const TControleBusca& controle = {});
template <Problema P>
TResultadoBuscaDe<typename P::Estado> BuscaLimitada(const P& familia, int limite,
                                                    const TControleBusca& controle = {});

template <Problema P, typename H>
requires HeuristicaDe<H, P> TResultadoBuscaDe<typename P::Estado> BuscaLimitadaPorF(
    const P& familia, const H& heuristica, TCusto limite, std::optional<TCusto>& menorAlem,
    const TControleBusca& controle = {});

// Breadth-first: hands over every node taken, in the order taken, the goal (or the last node taken)
// last.
TResultadoBusca BuscaEmLargura(const TProblema& problema, const TControleBusca& controle = {});

// Depth-first, refusing a child whose state is on the current path. Hands over the current path, the
// node taken last first and the root last.
TResultadoBusca BuscaEmProfundidade(const TProblema& problema, const TControleBusca& controle = {});

// Depth-first, admitting children down to depth `limite` (below 1, the root alone). Hands over the
// current path, the node taken last first and the root last.
TResultadoBusca BuscaLimitada(const TProblema& problema, int limite, const TControleBusca& controle = {});

// One run of IDA*: depth-first, admitting children whose f = g + `heuristica` is at most `limite` and
// refusing (unless the caller chooses another check) a state on the current path. `menorAlem` is set
// to the least f of a child turned away for passing the limit, or to nothing when none was. Hands over
// the current path, as depth-first search does.
TResultadoBusca BuscaLimitadaPorF(const TProblema& problema, const THeuristica& heuristica, TCusto limite,
                                  std::optional<TCusto>& menorAlem, const TControleBusca& controle = {});
