/*
 * Checks which states are valid, first over a whole grid of counts with three missionaries and
 * three cannibals, then for other totals. A bank is valid when it has no missionaries or at least
 * as many missionaries as cannibals.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "model/validade.h"
#include "tests/apoio/arvore.h"

TEST(EstadoValido, WithThreeAndThreeExactlyTheTenSafePairsOnEitherSideOfTheBoat) {
    // (1, 2) is left out because two cannibals outnumber one missionary, and (1, 0) because the
    // other bank then has 2 missionaries against 3 cannibals.
    const std::set<std::pair<int, int>> validos = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 1},
                                                   {2, 2}, {3, 0}, {3, 1}, {3, 2}, {3, 3}};
    // The grid goes past 0 to 3 at both ends, so negative counts and counts above the totals must
    // be refused too.
    for (int m = -2; m <= 5; ++m) {
        for (int c = -2; c <= 5; ++c) {
            for (int barco : {0, 1}) {
                const TEstado estado(m, c, barco);
                EXPECT_EQ(EstadoValido(estado, 3, 3), validos.count({m, c}) == 1) << estado;
            }
        }
    }
}

TEST(EstadoValido, OtherTotals) {
    struct Caso {
        TEstado estado;
        int totalMissionarios, totalCanibais;
        bool valido;
    };
    const Caso casos[] = {
        {{1, 1, 1}, 1, 1, true},
        {{1, 0, 0}, 1, 1, true},  // the lone cannibal on the far bank meets no missionary
        {{0, 1, 0}, 1, 1, true},
        {{2, 1, 1}, 4, 4, false},  // far bank: 3 cannibals against 2 missionaries
        {{0, 0, 1}, 0, 0, true},
        {{1, 0, 0}, 0, 0, false},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(EstadoValido(caso.estado, caso.totalMissionarios, caso.totalCanibais), caso.valido)
            << caso.estado << " with totals " << caso.totalMissionarios << ", " << caso.totalCanibais;
    }
}
