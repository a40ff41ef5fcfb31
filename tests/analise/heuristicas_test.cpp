#include <gtest/gtest.h>

#include <string>

#include "analise/heuristicas.h"
#include "analise/metricas.h"
#include "tests/apoio/travessias.h"

namespace {

// The same counts, made here from the test's own walk over the states.
TAnaliseHeuristica Conta(const THeuristica& h, const EspacoDeTeste& espaco) {
    TAnaliseHeuristica contagem;
    for (const auto& [estado, distancia] : espaco.Alcancaveis()) {
        const auto [m, c, b] = estado;
        const std::optional<int> real = espaco.AteOObjetivo(estado);
        contagem.superestimados += real && h(TEstado(m, c, b)) > *real ? 1 : 0;
        for (const auto& [mv, cv, bv] : espaco.Vizinhos(estado)) {
            contagem.arestasInconsistentes += h(TEstado(m, c, b)) > 1 + h(TEstado(mv, cv, bv)) ? 1 : 0;
        }
    }
    return contagem;
}

}  // namespace

TEST(Analisa, CountsOverestimatesAndInconsistentMovesAsAnIndependentWalkDoes) {
    struct Caso {
        int m, c, barco;
        const char* heuristica;
        std::size_t superestimados;
        std::size_t arestasInconsistentes;
    };
    const Caso casos[] = {
        // 3/3/2, h = m: never more than the crossings left (each crossing carries at most two, and the
        // boat must come back between), but two missionaries crossing together drop it by 2 in one
        // move: (3, 1, 1) -> (1, 1, 0) and (2, 2, 1) -> (0, 2, 0), the two such moves between
        // reachable states.
        {3, 3, 2, "missionarios", 0, 2},
        // 3/3/2, h = m + c: (1, 1, 1) and (0, 2, 1) are one crossing from the goal, yet h says 2. Every
        // crossing of two people away from the start bank drops it by 2: nine such moves between
        // reachable states, from (3, 3, 1) twice, (3, 2, 1), (3, 1, 1), (2, 2, 1) twice, (1, 1, 1),
        // (0, 3, 1) and (0, 2, 1).
        {3, 3, 2, "pessoas", 2, 9},
        // 10/10/4, h = m: with a boat for four, (2, 2, 1) is one crossing from the goal, and h says 2.
        // Two or more missionaries leaving together drop it by 2 or more: 19 moves, from (2, 2, 1) to
        // (0, 0, 0), (0, 1, 0) and (0, 2, 0), and on up to (10, 10, 1) -> (8, 8, 0).
        {10, 10, 4, "missionarios", 1, 19},
        // 10/10/4, h = m + c: a boat for four carries up to four people a crossing, so m + c
        // overestimates 34 reachable states, among them the start (20 against 17 crossings), and drops
        // by 2 to 4 on 77 moves.
        {10, 10, 4, "pessoas", 34, 77},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::to_string(caso.m) + "/" + std::to_string(caso.c) + "/" +
                     std::to_string(caso.barco) + " " + caso.heuristica);
        const TProblema problema(caso.m, caso.c, caso.barco);
        const THeuristica h = *HeuristicaDoNome(caso.heuristica, problema);
        const TAnaliseHeuristica analise = Analisa(h, TMapaDeEstados(problema));
        const TAnaliseHeuristica independente = Conta(h, EspacoDeTeste(caso.m, caso.c, caso.barco));
        EXPECT_EQ(analise.superestimados, caso.superestimados);
        EXPECT_EQ(analise.arestasInconsistentes, caso.arestasInconsistentes);
        EXPECT_EQ(independente.superestimados, caso.superestimados);
        EXPECT_EQ(independente.arestasInconsistentes, caso.arestasInconsistentes);
    }
}

