#include <gtest/gtest.h>

#include "nucleo/estados.h"
#include "tests/apoio/travessias.h"

TEST(Alcance, FewestCrossingsMatchAnIndependentWalkOnEveryPuzzleUpToTen) {
    for (int barco = 2; barco <= 5; ++barco) {
        for (int m = 0; m <= 10; ++m) {
            for (int c = 0; c <= 10; ++c) {
                if (m > 0 && c > m) {
                    continue;  // the start itself is unsafe
                }
                SCOPED_TRACE(std::to_string(m) + "/" + std::to_string(c) + "/" + std::to_string(barco));
                EXPECT_EQ(Alcance(TProblema(m, c, barco)).travessiasMinimas, TravessiasMinimas(m, c, barco));
            }
        }
    }
}
