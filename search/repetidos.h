#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

#include "model/no.h"
#include "model/problema.h"
#include "search/registro_busca.h"

// The check against repeated states that a search makes of each valid child, when its caller chooses
// one instead of the strategy's own.
enum class TRepetidos {
    Nenhum,    // none: tree search
    Caminho,   // a state on the path from the root to the child: depth-first search's own check
    Fechados,  // a state already generated, taken or still in the frontier: graph search, every state
               // enters the frontier once at most
};

// The chosen check, as a search applies it to each valid child, in order of generation: the reason to
// turn the child away, or nothing when it may enter the frontier. Under `Fechados` a child let through
// is counted as generated, so it must then enter the frontier (the searches do).
class TChecagemDeRepetidos {
public:
    TChecagemDeRepetidos(TRepetidos repetidos, const TProblema& problema)
        : repetidos(repetidos), problema(problema) {
        if (repetidos == TRepetidos::Fechados) {
            gerado.assign(problema.EstadosNumerados(), 0);
            Gera(problema.Inicial());  // the root
        }
    }

    std::optional<TDescarte> operator()(const TNo* filho) {
        switch (repetidos) {
            case TRepetidos::Nenhum:
                break;
            case TRepetidos::Caminho:
                for (const TNo* antes = filho->Pai(); antes != nullptr; antes = antes->Pai()) {
                    if (antes->Estado() == filho->Estado()) {
                        return TDescarte::Repetido;
                    }
                }
                break;
            case TRepetidos::Fechados:
                if (!Gera(filho->Estado())) {
                    return TDescarte::Repetido;
                }
                break;
        }
        return std::nullopt;
    }

private:
    // Marks `estado` generated; false when it already was. A puzzle too large to number its states
    // keeps them in a set.
    bool Gera(TEstado estado) {
        if (gerado.empty()) {
            const auto chave =
                (static_cast<std::uint64_t>(static_cast<std::uint32_t>(estado.Missionarios())) << 33) |
                (static_cast<std::uint64_t>(static_cast<std::uint32_t>(estado.Canibais())) << 1) |
                static_cast<std::uint64_t>(estado.Barco() != 0);
            return geradosSemNumero.insert(chave).second;
        }
        const std::size_t numero = problema.NumeroDoEstado(estado);
        if (gerado[numero] != 0) {
            return false;
        }
        gerado[numero] = 1;
        return true;
    }

    TRepetidos repetidos;
    const TProblema& problema;
    std::vector<unsigned char> gerado;  // by state number, under `Fechados`
    std::unordered_set<std::uint64_t> geradosSemNumero;
};
