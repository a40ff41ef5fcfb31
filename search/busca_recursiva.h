#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "problemas/conceito.h"
#include "problemas/problema.h"
#include "search/conjunto_de_estados.h"
#include "search/controle_busca.h"
#include "search/heuristica.h"
#include "search/passos_comuns.h"
#include "search/repetidos.h"
#include "search/resultado_busca.h"
#include "search/visitantes.h"

// Recursive best-first search from the start of `problema`, in memory linear in the depth: it keeps
// only the path it is on and the children of each node of that path. Each child's f is g plus
// `heuristica`, and never less than its parent's; the search goes down the best child while its f stays
// within the f-limit (the best alternative above), and on coming back up it stores the best f it saw
// below as the child's backed-up value, forgetting the subtree. A state on the current path is refused
// unless the caller chooses another check. Hands over the path, the node taken last first and the root
// last; adds its re-expansions and its deepest call. Node memory and the cap as for the other searches.
TResultadoBusca BuscaRecursivaPelaMelhor(const TProblema& problema, const THeuristica& heuristica,
                                         const TControleBusca& controle = {});

// The same over a family of its own states, `P` itself, with a heuristic that is a plain function of
// them; the record is kept only of the states the views hold. Compiled where it is called: in
// busca_recursiva.cpp for the views' families.
template <Problema P, typename H>
requires HeuristicaDe<H, P> TResultadoBuscaDe<typename P::Estado> BuscaRecursivaPelaMelhor(
    const P& familia, const H& heuristica, const TControleBusca& controle = {});

template <Problema P, typename H>
requires HeuristicaDe<H, P>
class TBuscaRecursiva {
    using E = typename P::Estado;
    using No = TNoDe<E>;
    // The record keeps the states the views hold: a search over a family's own states keeps none.
    static constexpr bool kRegistra = std::is_same_v<E, TEstado>;
    static constexpr TCusto kInfinito = std::numeric_limits<TCusto>::max();

    // A child waiting in its parent's call: its backed-up f, and the node, which the call owns.
    struct TSucessor {
        TCusto f;
        No* no;
    };
    using TSucessores = std::vector<TSucessor>;

    // One call under way: its f-limit, and the children of the node it explores.
    struct TChamada {
        TCusto limite;
        TSucessores sucessores;
    };

    // What a call gives back to its caller: whether it reached the goal, and the f its node takes on.
    struct TRetorno {
        bool achou;
        TCusto f;
    };

public:
    TBuscaRecursiva(const P& problema, const H& heuristica, const TControleBusca& controle)
        : problema(problema),
          heuristica(heuristica),
          registro(kRegistra ? controle.registro : nullptr),
          checagem(controle.repetidos.value_or(TRepetidos::Caminho), problema),
          teto(controle),
          expandidos(problema, TPorNumero::Nao) {}

