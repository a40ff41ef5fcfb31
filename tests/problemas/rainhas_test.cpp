/*
 * Checks two ways of stating the n-queens puzzle: full boards, whose neighbours move one queen
 * within its column, and boards filled one queen at a time. The fast counts of the first are held
 * against ParesContados, which compares the queens pair by pair and uses nothing of the class. The
 * second is walked breadth-first from the empty board to count its states and solutions. Rows
 * count from 1 in texts and in what DasLinhas takes, but from 0 in the stored state and in moves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "problemas/conceito.h"
#include "problemas/rainhas/rainhas.h"
#include "problemas/rainhas/rainhas_incrementais.h"
#include "search/local/sorteio.h"

namespace {

// Checked while compiling: if either class stops meeting the concept, the file does not build and
// no test here runs.
static_assert(Problema<TRainhas>);
static_assert(Problema<TRainhasIncrementais>);

// The pairs of queens that share a row or a diagonal, counted pair by pair.
int ParesContados(const std::vector<int>& linhas) {
    int pares = 0;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        for (std::size_t j = i + 1; j < linhas.size(); ++j) {
            // Two queens share a diagonal when their rows differ by as much as their columns: rows
            // 1 and 3 in columns 0 and 2 differ by 2 both ways. Queens standing between them are
            // ignored.
            if (linhas[i] == linhas[j] || std::abs(linhas[i] - linhas[j]) == static_cast<int>(j - i)) {
                ++pares;
            }
        }
    }
    return pares;
}

// Turns the stored rows back into the form DasLinhas takes. ParesContados looks only at
// differences between rows, so the added 1 does not change its result.
std::vector<int> Linhas(const TRainhas& rainhas, const TRainhas::Estado& estado) {
    std::vector<int> linhas;
    for (int coluna = 0; coluna < rainhas.N(); ++coluna) {
        linhas.push_back(estado.linhas[static_cast<std::size_t>(coluna)] + 1);
    }
    return linhas;
}

// A board, with rows from 1, and its number of attacking pairs, fixed by hand so that both ways of
// counting can be checked against it.
struct TTabuleiroConhecido {
    std::vector<int> linhas;
    int pares;
};

// Eight queens make 8 * 7 / 2 = 28 pairs, the most there can be. The board 1,1,1,2 has three pairs
// on its row and one on a diagonal, the third queen with the fourth.
TEST(Rainhas, CountsThePairsThatAttackEachOtherOnRowsAndBothDiagonals) {
    const TTabuleiroConhecido casos[] = {
        {{1, 1, 1, 1, 1, 1, 1, 1}, 28},  // all on one row
        {{1, 2, 3, 4, 5, 6, 7, 8}, 28},  // all on one diagonal
        {{8, 7, 6, 5, 4, 3, 2, 1}, 28},  // and on the other
        {{1, 5, 8, 6, 3, 7, 2, 4}, 0},   // a solution
        {{5, 6, 7, 4, 5, 6, 7, 6}, 17},  // the textbook's board with h = 17
        {{2, 4, 1, 3}, 0},
        {{1, 1, 1, 2}, 4},  // the first and third through the second: indirect attacks count
    };
    for (const TTabuleiroConhecido& caso : casos) {
        const TRainhas rainhas(static_cast<int>(caso.linhas.size()));
        const TRainhas::Estado estado = rainhas.DasLinhas(caso.linhas);
        EXPECT_EQ(rainhas.ParesEmAtaque(estado), caso.pares) << rainhas.Texto(estado);
        // The reference count is checked too, since the next test relies on it for random boards.
        EXPECT_EQ(ParesContados(caso.linhas), caso.pares);
        EXPECT_EQ(rainhas.Objetivo(estado), caso.pares == 0);
    }
}

// Each neighbour's value is reached in three ways that must agree: as Vizinhos reports it, by
// recounting the board Aplica makes, and through Depois, which gets the parent's h and the move.
TEST(Rainhas, MeasuresEveryNeighbourFromTheBoardsCountsAsACountPairByPairDoes) {
    TSorteio sorteio(7);
    for (const int n : {4, 5, 8, 13, 64}) {
        const TRainhas rainhas(n);
        const TParesEmAtaque h{rainhas};
        for (int vez = 0; vez < 20; ++vez) {
            const TRainhas::Estado estado = rainhas.Aleatorio(sorteio);
            const int doPai = h(estado);
            std::vector<TRainhas::Movimento> pelaHeuristica;
            h.Vizinhos(estado, [&](TRainhas::Movimento movimento, int valor) {
                pelaHeuristica.push_back(movimento);
                const TRainhas::Estado vizinho = rainhas.Aplica(estado, movimento);
                // A failed ASSERT leaves only this lambda, so the remaining neighbours are still
                // visited.
                ASSERT_EQ(valor, ParesContados(Linhas(rainhas, vizinho))) << rainhas.Texto(vizinho);
                ASSERT_EQ(h.Depois(estado, doPai, movimento), valor);
            });
            std::vector<TRainhas::Movimento> pelosFilhos;
            rainhas.Filhos(estado, [&](const TRainhas::Estado&, int custo, TRainhas::Movimento movimento) {
                EXPECT_EQ(custo, 1);
                pelosFilhos.push_back(movimento);
            });
            // Each of the n queens can go to n - 1 other rows: 12 moves for n = 4 and 4,032 for n
            // = 64.
            ASSERT_EQ(pelaHeuristica.size(), static_cast<std::size_t>(n * (n - 1)));
            // The comparison includes the order: both walks must list the same moves in the same
            // sequence.
            EXPECT_EQ(pelaHeuristica, pelosFilhos);
        }
    }
}

TEST(Rainhas, ListsTheNeighboursColumnByColumnFromTheTopRow) {
    const TRainhas rainhas(4);
    std::vector<std::string> vizinhos;
    rainhas.Filhos(rainhas.DasLinhas({2, 4, 1, 3}),
                   [&](const TRainhas::Estado& vizinho, int) { vizinhos.push_back(rainhas.Texto(vizinho)); });
    // The first queen stands on row 2, so its moves go to rows 1, 3 and 4. It is back on row 2
    // when the next column takes its turn.
    EXPECT_THAT(vizinhos,
                ::testing::ElementsAre("1,4,1,3", "3,4,1,3", "4,4,1,3", "2,1,1,3", "2,2,1,3", "2,3,1,3",
                                       "2,4,2,3", "2,4,3,3", "2,4,4,3", "2,4,1,1", "2,4,1,2", "2,4,1,4"));
}

TEST(Rainhas, RefusesABoardOfTheWrongSizeOrARowOffTheBoard) {
    EXPECT_EQ(TRainhas::Verifica({1, 2, 3}, 4), TRainhas::TFalha::Tamanho);
    EXPECT_EQ(TRainhas::Verifica({1, 2, 3, 4, 1}, 4), TRainhas::TFalha::Tamanho);
    EXPECT_EQ(TRainhas::Verifica({1, 2, 0, 4}, 4), TRainhas::TFalha::ForaDaFaixa);
    EXPECT_EQ(TRainhas::Verifica({1, 2, 5, 4}, 4), TRainhas::TFalha::ForaDaFaixa);
    // Verifica judges only the form of a board: four queens on one row attack each other and still
    // pass.
    EXPECT_EQ(TRainhas::Verifica({4, 4, 4, 4}, 4), std::nullopt);
}

TEST(Rainhas, DrawsEveryMoveAndEveryRowAsOften) {
    const TRainhas rainhas(5);
    TSorteio sorteio(11);
    // Queen c stands on row c, both counted from 0, so the cells where row and column are equal
    // must never be drawn.
    const TRainhas::Estado estado = rainhas.DasLinhas({1, 2, 3, 4, 5});
    std::vector<int> vezes(25, 0);
    constexpr int kVezes = 200000;
    for (int vez = 0; vez < kVezes; ++vez) {
        const TRainhas::Movimento movimento = rainhas.MovimentoAleatorio(estado, sorteio);
        ASSERT_NE(movimento.linha, estado.linhas[movimento.coluna]);
        // One counter per cell, column by column: column 2 with row 4 adds to 2 * 5 + 4 = 14.
        ++vezes[static_cast<std::size_t>(movimento.coluna * 5 + movimento.linha)];
    }
    for (int coluna = 0; coluna < 5; ++coluna) {
        for (int linha = 0; linha < 5; ++linha) {
            const int contadas = vezes[static_cast<std::size_t>(coluna * 5 + linha)];
            if (linha == coluna) {
                EXPECT_EQ(contadas, 0);
            } else {
                // 10,000 expected, with a standard deviation near 98.
                EXPECT_NEAR(contadas, kVezes / 20, 500) << coluna << " " << linha;
            }
        }
    }
}

// The states a breadth-first walk reaches from the empty board.
std::size_t EstadosAlcancados(const TRainhasIncrementais& rainhas, std::size_t& solucoes) {
    std::unordered_set<TRainhasIncrementais::Estado, TRainhasIncrementais::HashDoEstado> vistos{
        rainhas.Inicial()};
    std::deque<TRainhasIncrementais::Estado> fila{rainhas.Inicial()};
    solucoes = 0;
    while (!fila.empty()) {
        // Copied before pop_front, which destroys the element at the front.
        const TRainhasIncrementais::Estado estado = fila.front();
        fila.pop_front();
        solucoes += rainhas.Objetivo(estado) ? 1 : 0;
        rainhas.Filhos(estado, [&](const TRainhasIncrementais::Estado& filho, int) {
            // A state is marked when it is queued, not when it is taken out, so it is expanded and
            // counted once however many parents lead to it.
            if (vistos.insert(filho).second) {
                fila.push_back(filho);
            }
        });
    }
    return vistos.size();
}

TEST(RainhasIncrementais, PlacesQueensOnlyWhereNoneAttacksEightQueensHave2057StatesAnd92Solutions) {
    struct TCaso {
        int n;
        std::size_t estados;
        std::size_t solucoes;
    };
    // For n = 4 the 17 states are 1 empty board, then 4, 6, 4 and 2 boards with one to four
    // queens; the last 2 are the solutions.
    for (const TCaso caso : {TCaso{4, 17, 2}, TCaso{6, 153, 4}, TCaso{8, 2057, 92}}) {
        std::size_t solucoes = 0;
        EXPECT_EQ(EstadosAlcancados(TRainhasIncrementais(caso.n), solucoes), caso.estados) << caso.n;
        EXPECT_EQ(solucoes, caso.solucoes) << caso.n;
    }
    const TRainhasIncrementais quatro(4);
    std::vector<std::string> filhos;
    // Goes two levels down, to the boards with two queens. Their order shows that both the first
    // and the second column are tried from row 1 on.
    quatro.Filhos(quatro.Inicial(), [&](const TRainhasIncrementais::Estado& filho, int) {
        quatro.Filhos(filho, [&](const TRainhasIncrementais::Estado& neto, int) {
            filhos.push_back(quatro.Texto(neto));
        });
    });
    EXPECT_THAT(filhos,
                ::testing::ElementsAre("1,3,-,-", "1,4,-,-", "2,4,-,-", "3,1,-,-", "4,1,-,-", "4,2,-,-"));
}

}  // namespace
