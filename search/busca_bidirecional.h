#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "problemas/conceito.h"
#include "problemas/problema.h"
#include "search/controle_busca.h"
#include "search/fronteiras.h"
#include "search/passos_comuns.h"
#include "search/resultado_busca.h"
#include "search/visitantes.h"

// Bidirectional search on `problema`: uniform-cost search from the start and from the goal, side by
// side (breadth-first, when every crossing costs 1). The search back from the goal follows crossings
// undone, which cost what they cost forwards. Each side drops a node whose state it has expanded before
// (and refuses such a child); the side with the cheaper node waiting goes next. Every state both sides
// have reached joins a plan; the search stops once the cheapest nodes waiting on the two sides together
// cost at least the cheapest plan joined so far, so the plan it returns is the cheapest.
// Hands over the path from the start to the goal (the crossings found from the goal made again from
// the start), the goal last, with each side's counts and the state where they met; without a solution,
// the start alone. A record, when given, is told of both searches, each entry marked with its side.
// Node memory and the cap (both sides together) as for the other searches. Puzzles whose states are
// numbered only.
TResultadoBusca BuscaBidirecional(const TProblema& problema, const TControleBusca& controle = {});

// The same over a family of its own states that walks back from its one goal (ProblemaReversivel), on a
// problem whose states it numbers (EstadosNumerados() > 0): each step of the plan found from the goal
// costs the cheapest of the family's steps that makes it. The record is kept only of the states the
// views hold. Compiled where it is called: in busca_bidirecional.cpp for the views' families.
template <ProblemaReversivel P>
TResultadoBuscaDe<typename P::Estado> BuscaBidirecional(const P& familia,
                                                        const TControleBusca& controle = {});

// The search over the family `P`. `descricao` knows the one goal and each step's cost: the problem as a
// whole, for the views' families (TProblema), or what the family itself says (TVoltaDaFamilia).
template <Problema P, typename Descricao>
requires ProblemaNumerado<P>
class TBuscaBidirecional {
    using E = typename P::Estado;
    using No = TNoDe<E>;
    // The record keeps the states the views hold: a search over a family's own states keeps none.
    static constexpr bool kRegistra = std::is_same_v<E, TEstado>;
    // Far above any plan, and still a sum of two of it fits.
    static constexpr TCusto kSemCusto = std::numeric_limits<TCusto>::max() / 4;

    struct TCustoDoCaminho {
        TCusto operator()(const No* no) const { return no->CustoDoCaminho(); }
    };

    // One direction of the search, from the start or from the goal: a uniform-cost search whose root is
    // its own, with the frontier and the closed list of one.
    class TSentido {
    public:
        explicit TSentido(const P& problema)
            : melhorG(problema.EstadosNumerados(), kSemCusto),
              melhorNo(problema.EstadosNumerados(), nullptr),
              expandido(problema.EstadosNumerados(), 0) {}
        TSentido(const TSentido&) = delete;
        TSentido& operator=(const TSentido&) = delete;
        ~TSentido() { LiberaNos(fechados); }

        // The cheapest g waiting, or kSemCusto when nothing waits.
        TCusto MenorEsperando() const { return abertos.Vazia() ? kSemCusto : abertos.MenorChave(); }
        std::size_t NosEmMemoria() const { return abertos.Tamanho() + fechados.size(); }

        TFronteiraOrdenada<TCustoDoCaminho, E> abertos{TCustoDoCaminho()};  // by g, as uniform-cost search
        TListaNosDe<E> fechados;                                            // the nodes it expanded, in order
        std::vector<TCusto> melhorG;      // by state number: the cheapest g this side has reached it with
        std::vector<const No*> melhorNo;  // and the node with it, in `abertos` or `fechados`
        std::vector<unsigned char> expandido;
        TEstatisticas figuras;
    };

public:
    TBuscaBidirecional(const Descricao& descricao, const P& problema, const TControleBusca& controle)
        : descricao(descricao),
          problema(problema),
          ida(problema),
          volta(problema),
          registro(kRegistra ? controle.registro : nullptr),
          teto(controle) {}

