#include <gtest/gtest.h>

#include "model/lista_nos.h"
#include "tests/apoio/arvore.h"

TEST(Estado, DefaultIsUnsetAndNewNodeHasDefaults) {
    EXPECT_EQ(TEstado(), TEstado(-1, -1, -1));
    const TNo no;
    EXPECT_EQ(no.Profundidade(), 0);
    EXPECT_EQ(no.Custo(), 0);
    EXPECT_EQ(no.Pai(), nullptr);
    EXPECT_EQ(no.Estado(), TEstado(-1, -1, -1));
}

TEST(Estado, GoalIsNobodyAndTheBoatOnTheFarBank) {
    EXPECT_TRUE(EstadoObjetivo(TEstado(0, 0, 0)));
    for (const TEstado& outro : {TEstado(0, 0, 1), TEstado(0, 1, 0), TEstado(1, 0, 0), TEstado(3, 3, 1)}) {
        EXPECT_FALSE(EstadoObjetivo(outro)) << outro;
    }
}

TEST(ListaNos, CopyingAndTrimmingACopyLeavesTheOriginalAndTheNodes) {
    ArvoreDeTeste arvore;
    TNo* raiz = arvore.Cria(TEstado(3, 3, 1));
    TNo* filho = arvore.Cria(TEstado(2, 2, 0), raiz);
    TNo* neto = arvore.Cria(TEstado(3, 2, 1), filho);
    const TListaNos original{neto, filho, raiz};

    TListaNos copia = original;
    copia.pop_front();
    copia.clear();

    EXPECT_EQ(original, (TListaNos{neto, filho, raiz}));
    EXPECT_EQ(CaminhoAte(neto), (std::vector<TEstado>{{3, 3, 1}, {2, 2, 0}, {3, 2, 1}}));
}

TEST(ListaNos, LiberaNosEmptiesTheList) {
    // Under the leak checker: the nodes must be gone with the list's cells.
    TListaNos solucao{new TNo, new TNo};
    LiberaNos(solucao);
    EXPECT_TRUE(solucao.empty());
}
