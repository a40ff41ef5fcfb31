#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "memoria/pool.h"
#include "problemas/conceito.h"
#include "search/filtro_do_caminho.h"
#include "search/visitantes.h"

// One run of IDA* over a typed family: depth-first from the start, admitting the children whose
// f = g + h is at most `limite` and, with `kNoCaminho`, refusing a child whose state is on the current
// path (the check is made first: a state on the path does not weigh on the next bound). It searches
// the tree the stack-based loop of the other searches does, in the same order, and counts it the same:
// a node's children enter the frontier together and the last one enters is the first taken; the nodes
// held at a take are those waiting in the frontier and the path as it stood at the take before.
// Nothing is allocated per node: the path is kept by depth, and each node's children wait in its frame.
// Where the path is not checked, nothing is kept of it.
struct TSemFiltro {};

template <Problema P, typename H, bool kNoCaminho, typename Visitante>
requires HeuristicaDe<H, P> && ProblemaDeRamificacaoLimitada<P>
class TRodadaPorF {
public:
    using Estado = typename P::Estado;
    using TFiltro = TFiltroDoCaminho<typename P::HashDoEstado>;
    struct TNoDoCaminho {
        Estado estado;
        TCusto g;
    };

    TRodadaPorF(const P& problema, const H& heuristica, TCusto limite, Visitante& visitante)
        : problema(problema), heuristica(heuristica), limite(limite), visitante(visitante) {}

    // Runs the search; true when it took the goal.
    bool Corre() {
        const Estado raiz = problema.Inicial();
        visitante.Comeca(TNoVisto<Estado>(raiz, 0, 0), std::nullopt, limite);
        naFronteira = 1;
        const bool achou = Toma({raiz, 0, heuristica(raiz), TFiltro::Casa(raiz)}, 0);
        visitante.Termina(kSemFronteira, NosNaArvore());
        return achou;
    }

    // The least f turned away for passing the bound, or nothing when none was.
    std::optional<TCusto> MenorAlem() const {
        return menorAlem == kNenhum ? std::nullopt : std::optional<TCusto>(menorAlem);
    }
    // The path from the root to the node taken last (the goal, when it was reached).
    std::span<const TNoDoCaminho> Caminho() const {
        return {caminho.data(), static_cast<std::size_t>(profundidadeDoUltimo + 1)};
    }
    // The nodes held when the run ended: those still waiting and the path.
    std::size_t NosNaArvore() const {
        return naFronteira + static_cast<std::size_t>(profundidadeDoUltimo + 1);
    }

private:
    struct TFilho {
        Estado estado;
        TCusto g;
        int h;
        std::uint32_t casa;  // of its state in the filter of the path
    };

    // Everything it calls is inlined into it: it runs once per node.
    [[gnu::flatten]] bool Toma(const TFilho& no, int profundidade) {
        const Estado& estado = no.estado;
        const TCusto g = no.g;
        const TNoVisto<Estado> visto(estado, g, profundidade);
        visitante.AntesDeTomar();
        visitante.Tomado(visto, kSemFronteira,
                         naFronteira + static_cast<std::size_t>(profundidadeDoUltimo + 1));
        --naFronteira;
        profundidadeDoUltimo = profundidade;
        const auto onde = static_cast<std::size_t>(profundidade);
        if (onde >= caminho.size()) {
            caminho.resize(std::max<std::size_t>(64, 2 * onde));
        }
        caminho[onde] = {estado, g};
        if (problema.Objetivo(estado)) {
            visitante.Achou(visto);
            return true;
        }
        if constexpr (kNoCaminho) {
            filtro.Entra(no.casa);
        }

        std::array<TFilho, P::kMaisFilhos> filhos;
        std::size_t admitidos = 0;
        problema.Filhos(estado, [&](const Estado& filho, int custo, const typename P::Movimento& movimento) {
            const TCusto gDoFilho = g + custo;
            const TNoVisto<Estado> vistoDoFilho(filho, gDoFilho, profundidade + 1);
            const int hDoFilho = HDoFilho<P>(heuristica, no.h, filho, movimento);
            const TCusto f = gDoFilho + hDoFilho;
            // A child past the bound that cannot lower the next one is turned away whether or not its
            // state is on the path: the path is looked at only for a watcher that asks why.
            if (f > limite && f >= menorAlem && !VeMotivos<Visitante>) {
                visitante.Recusado(vistoDoFilho, TDescarte::AlemDoLimite);
                return;
            }
            std::uint32_t casa = 0;
            if constexpr (kNoCaminho) {
                casa = TFiltro::Casa(filho);
                if (NoCaminho(filho, profundidade, casa)) {
                    visitante.Recusado(vistoDoFilho, TDescarte::Repetido);
                    return;
                }
            }
            if (f > limite) {
                menorAlem = std::min(menorAlem, f);
                visitante.Recusado(vistoDoFilho, TDescarte::AlemDoLimite);
                return;
            }
            filhos[admitidos++] = {filho, gDoFilho, hDoFilho, casa};
            visitante.Entrou(vistoDoFilho, std::nullopt);
        });
        naFronteira += admitidos;
        for (std::size_t i = admitidos; i-- > 0;) {
            if (Toma(filhos[i], profundidade + 1)) {
                return true;  // its elder siblings still wait, and are counted in the frontier
            }
        }
        if constexpr (kNoCaminho) {
            filtro.Sai(no.casa);
        }
        return false;
    }

    // Whether `filho` of the node at `profundidade` is on the path from the root to that node. The
    // grandparent is looked at first, as the state a move undone comes back to; the rest of the path
    // only when its filter counts a state of the child's hash.
    bool NoCaminho(const Estado& filho, int profundidade, std::uint32_t casa) const {
        const auto ate = static_cast<std::size_t>(profundidade);
        if (profundidade >= 1 && caminho[ate - 1].estado == filho) {
            return true;
        }
        if (!filtro.PodeEstar(casa)) {
            return false;
        }
        for (std::size_t i = 0; i <= ate; ++i) {
            if (caminho[i].estado == filho) {
                return true;
            }
        }
        return false;
    }

    const P& problema;
    const H& heuristica;
    TCusto limite;
    Visitante& visitante;
    static constexpr TCusto kNenhum = std::numeric_limits<TCusto>::max();
    TCusto menorAlem = kNenhum;
    std::size_t naFronteira = 0;    // children entered and not yet taken, on every level
    int profundidadeDoUltimo = -1;  // of the node taken last: the path as it stood ends there
    // By depth: the path to the node taken last. Charged to the searches' budget, like the nodes.
    std::vector<TNoDoCaminho, TAlocadorCobrado<TNoDoCaminho>> caminho;
    // The states of the current path, counted by their hash's low bits (empty without the check).
    std::conditional_t<kNoCaminho, TFiltro, TSemFiltro> filtro;
};
