#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "problemas/rainhas/rainhas_incrementais.h"
#include "search/busca.h"
#include "search/busca_a_estrela.h"
#include "search/busca_iterativa.h"

// The searches over a family whose states are its own, not the crossing's: N queens placed one by one,
// whose boards hold up to 64 rows.

namespace {

using TEstadoDasRainhas = TRainhasIncrementais::Estado;

// The states of a plan, root first.
std::vector<std::string> Caminho(const TRainhasIncrementais& rainhas, const TNoDe<TEstadoDasRainhas>* no) {
    std::vector<std::string> caminho;
    for (; no != nullptr; no = no->Pai()) {
        caminho.insert(caminho.begin(), rainhas.Texto(no->Estado()));
    }
    return caminho;
}

// Depth-first search written out on its own, the child generated last taken first, as from a stack (or
// the first first): the nodes it takes until the first solution.
std::uint32_t TomadosAteASolucao(const TRainhasIncrementais& rainhas, std::string& solucao,
                                 bool primeiroFilhoPrimeiro = false) {
    std::uint32_t tomados = 0;
    bool achou = false;
    std::function<void(const TEstadoDasRainhas&)> desce = [&](const TEstadoDasRainhas& estado) {
        ++tomados;
        if (rainhas.Objetivo(estado)) {
            solucao = rainhas.Texto(estado);
            achou = true;
            return;
        }
        std::vector<TEstadoDasRainhas> filhos;
        rainhas.Filhos(estado, [&](const TEstadoDasRainhas& filho, int) { filhos.push_back(filho); });
        if (!primeiroFilhoPrimeiro) {
            std::reverse(filhos.begin(), filhos.end());
        }
        for (const TEstadoDasRainhas& filho : filhos) {
            if (!achou) {
                desce(filho);
            }
        }
    };
    desce(rainhas.Inicial());
    return tomados;
}

TEST(BuscaNaFamiliaPropria, BreadthFirstSearchGeneratesEveryOneOfEightQueens2057States) {
    const TRainhasIncrementais rainhas(8);
    const TResultadoBuscaDe<TEstadoDasRainhas> resultado = BuscaEmLargura(rainhas);
    EXPECT_EQ(resultado.figuras.nosGerados, 2057u);
    // Every board of fewer than 8 queens is taken before the first of 8, the goal.
    EXPECT_EQ(resultado.figuras.nosVisitados, 2057u - 92u + 1u);
    EXPECT_EQ(resultado.figuras.profundidadeMaxima, 8);
    ASSERT_NE(resultado.noFinal, nullptr);
    EXPECT_TRUE(rainhas.Objetivo(resultado.noFinal->Estado()));
    EXPECT_EQ(Caminho(rainhas, resultado.noFinal).front(), "-,-,-,-,-,-,-,-");
    EXPECT_EQ(Caminho(rainhas, resultado.noFinal).size(), 9u);
}

TEST(BuscaNaFamiliaPropria, DepthFirstSearchTakesTheNodesARecursiveWalkTakesAndFindsItsSolution) {
    for (const int n : {4, 8, 12, 20}) {
        const TRainhasIncrementais rainhas(n);
        std::string solucao;
        const std::uint32_t tomados = TomadosAteASolucao(rainhas, solucao);
        const TResultadoBuscaDe<TEstadoDasRainhas> resultado = BuscaEmProfundidade(rainhas);
        EXPECT_EQ(resultado.figuras.nosVisitados, tomados) << n;
        ASSERT_NE(resultado.noFinal, nullptr);
        EXPECT_EQ(rainhas.Texto(resultado.noFinal->Estado()), solucao) << n;
        EXPECT_EQ(resultado.noFinal->Profundidade(), n);
    }
    const TResultadoBuscaDe<TEstadoDasRainhas> oito = BuscaEmProfundidade(TRainhasIncrementais(8));
    EXPECT_EQ(TRainhasIncrementais(8).Texto(oito.noFinal->Estado()), "8,4,1,3,6,2,7,5");
}

TEST(BuscaNaFamiliaPropria, ALimitShortOfTheBoardTakesEveryPartialBoardAndFindsNone) {
    const TRainhasIncrementais rainhas(8);
    const TResultadoBuscaDe<TEstadoDasRainhas> resultado = BuscaLimitada(rainhas, 7);
    EXPECT_EQ(resultado.figuras.nosVisitados, 2057u - 92u);
    EXPECT_EQ(resultado.figuras.nosGerados, 2057u - 92u);
    ASSERT_NE(resultado.noFinal, nullptr);
    EXPECT_FALSE(rainhas.Objetivo(resultado.noFinal->Estado()));
}

TEST(BuscaNaFamiliaPropria, TheCapAndTheCheckOfTheCallerHoldOnAFamilysOwnStates) {
    const TRainhasIncrementais rainhas(8);
    EXPECT_THROW(BuscaEmLargura(rainhas, {.maxNos = 100}), TBuscaInterrompida);
    // No board is reached twice: the check of the graph changes nothing but what it keeps.
    const TResultadoBuscaDe<TEstadoDasRainhas> fechados =
        BuscaEmLargura(rainhas, {.repetidos = TRepetidos::Fechados});
    EXPECT_EQ(fechados.figuras.nosGerados, 2057u);
}

// With h the queens still to place, every board's f is N: A* takes them in the order they came, as
// breadth-first search does, and so does uniform-cost search, whose g is the depth. Greedy search, by h
// alone, takes the deepest first, the first of them first: depth-first search in the children's order.
TEST(BuscaNaFamiliaPropria, TheBestFirstSearchesRunWithAHeuristicOfTheFamilysOwnStates) {
    const TRainhasIncrementais rainhas(8);
    const TRainhasSemColocar h{8};
    std::string primeira;
    const std::uint32_t emOrdem = TomadosAteASolucao(rainhas, primeira, true);
    EXPECT_EQ(primeira, "1,5,8,6,3,7,2,4");
    struct TCaso {
        const char* nome;
        TResultadoBuscaDe<TEstadoDasRainhas> resultado;
        std::uint32_t tomados;
        std::uint32_t gerados;
    };
    TCaso casos[] = {
        {"custo uniforme", BuscaDeCustoUniforme(rainhas), 2057 - 92 + 1, 2057},
        {"A*", BuscaAEstrela(rainhas, h), 2057 - 92 + 1, 2057},
        {"A* ponderada", BuscaAEstrelaPonderada(rainhas, h, 2.0), emOrdem, 0},
        {"gulosa", BuscaGulosa(rainhas, h), emOrdem, 0},
    };
    for (const TCaso& caso : casos) {
        EXPECT_EQ(caso.resultado.figuras.nosVisitados, caso.tomados) << caso.nome;
        if (caso.gerados > 0) {
            EXPECT_EQ(caso.resultado.figuras.nosGerados, caso.gerados) << caso.nome;
        }
        ASSERT_NE(caso.resultado.noFinal, nullptr) << caso.nome;
        EXPECT_TRUE(rainhas.Objetivo(caso.resultado.noFinal->Estado())) << caso.nome;
    }
    EXPECT_EQ(rainhas.Texto(casos[3].resultado.noFinal->Estado()), primeira);
}

// Iterative deepening takes, at each limit short of 8, every board of up to that many queens (1, 9, 51,
// 191, 535, 1,103, 1,653 and 1,965 of them), then what depth-first search takes. IDA*'s first bound,
// h of the empty board, is already 8: one run, depth-first search's.
TEST(BuscaNaFamiliaPropria, TheIterativeSearchesRunOnAFamilysOwnStates) {
    const TRainhasIncrementais rainhas(8);
    const TResultadoBuscaDe<TEstadoDasRainhas> profundidade = BuscaEmProfundidade(rainhas);

    const TResultadoBuscaDe<TEstadoDasRainhas> iterativa = BuscaIterativa(rainhas);
    ASSERT_TRUE(iterativa.rodadas.has_value());
    EXPECT_EQ(iterativa.rodadas->quantas, 8);
    EXPECT_EQ(iterativa.rodadas->totais.totalNosVisitados,
              9u + 51u + 191u + 535u + 1103u + 1653u + 1965u + profundidade.figuras.nosVisitados);
    EXPECT_EQ(rainhas.Texto(iterativa.noFinal->Estado()), rainhas.Texto(profundidade.noFinal->Estado()));

    const TResultadoBuscaDe<TEstadoDasRainhas> ida = BuscaIdaEstrela(rainhas, TRainhasSemColocar{8});
    ASSERT_TRUE(ida.rodadas.has_value());
    EXPECT_EQ(ida.rodadas->quantas, 1);
    EXPECT_EQ(ida.rodadas->ultimoLimite, 8);
    EXPECT_EQ(ida.figuras.nosVisitados, profundidade.figuras.nosVisitados);
    EXPECT_EQ(ida.figuras.nosGerados, profundidade.figuras.nosGerados);
}

}  // namespace
