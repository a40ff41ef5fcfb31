#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "model/validade.h"
#include "problemas/expansao.h"
#include "problemas/problema.h"
#include "search/controle_busca.h"
#include "search/estatisticas.h"
#include "search/registro_busca.h"

// Steps that every search takes: starting its run, keeping its figures, expanding a node, and giving
// back what it made when it is abandoned.

// Starts the figures and the record of a run whose frontier holds the root alone (under `chave`, in a
// frontier ordered by keys; with its depth limit, for a depth-limited run).
inline void IniciaRodada(TEstatisticas& estatisticas, TRegistroBusca* registro, const TNo* raiz,
                         std::optional<double> chave = std::nullopt,
                         std::optional<TCusto> limite = std::nullopt) {
    estatisticas = {.maxNosMemoria = 1, .nosGerados = 1};
    if (registro != nullptr) [[unlikely]] {
        registro->NovaRodada(limite);
        registro->Entrou(raiz, chave);
    }
}

inline const TNo* NoDaFronteira(const TNo* no) {
    return no;
}
template <typename Chave>
const TNo* NoDaFronteira(const std::pair<const Chave, TNo*>& elemento) {
    return elemento.second;
}

// Tells the record how the frontier stands between two takes, and after the last.
template <typename Fronteira>
void RegistraFronteira(TRegistroBusca* registro, const Fronteira& fronteira, std::size_t nosEmMemoria) {
    if (registro != nullptr) [[unlikely]] {
        registro->Fronteira(fronteira, nosEmMemoria,
                            [](const auto& elemento) { return NoDaFronteira(elemento); });
    }
}

// Stops a search once more nodes than its cap have entered the frontier; checked before each take, so
// a search passes its cap by one expansion at most.
class TTetoFixo {
public:
    explicit TTetoFixo(const TControleBusca& controle) : maxNos(controle.maxNos) {}

    void Verifica(const TEstatisticas& estatisticas) const {
        if (estatisticas.nosGerados > maxNos) [[unlikely]] {
            throw TBuscaInterrompida{};
        }
    }

private:
    std::uint64_t maxNos;
};

// The same cap, which also tells the search's follower, if it has one, how many nodes have entered on
// the way there. Still a single comparison per take: the next mark is the cap or the next report,
// whichever comes first.
class TTetoAcompanhado {
public:
    explicit TTetoAcompanhado(const TControleBusca& controle)
        : maxNos(controle.maxNos),
          acompanhamento(controle.acompanhamento),
          proximaMarca(ProximaMarca(0, maxNos, acompanhamento)) {}

    void Verifica(const TEstatisticas& estatisticas) {
        if (estatisticas.nosGerados > proximaMarca) [[unlikely]] {
            proximaMarca = Passou(estatisticas.nosGerados, maxNos, acompanhamento);
        }
    }

private:
    // Static, so that the marks can stay in registers through the loop.
    [[gnu::noinline]] static std::uint64_t Passou(std::uint64_t nosGerados, std::uint64_t maxNos,
                                                  TAcompanhamento* acompanhamento) {
        if (nosGerados > maxNos) {
            throw TBuscaInterrompida{};
        }
        acompanhamento->Gerados(nosGerados);
        return ProximaMarca(nosGerados, maxNos, acompanhamento);
    }
    static std::uint64_t ProximaMarca(std::uint64_t nosGerados, std::uint64_t maxNos,
                                      const TAcompanhamento* acompanhamento) {
        if (acompanhamento == nullptr) {
            return maxNos;
        }
        return std::min(maxNos, nosGerados + acompanhamento->intervalo);
    }

    std::uint64_t maxNos;
    TAcompanhamento* acompanhamento;
    std::uint64_t proximaMarca;
};

// Counts a node taken from the front of `fronteira`: memory is sampled before the take, depth at it.
template <typename Fronteira>
void ContaTomado(TEstatisticas& estatisticas, const Fronteira& fronteira, std::size_t nosEmMemoria,
                 const TNo* no, TRegistroBusca* registro) {
    const auto emMemoria = static_cast<std::uint32_t>(nosEmMemoria);
    if (emMemoria > estatisticas.maxNosMemoria) {
        estatisticas.maxNosMemoria = emMemoria;
    }
    ++estatisticas.nosVisitados;
    if (no->Profundidade() > estatisticas.profundidadeMaxima) {
        estatisticas.profundidadeMaxima = no->Profundidade();
    }
    if (registro != nullptr) [[unlikely]] {
        RegistraFronteira(registro, fronteira, nosEmMemoria);
        registro->Tomado(no);
    }
}

