#include "search/busca.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

#include "model/repeticao.h"
#include "search/busca_pela_fronteira.h"

namespace {

// Runs the loop with a frontier of kind `Fronteira`, turning away what `propria` turns away (the strategy's
// own rule, without its check against repeated states) and then what the check the caller chose turns away
// (or the strategy's own, `suaChecagem`), and telling the caller's follower how the search goes. Never
// inlined, so that the strategies' own loops, which the interactive program runs, stay as lean as they were.
template <template <typename> typename Fronteira, typename P, typename Propria, typename Chave = TSemChave>
[[gnu::noinline]] TResultadoBusca ComoOChamadorPede(const P& problema, Propria propria, TRepetidos suaChecagem,
                                                    std::optional<TCusto> limite, const TControleBusca& controle,
                                                    Chave chave = {}) {
    TChecagemDeRepetidos checagem(controle.repetidos.value_or(suaChecagem), problema);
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
    // The check keeps count of the current path that a stack frontier holds.
    struct TAoCaminho : TSemSeguidor {
        TChecagem& checagem;
        void Entra(const TNo* no) const { checagem.EntraNoCaminho(no); }
        void Sai(const TNo* no) const { checagem.SaiDoCaminho(no); }
    };
    return BuscaPelaFronteira<Fronteira<Chave>, TTetoAcompanhado>(
        problema, chave, eAChecagem, [&](const TNo* no) { return checagem.AoTomar(no); }, limite, controle,
        TAoCaminho{{}, checagem});
}

bool PedeMaisQueOTeto(const TControleBusca& controle) {
    return controle.repetidos || controle.acompanhamento != nullptr;
}

const auto kAdmiteTodos = [](TNo*, const TListaNos&) { return std::optional<TDescarte>(); };
const auto kExpandeTodos = [](const TNo*) { return false; };

}  // namespace

TResultadoBusca BuscaEmLargura(const TProblema& problema, const TControleBusca& controle) {
    return problema.Visita([&](const auto& familia) {
        if (PedeMaisQueOTeto(controle)) [[unlikely]] {
            return ComoOChamadorPede<TFila>(familia, kAdmiteTodos, TRepetidos::Nenhum, std::nullopt, controle);
        }
        return BuscaPelaFronteira<TFila<>, TTetoFixo>(familia, TSemChave(), kAdmiteTodos, kExpandeTodos,
                                                      std::nullopt, controle);
    });
}

TResultadoBusca BuscaEmProfundidade(const TProblema& problema, const TControleBusca& controle) {
    // Only the crossing, whose paths are short, walks a child's ancestors: every other family counts the
    // states of the current path as it goes.
    const auto foraDoCaminho = [](TNo* filho, const TListaNos& caminho) {
        return EstadoRepetido(filho, caminho) ? std::optional(TDescarte::Repetido) : std::nullopt;
    };
    return problema.Visita([&](const auto& familia) {
        if (PedeMaisQueOTeto(controle) || !problema.EATravessia()) [[unlikely]] {
            return ComoOChamadorPede<TPilha>(familia, kAdmiteTodos, TRepetidos::Caminho, std::nullopt, controle);
        }
        return BuscaPelaFronteira<TPilha<>, TTetoFixo>(familia, TSemChave(), foraDoCaminho, kExpandeTodos,
                                                       std::nullopt, controle);
    });
}

TResultadoBusca BuscaLimitada(const TProblema& problema, int limite, const TControleBusca& controle) {
    const auto ateOLimite = [limite](TNo* filho, const TListaNos&) {
        return filho->Profundidade() <= limite ? std::nullopt : std::optional(TDescarte::AlemDoLimite);
    };
    return problema.Visita([&](const auto& familia) {
        if (PedeMaisQueOTeto(controle)) [[unlikely]] {
            return ComoOChamadorPede<TPilha>(familia, ateOLimite, TRepetidos::Nenhum, limite, controle);
        }
        return BuscaPelaFronteira<TPilha<>, TTetoFixo>(familia, TSemChave(), ateOLimite, kExpandeTodos, limite,
                                                       controle);
    });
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
    return problema.Visita([&](const auto& familia) {
        return ComoOChamadorPede<TPilha>(familia, ateOLimite, TRepetidos::Caminho, limite, controle, f);
    });
}
