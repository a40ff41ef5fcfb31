#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "search/fronteiras.h"
#include "search/passos_comuns.h"
#include "search/visitantes.h"

// The one loop behind breadth-first, depth-first, depth-limited, IDA*'s runs, uniform-cost, A*,
// weighted A* and greedy best-first search: they differ only in their frontier (`Fronteira`, made
// with `chave`, which also says what is kept of the nodes taken) and in which valid children they admit,
// which `recusa` decides (returning the reason to turn one away). `descarta` may drop a node as it is taken,
// unexpanded and uncounted (a state expanded before). `seguidor` is told the nodes that join and leave
// what the search keeps (TSemSeguidor), for the search's own check against repeated states.
// `visitante` watches the run (search/visitantes.h): the figures, the cap, the record; `limite` is the
// bound of a bounded run it is told of. The loop is compiled for the problem's family, `P`: the
// interactive program's searches are its instantiation for the crossing.
// Everything the loop calls is inlined into it (flatten): it runs once per node, and the compiler's
// budget for inlining, shared by the whole program, would otherwise leave calls out of some of its
// instantiations as the program grows. Returns the nodes kept and the final node; the figures are the
// watchers'.
template <typename Fronteira, typename P, typename Chave, typename Recusa, typename Descarta,
          typename Visitante, typename Seguidor = TSemSeguidor>
requires Problema<P>
[[gnu::flatten]] TResultadoBuscaDe<typename P::Estado> BuscaPelaFronteira(
    const P& problema, Chave chave, Recusa&& recusa, Descarta&& descarta, std::optional<TCusto> limite,
    Visitante& visitante, Seguidor seguidor = {}) {
    using E = typename P::Estado;
    using TGuardados = typename Fronteira::TGuardados;
    Fronteira fronteira(std::move(chave));
    // The nodes taken that the search keeps: the closed list, or the current path newest first.
    TListaNosDe<E> tomados;
    const TAoAbandonar liberaTomados([&] { LiberaNos(tomados); });

    std::optional<double> chaveDaRaiz;
    PoeRaiz(problema, [&](TNoDe<E>* raiz) { chaveDaRaiz = fronteira.Poe(raiz); });
    visitante.Comeca(*fronteira.Primeiro(), chaveDaRaiz, limite);

    while (!fronteira.Vazia()) {
        visitante.AntesDeTomar();
        TNoDe<E>* atual = fronteira.Primeiro();
        if (descarta(atual)) {
            fronteira.Retira();
            delete atual;
            continue;
        }
        visitante.Tomado(*atual, fronteira.Nos(), fronteira.Tamanho() + tomados.size());
        // Kept before it leaves the frontier, so that it is always in one of them, and never in both.
        TGuardados::Guarda(tomados, atual, seguidor);
        fronteira.Retira();
        TGuardados::Conta(atual, seguidor);
        if (problema.Objetivo(atual->Estado())) {
            visitante.Achou(*atual);
            break;
        }

        ExpandeEAdmite(
            atual, problema, visitante, [&](TNoDe<E>* filho) { return recusa(filho, tomados); },
            [&](TNoDe<E>* filho) { return fronteira.Poe(filho); });
    }

    visitante.Termina(fronteira.Nos(), fronteira.Tamanho() + tomados.size());
    const TNoDe<E>* final = TGuardados::Final(tomados);
    return {TNosDaBuscaDe<E>(std::move(tomados)), final, {}, std::nullopt};
}
