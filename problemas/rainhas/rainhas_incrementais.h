#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "problemas/conceito.h"
#include "problemas/rainhas/rainhas.h"

// N queens placed one at a time, for the searches that build a path: the board starts empty, and each
// step puts a queen in the leftmost empty column, on a square no queen placed attacks. The goal is N
// queens placed. For N = 8 it has 2,057 states.
class TRainhasIncrementais {
public:
    struct Estado {
        std::array<std::uint8_t, TRainhas::kMais> linhas{};  // of the columns placed
        std::uint8_t colocadas = 0;
        friend bool operator==(const Estado&, const Estado&) = default;
    };
    using Movimento = std::uint8_t;  // the row of the new queen
    struct HashDoEstado {
        std::size_t operator()(const Estado& estado) const noexcept {
            TRainhas::Estado linhas{estado.linhas};
            return TRainhas::HashDoEstado{}(linhas) ^ estado.colocadas;
        }
    };

    explicit TRainhasIncrementais(int n) : n(n) {}

    int N() const { return n; }
    Estado Inicial() const { return {}; }
    bool Objetivo(const Estado& estado) const { return estado.colocadas == n; }

    // A queen in the next column, on each row no queen attacks, from the top down; each costs 1.
    template <typename Filho>
    void Filhos(const Estado& estado, Filho&& filho) const {
        const int coluna = estado.colocadas;
        if (coluna >= n) {
            return;
        }
        for (int linha = 0; linha < n; ++linha) {
            if (Livre(estado, linha)) {
                Estado proximo = estado;
                proximo.linhas[static_cast<std::size_t>(coluna)] = static_cast<std::uint8_t>(linha);
                ++proximo.colocadas;
                EntregaFilho(filho, proximo, 1, static_cast<Movimento>(linha));
            }
        }
    }

    // The rows from 1, an empty column as "-": "2,4,-,-".
    std::string Texto(const Estado& estado) const {
        std::string texto;
        for (int coluna = 0; coluna < n; ++coluna) {
            if (coluna > 0) {
                texto += ',';
            }
            texto += coluna < estado.colocadas
                         ? std::to_string(estado.linhas[static_cast<std::size_t>(coluna)] + 1)
                         : std::string("-");
        }
        return texto;
    }

private:
    bool Livre(const Estado& estado, int linha) const {
        const int coluna = estado.colocadas;
        for (int outra = 0; outra < coluna; ++outra) {
            const int sua = estado.linhas[static_cast<std::size_t>(outra)];
            if (sua == linha || sua - linha == outra - coluna || sua - linha == coluna - outra) {
                return false;
            }
        }
        return true;
    }

    int n;
};

// h of a board being filled: the queens still to place, a step each.
struct TRainhasSemColocar {
    int n;
    int operator()(const TRainhasIncrementais::Estado& estado) const { return n - estado.colocadas; }
};
