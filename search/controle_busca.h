#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "search/registro_busca.h"
#include "search/repetidos.h"

// A cap on the nodes that may enter a search's frontier; the searches of the interactive program
// have none.
inline constexpr std::uint64_t kSemTeto = std::numeric_limits<std::uint64_t>::max();

// Told how many nodes have entered a search's frontier so far, every `intervalo` nodes or so, while
// the search runs: what a long search shows of its progress. It may stop the search by throwing.
class TAcompanhamento {
public:
    virtual ~TAcompanhamento() = default;
    virtual void Gerados(std::uint64_t nosGerados) = 0;
    // What runs now, in words ("tabela: largura, medicao 3 de 5"), and the letter of its strategy (0
    // when it is not one strategy's).
    virtual void Etapa(const std::string& /*texto*/, char /*estrategia*/) {}

    std::uint64_t intervalo = 1 << 16;
};

// What a caller may ask of a search besides its puzzle: a record of how the tree grew, a cap on the
// work, a check against repeated states other than the strategy's own, and someone to follow it.
struct TControleBusca {
    TRegistroBusca* registro = nullptr;
    std::uint64_t maxNos = kSemTeto;  // the search stops once more nodes than this have entered
    std::optional<TRepetidos> repetidos = std::nullopt;
    TAcompanhamento* acompanhamento = nullptr;
};

// Thrown by a search that passed its cap, once it has released every node it made.
struct TBuscaInterrompida {};
