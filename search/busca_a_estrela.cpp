#include "search/busca_a_estrela.h"

#include <optional>
#include <type_traits>

#include "problemas/rainhas/rainhas_incrementais.h"
#include "search/busca_pela_fronteira.h"
#include "search/conjunto_de_estados.h"

namespace {

// The check of A* and greedy search against repeated states: a child whose state is in the closed list
// (every node taken) is turned away.
template <typename P>
class TChecagemDosFechados {
    using TNo = TNoDe<typename P::Estado>;

public:
    explicit TChecagemDosFechados(const P& problema) : estados(problema) {}
    bool AoTomar(const TNo*) { return false; }
    void Fecha(const TNo* no) { estados.Marca(no->Estado()); }
    std::optional<TDescarte> Recusa(TNo* filho, const TListaNosDe<typename P::Estado>&) const {
        return estados.Contem(filho->Estado()) ? std::optional(TDescarte::Repetido) : std::nullopt;
    }

private:
    TConjuntoDeEstados<P> estados;  // of the closed list
};

// A check the caller chose instead.
template <typename P>
class TChecagemEscolhida {
    using TNo = TNoDe<typename P::Estado>;

public:
    TChecagemEscolhida(TRepetidos repetidos, const P& problema) : checagem(repetidos, problema) {}
    bool AoTomar(const TNo* no) { return checagem.AoTomar(no); }
    void Fecha(const TNo*) {}
    std::optional<TDescarte> Recusa(TNo* filho, const TListaNosDe<typename P::Estado>&) {
        return checagem(filho);
    }

private:
    TChecagemDeRepetidos<P> checagem;
};

// Uniform-cost search, A*, weighted A* and greedy best-first search differ only in the key of a node,
// and the check against repeated states is a choice.
template <typename P, typename ChaveDe, typename Checagem>
TResultadoBuscaDe<typename P::Estado> BuscaPelaMelhor(const P& problema, ChaveDe&& chaveDe,
                                                      Checagem&& checagem, const TControleBusca& controle) {
    using E = typename P::Estado;
    // The check closes each node as it joins the closed list.
    struct TAoFechar : TSemSeguidor {
        Checagem& checagem;
        void Fecha(const TNoDe<E>* no) const { checagem.Fecha(no); }
    };
    return ComVisitantes<E>(controle, [&](auto& visitante) {
        return BuscaPelaFronteira<TFronteiraOrdenada<std::decay_t<ChaveDe>, E>>(
            problema, chaveDe,
            [&](TNoDe<E>* filho, const TListaNosDe<E>& fechados) { return checagem.Recusa(filho, fechados); },
            [&](const TNoDe<E>* no) { return checagem.AoTomar(no); }, std::nullopt, visitante,
            TAoFechar{{}, checagem});
    });
}

// With the strategy's own check (the closed list, or the one it names), or the one the caller chose.
template <typename P, typename ChaveDe>
TResultadoBuscaDe<typename P::Estado> BuscaPelaMelhorNaFamilia(
    const P& familia, ChaveDe chave, const TControleBusca& controle,
    std::optional<TRepetidos> propria = std::nullopt) {
    if (const auto repetidos = controle.repetidos ? controle.repetidos : propria) {
        return BuscaPelaMelhor(familia, chave, TChecagemEscolhida(*repetidos, familia), controle);
    }
    return BuscaPelaMelhor(familia, chave, TChecagemDosFechados(familia), controle);
}

// With the strategy's own check (the closed list, or the one it names), or the one the caller chose.
// `chaveDe(familia)` is the key of a node, made for the problem's family.
template <typename ChaveDe>
TResultadoBusca BuscaPelaMelhor(const TProblema& problema, ChaveDe&& chaveDe, const TControleBusca& controle,
                                std::optional<TRepetidos> propria = std::nullopt) {
    return problema.Visita([&](const auto& familia) {
        return chaveDe(
            familia, [&](auto chave) { return BuscaPelaMelhorNaFamilia(familia, chave, controle, propria); });
    });
}

// The key `chave(h)` of a node, with h the heuristic as the family's searches call it, handed to
// `corre`.
template <typename Chave>
auto ComAHeuristica(const THeuristica& heuristica, Chave chave) {
    return [&heuristica, chave](const auto& familia, auto&& corre) {
        return ComHeuristica<std::decay_t<decltype(familia)>>(heuristica,
                                                              [&](const auto& h) { return corre(chave(h)); });
    };
}

// The keys: g; g + h; g + w h; h.
const auto kDoCusto = [](const auto* no) { return no->CustoDoCaminho(); };
template <typename H>
auto ChaveDaAEstrela(const H& h) {
    return [&h](const auto* no) { return no->CustoDoCaminho() + h(no->Estado()); };
}
template <typename H>
auto ChavePonderada(const H& h, double peso) {
    return [&h, peso](const auto* no) { return no->CustoDoCaminho() + peso * h(no->Estado()); };
}
template <typename H>
auto ChaveGulosa(const H& h) {
    return [&h](const auto* no) { return h(no->Estado()); };
}

}  // namespace

