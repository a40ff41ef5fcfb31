/*
 * Pins the values a state and a node start with, which states count as the goal, and that
 * releasing a list's nodes also empties it.
 */
#include <gtest/gtest.h>

#include "model/lista_nos.h"
#include "tests/apoio/arvore.h"

TEST(Estado, DefaultIsUnsetAndNewNodeHasDefaults) {
    EXPECT_EQ(TEstado(), TEstado(-1, -1, -1));
    const TNo no;
    EXPECT_EQ(no.Profundidade(), 0);
    EXPECT_EQ(no.Pai(), nullptr);
    EXPECT_EQ(no.Estado(), TEstado(-1, -1, -1));
}

TEST(Estado, GoalIsNobodyAndTheBoatOnTheFarBank) {
    EXPECT_TRUE(EstadoObjetivo(TEstado(0, 0, 0)));
    // The first three differ from the goal in one field each, so ignoring any field would fail.
    for (const TEstado& outro : {TEstado(0, 0, 1), TEstado(0, 1, 0), TEstado(1, 0, 0), TEstado(3, 3, 1)}) {
        EXPECT_FALSE(EstadoObjetivo(outro)) << outro;
    }
}

TEST(ListaNos, LiberaNosEmptiesTheList) {
    // Under the leak checker: the nodes must be gone with the list's cells.
    TListaNos solucao{new TNo, new TNo};
    LiberaNos(solucao);
    EXPECT_TRUE(solucao.empty());
}