    TResultadoBuscaDe<E> Busca() {
        Raiz(ida, problema.Inicial());
        Raiz(volta, descricao.UnicoObjetivo());
        // One run in the record, both roots in it: the start's first.
        if constexpr (kRegistra) {
            IniciaRodada(ida.figuras, registro, ida.abertos.Primeiro(), 0.0);
            IniciaRodada(volta.figuras, nullptr, volta.abertos.Primeiro());
            if (registro != nullptr) {
                registro->DaVolta(true);
                registro->Entrou(volta.abertos.Primeiro(), 0.0);
            }
        } else {
            ida.figuras = kFigurasDaRaiz;
            volta.figuras = kFigurasDaRaiz;
        }
        figuras = {.maxNosMemoria = 2, .nosGerados = 2};
        while (!ida.abertos.Vazia() && !volta.abertos.Vazia()) {
            // The cap and the memory are checked before the search may stop on its plan, so that the
            // last expansion counts against both, as it does in a search that stops at a take.
            figuras.nosGerados = ida.figuras.nosGerados + volta.figuras.nosGerados;
            teto.Verifica(figuras);
            const TCusto esperando = ida.MenorEsperando() + volta.MenorEsperando();
            if (esperando >= custoDoPlano) {
                AmostraMemoria();
                break;
            }
            if (ida.MenorEsperando() <= volta.MenorEsperando()) {
                Passo(ida, volta);
            } else {
                Passo(volta, ida);
            }
        }
        if constexpr (kRegistra) {
            if (registro != nullptr) {
                RegistraFronteira(registro, Esperando(), ida.NosEmMemoria() + volta.NosEmMemoria());
            }
        }
        return Resultado();
    }

private:
    void AmostraMemoria() {
        const auto emMemoria = static_cast<std::uint32_t>(ida.NosEmMemoria() + volta.NosEmMemoria());
        figuras.maxNosMemoria = std::max(figuras.maxNosMemoria, emMemoria);
    }

    void Raiz(TSentido& sentido, const E& estado) {
        PoeRaiz(problema, [&](No* raiz) {
            raiz->DefineEstado(estado);
            sentido.abertos.Poe(raiz);
        });
        Alcancou(sentido, sentido.abertos.Primeiro(), &sentido == &ida ? volta : ida);
    }

    // `sentido` has reached `no`'s state with `no`: kept when it is the cheapest way there, and joined to
    // the other side's cheapest way, if it has one.
    void Alcancou(TSentido& sentido, const No* no, const TSentido& outro) {
        const std::size_t estado = problema.NumeroDoEstado(no->Estado());
        if (no->CustoDoCaminho() < sentido.melhorG[estado]) {
            sentido.melhorG[estado] = no->CustoDoCaminho();
            sentido.melhorNo[estado] = no;
        }
        if (outro.melhorG[estado] != kSemCusto &&
            no->CustoDoCaminho() + outro.melhorG[estado] < custoDoPlano) {
            custoDoPlano = no->CustoDoCaminho() + outro.melhorG[estado];
            encontro = no->Estado();
        }
    }

    // Takes the cheapest node waiting on `sentido` and expands it, unless its state was expanded before.
    void Passo(TSentido& sentido, const TSentido& outro) {
        No* atual = sentido.abertos.Primeiro();
        unsigned char& expandido = sentido.expandido[problema.NumeroDoEstado(atual->Estado())];
        if (expandido != 0) {
            sentido.abertos.Retira();
            delete atual;
            return;
        }
        const std::size_t nosEmMemoria = ida.NosEmMemoria() + volta.NosEmMemoria();
        ContaOTomado(sentido.figuras, nosEmMemoria, atual->Profundidade());
        ContaOTomado(figuras, nosEmMemoria, atual->Profundidade());
        if constexpr (kRegistra) {
            if (registro != nullptr) [[unlikely]] {
                RegistraFronteira(registro, Esperando(), nosEmMemoria);
                registro->Tomado(atual);
                registro->DaVolta(&sentido == &volta);
            }
        }
        sentido.fechados.push_back(atual);  // before it leaves the open list, so that it is always in one
        sentido.abertos.Retira();
        expandido = 1;
        auto doRegistro = DoRegistro();
        ExpandeEAdmite(
            atual, problema, doRegistro,
            [&](No* filho) {
                return sentido.expandido[problema.NumeroDoEstado(filho->Estado())] != 0
                           ? std::optional(TDescarte::Repetido)
                           : std::nullopt;
            },
            [&](No* filho) {
                const std::optional<double> g = sentido.abertos.Poe(filho);
                ++sentido.figuras.nosGerados;
                Alcancou(sentido, filho, outro);
                return g;
            });
    }

    // What is told of each child as it is made: the record, where one is kept.
    auto DoRegistro() const {
        if constexpr (kRegistra) {
            return TRegistroDosFilhos{registro};
        } else {
            return TVisitanteNulo{};
        }
    }

