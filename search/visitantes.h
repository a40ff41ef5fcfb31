#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <tuple>

#include "model/no.h"
#include "search/controle_busca.h"
#include "search/estatisticas.h"
#include "search/passos_comuns.h"
#include "search/registro_busca.h"

// A search over a typed family tells whoever watches it what happens, event by event, and each
// watcher does its one job with them: the figures, the cap. A run pays only for the watchers it has.

// A node as the search sees it when it tells of it.
template <typename Estado>
struct TNoVisto {
    const Estado& estado;
    TCusto g;
    int profundidade;
};

// The events, listed once.
template <typename V, typename Estado>
concept VisitanteDaBusca = requires(V& visitante, const TNoVisto<Estado>& no, std::size_t nosEmMemoria,
                                    TDescarte motivo, std::optional<TCusto> limite) {
    visitante.Comeca(no, limite);       // a run started, its root in the frontier
    visitante.Tomado(no, nosEmMemoria);  // a node taken, with the nodes held just before
    visitante.Entrou(no);               // a child entered the frontier
    visitante.Recusado(no, motivo);     // a child turned away
    visitante.Achou(no);                // the node taken is the goal
};

// Whether a watcher needs the reason each child is turned away (a record that shows it); one that
// does not says so with `kVeMotivos = false`, and the search may then skip a test whose answer
// changes only the reason.
template <typename V>
inline constexpr bool VeMotivos = true;
template <typename V>
    requires requires { V::kVeMotivos; }
inline constexpr bool VeMotivos<V> = V::kVeMotivos;

// The five figures of a run, as every search counts them.
struct TVisitanteDasFiguras {
    static constexpr bool kVeMotivos = false;
    TEstatisticas figuras;

    template <typename Estado>
    void Comeca(const TNoVisto<Estado>&, std::optional<TCusto>) {
        figuras = {.maxNosMemoria = 1, .nosGerados = 1};
    }
    template <typename Estado>
    void Tomado(const TNoVisto<Estado>& no, std::size_t nosEmMemoria) {
        const auto emMemoria = static_cast<std::uint32_t>(nosEmMemoria);
        if (emMemoria > figuras.maxNosMemoria) {
            figuras.maxNosMemoria = emMemoria;
        }
        ++figuras.nosVisitados;
        if (no.profundidade > figuras.profundidadeMaxima) {
            figuras.profundidadeMaxima = no.profundidade;
        }
    }
    template <typename Estado>
    void Entrou(const TNoVisto<Estado>&) {
        ++figuras.nosGerados;
    }
    template <typename Estado>
    void Recusado(const TNoVisto<Estado>&, TDescarte) {}
    template <typename Estado>
    void Achou(const TNoVisto<Estado>&) {}
};

// The cap on the nodes that enter, and the reports of progress on the way, checked before each take
// as every search checks them (TTetoAcompanhado).
class TVisitanteDoTeto {
public:
    static constexpr bool kVeMotivos = false;
    explicit TVisitanteDoTeto(const TControleBusca& controle) : teto(controle) {}

    template <typename Estado>
    void Comeca(const TNoVisto<Estado>&, std::optional<TCusto>) {
        contagem.nosGerados = 1;
    }
    template <typename Estado>
    void Tomado(const TNoVisto<Estado>&, std::size_t) {
        teto.Verifica(contagem);
    }
    template <typename Estado>
    void Entrou(const TNoVisto<Estado>&) {
        ++contagem.nosGerados;
    }
    template <typename Estado>
    void Recusado(const TNoVisto<Estado>&, TDescarte) {}
    template <typename Estado>
    void Achou(const TNoVisto<Estado>&) {}

private:
    TTetoAcompanhado teto;
    TEstatisticas contagem;
};

// Several watchers as one, each told every event in turn.
template <typename... Visitantes>
class TVisitantes {
public:
    static constexpr bool kVeMotivos = (VeMotivos<Visitantes> || ...);
    explicit TVisitantes(Visitantes&... visitantes) : visitantes(visitantes...) {}

    template <typename Estado>
    void Comeca(const TNoVisto<Estado>& no, std::optional<TCusto> limite) {
        std::apply([&](auto&... v) { (v.Comeca(no, limite), ...); }, visitantes);
    }
    template <typename Estado>
    void Tomado(const TNoVisto<Estado>& no, std::size_t nosEmMemoria) {
        std::apply([&](auto&... v) { (v.Tomado(no, nosEmMemoria), ...); }, visitantes);
    }
    template <typename Estado>
    void Entrou(const TNoVisto<Estado>& no) {
        std::apply([&](auto&... v) { (v.Entrou(no), ...); }, visitantes);
    }
    template <typename Estado>
    void Recusado(const TNoVisto<Estado>& no, TDescarte motivo) {
        std::apply([&](auto&... v) { (v.Recusado(no, motivo), ...); }, visitantes);
    }
    template <typename Estado>
    void Achou(const TNoVisto<Estado>& no) {
        std::apply([&](auto&... v) { (v.Achou(no), ...); }, visitantes);
    }

private:
    std::tuple<Visitantes&...> visitantes;
};
