/*
 * Checks the sliding boards and the water jugs directly, then through the common problem handle
 * that the searches use. Successors come out through a callback, and the tests turn them into text
 * with the step's cost, so a single comparison covers the states, their costs and their order.
 * States are opaque values that only a family can read back, so a test needing a particular
 * successor picks it out inside the callback.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "problemas/problema.h"
#include "tests/apoio/arvore.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The children of a state, as text with each step's cost, in the family's order.
template <typename Familia>
std::vector<std::string> Filhos(const Familia& familia, TEstado estado) {
    std::vector<std::string> filhos;
    // The callback runs once for each child, and the order of the calls is the order under test.
    // The last number of each text is the cost, not a tile: "1 _/2 3 1" is a 2 x 2 board reached
    // at cost 1.
    familia.Filhos(estado, [&](TEstado filho, int custo) {
        filhos.push_back(familia.Texto(filho) + " " + std::to_string(custo));
    });
    return filhos;
}

TEST(Deslizante, TheBlankMovesUpDownLeftRightWhereTheBoardAllowsOnEverySize) {
    const TDeslizante oito({1, 2, 3, 4, 0, 5, 6, 7, 8}, {});
    EXPECT_EQ(oito.Texto(oito.Inicial()), "1 2 3/4 _ 5/6 7 8");
    EXPECT_THAT(Filhos(oito, oito.Inicial()), ElementsAre("1 _ 3/4 2 5/6 7 8 1", "1 2 3/4 7 5/6 _ 8 1",
                                                          "1 2 3/_ 4 5/6 7 8 1", "1 2 3/4 5 _/6 7 8 1"));
    // With the blank in the top left corner, up and left drop out, leaving down and then right.
    // The empty second argument selects the default goal, blank first, so this board is already
    // solved.
    const TDeslizante canto({0, 1, 2, 3}, {});
    EXPECT_THAT(Filhos(canto, canto.Inicial()), ElementsAre("2 1/_ 3 1", "1 _/2 3 1"));
    EXPECT_TRUE(canto.Objetivo(canto.Inicial()));

    // 5 x 5 boards do not fit four bits a tile: they travel as their permutation's rank.
    std::vector<int> vinteECinco = TDeslizante::ObjetivoPadrao(25);
    // The blank now sits second in the top row, one move left of the goal. Up is impossible, so
    // the children are down, left and right, and the solved board is at index 1.
    std::swap(vinteECinco[0], vinteECinco[1]);
    const TDeslizante grande(vinteECinco, {});
    EXPECT_EQ(grande.Texto(grande.Inicial()),
              "1 _ 2 3 4/5 6 7 8 9/10 11 12 13 14/15 16 17 18 19/20 21 22 23 24");
    const std::vector<std::string> filhos = Filhos(grande, grande.Inicial());
    ASSERT_EQ(filhos.size(), 3U);
    EXPECT_EQ(filhos[1], "_ 1 2 3 4/5 6 7 8 9/10 11 12 13 14/15 16 17 18 19/20 21 22 23 24 1");
    // The texts above cannot be asked whether they are goals, so the children are generated again
    // to get at the state itself.
    grande.Filhos(grande.Inicial(), [&](TEstado filho, int) {
        if (grande.Texto(filho).starts_with("_")) {
            EXPECT_TRUE(grande.Objetivo(filho));
        }
    });
}

TEST(Deslizante, HeuristicsCountMisplacedTilesAndTheirDistancesLeavingTheBlankOut) {
    // The textbook's start state, against the goal with the blank first.
    const TDeslizante livro({7, 2, 4, 5, 0, 6, 8, 3, 1}, {});
    EXPECT_EQ(livro.ForaDoLugar(livro.Inicial()), 8);
    // Rows plus columns for tiles 1 to 8: 3 + 1 + 2 + 2 + 2 + 3 + 3 + 2 = 18.
    EXPECT_EQ(livro.Manhattan(livro.Inicial()), 18);
    const TDeslizante quinze({1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {});
    // Tiles 1, 2 and 3 are each one column off. The blank is three columns off too, and counting
    // it would give 6.
    EXPECT_EQ(quinze.Manhattan(quinze.Inicial()), 3);
    EXPECT_EQ(quinze.ForaDoLugar(quinze.EstadoObjetivo()), 0);
}

TEST(Deslizante, ParityTellsTheSolvableBoardsOfOddAndEvenSides) {
    // On odd sides the inversions among the tiles, blank left out, must be even. On even sides the
    // blank's row, counted from 0 at the top, is added first: {1, 3, 0, 2} has one inversion and
    // its blank in row 1, so 1 + 1 = 2 is solvable, while {1, 0, 3, 2} has 1 + 0 = 1 and is not.
    const std::vector<std::pair<std::vector<int>, bool>> casos = {
        {{7, 2, 4, 5, 0, 6, 8, 3, 1}, true},
        {{1, 0, 2, 3, 4, 5, 6, 7, 8}, true},
        {{0, 2, 1, 3, 4, 5, 6, 7, 8}, false},  // two tiles swapped
        {{1, 0, 3, 2}, false},
        {{2, 0, 1, 3}, false},
        {{1, 3, 0, 2}, true},
        {{13, 5, 4, 10, 9, 12, 8, 14, 2, 3, 7, 1, 0, 15, 11, 6}, true},
        {{0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, false},
    };
    for (const auto& [tabuleiro, soluvel] : casos) {
        EXPECT_EQ(TDeslizante::Soluvel(tabuleiro, TDeslizante::ObjetivoPadrao(tabuleiro.size())), soluvel)
            << ::testing::PrintToString(tabuleiro);
    }
}

// A repeated tile is named, the first found twice in the board's order.
TEST(Deslizante, BoardsAreRefusedForTheirSizeARepeatedTileOrATileOutOfRange) {
    using F = TDeslizante::TFalha;
    using TFalhaDoTabuleiro = TDeslizante::TFalhaDoTabuleiro;
    // The order of the checks shows here: seventeen zeros are refused for their size, not for the
    // repetition. In {2, 0, 0, 2} the second 0 comes before the second 2, so 0 is named.
    const std::pair<std::vector<int>, std::optional<TFalhaDoTabuleiro>> casos[] = {
        {{1, 2, 0}, TFalhaDoTabuleiro{F::Tamanho}},
        {std::vector<int>(17, 0), TFalhaDoTabuleiro{F::Tamanho}},
        {{0}, TFalhaDoTabuleiro{F::Tamanho}},
        {{0, 1, 1, 3}, TFalhaDoTabuleiro{F::Repetida, 1}},
        {{3, 0, 1, 3}, TFalhaDoTabuleiro{F::Repetida, 3}},
        {{2, 0, 0, 2}, TFalhaDoTabuleiro{F::Repetida, 0}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 8}, TFalhaDoTabuleiro{F::Repetida, 8}},
        {{0, 1, 2, 4}, TFalhaDoTabuleiro{F::ForaDaFaixa}},
        {{0, 1, 2, -3}, TFalhaDoTabuleiro{F::ForaDaFaixa}},
        {{3, 1, 2, 0}, std::nullopt},
    };
    for (const auto& [tabuleiro, falha] : casos) {
        const auto achada = TDeslizante::Verifica(tabuleiro);
        EXPECT_EQ(achada.has_value(), falha.has_value()) << ::testing::PrintToString(tabuleiro);
        // Only read the details when both sides hold a failure; a mismatch has already been
        // reported by the line above.
        if (achada && falha) {
            EXPECT_EQ(achada->tipo, falha->tipo) << ::testing::PrintToString(tabuleiro);
            EXPECT_EQ(achada->peca, falha->peca) << ::testing::PrintToString(tabuleiro);
        }
    }
}

TEST(Deslizante, NumbersAreABijectionOverTheSmallBoards) {
    const TDeslizante oito({1, 2, 3, 4, 0, 5, 6, 7, 8}, {});
    ASSERT_EQ(oito.EstadosNumerados(), 362880U);
    std::vector<bool> visto(oito.EstadosNumerados(), false);
    // There are 9! = 362,880 boards; every 97th number is turned into a state and back, which
    // keeps the test quick.
    for (std::size_t n = 0; n < oito.EstadosNumerados(); n += 97) {
        const TEstado estado = oito.EstadoDoNumero(n);
        EXPECT_EQ(oito.NumeroDoEstado(estado), n);
    }
    // Zero means the family offers no numbering for a board this large.
    EXPECT_EQ(TDeslizante({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {}).EstadosNumerados(), 0U);
}

TEST(Jarros, StepsFillThenEmptyThenPourEachPairAndLeaveOutWhatChangesNothing) {
    const TJarros litros({3, 5}, 4, true);
    EXPECT_EQ(litros.Texto(litros.Inicial()), "(0, 0)");
    // Emptying or pouring an empty jug changes nothing, so just the two fills remain, each costing
    // the litres it moves.
    EXPECT_THAT(Filhos(litros, litros.Inicial()), ElementsAre("(3, 0) 3", "(0, 5) 5"));
    TEstado dois = litros.Inicial();
    litros.Filhos(litros.Inicial(), [&](TEstado filho, int) {
        if (litros.Nivel(filho, 1) == 5) {
            dois = filho;
        }
    });
    // (0, 5): fill the 3, empty the 5, pour the 5 into the 3.
    EXPECT_THAT(Filhos(litros, dois), ElementsAre("(3, 5) 3", "(0, 0) 5", "(3, 2) 3"));
    const TJarros acoes({3, 5}, 4, false);
    // The state came from the other object: the two differ only in how steps are charged, so it
    // reads the same here, and each step now costs 1.
    EXPECT_THAT(Filhos(acoes, dois), ElementsAre("(3, 5) 1", "(0, 0) 1", "(3, 2) 1"));
    EXPECT_FALSE(acoes.Objetivo(dois));

    // Five jugs with 1,001 levels each make about 10^15 combinations, too many to number, yet the
    // states must still hold every level exactly.
    const TJarros cheios({1000, 1000, 1000, 1000, 1000}, 1000, false);
    EXPECT_EQ(cheios.EstadosNumerados(), 0U);
    std::vector<std::string> primeiros = Filhos(cheios, cheios.Inicial());
    ASSERT_EQ(primeiros.size(), 5U);
    EXPECT_EQ(primeiros.back(), "(0, 0, 0, 0, 1000) 1");
}

TEST(Jarros, ATargetIsImpossibleAboveTheLargestJugOrOffTheirCommonDivisor) {
    // The target must be a multiple of the jugs' greatest common divisor and fit in the largest: 4
    // and 6 measure 2 but not 3, and 3 and 5 cannot hold 6.
    EXPECT_TRUE(TJarros::AlvoPossivel({3, 5}, 4));
    EXPECT_FALSE(TJarros::AlvoPossivel({3, 5}, 6));
    EXPECT_FALSE(TJarros::AlvoPossivel({4, 6}, 3));
    EXPECT_TRUE(TJarros::AlvoPossivel({4, 6}, 2));
    EXPECT_FALSE(TJarros::AlvoPossivel({7}, 3));
    EXPECT_TRUE(TJarros::AlvoPossivel({7}, 7));
}

TEST(Problema, EveryFamilyAnswersTheSearchesQuestionsThroughTheSameHandle) {
    const TProblema deslizante(
        std::make_shared<const TDeslizante>(std::vector<int>{1, 0, 2, 3}, std::vector<int>{}));
    EXPECT_EQ(deslizante.Familia(), TFamilia::Deslizante);
    EXPECT_EQ(deslizante.Texto(deslizante.Inicial()), "1 _/2 3");
    EXPECT_FALSE(deslizante.Objetivo(deslizante.Inicial()));
    EXPECT_TRUE(deslizante.Reversivel());
    EXPECT_TRUE(deslizante.Objetivo(deslizante.UnicoObjetivo()));

    std::vector<std::string> textos;
    for (const auto& [filho, custo] : FilhosDe(deslizante, deslizante.Inicial())) {
        textos.push_back(deslizante.Texto(filho) + " g" + std::to_string(custo));
    }
    EXPECT_THAT(textos, ElementsAre("1 3/2 _ g1", "_ 1/2 3 g1"));

    const TProblema jarros(std::make_shared<const TJarros>(std::vector<int>{3, 5}, 4, true));
    EXPECT_FALSE(jarros.CustosUnitarios());
    // A step may have no way back: emptying the 5 at (3, 2) gives (3, 0), and refilling it gives
    // (3, 5).
    EXPECT_FALSE(jarros.Reversivel());
    const auto cheios = FilhosDe(jarros, jarros.Inicial());
    ASSERT_EQ(cheios.size(), 2U);
    EXPECT_EQ(cheios.back().second, 5);
    // The cost worked out from the two states must agree with the one given when the child was
    // generated.
    EXPECT_EQ(jarros.CustoDoPasso(jarros.Inicial(), cheios.back().first), 5);

    EXPECT_EQ(ProblemaClassico().Texto(ProblemaClassico().Inicial()), "(3, 3, 1)");
    EXPECT_TRUE(ProblemaClassico().Objetivo(TEstado(0, 0, 0)));
}

}  // namespace
