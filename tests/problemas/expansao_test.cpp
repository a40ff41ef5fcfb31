#include <gtest/gtest.h>

#include "problemas/problema.h"
#include "tests/apoio/arvore.h"

// The crossing's children are every crossing of the boat, in operator order, those that break the rule
// included: one missionary, one cannibal, two missionaries, two cannibals, one of each.
TEST(FilhosDaTravessia, FiveChildrenInOperatorOrder) {
    struct Caso {
        TEstado pai;
        std::vector<TEstado> filhos;
    };
    const Caso casos[] = {
        {{3, 3, 1}, {{2, 3, 0}, {3, 2, 0}, {1, 3, 0}, {3, 1, 0}, {2, 2, 0}}},
        {{3, 1, 0}, {{4, 1, 1}, {3, 2, 1}, {5, 1, 1}, {3, 3, 1}, {4, 2, 1}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(::testing::PrintToString(caso.pai));
        EXPECT_EQ(EstadosDosFilhos(ProblemaClassico(), caso.pai), caso.filhos);
    }
}