// Expands `atual` and treats its children in the order of the moves. A child that fails the validity
// test, or that `recusa` turns away (by returning the reason), is recorded and released at once;
// every other child is handed to `admite`, which puts it into the frontier and returns the key it
// filed the child under, if the frontier is ordered by one. A child leaves the list of
// children only once it is released or admitted, so that if `admite` fails for want of memory the
// children not yet in the frontier are released with the list.
namespace detalhe {

// ExpandeEAdmite with the validity test (`kTesta`, the crossing's) or without (the other families make
// only states they allow), chosen once per expansion.
template <bool kTesta, typename Recusa, typename Admite>
[[gnu::always_inline]] inline void ExpandeEAdmite(TNo* atual, const TProblema& problema,
                                                  TRegistroBusca* registro, Recusa&& recusa,
                                                  Admite&& admite) {
    TListaNos filhos = [&] {
        if constexpr (kTesta) {
            return GeraFilhosDaTravessia(atual, problema);
        } else {
            return GeraFilhosDeOutra(atual, problema);
        }
    }();
    struct Restantes {
        TListaNos& filhos;
        ~Restantes() { LiberaNos(filhos); }
    } restantes{filhos};

    while (!filhos.empty()) {
        TNo* filho = filhos.front();
        std::optional<TDescarte> motivo;
        if (kTesta && !problema.PermitidoNaTravessia(filho->Estado())) {
            motivo = TDescarte::Invalido;
        } else {
            motivo = recusa(filho);
        }
        if (motivo) {
            if (registro != nullptr) [[unlikely]] {
                registro->Descartado(filho, *motivo);
            }
            filhos.pop_front();
            delete filho;
        } else {
            const std::optional<double> chave = admite(filho);
            filhos.pop_front();
            if (registro != nullptr) [[unlikely]] {
                registro->Entrou(filho, chave);
            }
        }
    }
}

}  // namespace detalhe

// `kSoTravessia`: for a loop compiled for the crossing alone, which then asks nothing of the family.
template <bool kSoTravessia = false, typename Recusa, typename Admite>
void ExpandeEAdmite(TNo* atual, const TProblema& problema, TRegistroBusca* registro, Recusa&& recusa,
                    Admite&& admite) {
    if (!kSoTravessia && !problema.EATravessia()) [[unlikely]] {
        detalhe::ExpandeEAdmite<false>(atual, problema, registro, recusa, admite);
        return;
    }
    detalhe::ExpandeEAdmite<true>(atual, problema, registro, recusa, admite);
}

// The goal test of a loop compiled for the crossing alone (`kSoTravessia`), or for any family.
template <bool kSoTravessia>
bool EObjetivo(const TProblema& problema, TEstado estado) {
    if constexpr (kSoTravessia) {
        return EstadoObjetivo(estado);
    } else {
        return problema.Objetivo(estado);
    }
}

// Runs `libera` when the scope is left by an exception: a run abandoned for want of memory gives
// back every node it made.
template <typename Libera>
class TAoAbandonar {
public:
    explicit TAoAbandonar(Libera libera) : libera(libera) {}
    TAoAbandonar(const TAoAbandonar&) = delete;
    TAoAbandonar& operator=(const TAoAbandonar&) = delete;
    ~TAoAbandonar() {
        if (std::uncaught_exceptions() > excecoesAoEntrar) {
            libera();
        }
    }

private:
    Libera libera;
    int excecoesAoEntrar = std::uncaught_exceptions();
};

// A new root node, the start of `problema`, put into the frontier by `poe`. If putting it there fails,
// the root is released.
template <typename Poe>
void PoeRaiz(const TProblema& problema, Poe&& poe) {
    TNo* raiz = new TNo;
    raiz->DefineEstado(problema.Inicial());
    try {
        poe(raiz);
    } catch (...) {
        delete raiz;
        throw;
    }
}
