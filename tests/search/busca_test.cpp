/*
 * Checks depth-first and breadth-first search on the crossing, and what comes back for an unknown
 * strategy. The two results are read from opposite ends: depth-first returns the current path with
 * the newest node in front and the root at the back, breadth-first returns every node taken with
 * the root in front and the goal at the back. The last test calls the entry points with separate
 * counters and frees the nodes itself.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/apoio/arvore.h"
#include "tests/apoio/caminhos.h"
#include "tests/apoio/corridas.h"
#include "tests/apoio/limites.h"

TEST(BuscaProfundidade, FiguresOfEachLimit) {
    for (const FigurasDoLimite& caso : kFigurasPorLimite) {
        SCOPED_TRACE("limite " + std::to_string(caso.limite));
        const Corrida corrida = Corrida::Uninformada(kProfundidade, caso.limite);
        const TEstatisticas& c = corrida.contadores;
        // The front is the node where the search stopped, whether or not it is the goal.
        const TNo* primeiro = corrida.resultado.front();

        EXPECT_EQ(EstadoObjetivo(primeiro->Estado()), caso.achou);
        EXPECT_EQ(primeiro->Profundidade(), caso.profundidadeFinal);
        EXPECT_EQ(c.nosVisitados, caso.visitados);
        EXPECT_EQ(c.nosGerados, caso.gerados);
        EXPECT_EQ(c.maxNosMemoria, caso.maxNosMemoria);
        EXPECT_EQ(c.nosNaArvore, caso.nosNaArvore);
        EXPECT_EQ(c.profundidadeMaxima, caso.profundidadeMaxima);
        // The result is the current path: newest first, each node's parent right behind it.
        EXPECT_EQ(corrida.resultado.size(), static_cast<std::size_t>(caso.profundidadeFinal) + 1);
        EXPECT_EQ(corrida.resultado.back()->Pai(), nullptr);
        // Stops one short of the end because each step also reads the next entry; the root at the
        // back has no parent to compare.
        for (auto it = corrida.resultado.begin(); std::next(it) != corrida.resultado.end(); ++it) {
            EXPECT_EQ((*it)->Pai(), *std::next(it));
        }
    }
}

TEST(BuscaProfundidade, PathsToTheGoal) {
    // The solution is 11 crossings deep, and one more level of room must not change the path
    // found.
    for (int limite : {-1, 11, 12}) {
        const Corrida corrida = Corrida::Uninformada(kProfundidade, limite);
        EXPECT_EQ(CaminhoAte(corrida.resultado.front()), kCaminhoMissionarioECanibal) << "limite " << limite;
    }
    const Corrida limite13 = Corrida::Uninformada(kProfundidade, 13);
    // With room for 13 crossings the search first goes to (2, 2, 0) and back, then follows the
    // usual path from the start. That adds two states to the front, and (3, 3, 1) is on the path
    // twice.
    std::vector<TEstado> passaDuasVezes = {{3, 3, 1}, {2, 2, 0}};
    passaDuasVezes.insert(passaDuasVezes.end(), kCaminhoMissionarioECanibal.begin(),
                          kCaminhoMissionarioECanibal.end());
    EXPECT_EQ(CaminhoAte(limite13.resultado.front()), passaDuasVezes);
}

TEST(BuscaProfundidade, PathCheckKeepsEveryStateOnceOnThePath) {
    // Without a limit no state may repeat on the path, unlike the run at limit 13 above.
    const Corrida corrida = Corrida::Uninformada(kProfundidade, kSemLimite);
    std::set<std::tuple<int, int, int>> vistos;
    for (const TNo* no : corrida.resultado) {
        const TEstado e = no->Estado();
        // insert reports false in second when the state was already in the set, which makes a
        // repeat fail here.
        EXPECT_TRUE(vistos.insert({e.Missionarios(), e.Canibais(), e.Barco()}).second) << e;
    }
}

TEST(BuscaLargura, FindsTheShallowestGoalAndKeepsEveryTakenNode) {
    const Corrida corrida = Corrida::Uninformada(kLargura, kSemLimite);
    const TEstatisticas& c = corrida.contadores;
    const TNo* objetivo = corrida.resultado.back();

    EXPECT_EQ(CaminhoAte(objetivo), kCaminhoLargura);
    EXPECT_EQ(objetivo->Profundidade(), 11);
    EXPECT_EQ(c.profundidadeMaxima, 11);
    // Nothing is released during the search, so the peak, the tree and the count of nodes made are
    // the same number.
    EXPECT_EQ(c.maxNosMemoria, c.nosGerados);
    EXPECT_EQ(c.nosNaArvore, c.nosGerados);
    EXPECT_EQ(corrida.resultado.size(), c.nosVisitados);
    EXPECT_GE(c.nosVisitados, 10000u);
    // Nodes of the deeper levels are still waiting when the goal is taken, so fewer are visited
    // than made.
    EXPECT_LT(c.nosVisitados, c.nosGerados);
    EXPECT_EQ(corrida.resultado.front()->Pai(), nullptr) << "the root is taken first";
    for (auto it = std::next(corrida.resultado.begin()); it != corrida.resultado.end(); ++it) {
        EXPECT_LE((*std::prev(it))->Profundidade(), (*it)->Profundidade()) << "taken level by level";
    }
}

TEST(Busca, AnyOtherStrategyTextReturnsTheRootAlone) {
    // Lower case, empty, and a trailing space: the strategy's text has to match exactly.
    for (const char* estrategia : {"largura", "", "PROFUNDIDADE "}) {
        const Corrida corrida = Corrida::Uninformada(estrategia, kSemLimite);
        const TEstatisticas& c = corrida.contadores;
        // front() needs a node, so an empty result must stop the test before the lines below.
        ASSERT_EQ(corrida.resultado.size(), 1u) << '"' << estrategia << '"';
        EXPECT_EQ(corrida.resultado.front()->Estado(), TEstado(3, 3, 1));
        EXPECT_EQ(corrida.resultado.front()->Pai(), nullptr);
        // The root alone still counts as made, visited and kept, at depth 0.
        EXPECT_EQ(std::make_tuple(c.maxNosMemoria, c.nosGerados, c.nosVisitados, c.nosNaArvore,
                                  c.profundidadeMaxima),
                  std::make_tuple(1u, 1u, 1u, 1u, 0));
    }
}

TEST(Busca, FixedEntryPointsFillTheFiveSeparateCounters) {
    // One row per entry point. The lambdas capture nothing, so they convert to the plain function
    // pointer and hide the different parameter lists.
    struct Caso {
        const char* nome;
        TListaNos (*busca)(TEstatisticas&);
        TEstatisticas esperadas;
    };
    const Caso casos[] = {
        {"largura",
         [](TEstatisticas& c) {
             return Busca(kLargura, kSemLimite, 3, 3, c.maxNosMemoria, c.nosGerados, c.nosVisitados,
                          c.nosNaArvore, c.profundidadeMaxima);
         },
         {26943, 26943, 11878, 26943, 11}},
        {"A*",
         [](TEstatisticas& c) {
             return BuscaAEstrela(3, 3, c.maxNosMemoria, c.nosGerados, c.nosVisitados, c.nosNaArvore,
                                  c.profundidadeMaxima);
         },
         {19, 19, 18, 19, 11}},
    };
    for (const Caso& caso : casos) {
        // The odd starting values show whether each counter is set by the call and not added to.
        TEstatisticas c{777, 777, 777, 777, 777};
        TListaNos resultado = caso.busca(c);
        const TEstatisticas& e = caso.esperadas;
        EXPECT_EQ(std::make_tuple(c.maxNosMemoria, c.nosGerados, c.nosVisitados, c.nosNaArvore,
                                  c.profundidadeMaxima),
                  std::make_tuple(e.maxNosMemoria, e.nosGerados, e.nosVisitados, e.nosNaArvore,
                                  e.profundidadeMaxima))
            << caso.nome;
        // The calls return bare node lists, so each one is released here once its counters are
        // compared.
        LiberaNos(resultado);
    }
}
