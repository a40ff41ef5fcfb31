#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <type_traits>

#include "model/no.h"
#include "search/controle_busca.h"
#include "search/estatisticas.h"
#include "search/passos_comuns.h"
#include "search/registro_busca.h"
#include "search/resultado_busca.h"

// A search tells whoever watches it what happens, event by event, and each watcher does its one job
// with them: the figures, the cap and the reports of progress, the record. A run pays only for the
// watchers it has. The events, listed once:
//   Comeca(raiz, chave, limite)   a run started, its root in the frontier (under `chave`, in a frontier
//                                 ordered by keys; with its bound, for a bounded run)
//   AntesDeTomar()                the search is about to take the next node from its frontier
//   Tomado(no, fronteira, nos)    a node taken, as the frontier stood, with the `nos` held just before
//   Entrou(no, chave)             a child entered the frontier (under `chave`)
//   Recusado(no, motivo)          a child turned away, and why
//   Achou(no)                     the node taken is the goal
//   Termina(fronteira, nos)       the run ended, holding `nos` nodes
// A node is a TNo, or, for a search over a family's own states, a TNoVisto: either tells its state,
// depth and path cost. A frontier is a range of nodes, or of (key, node) pairs.

// A node of a search over a family's own states, as the search tells of it.
template <typename E>
class TNoVisto {
public:
    TNoVisto(const E& estado, TCusto g, int profundidade)
        : estado(estado), g(g), profundidade(profundidade) {}
    const E& Estado() const { return estado; }
    TCusto CustoDoCaminho() const { return g; }
    int Profundidade() const { return profundidade; }

private:
    const E& estado;
    TCusto g;
    int profundidade;
};

// The frontier of a search that keeps none a watcher can read (its children wait in its own frames).
inline constexpr std::span<const TNo* const> kSemFronteira{};

// Whether a watcher needs the reason each child is turned away (a record that shows it); one that
// does not says so with `kVeMotivos = false`, and the search may then skip a test whose answer
// changes only the reason.
template <typename V>
inline constexpr bool VeMotivos = true;
template <typename V>
requires requires {
    V::kVeMotivos;
}
inline constexpr bool VeMotivos<V> = V::kVeMotivos;

// A watcher that does nothing with any event: the others take from it what they leave alone.
struct TVisitanteNulo {
    static constexpr bool kVeMotivos = false;
    template <typename No>
    void Comeca(const No&, std::optional<double>, std::optional<TCusto>) {}
    void AntesDeTomar() {}
    template <typename No, typename Fronteira>
    void Tomado(const No&, const Fronteira&, std::size_t) {}
    template <typename No>
    void Entrou(const No&, std::optional<double>) {}
    template <typename No>
    void Recusado(const No&, TDescarte) {}
    template <typename No>
    void Achou(const No&) {}
    template <typename Fronteira>
    void Termina(const Fronteira&, std::size_t) {}
};

// The five figures of a run, as every search counts them.
struct TVisitanteDasFiguras : TVisitanteNulo {
    TEstatisticas figuras;

    template <typename No>
    void Comeca(const No&, std::optional<double>, std::optional<TCusto>) {
        figuras = kFigurasDaRaiz;
    }
    template <typename No, typename Fronteira>
    void Tomado(const No& no, const Fronteira&, std::size_t nosEmMemoria) {
        ContaOTomado(figuras, nosEmMemoria, no.Profundidade());
    }
    template <typename No>
    void Entrou(const No&, std::optional<double>) {
        ++figuras.nosGerados;
    }
    template <typename Fronteira>
    void Termina(const Fronteira&, std::size_t nosEmMemoria) {
        figuras.nosNaArvore = static_cast<std::uint32_t>(nosEmMemoria);
    }
};

// The cap on the nodes that enter, and the reports of progress on the way, checked before each take
// against the nodes the figures have counted: a search passes its cap by one expansion at most.
class TVisitanteDoTeto : public TVisitanteNulo {
public:
    TVisitanteDoTeto(const TControleBusca& controle, const TVisitanteDasFiguras& figuras)
        : teto(controle), figuras(figuras) {}

