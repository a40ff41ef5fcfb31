#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "problemas/conceito.h"
#include "search/local/sorteio.h"

// Local search keeps one state (or a few) and moves it to a neighbour, bringing h down, until h is 0
// or no move helps. Its families are those whose children are a state's neighbours: a move applied
// to a state gives the neighbour, and a random state can be drawn to start from.
template <typename P>
concept ProblemaLocal = Problema<P> && requires(const P& problema, const typename P::Estado& estado,
                                                const typename P::Movimento& movimento, TSorteio& sorteio) {
    { problema.Aplica(estado, movimento) } -> std::same_as<typename P::Estado>;
    { problema.Aleatorio(sorteio) } -> std::same_as<typename P::Estado>;
};

// What one run of a local search ends with.
template <typename P>
struct TResultadoLocal {
    typename P::Estado estado{};  // where it ended: the best state it holds
    int h = 0;                    // h there
    bool resolvido = false;       // at a goal; otherwise stuck, or out of steps
    std::uint64_t passos = 0;  // moves made, sideways moves included; generations, for the genetic algorithm
    std::uint64_t avaliacoes = 0;  // successors whose h was measured
    std::uint32_t reinicios = 0;   // climbs begun again from a random state
};

// One step of a run, as a trace shows it: the state it starts from and what the search did there. The
// first step is the start; the last has no move (a goal reached, or nothing left to try).
template <typename P>
struct TPassoLocal {
    TPassoLocal(const typename P::Estado& estado, int h, std::uint32_t reinicio = 0)
        : estado(estado), h(h), reinicio(reinicio) {}

    typename P::Estado estado;
    int h;
    std::optional<typename P::Movimento> movimento;  // the move taken (or, annealing, weighed)
    std::optional<int> melhorVizinho;                // the lowest h among the successors measured
    std::optional<int> sorteado;                     // annealing: h of the neighbour drawn and weighed
    bool lateral = false;                            // a move that leaves h as it was
    bool aceito = true;                              // annealing: whether the move weighed was made
    std::optional<double> temperatura;               // annealing
    std::optional<double> probabilidade;             // annealing: of making the move weighed
    std::uint32_t reinicio = 0;                      // the climb the step belongs to, from 0
    // The genetic algorithm: the generation and the h of each of its members, for the call alone.
    std::span<const typename P::Estado> populacao;
    std::span<const int> hsDaPopulacao;
};

// Watches a run step by step; a run that nobody watches pays nothing for it.
struct TSemObservador {
    template <typename P>
    void Passo(const TPassoLocal<P>&) {}
};

// Calls f(movimento, h) for each neighbour of `estado`, in the family's order: from the heuristic
// itself where it can measure them all from the state's own counts (N queens), from each child
// otherwise.
template <ProblemaLocal P, typename H, typename F>
void AvaliaVizinhos(const P& problema, const H& h, const typename P::Estado& estado, F&& f) {
    if constexpr (requires { h.Vizinhos(estado, f); }) {
        h.Vizinhos(estado, f);
    } else {
        problema.Filhos(estado, [&](const typename P::Estado& filho, int,
                                    const typename P::Movimento& movimento) { f(movimento, h(filho)); });
    }
}

// h of the neighbour `movimento` leads to, from a state whose h is `doPai`.
template <ProblemaLocal P, typename H>
int HDepois(const P& problema, const H& h, const typename P::Estado& estado, int doPai,
            const typename P::Movimento& movimento) {
    if constexpr (requires { h.Depois(estado, doPai, movimento); }) {
        return h.Depois(estado, doPai, movimento);
    } else {
        return h(problema.Aplica(estado, movimento));
    }
}

// The moves of `estado`, in the family's order, into `movimentos` (emptied first).
template <ProblemaLocal P>
void ListaMovimentos(const P& problema, const typename P::Estado& estado,
                     std::vector<typename P::Movimento>& movimentos) {
    movimentos.clear();
    if constexpr (requires { problema.Movimentos(estado, [](const typename P::Movimento&) {}); }) {
        problema.Movimentos(estado,
                            [&](const typename P::Movimento& movimento) { movimentos.push_back(movimento); });
    } else {
        problema.Filhos(estado, [&](const typename P::Estado&, int, const typename P::Movimento& movimento) {
            movimentos.push_back(movimento);
        });
    }
}

// One move of `estado`, each as likely.
template <ProblemaLocal P>
typename P::Movimento MovimentoAleatorio(const P& problema, const typename P::Estado& estado,
                                         TSorteio& sorteio, std::vector<typename P::Movimento>& rascunho) {
    if constexpr (requires { problema.MovimentoAleatorio(estado, sorteio); }) {
        return problema.MovimentoAleatorio(estado, sorteio);
    } else {
        ListaMovimentos(problema, estado, rascunho);
        return rascunho[sorteio.Inteiro(static_cast<std::uint32_t>(rascunho.size()))];
    }
}