TEST(Analisa, TheFirstCounterexampleIsTheOneAWalkFromTheStartMeetsFirst) {
    const TProblema problema(3, 3, 2);
    const TAnaliseHeuristica analise =
        Analisa(*HeuristicaDoNome("missionarios", problema), TMapaDeEstados(problema));
    ASSERT_TRUE(analise.primeiraInconsistente);
    EXPECT_EQ(analise.primeiraInconsistente->de, TEstado(3, 1, 1));
    EXPECT_EQ(analise.primeiraInconsistente->para, TEstado(1, 1, 0));
    EXPECT_FALSE(analise.primeiroSuperestimado);
}

TEST(Analisa, ExactAndTripsAreAdmissibleAndConsistentOnEveryPuzzleUpToTen) {
    for (int barco = 2; barco <= 5; ++barco) {
        for (int m = 0; m <= 10; ++m) {
            for (int c = 0; c <= 10; ++c) {
                if (m > 0 && c > m) {
                    continue;
                }
                const TProblema problema(m, c, barco);
                const TMapaDeEstados mapa(problema);
                for (const char* nome : {"exata", "viagens", "zero"}) {
                    const TAnaliseHeuristica analise = Analisa(*HeuristicaDoNome(nome, problema), mapa);
                    EXPECT_TRUE(analise.Admissivel() && analise.Consistente())
                        << nome << " on " << m << "/" << c << "/" << barco;
                }
            }
        }
    }
}

TEST(Viagens, TheLowerBoundOnCrossingsLeft) {
    struct Caso {
        TEstado estado;
        int barco;
        int viagens;
    };
    const Caso casos[] = {
        {{0, 0, 0}, 2, 0},   // the goal
        {{1, 1, 1}, 2, 1},   // fits in the boat
        {{3, 3, 1}, 2, 9},   // 2 * ceil(4 / 1) + 1: the fewest crossings are 11
        {{3, 3, 0}, 2, 12},  // one crossing back first, then as from (4, 3, 1): 2 * 5 + 1
        {{0, 1, 0}, 2, 2},   // someone brings the boat back, then two cross
        {{5, 5, 1}, 3, 9},   // 2 * ceil(7 / 2) + 1
        {{10, 10, 1}, 4, 13},
        {{2, 0, 1}, 1, 1},  // a boat for one gains nobody on a round trip: no better bound than 1
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(Viagens(caso.estado, caso.barco), caso.viagens) << caso.barco;
    }
}

TEST(HeuristicaDoNome, EveryListedNameAndNoOther) {
    const TProblema& problema = ProblemaClassico();
    for (const THeuristicaNomeada& h : Heuristicas()) {
        EXPECT_TRUE(HeuristicaDoNome(h.nome, problema)) << h.nome;
    }
    EXPECT_FALSE(HeuristicaDoNome("manhattan", problema));
    // A state that cannot reach the goal never passes for a good one: with a boat for one, nobody is
    // ever gained on a round trip, and `exata` gives the start the number of reachable states.
    const TProblema barcoParaUm(3, 3, 1);
    const TMapaDeEstados mapa(barcoParaUm);
    EXPECT_EQ((*HeuristicaDoNome("exata", barcoParaUm))(TEstado(3, 3, 1)),
              static_cast<int>(mapa.Alcancaveis()));
}

TEST(Metricas, EffectiveBranchingFactorAndPenetrance) {
    // Russell and Norvig's example: 52 nodes generated besides the root, at depth 5, give 1.92.
    EXPECT_NEAR(*FatorDeRamificacao(53, 5), 1.92, 0.005);
    // A search that generated only its path: b* = 1 and penetrance 1 less the root's share.
    EXPECT_NEAR(*FatorDeRamificacao(12, 11), 1.0, 1e-9);
    EXPECT_NEAR(*Penetrancia(11, 12), 11.0 / 12, 1e-12);
    EXPECT_FALSE(FatorDeRamificacao(1, 0));
    EXPECT_FALSE(Penetrancia(0, 1));
    // Depths of a million stay finite.
    EXPECT_NEAR(*FatorDeRamificacao(1000002, 1000001), 1.0, 1e-6);
}