    void AntesDeTomar() { teto.Verifica(figuras.figuras); }

private:
    TTetoAcompanhado teto;
    const TVisitanteDasFiguras& figuras;
};

// The record of how the tree grew (TRegistroBusca), for the views that show it.
class TVisitanteDoRegistro : public TVisitanteNulo {
public:
    static constexpr bool kVeMotivos = true;
    explicit TVisitanteDoRegistro(TRegistroBusca& registro) : registro(registro) {}

    void Comeca(const TNo& raiz, std::optional<double> chave, std::optional<TCusto> limite) {
        registro.NovaRodada(limite);
        registro.Entrou(&raiz, chave);
    }
    template <typename Fronteira>
    void Tomado(const TNo& no, const Fronteira& fronteira, std::size_t nosEmMemoria) {
        RegistraFronteira(&registro, fronteira, nosEmMemoria);
        registro.Tomado(&no);
    }
    void Entrou(const TNo& no, std::optional<double> chave) { registro.Entrou(&no, chave); }
    void Recusado(const TNo& no, TDescarte motivo) { registro.Descartado(&no, motivo); }
    template <typename Fronteira>
    void Termina(const Fronteira& fronteira, std::size_t nosEmMemoria) {
        RegistraFronteira(&registro, fronteira, nosEmMemoria);
    }

private:
    TRegistroBusca& registro;
};

// Several watchers as one, each told every event in turn.
template <typename... Visitantes>
class TVisitantes {
public:
    static constexpr bool kVeMotivos = (VeMotivos<Visitantes> || ...);

    explicit TVisitantes(Visitantes&... visitantes) : visitantes(visitantes...) {}

    template <typename No>
    void Comeca(const No& raiz, std::optional<double> chave, std::optional<TCusto> limite) {
        std::apply([&](auto&... v) { (v.Comeca(raiz, chave, limite), ...); }, visitantes);
    }
    void AntesDeTomar() {
        std::apply([&](auto&... v) { (v.AntesDeTomar(), ...); }, visitantes);
    }
    template <typename No, typename Fronteira>
    void Tomado(const No& no, const Fronteira& fronteira, std::size_t nosEmMemoria) {
        std::apply([&](auto&... v) { (v.Tomado(no, fronteira, nosEmMemoria), ...); }, visitantes);
    }
    template <typename No>
    void Entrou(const No& no, std::optional<double> chave) {
        std::apply([&](auto&... v) { (v.Entrou(no, chave), ...); }, visitantes);
    }
    template <typename No>
    void Recusado(const No& no, TDescarte motivo) {
        std::apply([&](auto&... v) { (v.Recusado(no, motivo), ...); }, visitantes);
    }
    template <typename No>
    void Achou(const No& no) {
        std::apply([&](auto&... v) { (v.Achou(no), ...); }, visitantes);
    }
    template <typename Fronteira>
    void Termina(const Fronteira& fronteira, std::size_t nosEmMemoria) {
        std::apply([&](auto&... v) { (v.Termina(fronteira, nosEmMemoria), ...); }, visitantes);
    }

private:
    std::tuple<Visitantes&...> visitantes;
};

// Runs `corre(visitante)` with the watchers `controle` asks for: the cap (and the reports of progress)
// and the figures always, the record where there is one; the figures go into the result it returns. The
// search runs over states of type `E`; the record keeps the states the views hold, TEstado, and is
// not kept of others.
template <typename E = TEstado, typename Corre>
TResultadoBuscaDe<E> ComVisitantes(const TControleBusca& controle, Corre&& corre) {
    TVisitanteDasFiguras figuras;
    TVisitanteDoTeto teto(controle, figuras);
    TResultadoBuscaDe<E> resultado = [&] {
        if constexpr (std::is_same_v<E, TEstado>) {
            if (controle.registro != nullptr) [[unlikely]] {
                TVisitanteDoRegistro registro(*controle.registro);
                TVisitantes visitantes(teto, figuras, registro);
                return corre(visitantes);
            }
        }
        TVisitantes visitantes(teto, figuras);
        return corre(visitantes);
    }();
    resultado.figuras = figuras.figuras;
    return resultado;
}
