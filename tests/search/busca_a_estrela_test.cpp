/*
 * Pins down A* on the crossing through its counters, the order in which nodes are taken and the
 * path it finds. Each run's result lists the nodes in the order they were taken, so its last entry
 * is the goal or, when none is reachable, the last node expanded. The path is a separate matter,
 * followed from that entry through the parents.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/apoio/arvore.h"
#include "tests/apoio/caminhos.h"
#include "tests/apoio/corridas.h"

namespace {

// The expected figures of one run, with the state and depth of the last node taken.
struct CasoAEstrela {
    int missionarios, canibais;
    std::uint32_t iteracoes;    // nodes visited, and so nodes in the result
    std::uint32_t nosNaArvore;  // equal to generated and to the memory maximum
    std::int32_t profundidadeMaxima;
    TEstado ultimo;
    int profundidadeUltimo;
};

// For 1 and 1 four nodes are made and three taken, so one is still open when the goal comes out.
// For 4 and 4 both counts are 16: the search ran dry.
const CasoAEstrela kCasos[] = {
    {3, 3, 18, 19, 11, {0, 0, 0}, 11},
    {1, 1, 3, 4, 1, {0, 0, 0}, 1},
    {0, 0, 1, 1, 0, {0, 0, 1}, 0},    // the root, boat on the start bank: not the goal, and nothing valid
    {4, 4, 16, 16, 6, {4, 1, 1}, 6},  // no goal can be reached
};

}  // namespace

TEST(BuscaAEstrela, FiguresForSeveralTotals) {
    for (const CasoAEstrela& caso : kCasos) {
        SCOPED_TRACE(std::to_string(caso.missionarios) + " and " + std::to_string(caso.canibais));
        const Corrida corrida = Corrida::AEstrela(caso.missionarios, caso.canibais);
        const TEstatisticas& c = corrida.contadores;
        EXPECT_EQ(c.nosVisitados, caso.iteracoes);
        EXPECT_EQ(corrida.resultado.size(), caso.iteracoes);
        EXPECT_EQ(c.nosGerados, caso.nosNaArvore);
        EXPECT_EQ(c.maxNosMemoria, caso.nosNaArvore);
        EXPECT_EQ(c.nosNaArvore, caso.nosNaArvore);
        EXPECT_EQ(c.profundidadeMaxima, caso.profundidadeMaxima);
        EXPECT_EQ(corrida.resultado.back()->Estado(), caso.ultimo);
        EXPECT_EQ(corrida.resultado.back()->Profundidade(), caso.profundidadeUltimo);
    }
}

TEST(BuscaAEstrela, PathsToTheGoal) {
    const Corrida tres = Corrida::AEstrela();
    EXPECT_EQ(CaminhoAte(tres.resultado.back()), kCaminhoMissionarioECanibal);
    const Corrida um = Corrida::AEstrela(1, 1);
    EXPECT_EQ(CaminhoAte(um.resultado.back()), (std::vector<TEstado>{{1, 1, 1}, {0, 0, 0}}));
    // The result holds more than the path: (0, 1, 0) was taken but is not on the way to the goal.
    EXPECT_EQ(EstadosDe(um.resultado), (std::vector<TEstado>{{1, 1, 1}, {0, 1, 0}, {0, 0, 0}}))
        << "(0, 1, 0) has the goal's key but entered first";
}

TEST(BuscaAEstrela, EqualKeysLeaveInInsertionOrderAndRepeatedOpenStatesAreExpandedAgain) {
    const Corrida corrida = Corrida::AEstrela();
    const std::vector<TEstado> tomados = EstadosDe(corrida.resultado);
    // The slices below reach six entries in and four back, so a wrong size must stop the test
    // here.
    ASSERT_EQ(tomados.size(), 18u);
    // Root's children: (3, 2, 0) key 4, (3, 1, 0) key 4, (2, 2, 0) key 3.
    EXPECT_EQ(std::vector<TEstado>(tomados.begin(), tomados.begin() + 6),
              (std::vector<TEstado>{{3, 3, 1}, {2, 2, 0}, {3, 2, 0}, {3, 1, 0}, {3, 2, 1}, {3, 2, 1}}));
    // Both (2, 2, 0) and (3, 1, 0) lead back to (3, 2, 1), and the second copy is made while the
    // first is still open.
    EXPECT_EQ(std::count(tomados.begin(), tomados.end(), TEstado(3, 2, 1)), 2);
    // The end: (0, 1, 0), (0, 2, 1), (1, 1, 1), then the goal whose parent is (0, 2, 1).
    EXPECT_EQ(std::vector<TEstado>(tomados.end() - 4, tomados.end()),
              (std::vector<TEstado>{{0, 1, 0}, {0, 2, 1}, {1, 1, 1}, {0, 0, 0}}));
    // The goal was made by (0, 2, 1), yet (1, 1, 1) is taken before it: the search ends when the
    // goal is taken, not when it is made.
    EXPECT_EQ(corrida.resultado.back()->Pai()->Estado(), TEstado(0, 2, 1));
}
