#include <gtest/gtest.h>

#include <optional>

#include "search/busca_iterativa.h"
#include "tests/apoio/arvore.h"
#include "tests/apoio/caminhos.h"
#include "tests/apoio/corridas.h"

namespace {

struct CasoRodada {
    int limite;
    std::optional<std::uint32_t> visitados;  // equal to generated below limit 11, 9 fewer at 11
    std::uint32_t maxNosMemoria;
    std::uint32_t nosNaArvore;
};

const CasoRodada kRodadas[] = {
    {1, 4, 4, 2},
    {2, 9, 6, 3},
    {3, 24, 9, 4},
    {4, 51, 11, 5},
    {5, 130, 14, 6},
    {6, 275, 16, 7},
    {7, 692, 19, 8},
    {8, std::nullopt, 21, 9},
    {9, std::nullopt, 24, 10},
    {10, std::nullopt, 26, 11},
    {11, std::nullopt, 29, 21},
};

struct Iterativa {
    TListaNos solucao;
    int limite = -5;
    TEstatisticas c{777, 777, 777, 777, 777};
    TTotaisIterativa t{777, 777, 777, 777};

    Iterativa(const Iterativa&) = delete;
    Iterativa() { Executa(); }
    ~Iterativa() { LiberaNos(solucao); }

    void Executa() {
        BuscaProfundidadeIterativa(solucao, limite, c.maxNosMemoria, c.nosGerados, c.nosVisitados,
                                   c.nosNaArvore, c.profundidadeMaxima, t.totalNosVisitados,
                                   t.totalNosGerados, t.maxNosMemoriaTotal, t.maxNosNaArvore);
    }
};

}  // namespace

TEST(BuscaProfundidadeIterativa, RunsLimitsOneToElevenAndAddsThemUp) {
    std::uint32_t somaVisitados = 0;
    std::uint32_t somaGerados = 0;
    for (const CasoRodada& rodada : kRodadas) {
        SCOPED_TRACE("limite " + std::to_string(rodada.limite));
        const Corrida corrida = Corrida::Uninformada(kProfundidade, rodada.limite);
        const TEstatisticas& c = corrida.contadores;
        const bool ultima = rodada.limite == 11;
        EXPECT_EQ(EstadoObjetivo(corrida.resultado.front()->Estado()), ultima);
        if (rodada.visitados) {
            EXPECT_EQ(c.nosVisitados, *rodada.visitados);
        } else {
            EXPECT_GE(c.nosGerados, 1000u);
            EXPECT_LT(c.nosGerados, 10000u);
        }
        EXPECT_EQ(c.nosGerados - c.nosVisitados, ultima ? 9u : 0u);
        EXPECT_EQ(c.maxNosMemoria, rodada.maxNosMemoria);
        EXPECT_EQ(c.nosNaArvore, rodada.nosNaArvore);
        EXPECT_EQ(c.profundidadeMaxima, rodada.limite);
        somaVisitados += c.nosVisitados;
        somaGerados += c.nosGerados;
    }

    const Iterativa iterativa;
    EXPECT_EQ(iterativa.limite, 12) << "eleven runs, the limit raised after each";
    EXPECT_EQ(iterativa.t.totalNosVisitados, somaVisitados);
    EXPECT_EQ(iterativa.t.totalNosGerados, somaGerados);
    EXPECT_EQ(iterativa.t.totalNosGerados - iterativa.t.totalNosVisitados, 9u);
    EXPECT_EQ(iterativa.t.maxNosMemoriaTotal, 29u);
    EXPECT_EQ(iterativa.t.maxNosNaArvore, 21u);
    EXPECT_EQ(iterativa.c.maxNosMemoria, 29u);
    EXPECT_EQ(iterativa.c.nosNaArvore, 21u);
    EXPECT_EQ(iterativa.c.profundidadeMaxima, 11);
    EXPECT_EQ(iterativa.solucao.size(), 12u);
    EXPECT_EQ(CaminhoAte(iterativa.solucao.front()), kCaminhoMissionarioECanibal);
}

TEST(BuscaProfundidadeIterativa, TotalsStartFromZeroEveryTime) {
    Iterativa iterativa;
    const TTotaisIterativa primeira = iterativa.t;
    iterativa.Executa();  // also replaces the solution held from the first call; the leak checker watches
    EXPECT_EQ(iterativa.t.totalNosVisitados, primeira.totalNosVisitados);
    EXPECT_EQ(iterativa.t.totalNosGerados, primeira.totalNosGerados);
    EXPECT_EQ(iterativa.limite, 12);
}
