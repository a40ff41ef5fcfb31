#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "memoria/pool.h"

// The states of a current path counted by the low bits of their hash (`Hash`): a state whose count is 0
// is not on the path, so only a state whose count is not needs the path walked. What the checks
// against the current path put in front of the walk. Its memory is charged to the searches' budget.
template <typename Hash>
class TFiltroDoCaminho {
public:
    TFiltroDoCaminho() : casas(kCasas, 0) {}

    template <typename Estado>
    static std::uint32_t Casa(const Estado& estado) {
        return static_cast<std::uint32_t>(Hash{}(estado) & (kCasas - 1));
    }

    void Entra(std::uint32_t casa) { ++casas[casa]; }
    void Sai(std::uint32_t casa) { --casas[casa]; }
    // Whether a state of this Casa may be on the path.
    bool PodeEstar(std::uint32_t casa) const { return casas[casa] != 0; }

private:
    static constexpr std::size_t kCasas = 4096;
    std::vector<std::uint32_t, TAlocadorCobrado<std::uint32_t>> casas;
};
