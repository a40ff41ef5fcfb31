#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "search/registro_busca.h"
#include "search/repetidos.h"

// A cap on the nodes that may enter a search's frontier; the searches of the interactive program
// have none.
inline constexpr std::uint64_t kSemTeto = std::numeric_limits<std::uint64_t>::max();

// What a caller may ask of a search besides its puzzle: a record of how the tree grew, a cap on the
// work, and a check against repeated states other than the strategy's own.
struct TControleBusca {
    TRegistroBusca* registro = nullptr;
    std::uint64_t maxNos = kSemTeto;  // the search stops once more nodes than this have entered
    std::optional<TRepetidos> repetidos = std::nullopt;
};

// Thrown by a search that passed its cap, once it has released every node it made.
struct TBuscaInterrompida {};