template <Problema P>
TResultadoBuscaDe<typename P::Estado> BuscaDeCustoUniforme(const P& familia, const TControleBusca& controle) {
    return BuscaPelaMelhorNaFamilia(familia, kDoCusto, controle, TRepetidos::Expandidos);
}
template <Problema P, typename H>
requires HeuristicaDe<H, P> TResultadoBuscaDe<typename P::Estado> BuscaAEstrela(
    const P& familia, const H& heuristica, const TControleBusca& controle) {
    return BuscaPelaMelhorNaFamilia(familia, ChaveDaAEstrela(heuristica), controle);
}
template <Problema P, typename H>
requires HeuristicaDe<H, P> TResultadoBuscaDe<typename P::Estado> BuscaAEstrelaPonderada(
    const P& familia, const H& heuristica, double peso, const TControleBusca& controle) {
    return BuscaPelaMelhorNaFamilia(familia, ChavePonderada(heuristica, peso), controle);
}
template <Problema P, typename H>
requires HeuristicaDe<H, P> TResultadoBuscaDe<typename P::Estado> BuscaGulosa(
    const P& familia, const H& heuristica, const TControleBusca& controle) {
    return BuscaPelaMelhorNaFamilia(familia, ChaveGulosa(heuristica), controle);
}

template TResultadoBuscaDe<TRainhasIncrementais::Estado> BuscaDeCustoUniforme(const TRainhasIncrementais&,
                                                                              const TControleBusca&);
template TResultadoBuscaDe<TRainhasIncrementais::Estado> BuscaAEstrela(const TRainhasIncrementais&,
                                                                       const TRainhasSemColocar&,
                                                                       const TControleBusca&);
template TResultadoBuscaDe<TRainhasIncrementais::Estado> BuscaAEstrelaPonderada(const TRainhasIncrementais&,
                                                                                const TRainhasSemColocar&,
                                                                                double,
                                                                                const TControleBusca&);
template TResultadoBuscaDe<TRainhasIncrementais::Estado> BuscaGulosa(const TRainhasIncrementais&,
                                                                     const TRainhasSemColocar&,
                                                                     const TControleBusca&);

TResultadoBusca BuscaDeCustoUniforme(const TProblema& problema, const TControleBusca& controle) {
    // The cost of the path so far.
    return BuscaPelaMelhor(
        problema, [](const auto&, auto&& corre) { return corre(kDoCusto); }, controle,
        TRepetidos::Expandidos);
}

TResultadoBusca BuscaAEstrela(const TProblema& problema, const THeuristica& heuristica,
                              const TControleBusca& controle) {
    // The cost so far plus an estimate of the cost still to come.
    return BuscaPelaMelhor(
        problema, ComAHeuristica(heuristica, [](const auto& h) { return ChaveDaAEstrela(h); }), controle);
}

TResultadoBusca BuscaAEstrelaPonderada(const TProblema& problema, const THeuristica& heuristica, double peso,
                                       const TControleBusca& controle) {
    return BuscaPelaMelhor(
        problema, ComAHeuristica(heuristica, [peso](const auto& h) { return ChavePonderada(h, peso); }),
        controle);
}

TResultadoBusca BuscaGulosa(const TProblema& problema, const THeuristica& heuristica,
                            const TControleBusca& controle) {
    return BuscaPelaMelhor(problema, ComAHeuristica(heuristica, [](const auto& h) { return ChaveGulosa(h); }),
                           controle);
}
