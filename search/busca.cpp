#include "search/busca.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <utility>

#include "model/repeticao.h"
#include "search/passos_comuns.h"

namespace {

// The two frontier disciplines. A queue frontier keeps every node taken (the closed list), and the
// path ends at the node taken last; a stack frontier keeps only the current path, newest first.
// Told of each node that joins or leaves a depth-first search's current path; by default, no one is.
struct TSemCaminho {
    void Entra(const TNo*) const {}
    void Sai(const TNo*) const {}
};

struct TFila {
    static void Admite(TListaNos& abertos, TNo* filho) { abertos.push_back(filho); }
    template <typename Caminho>
    static void Fecha(TListaNos& tomados, TNo* atual, Caminho&&) {
        tomados.push_back(atual);
    }
    static const TNo* Final(const TListaNos& tomados) { return tomados.back(); }
};

struct TPilha {
    static void Admite(TListaNos& abertos, TNo* filho) { abertos.push_front(filho); }
    // Backtracking: the nodes in front of the parent of `atual` are finished dead ends.
    template <typename Caminho>
    static void Fecha(TListaNos& caminho, TNo* atual, Caminho&& aoCaminho) {
        while (!caminho.empty() && caminho.front() != atual->Pai()) {
            aoCaminho.Sai(caminho.front());
            delete caminho.front();
            caminho.pop_front();
        }
        caminho.push_front(atual);
        aoCaminho.Entra(atual);
    }
    static const TNo* Final(const TListaNos& caminho) { return caminho.front(); }
};

// The one loop behind the uninformed strategies: they differ only in the frontier's discipline and in
// which valid children they admit, which `recusa` decides (returning the reason to turn one away).
// `descarta` may drop a node as it is taken, unexpanded and uncounted (a state expanded before).
// `limite` is the limit a bounded run tells its record.
// Everything the loop calls is inlined into it (flatten): it runs once per node, and the compiler's
// budget for inlining, shared by the whole program, would otherwise leave calls out of some of its
// instantiations as the program grows.
// The key a node is recorded under, for the runs that have one (IDA*'s f); the others have none.
struct TSemChave {
    std::optional<double> operator()(const TNo*) const { return std::nullopt; }
};

// `kSoTravessia` compiles the loop for the crossing alone: the interactive program's searches ask
// nothing of the problem's family.
template <typename Disciplina, typename Teto, bool kSoTravessia = false, typename Recusa, typename Descarta,
          typename Chave = TSemChave, typename Caminho = TSemCaminho>
[[gnu::flatten]] TResultadoBusca BuscaNaoInformada(const TProblema& problema, Recusa&& recusa,
                                                   Descarta&& descarta, std::optional<int> limite,
                                                   const TControleBusca& controle, Chave chave = {},
                                                   Caminho aoCaminho = {}) {
    TRegistroBusca* const registro = controle.registro;
    TEstatisticas estatisticas;
    TListaNos abertos;
    // The nodes taken that the search keeps: with a queue frontier, every one (the closed list); with a
    // stack frontier, the current path, newest first.
    TListaNos tomados;
    const TAoAbandonar liberaTudo([&] {
        LiberaNos(abertos);
        LiberaNos(tomados);
    });

    PoeRaiz(problema, [&](TNo* raiz) { abertos.push_back(raiz); });
    IniciaRodada(estatisticas, registro, abertos.front(), chave(abertos.front()), limite);

    Teto teto(controle);
    while (!abertos.empty()) {
        teto.Verifica(estatisticas);
        TNo* atual = abertos.front();
        if (descarta(atual)) {
            abertos.pop_front();
            delete atual;
            continue;
        }
        ContaTomado(estatisticas, abertos, abertos.size() + tomados.size(), atual, registro);
        // Into the closed list or the path before it leaves the frontier, so that it is always in one.
        Disciplina::Fecha(tomados, atual, aoCaminho);
        abertos.pop_front();
        if (EObjetivo<kSoTravessia>(problema, atual->Estado())) {
            break;
        }

        ExpandeEAdmite<kSoTravessia>(
            atual, problema, registro, [&](TNo* filho) { return recusa(filho, tomados); },
            [&](TNo* filho) {
                Disciplina::Admite(abertos, filho);
                ++estatisticas.nosGerados;
                return chave(filho);
            });
    }

    estatisticas.nosNaArvore = static_cast<std::uint32_t>(abertos.size() + tomados.size());
    RegistraFronteira(registro, abertos, abertos.size() + tomados.size());
    LiberaNos(abertos);
    const TNo* final = Disciplina::Final(tomados);
    return {TNosDaBusca(std::move(tomados)), final, estatisticas, std::nullopt};
}

// Runs the loop with `Disciplina`, turning away what `propria` turns away (the strategy's own rule,
// without its check against repeated states) and then what the check the caller chose turns away (or
// the strategy's own, `suaChecagem`), and telling the caller's follower how the search goes.
// Never inlined, so that the strategies' own loops, which the interactive program runs, stay as lean
// as they were.
template <typename Disciplina, typename Propria, typename Chave = TSemChave>
[[gnu::noinline]] TResultadoBusca ComoOChamadorPede(const TProblema& problema, Propria propria,
                                                    TRepetidos suaChecagem, std::optional<int> limite,
                                                    const TControleBusca& controle, Chave chave = {}) {
    TChecagemDeRepetidos checagem(controle.repetidos.value_or(suaChecagem), problema);
    // A rule that takes the check applies it itself, in its own place among its tests.
    const auto eAChecagem = [&](TNo* filho, const TListaNos& tomados) {
        if constexpr (std::is_invocable_v<Propria, TNo*, const TListaNos&, TChecagemDeRepetidos&>) {
            return propria(filho, tomados, checagem);
        } else {
            const std::optional<TDescarte> motivo = propria(filho, tomados);
            return motivo ? motivo : checagem(filho);
        }
    };
    // The check keeps count of the current path that a stack frontier holds.
    struct TAoCaminho {
        TChecagemDeRepetidos& checagem;
        void Entra(const TNo* no) const { checagem.EntraNoCaminho(no); }
        void Sai(const TNo* no) const { checagem.SaiDoCaminho(no); }
    };
    return BuscaNaoInformada<Disciplina, TTetoAcompanhado>(
        problema, eAChecagem, [&](const TNo* no) { return checagem.AoTomar(no); }, limite, controle, chave,
        TAoCaminho{checagem});
}

// Runs `busca` compiled for the crossing alone when the problem is the crossing, for any family
// otherwise.
template <typename Busca>
TResultadoBusca DaFamilia(const TProblema& problema, Busca&& busca) {
    if (problema.EATravessia()) [[likely]] {
        return busca.template operator()<true>();
    }
    return busca.template operator()<false>();
}

bool PedeMaisQueOTeto(const TControleBusca& controle) {
    return controle.repetidos || controle.acompanhamento != nullptr;
}

const auto kAdmiteTodos = [](TNo*, const TListaNos&) { return std::optional<TDescarte>(); };
const auto kExpandeTodos = [](const TNo*) { return false; };

}  // namespace

