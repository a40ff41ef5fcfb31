#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/no.h"
#include "problemas/problema.h"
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
class TChecagemDeRepetidos {
public:
    TChecagemDeRepetidos(TRepetidos repetidos, const TProblema& problema)
        : repetidos(repetidos), problema(problema) {
        if (repetidos == TRepetidos::Fechados || repetidos == TRepetidos::Expandidos) {
            marcado.assign(problema.EstadosNumerados(), 0);
        }
        if (repetidos == TRepetidos::Fechados) {
            Marca(problema.Inicial());  // the root
        }
    }

    // A depth-first search holds one current path, and every child it checks hangs from its end. It may
    // tell the check each node that joins or leaves that path: the check then counts the path's states,
    // by number where the family numbers them, and otherwise by a hash of them in front of a set of the
    // states themselves, and answers for each child in a step or two, however long the path (a walk of
    // the ancestors was most of IDA*'s time on the 15-puzzle, and made depth-first search quadratic on
    // the 8-puzzle). A search that tells nothing (breadth-first search, recursive best-first search)
    // keeps the walk alone.
    void EntraNoCaminho(const TNo* no) {
        if (repetidos != TRepetidos::Caminho) {
            return;
        }
        const TEstado estado = no->Estado();
        if (const std::size_t estados = problema.EstadosNumerados(); estados > 0) {
            if (noCaminhoPorNumero.empty()) {
                noCaminhoPorNumero.assign(estados, 0);
            }
            ++noCaminhoPorNumero[problema.NumeroDoEstado(estado)];
            return;
        }
        if (noCaminho.empty()) {
            noCaminho.assign(kCasasDoCaminho, 0);
        }
        ++noCaminho[Casa(estado)];
        ++estadosNoCaminho[estado];
    }
    void SaiDoCaminho(const TNo* no) {
        const TEstado estado = no->Estado();
        if (!noCaminhoPorNumero.empty()) {
            --noCaminhoPorNumero[problema.NumeroDoEstado(estado)];
        } else if (!noCaminho.empty()) {
            --noCaminho[Casa(estado)];
            if (const auto contado = estadosNoCaminho.find(estado); --contado->second == 0) {
                estadosNoCaminho.erase(contado);
            }
        }
    }

    // Whether `no`, just taken from the frontier, is to be dropped unexpanded: under `Expandidos`, when a
    // node of its state was expanded before; otherwise never. A node kept is counted as expanded.
    bool AoTomar(const TNo* no) { return repetidos == TRepetidos::Expandidos && !Marca(no->Estado()); }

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
                if (!Marca(filho->Estado())) {
                    return TDescarte::Repetido;
                }
                break;
            case TRepetidos::Expandidos:
                if (Marcado(filho->Estado())) {
                    return TDescarte::Repetido;
                }
                break;
        }
        return std::nullopt;
    }

private:
    // Marks `estado` (generated under `Fechados`, expanded under `Expandidos`); false when it already was.
    bool Marca(TEstado estado) {
        if (marcado.empty()) {
            return marcadosSemNumero.insert(estado).second;
        }
        unsigned char& marca = marcado[problema.NumeroDoEstado(estado)];
        if (marca != 0) {
            return false;
        }
        marca = 1;
        return true;
    }

    bool NoCaminho(const TNo* filho) const {
        if (!noCaminhoPorNumero.empty()) {
            return noCaminhoPorNumero[problema.NumeroDoEstado(filho->Estado())] != 0;
        }
        if (!noCaminho.empty()) {
            return noCaminho[Casa(filho->Estado())] != 0 && estadosNoCaminho.contains(filho->Estado());
        }
        for (const TNo* antes = filho->Pai(); antes != nullptr; antes = antes->Pai()) {
            if (antes->Estado() == filho->Estado()) {
                return true;
            }
        }
        return false;
    }

    bool Marcado(TEstado estado) const {
        return marcado.empty() ? marcadosSemNumero.contains(estado)
                               : marcado[problema.NumeroDoEstado(estado)] != 0;
    }

    static constexpr std::size_t kCasasDoCaminho = 4096;
    static std::size_t Casa(TEstado estado) { return THashDoEstado{}(estado) & (kCasasDoCaminho - 1); }

    TRepetidos repetidos;
    const TProblema& problema;
    // The states on the current path, when told of it: by number, or by Casa and in a set of their own.
    std::vector<std::uint32_t, TAlocadorCobrado<std::uint32_t>> noCaminhoPorNumero;
    std::vector<std::uint32_t> noCaminho;
    std::unordered_map<TEstado, std::uint32_t, THashDoEstado, std::equal_to<>,
                       TAlocadorDePool<std::pair<const TEstado, std::uint32_t>>>
        estadosNoCaminho;
    std::vector<unsigned char> marcado;  // by state number, under `Fechados` and `Expandidos`
    std::unordered_set<TEstado, THashDoEstado, std::equal_to<>, TAlocadorCobrado<TEstado>>
        marcadosSemNumero;  // on spaces too large to number
};
