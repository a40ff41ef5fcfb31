#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "model/lista_nos.h"
#include "problemas/conceito.h"
#include "search/controle_busca.h"
#include "search/estatisticas.h"
#include "search/registro_busca.h"

// Steps that every search takes: starting its run, keeping its figures, expanding a node, and giving
// back what it made when it is abandoned.

// The figures of a run whose frontier holds its root alone.
inline constexpr TEstatisticas kFigurasDaRaiz = {.maxNosMemoria = 1, .nosGerados = 1};

// Counts a node taken at `profundidade`, with `nosEmMemoria` held just before the take.
inline void ContaOTomado(TEstatisticas& estatisticas, std::size_t nosEmMemoria, int profundidade) {
    const auto emMemoria = static_cast<std::uint32_t>(nosEmMemoria);
    if (emMemoria > estatisticas.maxNosMemoria) {
        estatisticas.maxNosMemoria = emMemoria;
    }
    ++estatisticas.nosVisitados;
    if (profundidade > estatisticas.profundidadeMaxima) {
        estatisticas.profundidadeMaxima = profundidade;
    }
}

// Starts the figures and the record of a run whose frontier holds the root alone (under `chave`, in a
// frontier ordered by keys; with its depth limit, for a depth-limited run).
inline void IniciaRodada(TEstatisticas& estatisticas, TRegistroBusca* registro, const TNo* raiz,
                         std::optional<double> chave = std::nullopt,
                         std::optional<TCusto> limite = std::nullopt) {
    estatisticas = kFigurasDaRaiz;
    if (registro != nullptr) [[unlikely]] {
        registro->NovaRodada(limite);
        registro->Entrou(raiz, chave);
    }
}

template <typename E>
const TNoDe<E>* NoDaFronteira(const TNoDe<E>* no) {
    return no;
}
template <typename Chave, typename E>
const TNoDe<E>* NoDaFronteira(const std::pair<const Chave, TNoDe<E>*>& elemento) {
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

// Stops a search once more nodes than its cap have entered the frontier, and tells the search's
// follower, if it has one, how many nodes have entered on the way there. Checked before each take, so
// a search passes its cap by one expansion at most; a single comparison per take: the next mark is
// the cap or the next report, whichever comes first.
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
    ContaOTomado(estatisticas, nosEmMemoria, no->Profundidade());
    if (registro != nullptr) [[unlikely]] {
        RegistraFronteira(registro, fronteira, nosEmMemoria);
        registro->Tomado(no);
    }
}

// Expands `atual`: each child its family gives, in the family's order, is made into a node here, the
// one place a search builds a child, with its depth and the cost of its path. A child that breaks the
// family's rule (the crossing's), or that `recusa` turns away (by returning the reason), is recorded
// and released at once; every other child is handed to `admite`, which puts it into the frontier and
// returns the key it filed the child under, if the frontier is ordered by one. A child is released
// if anything fails before it is in the frontier, so that a search that runs out of memory part way
// gives back every node it made.
// `visitante` is told of each child turned away (Recusado) and each that entered (Entrou).
template <typename P, typename Visitante, typename Recusa, typename Admite>
[[gnu::always_inline]] inline void ExpandeEAdmite(TNoDe<typename P::Estado>* atual, const P& problema,
                                                  Visitante& visitante, Recusa&& recusa, Admite&& admite) {
    using No = TNoDe<typename P::Estado>;
    const int profundidade = atual->Profundidade() + 1;
    const TCusto custoDoPai = atual->CustoDoCaminho();
    problema.Filhos(atual->Estado(), [&](const typename P::Estado& estado, int custo) {
        No* filho = new No;
        filho->DefinePai(atual);
        filho->DefineProfundidade(profundidade);
        filho->DefineCustoDoCaminho(custoDoPai + custo);
        filho->DefineEstado(estado);
        std::optional<double> chave;
        try {
            std::optional<TDescarte> motivo;
            if constexpr (ProblemaComRegra<P>) {
                if (!problema.Permitido(estado)) {
                    motivo = TDescarte::Invalido;
                }
            }
            if (!motivo) {
                motivo = recusa(filho);
            }
            if (motivo) {
                visitante.Recusado(*filho, *motivo);
                delete filho;
                return;
            }
            chave = admite(filho);
        } catch (...) {
            delete filho;
            throw;
        }
        visitante.Entrou(*filho, chave);
    });
}

// The record, where there is one, told of each child as ExpandeEAdmite tells a watcher: for the
// searches that keep their figures themselves.
struct TRegistroDosFilhos {
    TRegistroBusca* registro;
    void Recusado(const TNo& filho, TDescarte motivo) const {
        if (registro != nullptr) [[unlikely]] {
            registro->Descartado(&filho, motivo);
        }
    }
    void Entrou(const TNo& filho, std::optional<double> chave) const {
        if (registro != nullptr) [[unlikely]] {
            registro->Entrou(&filho, chave);
        }
    }
};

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
template <typename P, typename Poe>
void PoeRaiz(const P& problema, Poe&& poe) {
    auto* raiz = new TNoDe<typename P::Estado>;
    raiz->DefineEstado(problema.Inicial());
    try {
        poe(raiz);
    } catch (...) {
        delete raiz;
        throw;
    }
}