    TResultadoBuscaDe<E> Busca() {
        No* raiz = nullptr;
        PoeRaiz(problema, [&](No* no) { raiz = no; });
        const TAoAbandonar liberaTudo([&] {
            // Nothing outlives an abandoned search: every call's children are released, none kept
            // aside (which would take memory while the failure unwinds).
            ultimoTomado = nullptr;
            while (!chamadas.empty()) {
                Encerra();
            }
            LiberaNos(ultimoCaminho);
            LiberaNos(caminho);
            delete raiz;
        });
        const TCusto f = heuristica(raiz->Estado());
        if constexpr (kRegistra) {
            IniciaRodada(estatisticas, registro, raiz, f);
        } else {
            estatisticas = kFigurasDaRaiz;
        }
        nosEmMemoria = 1;
        if (!Rbfs(raiz, f).achou) {
            // No plan: the path of the last node taken, which every call has given up by now.
            caminho.swap(ultimoCaminho);
        }
        LiberaNos(ultimoCaminho);
        caminho.push_back(raiz);
        raiz = nullptr;  // the path holds it now: released once, with the path, if anything below fails
        // After the last take, nothing waits: every call has returned.
        if constexpr (kRegistra) {
            RegistraFronteira(registro, std::vector<const No*>(), caminho.size());
        }
        estatisticas.nosNaArvore = static_cast<std::uint32_t>(caminho.size());
        const No* final = caminho.front();
        return {
            TNosDaBuscaDe<E>(std::move(caminho)), final, estatisticas, std::nullopt, recursiva, std::nullopt};
    }

private:
    // The textbook's recursion, with its calls on a stack of our own, so that a path as long as memory
    // allows (tree search on a puzzle with no solution goes down without end) never runs out of the
    // machine's stack. Explores below `raiz`, whose f is `fDaRaiz`, under no limit. On success
    // `caminho` holds the path below the root, the goal first.
    TRetorno Rbfs(No* raiz, TCusto fDaRaiz) {
        std::optional<TRetorno> retorno = Entra(raiz, fDaRaiz, kInfinito);
        while (!chamadas.empty()) {
            TChamada& chamada = chamadas.back();
            if (retorno) {
                // The call above `chamada` has returned into it: its best child keeps the f backed up.
                TSucessor& melhor = chamada.sucessores.front();
                melhor.f = retorno->f;
                if (retorno->achou) {
                    caminho.push_back(melhor.no);
                    chamada.sucessores.erase(chamada.sucessores.begin());
                    --nosEmMemoria;
                    retorno = Sai({true, retorno->f});
                    continue;
                }
                if constexpr (kRegistra) {
                    if (registro != nullptr) [[unlikely]] {
                        registro->Recuou(melhor.no,
                                         retorno->f == kInfinito ? std::nullopt : std::optional(retorno->f));
                    }
                }
            }
            // The best child first; among equal values, the one generated first.
            std::stable_sort(chamada.sucessores.begin(), chamada.sucessores.end(),
                             [](const TSucessor& a, const TSucessor& b) { return a.f < b.f; });
            const TSucessor& melhor = chamada.sucessores.front();
            // Every child a dead end (f infinite) fails too, even under no limit.
            if (melhor.f > chamada.limite || melhor.f == kInfinito) {
                retorno = Sai({false, melhor.f});
            } else {
                const TCusto alternativa =
                    chamada.sucessores.size() > 1 ? chamada.sucessores[1].f : kInfinito;
                retorno = Entra(melhor.no, melhor.f, std::min(chamada.limite, alternativa));
            }
        }
        return *retorno;
    }

    // Opens a call on `no`, whose backed-up f is `fDoNo`, under `limite`: takes the node, and either
    // returns at once (the goal, or no child) or leaves the call on the stack with its children.
    std::optional<TRetorno> Entra(No* no, TCusto fDoNo, TCusto limite) {
        teto.Verifica(estatisticas);
        LiberaNos(ultimoCaminho);
        ultimoTomado = no;
        recursiva.maiorRecursao = std::max(recursiva.maiorRecursao, static_cast<int>(chamadas.size()));
        if constexpr (kRegistra) {
            ContaTomado(estatisticas, Esperando(no), nosEmMemoria, no, registro);
            if (registro != nullptr) [[unlikely]] {
                registro->LimiteDaChamada(no, limite == kInfinito ? std::nullopt : std::optional(limite));
            }
        } else {
            ContaOTomado(estatisticas, nosEmMemoria, no->Profundidade());
        }
        if (problema.Objetivo(no->Estado())) {
            return TRetorno{true, fDoNo};
        }
        if (!expandidos.Marca(no->Estado())) {
            ++recursiva.reexpansoes;
        }
        chamadas.push_back({limite, {}});
        TSucessores& sucessores = chamadas.back().sucessores;
        auto doRegistro = DoRegistro();
        ExpandeEAdmite(
            no, problema, doRegistro, [&](No* filho) { return checagem(filho); },
            [&](No* filho) {
                const TCusto f = std::max(filho->CustoDoCaminho() + heuristica(filho->Estado()), fDoNo);
                sucessores.push_back({f, filho});
                ++estatisticas.nosGerados;
                ++nosEmMemoria;
                return std::optional<double>(f);
            });
        if (sucessores.empty()) {
            return Sai({false, kInfinito});
        }
        if (sucessores.size() > 1) {
            chamadasComEspera.push_back(chamadas.size() - 1);
        }
        return std::nullopt;
    }

    // What is told of each child as it is made: the record, where one is kept.
    auto DoRegistro() const {
        if constexpr (kRegistra) {
            return TRegistroDosFilhos{registro};
        } else {
            return TVisitanteNulo{};
        }
    }

