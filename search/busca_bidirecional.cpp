/*
 * Searches over the problem's concrete family, while `problema` itself supplies the goal and step
 * costs.
 */
#include "search/busca_bidirecional.h"

TResultadoBusca BuscaBidirecional(const TProblema& problema, const TControleBusca& controle) {
    return problema.Visita(
        [&](const auto& familia) { return TBuscaBidirecional(problema, familia, controle).Busca(); });
}
