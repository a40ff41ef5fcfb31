#include <gtest/gtest.h>

#include <vector>

#include "model/validade.h"
#include "problemas/problema.h"
#include "tests/apoio/arvore.h"

TEST(MovimentosDoBarco, OneToKPeopleMissionariesFirstThenMixedCrewsWithMissionariesDescending) {
    struct Caso {
        int barco;
        std::vector<TMovimento> movimentos;
    };
    const Caso casos[] = {
        {1, {{1, 0}, {0, 1}}},
        // A boat for two: the five moves of the interactive program, in its order.
        {2, {{1, 0}, {0, 1}, {2, 0}, {0, 2}, {1, 1}}},
        // (1, 2) would put more cannibals than missionaries in the boat.
        {3, {{1, 0}, {0, 1}, {2, 0}, {0, 2}, {1, 1}, {3, 0}, {0, 3}, {2, 1}}},
        {4, {{1, 0}, {0, 1}, {2, 0}, {0, 2}, {1, 1}, {3, 0}, {0, 3}, {2, 1}, {4, 0}, {0, 4}, {3, 1}, {2, 2}}},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(MovimentosDoBarco(caso.barco), caso.movimentos) << "boat for " << caso.barco;
    }
    EXPECT_TRUE(MovimentosDoBarco(0).empty());
}

TEST(FilhosDaTravessia, ABoatForThreeMakesOneChildPerCrossingInOrder) {
    const std::vector<TEstado> esperados = {{4, 5, 0}, {5, 4, 0}, {3, 5, 0}, {5, 3, 0},
                                            {4, 4, 0}, {2, 5, 0}, {5, 2, 0}, {3, 4, 0}};
    EXPECT_EQ(EstadosDosFilhos(TProblema(5, 5, 3), TEstado(5, 5, 1)), esperados);
}

// The table the searches read validity from answers as EstadoValido does, for counts in and out of
// range, negative totals, and totals too large for a table.
TEST(TProblema, PermittedStatesAreExactlyTheValidOnes) {
    const std::pair<int, int> totais[] = {{3, 3},  {0, 0},  {5, 2},   {2, 5},
                                          {-1, 3}, {3, -2}, {10, 10}, {5000, 4}};
    for (const auto& [m, c] : totais) {
        const TProblema problema(m, c, 2);
        for (int mi = -3; mi <= 13; ++mi) {
            for (int ci = -3; ci <= 13; ++ci) {
                for (const int barco : {0, 1}) {
                    const TEstado estado(mi, ci, barco);
                    EXPECT_EQ(problema.Permitido(estado), EstadoValido(estado, m, c))
                        << estado << " with totals " << m << " and " << c;
                }
            }
        }
    }
}
