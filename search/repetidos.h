#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "model/no.h"
#include "problemas/problema.h"
#include "search/conjunto_de_estados.h"
#include "search/filtro_do_caminho.h"
#include "search/registro_busca.h"

// The check against repeated states that a search makes of each valid child, when its caller chooses
// one instead of the strategy's own.
enum class TRepetidos {
    Nenhum,      // none: tree search
    Caminho,     // a state on the path from the root to the child: depth-first search's own check
    Fechados,    // a state already generated, taken or still in the frontier: graph search, every state
                 // enters the frontier once at most
    Expandidos,  // a state already expanded: a child is refused, and a node taken is dropped unexpanded.
                 // The graph search that stays cheapest under step costs (uniform-cost search, and A*
                 // with a consistent heuristic): a state may wait in the frontier more than once, and
                 // its cheapest node is the one expanded
};

// The chosen check, as a search applies it to each valid child, in order of generation: the reason to
// turn the child away, or nothing when it may enter the frontier. Under `Fechados` a child let through
// is counted as generated, so it must then enter the frontier (the searches do). Under `Expandidos` a
// search also asks, of each node it takes, whether to drop it (AoTomar).
template <typename P>
class TChecagemDeRepetidos {
    using E = typename P::Estado;
    using TNo = TNoDe<E>;

public:
    TChecagemDeRepetidos(TRepetidos repetidos, const P& problema)
        : repetidos(repetidos), problema(problema), estadosNumerados(EstadosNumeradosDe(problema)) {
        if (repetidos == TRepetidos::Fechados || repetidos == TRepetidos::Expandidos) {
            marcados.emplace(problema);
        }
        if (repetidos == TRepetidos::Fechados) {
            marcados->Marca(problema.Inicial());  // the root
        }
    }

    // A depth-first search holds one current path, and every child it checks hangs from its end. It may
    // tell the check each node that joins or leaves that path: the check then counts the path's states,
    // by number where the family numbers them, and answers for each child in one step. Otherwise it
    // counts them by a hash, and walks a child's ancestors only when its hash is counted, which on a
    // short path most children's are not (the walk was most of IDA*'s time on the 15-puzzle); once the
    // path grows past kCaminhoCurto, when every hash would be counted and the walk would make the
    // search quadratic, it also keeps a set of the states themselves, until the path is short again. A
    // search that tells nothing (breadth-first search, recursive best-first search) keeps the walk
    // alone.
    void EntraNoCaminho(const TNo* no) {
        if (repetidos != TRepetidos::Caminho) {
            return;
        }
        const E& estado = no->Estado();
        if (estadosNumerados > 0) {
            if (noCaminhoPorNumero.empty()) {
                noCaminhoPorNumero.assign(estadosNumerados, 0);
            }
            ++noCaminhoPorNumero[NumeroDe(problema, estado)];
            return;
        }
        if (!filtro) {
            filtro.emplace();
        }
        filtro->Entra(TFiltro::Casa(estado));
        ++noCaminhoAgora;
        if (noCaminhoAgora > kCaminhoCurto || !estadosNoCaminho.empty()) [[unlikely]] {
            EntraNoCaminhoLongo(no);
        }
    }
    void SaiDoCaminho(const TNo* no) {
        const E& estado = no->Estado();
        if (!noCaminhoPorNumero.empty()) {
            --noCaminhoPorNumero[NumeroDe(problema, estado)];
        } else if (filtro) {
            filtro->Sai(TFiltro::Casa(estado));
            --noCaminhoAgora;
            if (!estadosNoCaminho.empty()) [[unlikely]] {
                SaiDoCaminhoLongo(estado);
            }
        }
    }

    // Whether `no`, just taken from the frontier, is to be dropped unexpanded: under `Expandidos`, when a
    // node of its state was expanded before; otherwise never. A node kept is counted as expanded.
    bool AoTomar(const TNo* no) {
        return repetidos == TRepetidos::Expandidos && !marcados->Marca(no->Estado());
    }

    std::optional<TDescarte> operator()(const TNo* filho) {
        switch (repetidos) {
            case TRepetidos::Nenhum:
                break;
            case TRepetidos::Caminho:
                if (NoCaminho(filho)) {
                    return TDescarte::Repetido;
                }
                break;
            case TRepetidos::Fechados:
                if (!marcados->Marca(filho->Estado())) {
                    return TDescarte::Repetido;
                }
                break;
            case TRepetidos::Expandidos:
                if (marcados->Contem(filho->Estado())) {
                    return TDescarte::Repetido;
                }
                break;
        }
        return std::nullopt;
    }

private:
    // The set of the states of a long path: made once the path passes kCaminhoCurto, and dropped when it
    // is half as long again, so that it is not made again at every step around the mark. Out of the
    // search's loop, which on a short path never comes here.
    [[gnu::noinline]] void EntraNoCaminhoLongo(const TNo* no) {
        if (!estadosNoCaminho.empty()) {
            ++estadosNoCaminho[no->Estado()];
            return;
        }
        // `no` has just joined the end of the path: the path is it and its ancestors.
        for (const TNo* doCaminho = no; doCaminho != nullptr; doCaminho = doCaminho->Pai()) {
            ++estadosNoCaminho[doCaminho->Estado()];
        }
    }
    [[gnu::noinline]] void SaiDoCaminhoLongo(const E& estado) {
        if (noCaminhoAgora < kCaminhoCurto / 2) {
            estadosNoCaminho.clear();
        } else if (const auto contado = estadosNoCaminho.find(estado); --contado->second == 0) {
            estadosNoCaminho.erase(contado);
        }
    }
    [[gnu::noinline]] bool NoCaminhoLongo(const E& estado) const { return estadosNoCaminho.contains(estado); }

    bool NoCaminho(const TNo* filho) const {
        if (!noCaminhoPorNumero.empty()) {
            return noCaminhoPorNumero[NumeroDe(problema, filho->Estado())] != 0;
        }
        if (filtro && !filtro->PodeEstar(TFiltro::Casa(filho->Estado()))) {
            return false;
        }
        if (!estadosNoCaminho.empty()) [[unlikely]] {
            return NoCaminhoLongo(filho->Estado());
        }
        for (const TNo* antes = filho->Pai(); antes != nullptr; antes = antes->Pai()) {
            if (antes->Estado() == filho->Estado()) {
                return true;
            }
        }
        return false;
    }

    static constexpr std::size_t kCaminhoCurto = 256;
    using TFiltro = TFiltroDoCaminho<typename P::HashDoEstado>;

    TRepetidos repetidos;
    const P& problema;
    std::size_t estadosNumerados;  // 0 on a space too large to number
    // The states on the current path, when told of it: by number; or by the filter, and on a long path in a
    // set of their own.
    std::vector<std::uint32_t, TAlocadorCobrado<std::uint32_t>> noCaminhoPorNumero;
    std::optional<TFiltro> filtro;
    std::size_t noCaminhoAgora = 0;  // the nodes on the path, counted in the filter
    std::unordered_map<E, std::uint32_t, typename P::HashDoEstado, std::equal_to<>,
                       TAlocadorDePool<std::pair<const E, std::uint32_t>>>
        estadosNoCaminho;
    // The states generated (under `Fechados`) or expanded (under `Expandidos`).
    std::optional<TConjuntoDeEstados<P>> marcados;
};
