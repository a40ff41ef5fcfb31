/*
 * Checks the five crossings one at a time, then the expansion that applies them all to a node.
 * Pointers to member functions let one table drive each crossing in both directions. Neither the
 * crossings nor the expansion drop impossible states, so the expected children include some with
 * more than three missionaries.
 */
#include <gtest/gtest.h>

#include "model/expansao.h"
#include "model/operadores.h"
#include "tests/apoio/arvore.h"

namespace {

using Operador = TEstado (TOperadores::*)(TEstado) const;

struct CasoOperador {
    const char* nome;
    Operador operador;
    TEstado deUmLado;     // from (2, 2, 1): the people cross away from the start bank
    TEstado doOutroLado;  // from (1, 1, 0): the people come back to the start bank
};

// With the boat at 1 the people are subtracted, with the boat at 0 they are added, and the boat
// changes side. Two cannibals turn (2, 2, 1) into (2, 0, 0), and (1, 1, 0) into (1, 3, 1).
const CasoOperador kOperadores[] = {
    {"UmMissionario", &TOperadores::MoveUmMissionario, {1, 2, 0}, {2, 1, 1}},
    {"UmCanibal", &TOperadores::MoveUmCanibal, {2, 1, 0}, {1, 2, 1}},
    {"DoisMissionarios", &TOperadores::MoveDoisMissionarios, {0, 2, 0}, {3, 1, 1}},
    {"DoisCanibais", &TOperadores::MoveDoisCanibais, {2, 0, 0}, {1, 3, 1}},
    {"MissionarioECanibal", &TOperadores::MoveMissionarioECanibal, {1, 1, 0}, {2, 2, 1}},
};

}  // namespace

TEST(Operadores, EachMoveOnBothSidesOfTheBoatAndBackAgain) {
    const TOperadores operadores;
    for (const CasoOperador& caso : kOperadores) {
        SCOPED_TRACE(caso.nome);
        const TEstado ida = (operadores.*caso.operador)(TEstado(2, 2, 1));
        EXPECT_EQ(ida, caso.deUmLado);
        EXPECT_EQ((operadores.*caso.operador)(TEstado(1, 1, 0)), caso.doOutroLado);
        EXPECT_EQ((operadores.*caso.operador)(ida), TEstado(2, 2, 1)) << "the same people cross back";
    }
}

TEST(Operadores, MovesCheckNothing) {
    // Two cannibals taken from one leave -1, which comes back as it is.
    EXPECT_EQ(TOperadores().MoveDoisCanibais(TEstado(0, 1, 1)), TEstado(0, -1, 0));
}

TEST(GeraFilhos, FiveChildrenInOperatorOrderLinkedToTheParent) {
    struct Caso {
        TEstado pai;
        int profundidadePai;
        std::vector<TEstado> filhos;
    };
    // The order is checked too: one missionary, one cannibal, two missionaries, two cannibals, one
    // of each. In the second case the boat is at 0, so the same groups are added to (3, 1).
    const Caso casos[] = {
        {{3, 3, 1}, 0, {{2, 3, 0}, {3, 2, 0}, {1, 3, 0}, {3, 1, 0}, {2, 2, 0}}},
        {{3, 1, 0}, 1, {{4, 1, 1}, {3, 2, 1}, {5, 1, 1}, {3, 3, 1}, {4, 2, 1}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(::testing::PrintToString(caso.pai));
        TNo pai;
        pai.DefineEstado(caso.pai);
        pai.DefineProfundidade(caso.profundidadePai);

        TListaNos filhos = GeraFilhos(&pai);
        EXPECT_EQ(EstadosDe(filhos), caso.filhos);
        for (const TNo* filho : filhos) {
            EXPECT_EQ(filho->Pai(), &pai);
            EXPECT_EQ(filho->Profundidade(), caso.profundidadePai + 1);
            EXPECT_EQ(filho->Custo(), 0);
        }
        EXPECT_EQ(pai.Estado(), caso.pai);
        // The children are the caller's to release. The parent lives on the stack and is not in
        // the list.
        LiberaNos(filhos);
    }
}
