#pragma once

#include <cassert>
#include <cstdint>
#include <random>

// The random draws of local search, from a seed. The engine (std::mt19937_64) is the same on every
// standard library; the ways of drawing from it are written here rather than taken from
// <random>'s distributions, whose algorithms each library chooses, so that one seed gives one run
// natively, on Windows and in the browser alike.
class TSorteio {
public:
    explicit TSorteio(std::uint64_t semente) : motor(semente) {}

    // A whole number from 0 to below `n` (n > 0), each as likely: Lemire's multiply-and-reject.
    std::uint32_t Inteiro(std::uint32_t n) {
        assert(n > 0);
        std::uint64_t produto = static_cast<std::uint64_t>(Palavra()) * n;
        auto baixo = static_cast<std::uint32_t>(produto);
        if (baixo < n) {
            const std::uint32_t limiar = (0u - n) % n;
            while (baixo < limiar) {
                produto = static_cast<std::uint64_t>(Palavra()) * n;
                baixo = static_cast<std::uint32_t>(produto);
            }
        }
        return static_cast<std::uint32_t>(produto >> 32);
    }
    // A number in [0, 1), from 53 random bits.
    double Real() { return static_cast<double>(motor() >> 11) * 0x1.0p-53; }
    // 64 random bits.
    std::uint64_t Bits() { return motor(); }

private:
    std::uint32_t Palavra() { return static_cast<std::uint32_t>(motor() >> 32); }

    std::mt19937_64 motor;
};
