#pragma once

#include <cstddef>
#include <cstdint>

// A puzzle state, seen from the start bank: how many missionaries and cannibals are still there,
// and which side the boat is on (1 = start bank, 0 = far bank).
class TEstado {
public:
    TEstado() = default;
    TEstado(int missionarios, int canibais, int barco)
        : missionarios(missionarios), canibais(canibais), barco(barco) {}

    int Missionarios() const { return missionarios; }
    int Canibais() const { return canibais; }
    int Barco() const { return barco; }

    friend bool operator==(const TEstado&, const TEstado&) = default;

private:
    // (-1, -1, -1) marks a state that has not been set yet.
    int missionarios = -1;
    int canibais = -1;
    int barco = -1;
};

// A hash of all three numbers, for sets of states that are not numbered: other families pack every bit
// of them.
struct THashDoEstado {
    std::size_t operator()(TEstado estado) const noexcept {
        std::uint64_t h = static_cast<std::uint32_t>(estado.Missionarios());
        h = h * 0x9E3779B97F4A7C15ULL + static_cast<std::uint32_t>(estado.Canibais());
        h = h * 0x9E3779B97F4A7C15ULL + static_cast<std::uint32_t>(estado.Barco());
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
};

// Nobody and the boat left on the start bank.
inline bool EstadoObjetivo(TEstado estado) {
    return estado.Missionarios() == 0 && estado.Canibais() == 0 && estado.Barco() == 0;
}
