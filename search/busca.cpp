#include "search/busca.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "search/busca_pela_fronteira.h"

namespace {

// The check against repeated states keeps count of the current path that a stack frontier holds.
template <typename Checagem>
struct TAoCaminho : TSemSeguidor {
    Checagem& checagem;
    void Entra(const TNo* no) const { checagem.EntraNoCaminho(no); }
    void Sai(const TNo* no) const { checagem.SaiDoCaminho(no); }
};

// Runs the loop over the problem's family with a frontier of kind `Fronteira`, turning away what
// `regra(filho, tomados, checagem)` turns away: the strategy's own rule, which applies, in its own
// place among its tests, the check against repeated states (the caller's, or the strategy's own,
// `suaChecagem`). Watched by what the caller asks for (ComVisitantes).
template <template <typename> typename Fronteira, typename Regra, typename Chave = TSemChave>
TResultadoBusca PelaFronteira(const TProblema& problema, Regra regra, TRepetidos suaChecagem,
                              std::optional<TCusto> limite, const TControleBusca& controle,
                              Chave chave = {}) {
    return problema.Visita([&](const auto& familia) {
        TChecagemDeRepetidos checagem(controle.repetidos.value_or(suaChecagem), familia);
        using TChecagem = decltype(checagem);
        const auto eAChecagem = [&](TNo* filho, const TListaNos& tomados) {
            return regra(filho, tomados, checagem);
        };
        return ComVisitantes(controle, [&](auto& visitante) {
            return BuscaPelaFronteira<Fronteira<Chave>>(
                familia, chave, eAChecagem, [&](const TNo* no) { return checagem.AoTomar(no); }, limite,
                visitante, TAoCaminho<TChecagem>{{}, checagem});
        });
    });
}

// The rule of the searches that admit every child the check lets through.
const auto kSoAChecagem = [](TNo* filho, const TListaNos&, auto& checagem) -> std::optional<TDescarte> {
    return checagem(filho);
};

}  // namespace

TResultadoBusca BuscaEmLargura(const TProblema& problema, const TControleBusca& controle) {
    return PelaFronteira<TFila>(problema, kSoAChecagem, TRepetidos::Nenhum, std::nullopt, controle);
}

TResultadoBusca BuscaEmProfundidade(const TProblema& problema, const TControleBusca& controle) {
    return PelaFronteira<TPilha>(problema, kSoAChecagem, TRepetidos::Caminho, std::nullopt, controle);
}

TResultadoBusca BuscaLimitada(const TProblema& problema, int limite, const TControleBusca& controle) {
    const auto ateOLimite = [limite](TNo* filho, const TListaNos&,
                                     auto& checagem) -> std::optional<TDescarte> {
        if (filho->Profundidade() > limite) {
            return TDescarte::AlemDoLimite;
        }
        return checagem(filho);
    };
    return PelaFronteira<TPilha>(problema, ateOLimite, TRepetidos::Nenhum, limite, controle);
}

TResultadoBusca BuscaLimitadaPorF(const TProblema& problema, const THeuristica& heuristica, TCusto limite,
                                  std::optional<TCusto>& menorAlem, const TControleBusca& controle) {
    menorAlem.reset();
    // A child the check turns away is turned away unweighed: a state on the path must not raise the
    // next bound.
    const auto ateOLimite = [&](TNo* filho, const TListaNos&, auto& checagem) -> std::optional<TDescarte> {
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
    const auto f = [&](const TNo* no) -> std::optional<double> {
        if (controle.registro == nullptr) [[likely]] {
            return std::nullopt;
        }
        return no->CustoDoCaminho() + heuristica(no->Estado());
    };
    return PelaFronteira<TPilha>(problema, ateOLimite, TRepetidos::Caminho, limite, controle, f);
}
