#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>

// Hands a child to `filho` with its step's cost and the move that made it, or with its cost alone to a
// caller that does not ask for the move.
template <typename Filho, typename Estado, typename Movimento>
[[gnu::always_inline]] inline void EntregaFilho(Filho&& filho, const Estado& estado, int custo,
                                                const Movimento& movimento) {
    if constexpr (std::is_invocable_v<Filho, const Estado&, int, const Movimento&>) {
        filho(estado, custo, movimento);
    } else {
        filho(estado, custo);
    }
}

// What a family of problems gives the searches that run over it, checked when a search is compiled
// for it: its own state, a small value copied freely; its start and goal test; its children in a
// fixed, documented order, each handed over with its step's cost and the move that made it; and its
// text for a state.
template <typename P>
concept Problema = requires(const P& problema, const typename P::Estado& estado) {
    typename P::Estado;
    typename P::Movimento;
    typename P::HashDoEstado;
    requires std::is_trivially_copyable_v<typename P::Estado>;
    requires std::equality_comparable<typename P::Estado>;
    { typename P::HashDoEstado{}(estado) } -> std::convertible_to<std::size_t>;
    { problema.Inicial() } -> std::same_as<typename P::Estado>;
    { problema.Objetivo(estado) } -> std::convertible_to<bool>;
    // Each child, in the family's order: f(child, cost of the step, move).
    problema.Filhos(estado, [](const typename P::Estado&, int, const typename P::Movimento&) {});
    { problema.Texto(estado) } -> std::convertible_to<std::string>;
};

// A family whose states can be listed: each one's number, from 0 to below EstadosNumerados(), for tables
// over them.
template <typename P>
concept ProblemaNumerado = Problema<P> && requires(const P& problema, const typename P::Estado& estado) {
    { problema.EstadosNumerados() } -> std::convertible_to<std::size_t>;
    { problema.NumeroDoEstado(estado) } -> std::convertible_to<std::size_t>;
};

// How many states a family numbers: 0 for one that numbers none, or whose space is too large.
template <typename P>
std::size_t EstadosNumeradosDe(const P& problema) {
    if constexpr (requires { problema.EstadosNumerados(); }) {
        return problema.EstadosNumerados();
    } else {
        return 0;
    }
}
// The number of a state, of a family that numbers its states (EstadosNumeradosDe > 0).
template <typename P>
std::size_t NumeroDe(const P& problema, const typename P::Estado& estado) {
    if constexpr (requires { problema.NumeroDoEstado(estado); }) {
        return problema.NumeroDoEstado(estado);
    } else {
        return 0;
    }
}

// A family a search can walk back from its goal: each step undone by a step of the same cost, so that
// the children of a state are also the states one step before it; one goal, UnicoObjetivo(); and its
// states numbered, for the tables of a search from both ends. One that walks back on some of its
// problems only (the graph, with every edge both ways and one goal) says which with Reversivel(), and
// its callers ask.
template <typename P>
concept ProblemaReversivel = ProblemaNumerado<P> && requires(const P& problema) {
    { problema.UnicoObjetivo() } -> std::same_as<typename P::Estado>;
};

// A family whose children include those that break its rule (the crossing's), which a search turns
// away as it meets them, so that its record can show them.
template <typename P>
concept ProblemaComRegra = Problema<P> && requires(const P& problema, const typename P::Estado& estado) {
    { problema.Permitido(estado) } -> std::convertible_to<bool>;
};

// A family that bounds how many children a state has, so that a search can keep them in place.
template <typename P>
concept ProblemaDeRamificacaoLimitada = Problema<P> && requires {
    { P::kMaisFilhos } -> std::convertible_to<std::size_t>;
};

// An estimate of the cost still to pay from a state of `P` to its goal: a plain function of the state.
template <typename H, typename P>
concept HeuristicaDe = Problema<P> && requires(const H& h, const typename P::Estado& estado) {
    { h(estado) } -> std::convertible_to<int>;
};

// One that also gives a child's value from its parent's and the move, where that is cheaper than
// measuring the child again (Manhattan distance changes only by the tile that moved).
template <typename H, typename P>
concept HeuristicaIncremental = HeuristicaDe<H, P> &&
    requires(const H& h, int doPai, const typename P::Movimento& movimento) {
    { h.DoFilho(doPai, movimento) } -> std::convertible_to<int>;
};

// h of a child of a node whose h is `doPai`, reached by `movimento`.
template <typename P, typename H>
requires HeuristicaDe<H, P>
int HDoFilho(const H& h, int doPai, const typename P::Estado& filho, const typename P::Movimento& movimento) {
    if constexpr (HeuristicaIncremental<H, P>) {
        return h.DoFilho(doPai, movimento);
    } else {
        return h(filho);
    }
}