    // What stands for the frontier in the record: both sides' waiting nodes in the order they would be
    // taken, the cheaper first and the start's side first among equals. Gathered only for a record.
    std::vector<const No*> Esperando() const {
        std::vector<const No*> nos;
        auto i = ida.abertos.Nos().begin();
        auto v = volta.abertos.Nos().begin();
        while (i != ida.abertos.Nos().end() || v != volta.abertos.Nos().end()) {
            if (v == volta.abertos.Nos().end() || (i != ida.abertos.Nos().end() && i->first <= v->first)) {
                nos.push_back((i++)->second);
            } else {
                nos.push_back((v++)->second);
            }
        }
        return nos;
    }

    // The plan joined at `encontro`, made of nodes from the start: the start's side up to the meeting,
    // then the crossings of the goal's side, made again one by one.
    TResultadoBuscaDe<E> Resultado() {
        TResultadoBuscaDe<E> resultado;
        resultado.bidirecional = TBidirecionalDe<E>{.visitadosIda = ida.figuras.nosVisitados,
                                                    .geradosIda = ida.figuras.nosGerados,
                                                    .visitadosVolta = volta.figuras.nosVisitados,
                                                    .geradosVolta = volta.figuras.nosGerados,
                                                    .encontro = encontro};
        figuras.nosGerados = ida.figuras.nosGerados + volta.figuras.nosGerados;
        figuras.nosNaArvore = static_cast<std::uint32_t>(ida.NosEmMemoria() + volta.NosEmMemoria());
        TListaNosDe<E> entregues;
        const TAoAbandonar liberaEntregues([&] { LiberaNos(entregues); });
        No* final = nullptr;
        if (encontro) {
            const std::size_t numero = problema.NumeroDoEstado(*encontro);
            No* meio = const_cast<No*>(ida.melhorNo[numero]);
            if (ida.expandido[numero] == 0) {
                // Still waiting: it leaves the open list for the plan, into a cell made for it first.
                entregues.push_back(nullptr);
                ida.abertos.Tira(meio);
                entregues.back() = meio;
            }
            final = meio;
            for (const No* atras = volta.melhorNo[numero]->Pai(); atras != nullptr; atras = atras->Pai()) {
                entregues.push_back(nullptr);
                No* seguinte = new No;
                seguinte->DefinePai(final);
                seguinte->DefineProfundidade(final->Profundidade() + 1);
                seguinte->DefineEstado(atras->Estado());
                seguinte->DefineCustoDoCaminho(final->CustoDoCaminho() +
                                               descricao.CustoDoPasso(final->Estado(), atras->Estado()));
                entregues.back() = seguinte;
                final = seguinte;
            }
        }
        TListaNosDe<E> nos;
        nos.swap(ida.fechados);
        nos.splice(nos.end(), entregues);
        if (final == nullptr) {
            // No plan: the start, the first node expanded, or still waiting if the search never began.
            if (nos.empty()) {
                nos.push_back(ida.abertos.Primeiro());
                ida.abertos.Retira();
            }
            final = nos.front();
        }
        resultado.nos = TNosDaBuscaDe<E>(std::move(nos));
        resultado.noFinal = final;
        resultado.figuras = figuras;
        return resultado;
    }

    const Descricao& descricao;
    const P& problema;
    TSentido ida;
    TSentido volta;
    TRegistroBusca* registro;
    TTetoAcompanhado teto;
    TEstatisticas figuras;  // both sides together
    TCusto custoDoPlano = std::numeric_limits<TCusto>::max();
    std::optional<E> encontro;
};

// What the search back from the goal asks of a family of its own: its one goal, and the cost of the
// step from `de` to `para`, the cheapest of the children of `de` that are `para`.
template <ProblemaReversivel P>
struct TVoltaDaFamilia {
    using E = typename P::Estado;
    const P& familia;

    E UnicoObjetivo() const { return familia.UnicoObjetivo(); }
    int CustoDoPasso(const E& de, const E& para) const {
        int custo = -1;
        familia.Filhos(de, [&](const E& filho, int doPasso, const typename P::Movimento&) {
            if (filho == para && (custo < 0 || doPasso < custo)) {
                custo = doPasso;
            }
        });
        return custo;
    }
};

template <ProblemaReversivel P>
TResultadoBuscaDe<typename P::Estado> BuscaBidirecional(const P& familia, const TControleBusca& controle) {
    const TVoltaDaFamilia<P> volta{familia};
    return TBuscaBidirecional(volta, familia, controle).Busca();
}
