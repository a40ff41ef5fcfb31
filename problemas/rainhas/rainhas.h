#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "problemas/conceito.h"

// N queens on an N x N board, N from 4 to 64, one queen in each column: the complete-state formulation
// that local search climbs. A move takes one queen to another row of its own column; the goal is a
// board where no two queens attack each other. Rows and columns are counted from 0 inside, from 1 in
// every text people read.
class TRainhas {
public:
    static constexpr int kMenos = 4;
    static constexpr int kMais = 64;

    // The queens' rows, column by column; the columns past N hold 0.
    struct Estado {
        std::array<std::uint8_t, kMais> linhas{};
        friend bool operator==(const Estado&, const Estado&) = default;
    };
    struct Movimento {
        std::uint8_t coluna = 0;  // from 0
        std::uint8_t linha = 0;   // the row the column's queen moves to
        friend bool operator==(const Movimento&, const Movimento&) = default;
    };
    struct HashDoEstado {
        std::size_t operator()(const Estado& estado) const noexcept;
    };

    // Why a board cannot be played.
    enum class TFalha { Tamanho, ForaDaFaixa };

    // N from kMenos to kMais.
    explicit TRainhas(int n) : n(n) { assert(n >= kMenos && n <= kMais); }

    int N() const { return n; }
    // The pairs of N queens: the most that can attack each other, C(N, 2).
    int Pares() const { return n * (n - 1) / 2; }

    // What is wrong with `linhas`, if anything: from 1 to N, one per column, as people write a board.
    static std::optional<TFalha> Verifica(const std::vector<int>& linhas, int n);
    // The board of `linhas`, which Verifica has passed.
    Estado DasLinhas(const std::vector<int>& linhas) const;

    // Local search starts anywhere: the board with every queen on the first row.
    Estado Inicial() const { return {}; }
    bool Objetivo(const Estado& estado) const { return ParesEmAtaque(estado) == 0; }

    // The N(N - 1) moves of `estado`, in a fixed order: column 1's queen to each other row from the top
    // down, then column 2's, and so on.
    template <typename F>
    void Movimentos(const Estado& estado, F&& f) const {
        for (int coluna = 0; coluna < n; ++coluna) {
            for (int linha = 0; linha < n; ++linha) {
                if (linha != estado.linhas[static_cast<std::size_t>(coluna)]) {
                    f(Movimento{static_cast<std::uint8_t>(coluna), static_cast<std::uint8_t>(linha)});
                }
            }
        }
    }
    // The neighbours those moves make, in that order; each costs 1.
    template <typename Filho>
    void Filhos(const Estado& estado, Filho&& filho) const {
        Movimentos(estado, [&](Movimento movimento) {
            EntregaFilho(filho, Aplica(estado, movimento), 1, movimento);
        });
    }
    Estado Aplica(Estado estado, Movimento movimento) const {
        estado.linhas[movimento.coluna] = movimento.linha;
        return estado;
    }
    // One of the N(N - 1) moves, each as likely.
    template <typename Sorteio>
    Movimento MovimentoAleatorio(const Estado& estado, Sorteio& sorteio) const {
        const auto coluna = static_cast<std::uint8_t>(sorteio.Inteiro(static_cast<std::uint32_t>(n)));
        auto linha = static_cast<std::uint8_t>(sorteio.Inteiro(static_cast<std::uint32_t>(n - 1)));
        if (linha >= estado.linhas[coluna]) {
            ++linha;
        }
        return {coluna, linha};
    }
    // A board with each column's queen on a row drawn at random.
    template <typename Sorteio>
    Estado Aleatorio(Sorteio& sorteio) const {
        Estado estado;
        for (int coluna = 0; coluna < n; ++coluna) {
            estado.linhas[static_cast<std::size_t>(coluna)] =
                static_cast<std::uint8_t>(sorteio.Inteiro(static_cast<std::uint32_t>(n)));
        }
        return estado;
    }

    // A board as the genetic algorithm breeds it: a string of N genes, each column's row.
    int Genes() const { return n; }
    int ValoresDoGene() const { return n; }
    static int Gene(const Estado& estado, int i) { return estado.linhas[static_cast<std::size_t>(i)]; }
    static void DefineGene(Estado& estado, int i, int valor) {
        estado.linhas[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(valor);
    }
    // The largest h, of N queens on one row: a board's fitness is what it falls short of it by.
    int MaiorH() const { return Pares(); }

    // The pairs of queens on one row or diagonal, whether or not another queen stands between them.
    int ParesEmAtaque(const Estado& estado) const;

    // The rows from 1, "2,4,7,4,8,5,5,2".
    std::string Texto(const Estado& estado) const;

private:
    int n;
};

// h of every neighbour of a board, each found from the board's own counts of queens by row and diagonal
// in a few additions: what steepest ascent needs of each of its N(N - 1) successors.
class TAtaquesDoTabuleiro {
public:
    TAtaquesDoTabuleiro(const TRainhas& rainhas, const TRainhas::Estado& estado);

    int Pares() const { return pares; }
    // h once the queen of `movimento`'s column moves to its row.
    int Depois(TRainhas::Movimento movimento) const {
        const int coluna = movimento.coluna;
        const int de = estado.linhas[movimento.coluna];
        const int para = movimento.linha;
        const int sai = (porLinha[At(de)] - 1) + (porSoma[At(de + coluna)] - 1) +
                        (porDiferenca[At(de - coluna + n - 1)] - 1);
        const int entra =
            porLinha[At(para)] + porSoma[At(para + coluna)] + porDiferenca[At(para - coluna + n - 1)];
        return pares - sai + entra;
    }

private:
    static std::size_t At(int i) { return static_cast<std::size_t>(i); }

    const TRainhas::Estado& estado;
    int n;
    int pares = 0;
    std::array<std::uint8_t, TRainhas::kMais> porLinha{};
    std::array<std::uint8_t, 2 * TRainhas::kMais - 1> porSoma{};       // by row + column
    std::array<std::uint8_t, 2 * TRainhas::kMais - 1> porDiferenca{};  // by row - column + N - 1
};

// h of N queens: the pairs that attack each other. It gives every neighbour's h from the board's
// counts (Vizinhos), as local search measures them all at each step.
struct TParesEmAtaque {
    const TRainhas& rainhas;

    int operator()(const TRainhas::Estado& estado) const { return rainhas.ParesEmAtaque(estado); }

    // Calls f(movimento, h) for each neighbour of `estado`, in the family's order.
    template <typename F>
    void Vizinhos(const TRainhas::Estado& estado, F&& f) const {
        const TAtaquesDoTabuleiro ataques(rainhas, estado);
        const int n = rainhas.N();
        for (int coluna = 0; coluna < n; ++coluna) {
            for (int linha = 0; linha < n; ++linha) {
                if (linha != estado.linhas[static_cast<std::size_t>(coluna)]) {
                    const TRainhas::Movimento movimento{static_cast<std::uint8_t>(coluna),
                                                        static_cast<std::uint8_t>(linha)};
                    f(movimento, ataques.Depois(movimento));
                }
            }
        }
    }
    // h of one neighbour, of a board whose h is `h`.
    int Depois(const TRainhas::Estado& estado, int h, TRainhas::Movimento movimento) const {
        return h + Mudanca(estado, movimento);
    }

private:
    // What h changes by when a queen moves: the pairs on the lines it leaves and joins.
    int Mudanca(const TRainhas::Estado& estado, TRainhas::Movimento movimento) const;
};
