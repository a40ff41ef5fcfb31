#include <gtest/gtest.h>

#include "problemas/expansao.h"
#include "tests/apoio/arvore.h"

TEST(GeraFilhos, FiveChildrenInOperatorOrderLinkedToTheParent) {
    struct Caso {
        TEstado pai;
        int profundidadePai;
        std::vector<TEstado> filhos;
    };
    const Caso casos[] = {
        {{3, 3, 1}, 0, {{2, 3, 0}, {3, 2, 0}, {1, 3, 0}, {3, 1, 0}, {2, 2, 0}}},
        {{3, 1, 0}, 1, {{4, 1, 1}, {3, 2, 1}, {5, 1, 1}, {3, 3, 1}, {4, 2, 1}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(::testing::PrintToString(caso.pai));
        TNo pai;
        pai.DefineEstado(caso.pai);
        pai.DefineProfundidade(caso.profundidadePai);

        TListaNos filhos = GeraFilhos(&pai, ProblemaClassico());
        EXPECT_EQ(EstadosDe(filhos), caso.filhos);
        for (const TNo* filho : filhos) {
            EXPECT_EQ(filho->Pai(), &pai);
            EXPECT_EQ(filho->Profundidade(), caso.profundidadePai + 1);
        }
        EXPECT_EQ(pai.Estado(), caso.pai);
        LiberaNos(filhos);
    }
}
