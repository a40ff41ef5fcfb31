#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "tests/apoio/arvore.h"
#include "tests/apoio/caminhos.h"
#include "tests/apoio/corridas.h"

namespace {

struct CasoProfundidade {
    int limite;
    bool achou;
    int profundidadeFinal;  // of the first node of the result, where the caller looks for the goal
    std::optional<std::uint32_t> visitados;  // left out where only the difference below is fixed
    std::optional<std::uint32_t> gerados;
    std::uint32_t maxNosMemoria;
    std::uint32_t nosNaArvore;
    std::int32_t profundidadeMaxima;
    std::size_t tamanhoResultado;
    std::uint32_t geradosMenosVisitados;
};

const CasoProfundidade kCasosProfundidade[] = {
    {-1, true, 11, 12, 16, 16, 16, 11, 12, 4},
    {-2, false, 0, 1, 1, 1, 1, 0, 1, 0},
    {0, false, 0, 1, 1, 1, 1, 0, 1, 0},
    {1, false, 1, 4, 4, 4, 2, 1, 2, 0},
    {2, false, 2, 9, 9, 6, 3, 2, 3, 0},
    {3, false, 3, 24, 24, 9, 4, 3, 4, 0},
    {10, false, 10, std::nullopt, std::nullopt, 26, 11, 10, 11, 0},
    {11, true, 11, std::nullopt, std::nullopt, 29, 21, 11, 12, 9},
    {12, true, 11, std::nullopt, std::nullopt, 31, 21, 12, 12, 9},
    {13, true, 13, std::nullopt, std::nullopt, 34, 26, 13, 14, 12},
};

}  // namespace

TEST(BuscaProfundidade, FiguresOfEachLimit) {
    for (const CasoProfundidade& caso : kCasosProfundidade) {
        SCOPED_TRACE("limite " + std::to_string(caso.limite));
        const Corrida corrida = Corrida::Uninformada(kProfundidade, caso.limite);
        const TEstatisticas& c = corrida.contadores;
        const TNo* primeiro = corrida.resultado.front();

        EXPECT_EQ(EstadoObjetivo(primeiro->Estado()), caso.achou);
        EXPECT_EQ(primeiro->Profundidade(), caso.profundidadeFinal);
        if (caso.visitados) {
            EXPECT_EQ(c.nosVisitados, *caso.visitados);
            EXPECT_EQ(c.nosGerados, *caso.gerados);
        }
        EXPECT_EQ(c.nosGerados - c.nosVisitados, caso.geradosMenosVisitados);
        EXPECT_EQ(c.maxNosMemoria, caso.maxNosMemoria);
        EXPECT_EQ(c.nosNaArvore, caso.nosNaArvore);
        EXPECT_EQ(c.profundidadeMaxima, caso.profundidadeMaxima);
        EXPECT_EQ(corrida.resultado.size(), caso.tamanhoResultado);
        // The result is the current path: newest first, each node's parent right behind it.
        EXPECT_EQ(corrida.resultado.back()->Pai(), nullptr);
        for (auto it = corrida.resultado.begin(); std::next(it) != corrida.resultado.end(); ++it) {
            EXPECT_EQ((*it)->Pai(), *std::next(it));
        }
    }
}

TEST(BuscaProfundidade, PathsToTheGoal) {
    for (int limite : {-1, 11, 12}) {
        const Corrida corrida = Corrida::Uninformada(kProfundidade, limite);
        EXPECT_EQ(CaminhoAte(corrida.resultado.front()), kCaminhoMissionarioECanibal) << "limite " << limite;
    }
    const Corrida limite13 = Corrida::Uninformada(kProfundidade, 13);
    std::vector<TEstado> passaDuasVezes = {{3, 3, 1}, {2, 2, 0}};
    passaDuasVezes.insert(passaDuasVezes.end(), kCaminhoMissionarioECanibal.begin(),
                          kCaminhoMissionarioECanibal.end());
    EXPECT_EQ(CaminhoAte(limite13.resultado.front()), passaDuasVezes);
}

TEST(BuscaProfundidade, PathCheckKeepsEveryStateOnceOnThePath) {
    const Corrida corrida = Corrida::Uninformada(kProfundidade, kSemLimite);
    std::set<std::tuple<int, int, int>> vistos;
    for (const TNo* no : corrida.resultado) {
        const TEstado e = no->Estado();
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
    EXPECT_EQ(c.maxNosMemoria, c.nosGerados);
    EXPECT_EQ(c.nosNaArvore, c.nosGerados);
    EXPECT_EQ(corrida.resultado.size(), c.nosVisitados);
    EXPECT_GE(c.nosVisitados, 10000u);
    EXPECT_LT(c.nosVisitados, c.nosGerados);
    EXPECT_EQ(corrida.resultado.front()->Pai(), nullptr) << "the root is taken first";
    for (auto it = std::next(corrida.resultado.begin()); it != corrida.resultado.end(); ++it) {
        EXPECT_LE((*std::prev(it))->Profundidade(), (*it)->Profundidade()) << "taken level by level";
    }
}

TEST(Busca, AnyOtherStrategyTextReturnsTheRootAlone) {
    for (const char* estrategia : {"largura", "", "PROFUNDIDADE "}) {
        const Corrida corrida = Corrida::Uninformada(estrategia, kSemLimite);
        const TEstatisticas& c = corrida.contadores;
        ASSERT_EQ(corrida.resultado.size(), 1u) << '"' << estrategia << '"';
        EXPECT_EQ(corrida.resultado.front()->Estado(), TEstado(3, 3, 1));
        EXPECT_EQ(corrida.resultado.front()->Pai(), nullptr);
        EXPECT_EQ(std::make_tuple(c.maxNosMemoria, c.nosGerados, c.nosVisitados, c.nosNaArvore,
                                  c.profundidadeMaxima),
                  std::make_tuple(1u, 1u, 1u, 1u, 0));
    }
}
