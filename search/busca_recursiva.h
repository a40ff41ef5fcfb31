#pragma once

#include "problemas/problema.h"
#include "search/controle_busca.h"
#include "search/heuristica.h"
#include "search/resultado_busca.h"

// Recursive best-first search from the start of `problema`, in memory linear in the depth: it keeps
// only the path it is on and the children of each node of that path. Each child's f is g plus
// `heuristica`, and never less than its parent's; the search goes down the best child while its f stays
// within the f-limit (the best alternative above), and on coming back up it stores the best f it saw
// below as the child's backed-up value, forgetting the subtree. A state on the current path is refused
// unless the caller chooses another check. Hands over the path, the node taken last first and the root
// last; adds its re-expansions and its deepest call. Node memory and the cap as for the other searches.
TResultadoBusca BuscaRecursivaPelaMelhor(const TProblema& problema, const THeuristica& heuristica,
                                         const TControleBusca& controle = {});
