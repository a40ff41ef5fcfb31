#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/estado.h"
#include "problemas/conceito.h"

// The sliding-tile puzzle on an N x N board, N from 2 to 5: tiles numbered 1 to N*N - 1 and a blank
// (0), listed row by row. A move slides a tile next to the blank into it; every move costs 1.
class TDeslizante {
public:
    using Estado = TEstado;
    using Movimento = int;  // the square the blank moves to
    using HashDoEstado = THashDoEstado;
    static constexpr int kMenorLado = 2;
    static constexpr int kMaiorLado = 5;
    static constexpr int kMaisCasas = kMaiorLado * kMaiorLado;
    using TTabuleiro = std::array<std::uint8_t, kMaisCasas>;

    // Why a board cannot be played.
    enum class TFalha { Tamanho, Repetida, ForaDaFaixa };
    struct TFalhaDoTabuleiro {
        TFalha tipo;
        int peca = -1;  // the tile found twice, for Repetida
        bool operator==(const TFalhaDoTabuleiro&) const = default;
    };

    // `inicio` and `objetivo` list the tiles row by row (objetivo empty: 0, 1, ..., N*N - 1). The
    // caller checks them first with Verifica.
    TDeslizante(const std::vector<int>& inicio, const std::vector<int>& objetivo);

    // What is wrong with a board, if anything: its tile count is not a square of 2 to 5, a tile is
    // repeated or out of 0 .. N*N - 1. The first fault in the tiles' order.
    static std::optional<TFalhaDoTabuleiro> Verifica(const std::vector<int>& tabuleiro);
    // Whether the goal can be reached from the start: a move changes the parity of the permutation
    // and of the blank's row and column together, so the two parities must agree.
    static bool Soluvel(const std::vector<int>& inicio, const std::vector<int>& objetivo);
    // 0, 1, ..., casas - 1.
    static std::vector<int> ObjetivoPadrao(std::size_t casas);

    int Lado() const { return lado; }
    TEstado Inicial() const { return inicial; }
    bool Objetivo(TEstado estado) const { return estado == objetivo; }
    TEstado EstadoObjetivo() const { return objetivo; }

    // The children of `estado` in a fixed order, the blank moving up, down, left, right where it can,
    // each handed to `filho` with its cost, 1.
    template <typename Filho>
    void Filhos(TEstado estado, Filho&& filho) const {
        if (lado <= 4) [[likely]] {
            const std::uint64_t codigo = Codigo(estado);
            const int branco = estado.Barco();
            for (const int destino : vizinhas[static_cast<std::size_t>(branco)]) {
                if (destino < 0) {
                    continue;
                }
                const std::uint64_t peca = (codigo >> (4 * destino)) & 0xF;
                const std::uint64_t novo =
                    (codigo & ~(std::uint64_t{0xF} << (4 * destino))) | (peca << (4 * branco));
                EntregaFilho(filho, DoCodigo(novo, destino), 1, destino);
            }
            return;
        }
        TTabuleiro tabuleiro = Tabuleiro(estado);
        const int branco = PosicaoDoBranco(tabuleiro);
        for (const int destino : vizinhas[static_cast<std::size_t>(branco)]) {
            if (destino >= 0) {
                std::swap(tabuleiro[static_cast<std::size_t>(branco)],
                          tabuleiro[static_cast<std::size_t>(destino)]);
                EntregaFilho(filho, EstadoDoTabuleiro(tabuleiro), 1, destino);
                std::swap(tabuleiro[static_cast<std::size_t>(branco)],
                          tabuleiro[static_cast<std::size_t>(destino)]);
            }
        }
    }

    // The tiles not in their goal square, the blank left out.
    int ForaDoLugar(TEstado estado) const;
    // The sum over the tiles of the rows and columns between each and its goal square.
    int Manhattan(TEstado estado) const;

    // The boards of a 2 x 2 or 3 x 3 puzzle numbered from 0 by their permutation's rank (N*N! of them);
    // 0 for larger boards, which are not numbered.
    std::size_t EstadosNumerados() const { return numerados; }
    std::size_t NumeroDoEstado(TEstado estado) const;
    TEstado EstadoDoNumero(std::size_t numero) const;

    // The board row by row, "1 2 3/4 5 6/7 8 _", the blank as "_".
    std::string Texto(TEstado estado) const;
    TTabuleiro Tabuleiro(TEstado estado) const;
    TEstado EstadoDoTabuleiro(const TTabuleiro& tabuleiro) const;

private:
    // Up to 4 x 4, a board is 16 four-bit tiles, square 0 in the lowest bits, kept in the state's
    // first two fields, with the blank's square in the third.
    static std::uint64_t Codigo(TEstado estado) {
        return static_cast<std::uint32_t>(estado.Missionarios()) |
               (static_cast<std::uint64_t>(static_cast<std::uint32_t>(estado.Canibais())) << 32);
    }
    static TEstado DoCodigo(std::uint64_t codigo, int branco) {
        return TEstado(static_cast<int>(static_cast<std::uint32_t>(codigo)),
                       static_cast<int>(static_cast<std::uint32_t>(codigo >> 32)), branco);
    }
    int PosicaoDoBranco(const TTabuleiro& tabuleiro) const;

    int lado;
    int casas;
    TEstado inicial;
    TEstado objetivo;
    std::array<int, kMaisCasas> casaNoObjetivo{};  // by tile
    // By tile and square: the rows and columns between them and the tile's goal square (0 for the
    // blank), so that Manhattan distance is a sum of lookups.
    std::array<std::array<std::uint8_t, kMaisCasas>, kMaisCasas> distancia{};
    // By square: the squares the blank can move to, up, down, left, right (-1 off the board).
    std::array<std::array<int, 4>, kMaisCasas> vizinhas{};
    std::size_t numerados = 0;
};
