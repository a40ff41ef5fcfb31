#pragma once

#include "model/problema.h"
#include "search/controle_busca.h"
#include "search/resultado_busca.h"

// Uninformed search from the start of `problema`. Each returns its result: the nodes it hands over,
// never empty, with every other node of the run released. A record in `controle`, when given, is told
// how the tree grew. When node memory runs out, every node of the run is released and std::bad_alloc
// passes on; when more nodes than `controle.maxNos` have entered, the same with TBuscaInterrompida.

// Breadth-first: hands over every node taken, in the order taken, the goal (or the last node taken)
// last.
TResultadoBusca BuscaEmLargura(const TProblema& problema, const TControleBusca& controle = {});

// Depth-first, refusing a child whose state is on the current path. Hands over the current path, the
// node taken last first and the root last.
TResultadoBusca BuscaEmProfundidade(const TProblema& problema, const TControleBusca& controle = {});

// Depth-first, admitting children down to depth `limite` (below 1, the root alone). Hands over the
// current path, the node taken last first and the root last.
TResultadoBusca BuscaLimitada(const TProblema& problema, int limite, const TControleBusca& controle = {});
