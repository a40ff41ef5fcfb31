#pragma once

#include "problemas/problema.h"
#include "search/controle_busca.h"
#include "search/resultado_busca.h"

// Bidirectional search on `problema`: uniform-cost search from the start and from the goal, side by
// side (breadth-first, when every crossing costs 1). The search back from the goal follows crossings
// undone, which cost what they cost forwards. Each side drops a node whose state it has expanded before
// (and refuses such a child); the side with the cheaper node waiting goes next. Every state both sides
// have reached joins a plan; the search stops once the cheapest nodes waiting on the two sides together
// cost at least the cheapest plan joined so far, so the plan it returns is the cheapest.
// Hands over the path from the start to the goal (the crossings found from the goal made again from
// the start), the goal last, with each side's counts and the state where they met; without a solution,
// the start alone. A record, when given, is told of both searches, each entry marked with its side.
// Node memory and the cap (both sides together) as for the other searches. Puzzles whose states are
// numbered only.
TResultadoBusca BuscaBidirecional(const TProblema& problema, const TControleBusca& controle = {});
