#include "search/busca.h"

#include <algorithm>
#include <optional>
#include <type_traits>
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
// `propria` turns away (the strategy's own rule, without its check against repeated states) and then
// what the check against repeated states turns away: the caller's, or the strategy's own,
// `suaChecagem`. Watched by what the caller asks for (ComVisitantes).
template <template <typename> typename Fronteira, typename Propria, typename Chave = TSemChave>
TResultadoBusca PelaFronteira(const TProblema& problema, Propria propria, TRepetidos suaChecagem,
                              std::optional<TCusto> limite, const TControleBusca& controle, Chave chave = {}) {
    return problema.Visita([&](const auto& familia) {
        TChecagemDeRepetidos checagem(controle.repetidos.value_or(suaChecagem), familia);
        using TChecagem = decltype(checagem);
        // A rule that takes the check applies it itself, in its own place among its tests.
        const auto eAChecagem = [&](TNo* filho, const TListaNos& tomados) {
            if constexpr (std::is_invocable_v<Propria, TNo*, const TListaNos&, TChecagem&>) {
                return propria(filho, tomados, checagem);
            } else {
                const std::optional<TDescarte> motivo = propria(filho, tomados);
                return motivo ? motivo : checagem(filho);
            }
        };
        return ComVisitantes(controle, [&](auto& visitante) {
            return BuscaPelaFronteira<Fronteira<Chave>>(
                familia, chave, eAChecagem, [&](const TNo* no) { return checagem.AoTomar(no); }, limite,
                visitante, TAoCaminho<TChecagem>{{}, checagem});
        });
    });
}

const auto kAdmiteTodos = [](TNo*, const TListaNos&) { return std::optional<TDescarte>(); };

}  // namespace

TResultadoBusca BuscaEmLargura(const TProblema& problema, const TControleBusca& controle) {
    return PelaFronteira<TFila>(problema, kAdmiteTodos, TRepetidos::Nenhum, std::nullopt, controle);
}

TResultadoBusca BuscaEmProfundidade(const TProblema& problema, const TControleBusca& controle) {
    return PelaFronteira<TPilha>(problema, kAdmiteTodos, TRepetidos::Caminho, std::nullopt, controle);
}

TResultadoBusca BuscaLimitada(const TProblema& problema, int limite, const TControleBusca& controle) {
    const auto ateOLimite = [limite](TNo* filho, const TListaNos&) {
        return filho->Profundidade() <= limite ? std::nullopt : std::optional(TDescarte::AlemDoLimite);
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