    // Closes the call on top of the stack, releasing the children it still holds, and passes `retorno`
    // to its caller.
    TRetorno Sai(TRetorno retorno) {
        Encerra();
        return retorno;
    }
    void Encerra() {
        TSucessores& sucessores = chamadas.back().sucessores;
        // The last node taken and the nodes above it outlive their calls, should it stay the last. It
        // is kept aside before anything is released, so that if keeping it fails for want of memory the
        // call still holds every child, for the search's abandonment to release once.
        const No* guardado = nullptr;
        for (const TSucessor& s : sucessores) {
            if (s.no == ultimoTomado) {
                ultimoCaminho.push_back(s.no);
                guardado = s.no;
                ultimoTomado = s.no->Pai();
                break;
            }
        }
        for (const TSucessor& s : sucessores) {
            if (s.no != guardado) {
                delete s.no;
            }
        }
        nosEmMemoria -= sucessores.size();
        if (!chamadasComEspera.empty() && chamadasComEspera.back() == chamadas.size() - 1) {
            chamadasComEspera.pop_back();
        }
        chamadas.pop_back();
    }

    // What stands for a frontier in the record as `no` is taken: `no`, then the nodes waiting in the
    // calls under way, the best first (among equal f, the shallower call's first). The calls under way
    // may be as many as the nodes taken, so only those with a child waiting are visited, only the head
    // the record keeps is put in order, and only for a step the record details.
    struct TFronteiraDaRecursao {
        std::vector<const No*> primeiros;
        std::size_t tamanho = 0;

        std::size_t size() const { return tamanho; }
        auto begin() const { return primeiros.begin(); }
        auto end() const { return primeiros.end(); }
    };
    TFronteiraDaRecursao Esperando(const No* no) const {
        TFronteiraDaRecursao fronteira;
        if (registro == nullptr || !registro->Detalha()) [[likely]] {
            return fronteira;
        }
        std::vector<TSucessor> esperando;
        for (const std::size_t indice : chamadasComEspera) {
            const TSucessores& sucessores = chamadas[indice].sucessores;
            // The first child of each call is the one on the path, `no` for the last call.
            esperando.insert(esperando.end(), sucessores.begin() + 1, sucessores.end());
        }
        const auto cabeca = std::min(esperando.size(), TFronteiraRegistrada::kPrimeiros);
        std::vector<std::size_t> ordem(esperando.size());
        std::iota(ordem.begin(), ordem.end(), 0);
        std::partial_sort(ordem.begin(), ordem.begin() + static_cast<std::ptrdiff_t>(cabeca), ordem.end(),
                          [&](std::size_t a, std::size_t b) {
                              return std::pair(esperando[a].f, a) < std::pair(esperando[b].f, b);
                          });
        fronteira.tamanho = esperando.size() + 1;
        fronteira.primeiros.push_back(no);
        for (std::size_t i = 0; i < cabeca; ++i) {
            fronteira.primeiros.push_back(esperando[ordem[i]].no);
        }
        return fronteira;
    }

    const P& problema;
    const H& heuristica;
    TRegistroBusca* registro;
    TChecagemDeRepetidos<P> checagem;
    TTetoAcompanhado teto;
    TEstatisticas estatisticas;
    TRecursiva recursiva;
    TListaNosDe<E> caminho;  // on success, the path below the root, the goal first
    std::size_t nosEmMemoria = 0;
    std::vector<TChamada> chamadas;              // the calls under way, the root's first
    std::vector<std::size_t> chamadasComEspera;  // those of them with a child waiting, by index
    // The last node taken, or the nearest of its ancestors still in a call; and the nodes of its path
    // whose calls have returned, the deepest first.
    const No* ultimoTomado = nullptr;
    TListaNosDe<E> ultimoCaminho;
    TConjuntoDeEstados<P> expandidos;
};

template <Problema P, typename H>
requires HeuristicaDe<H, P> TResultadoBuscaDe<typename P::Estado> BuscaRecursivaPelaMelhor(
    const P& familia, const H& heuristica, const TControleBusca& controle) {
    return TBuscaRecursiva(familia, heuristica, controle).Busca();
}
