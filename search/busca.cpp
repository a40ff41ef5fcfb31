#include "search/busca.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "problemas/rainhas/rainhas_incrementais.h"
#include "search/busca_pela_fronteira.h"

namespace {

// The check against repeated states keeps count of the current path that a stack frontier holds.
template <typename Checagem>
struct TAoCaminho : TSemSeguidor {
    Checagem& checagem;
    template <typename No>
    void Entra(const No* no) const {
        checagem.EntraNoCaminho(no);
    }
    template <typename No>
    void Sai(const No* no) const {
        checagem.SaiDoCaminho(no);
    }
};

// Runs the loop over the family `familia` with a frontier of kind `Fronteira`, turning away what
// `regra(filho, tomados, checagem)` turns away: the strategy's own rule, which applies, in its own
// place among its tests, the check against repeated states (the caller's, or the strategy's own,
// `suaChecagem`). Watched by what the caller asks for (ComVisitantes).
template <template <typename, typename> typename Fronteira, typename P, typename Regra,
          typename Chave = TSemChave>
TResultadoBuscaDe<typename P::Estado> PelaFronteira(const P& familia, Regra regra, TRepetidos suaChecagem,
                                                    std::optional<TCusto> limite,
                                                    const TControleBusca& controle, Chave chave = {}) {
    using E = typename P::Estado;
    TChecagemDeRepetidos checagem(controle.repetidos.value_or(suaChecagem), familia);
    using TChecagem = decltype(checagem);
    const auto eAChecagem = [&](TNoDe<E>* filho, const TListaNosDe<E>& tomados) {
        return regra(filho, tomados, checagem);
    };
    return ComVisitantes<E>(controle, [&](auto& visitante) {
        return BuscaPelaFronteira<Fronteira<Chave, E>>(
            familia, chave, eAChecagem, [&](const TNoDe<E>* no) { return checagem.AoTomar(no); }, limite,
            visitante, TAoCaminho<TChecagem>{{}, checagem});
    });
}

// The rule of the searches that admit every child the check lets through.
const auto kSoAChecagem = [](auto* filho, const auto&, auto& checagem) -> std::optional<TDescarte> {
    return checagem(filho);
};

}  // namespace

template <Problema P>
TResultadoBuscaDe<typename P::Estado> BuscaEmLargura(const P& familia, const TControleBusca& controle) {
    return PelaFronteira<TFila>(familia, kSoAChecagem, TRepetidos::Nenhum, std::nullopt, controle);
}

template <Problema P>
TResultadoBuscaDe<typename P::Estado> BuscaEmProfundidade(const P& familia, const TControleBusca& controle) {
    return PelaFronteira<TPilha>(familia, kSoAChecagem, TRepetidos::Caminho, std::nullopt, controle);
}

template <Problema P>
TResultadoBuscaDe<typename P::Estado> BuscaLimitada(const P& familia, int limite,
                                                    const TControleBusca& controle) {
    const auto ateOLimite = [limite](auto* filho, const auto&, auto& checagem) -> std::optional<TDescarte> {
        if (filho->Profundidade() > limite) {
            return TDescarte::AlemDoLimite;
        }
        return checagem(filho);
    };
    return PelaFronteira<TPilha>(familia, ateOLimite, TRepetidos::Nenhum, limite, controle);
}

// Compiled for every family: the handle's, which iterative deepening runs one by one, and N queens placed
// one by one.
#define TRAVESSIA_BUSCAS_SEM_INFORMACAO(P)                                                      \
    template TResultadoBuscaDe<P::Estado> BuscaEmLargura(const P&, const TControleBusca&);      \
    template TResultadoBuscaDe<P::Estado> BuscaEmProfundidade(const P&, const TControleBusca&); \
    template TResultadoBuscaDe<P::Estado> BuscaLimitada(const P&, int, const TControleBusca&);
TRAVESSIA_BUSCAS_SEM_INFORMACAO(TTravessia)
TRAVESSIA_BUSCAS_SEM_INFORMACAO(TDeslizante)
TRAVESSIA_BUSCAS_SEM_INFORMACAO(TJarros)
TRAVESSIA_BUSCAS_SEM_INFORMACAO(TGrafo)
TRAVESSIA_BUSCAS_SEM_INFORMACAO(TRainhasIncrementais)
#undef TRAVESSIA_BUSCAS_SEM_INFORMACAO

TResultadoBusca BuscaEmLargura(const TProblema& problema, const TControleBusca& controle) {
    return problema.Visita([&](const auto& familia) { return BuscaEmLargura(familia, controle); });
}

TResultadoBusca BuscaEmProfundidade(const TProblema& problema, const TControleBusca& controle) {
    return problema.Visita([&](const auto& familia) { return BuscaEmProfundidade(familia, controle); });
}

TResultadoBusca BuscaLimitada(const TProblema& problema, int limite, const TControleBusca& controle) {
    return problema.Visita([&](const auto& familia) { return BuscaLimitada(familia, limite, controle); });
}

template <Problema P, typename H>
requires HeuristicaDe<H, P> TResultadoBuscaDe<typename P::Estado> BuscaLimitadaPorF(
    const P& familia, const H& heuristica, TCusto limite, std::optional<TCusto>& menorAlem,
    const TControleBusca& controle) {
    menorAlem.reset();
    // A child the check turns away is turned away unweighed: a state on the path must not raise the
    // next bound.
    const auto ateOLimite = [&](auto* filho, const auto&, auto& checagem) -> std::optional<TDescarte> {
        if (const std::optional<TDescarte> repetido = checagem(filho)) {
            return repetido;
        }
        const TCusto f = filho->CustoDoCaminho() + heuristica(filho->Estado());
        if (f <= limite) {
            return std::nullopt;
        }
        menorAlem = std::min(menorAlem.value_or(f), f);
        return TDescarte::AlemDoLimite;
    };
    // Each node is recorded under its f, the key the bound is held against.
    const auto f = [&](const auto* no) -> std::optional<double> {
        if (controle.registro == nullptr) [[likely]] {
            return std::nullopt;
        }
        return no->CustoDoCaminho() + heuristica(no->Estado());
    };
    return PelaFronteira<TPilha>(familia, ateOLimite, TRepetidos::Caminho, limite, controle, f);
}

template TResultadoBuscaDe<TRainhasIncrementais::Estado> BuscaLimitadaPorF(const TRainhasIncrementais&,
                                                                           const TRainhasSemColocar&, TCusto,
                                                                           std::optional<TCusto>&,
                                                                           const TControleBusca&);

TResultadoBusca BuscaLimitadaPorF(const TProblema& problema, const THeuristica& heuristica, TCusto limite,
                                  std::optional<TCusto>& menorAlem, const TControleBusca& controle) {
    return problema.Visita([&](const auto& familia) {
        return BuscaLimitadaPorF(familia, heuristica, limite, menorAlem, controle);
    });
}
