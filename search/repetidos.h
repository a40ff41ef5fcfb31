#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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

    static bool NoCaminho(const TNo* filho) {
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

    TRepetidos repetidos;
    const TProblema& problema;
    std::vector<unsigned char> marcado;  // by state number, under `Fechados` and `Expandidos`
    std::unordered_set<TEstado, THashDoEstado, std::equal_to<>, TAlocadorCobrado<TEstado>>
        marcadosSemNumero;  // on spaces too large to number
};
