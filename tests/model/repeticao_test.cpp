/*
 * Checks the search for a repeated state along a path of three nodes, built afresh for each test
 * by the fixture.
 */
#include <gtest/gtest.h>

#include "model/repeticao.h"
#include "tests/apoio/arvore.h"

namespace {

// The path (3, 3, 1) -> (3, 1, 0) -> (3, 2, 1), held as a depth-first search holds it: newest first.
class EstadoRepetidoTest : public ::testing::Test {
protected:
    // Must stay first: members are initialised in the order they are declared, and the nodes below
    // are created through it.
    ArvoreDeTeste arvore;
    TNo* raiz = arvore.Cria({3, 3, 1});
    TNo* filho = arvore.Cria({3, 1, 0}, raiz);
    TNo* neto = arvore.Cria({3, 2, 1}, filho);
    TListaNos caminho{neto, filho, raiz};
};

}  // namespace

TEST_F(EstadoRepetidoTest, ComparesStatesNotNodes) {
    struct Caso {
        const char* descricao;
        TEstado estado;
        bool repetido;
    };
    // The third case has the people of (3, 1, 0), which is on the path, but the boat on the other
    // side, so it is no repeat.
    const Caso casos[] = {
        {"the first node matches", {3, 2, 1}, true},
        {"only the last node matches (the move back to the start)", {3, 3, 1}, true},
        {"differs only in the boat", {3, 1, 1}, false},
        {"on no node", {2, 2, 0}, false},
    };
    for (const Caso& caso : casos) {
        // The candidate is a new node outside the list, so a match can only come from its state.
        TNo* candidato = arvore.Cria(caso.estado, neto);
        EXPECT_EQ(EstadoRepetido(candidato, caminho), caso.repetido) << caso.descricao;
    }
    EXPECT_TRUE(EstadoRepetido(filho, caminho)) << "a node in the list finds itself";
}

TEST_F(EstadoRepetidoTest, EmptyListRepeatsNothing) {
    EXPECT_FALSE(EstadoRepetido(raiz, TListaNos{}));
}
