/*
 * Resolves the problem's family, then the heuristic, to concrete types and runs the search
 * template on them.
 */
#include "search/busca_recursiva.h"

#include <type_traits>

TResultadoBusca BuscaRecursivaPelaMelhor(const TProblema& problema, const THeuristica& heuristica,
                                         const TControleBusca& controle) {
    return problema.Visita([&](const auto& familia) {
        // `decltype(familia)` is a const reference; the decay leaves the bare family type.
        return ComHeuristica<std::decay_t<decltype(familia)>>(
            heuristica, [&](const auto& h) { return BuscaRecursivaPelaMelhor(familia, h, controle); });
    });
}