TResultadoBusca BuscaEmLargura(const TProblema& problema, const TControleBusca& controle) {
    if (PedeMaisQueOTeto(controle)) [[unlikely]] {
        return ComoOChamadorPede<TFila>(problema, kAdmiteTodos, TRepetidos::Nenhum, std::nullopt, controle);
    }
    return DaFamilia(problema, [&]<bool kSoTravessia> {
        return BuscaNaoInformada<TFila, TTetoFixo, kSoTravessia>(problema, kAdmiteTodos, kExpandeTodos,
                                                                 std::nullopt, controle);
    });
}

TResultadoBusca BuscaEmProfundidade(const TProblema& problema, const TControleBusca& controle) {
    if (PedeMaisQueOTeto(controle)) [[unlikely]] {
        return ComoOChamadorPede<TPilha>(problema, kAdmiteTodos, TRepetidos::Caminho, std::nullopt, controle);
    }
    const auto foraDoCaminho = [](TNo* filho, const TListaNos& caminho) {
        return EstadoRepetido(filho, caminho) ? std::optional(TDescarte::Repetido) : std::nullopt;
    };
    return DaFamilia(problema, [&]<bool kSoTravessia> {
        return BuscaNaoInformada<TPilha, TTetoFixo, kSoTravessia>(problema, foraDoCaminho, kExpandeTodos,
                                                                  std::nullopt, controle);
    });
}

TResultadoBusca BuscaLimitada(const TProblema& problema, int limite, const TControleBusca& controle) {
    const auto ateOLimite = [limite](TNo* filho, const TListaNos&) {
        return filho->Profundidade() <= limite ? std::nullopt : std::optional(TDescarte::AlemDoLimite);
    };
    if (PedeMaisQueOTeto(controle)) [[unlikely]] {
        return ComoOChamadorPede<TPilha>(problema, ateOLimite, TRepetidos::Nenhum, limite, controle);
    }
    return DaFamilia(problema, [&]<bool kSoTravessia> {
        return BuscaNaoInformada<TPilha, TTetoFixo, kSoTravessia>(problema, ateOLimite, kExpandeTodos, limite,
                                                                  controle);
    });
}

TResultadoBusca BuscaLimitadaPorF(const TProblema& problema, const THeuristica& heuristica, int limite,
                                  std::optional<int>& menorAlem, const TControleBusca& controle) {
    menorAlem.reset();
    // A child the check turns away is turned away unweighed: a state on the path must not raise the
    // next bound.
    const auto ateOLimite = [&](TNo* filho, const TListaNos&,
                                TChecagemDeRepetidos& checagem) -> std::optional<TDescarte> {
        if (const std::optional<TDescarte> repetido = checagem(filho)) {
            return repetido;
        }
        const int f = filho->CustoDoCaminho() + heuristica(filho->Estado());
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
    return ComoOChamadorPede<TPilha>(problema, ateOLimite, TRepetidos::Caminho, limite, controle, f);
}
