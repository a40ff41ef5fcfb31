/*
 * Reads graphs from text and checks both what is built and what is refused. Le expects a text
 * without faults and hands back the graph, while Falhas drops the graph and keeps each fault as
 * its line and code. The tests then look at the edges through Filhos, at the properties derived
 * from them, and at the exact faults of malformed texts, in the order they are reported.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "problemas/grafo.h"

namespace {

using ::testing::ElementsAre;

// The faults of a text, as "line:code".
std::vector<std::string> Falhas(const std::string& texto) {
    std::istringstream entrada(texto);
    std::vector<TGrafo::TFalha> falhas;
    TGrafo::Le(entrada, falhas);
    std::vector<std::string> ditas;
    for (const TGrafo::TFalha& falha : falhas) {
        ditas.push_back(std::to_string(falha.linha) + ":" + falha.codigo);
    }
    return ditas;
}

// A fault fails the calling test but doesn't stop it, so the graph is returned in either case.
TGrafo Le(const std::string& texto) {
    std::istringstream entrada(texto);
    std::vector<TGrafo::TFalha> falhas;
    TGrafo grafo = TGrafo::Le(entrada, falhas);
    EXPECT_TRUE(falhas.empty()) << texto;
    return grafo;
}

std::vector<std::string> Filhos(const TGrafo& grafo, TEstado estado) {
    std::vector<std::string> filhos;
    grafo.Filhos(estado, [&](TEstado filho, int custo) {
        filhos.push_back(grafo.Nome(filho) + " " + std::to_string(custo));
    });
    return filhos;
}

TEST(Grafo, EdgesGoBothWaysOrOneWayInTheFilesOrderWithTheirCostsAndHeuristic) {
    // The keywords are in English here and in Portuguese below; both are accepted. Quotes allow a
    // space in a name, # starts a comment even after a statement, and an edge without a cost costs
    // 1, as the one from \"node C\" to S does.
    TGrafo grafo =
        Le("# an exam's graph\n"
           "start S   # where it begins\n"
           "goal G1 G2\n"
           "S B 4\n"
           "S -> A 2\n"
           "\"node C\" S\n"
           "A G1 7\n"
           "B G2 1\n"
           "h S 5\n"
           "h \"node C\" 3\n");
    EXPECT_EQ(grafo.Nome(grafo.Inicial()), "S");
    // The edge \"node C\" S is written from the other end, but being two-way it also makes node C
    // a child of S.
    EXPECT_THAT(Filhos(grafo, grafo.Inicial()), ElementsAre("B 4", "A 2", "node C 1"));
    EXPECT_EQ(grafo.H(grafo.Inicial()), 5);
    EXPECT_FALSE(grafo.CustosUnitarios());
    EXPECT_FALSE(grafo.Reversivel());  // one-way edge, two goals
    // Sorting changes only the order in which children come: A moves ahead of B and each keeps its
    // cost.
    grafo.OrdenaPorNome();
    EXPECT_THAT(Filhos(grafo, grafo.Inicial()), ElementsAre("A 2", "B 4", "node C 1"));
    int objetivos = 0;
    for (std::size_t n = 0; n < grafo.Nos(); ++n) {
        objetivos += grafo.Objetivo(grafo.EstadoDoNumero(n)) ? 1 : 0;
    }
    EXPECT_EQ(objetivos, 2);
    // TEstado(1, 0, 0) is B here, as only S's edge to B costs 4.
    EXPECT_EQ(grafo.CustoDaAresta(grafo.Inicial(), TEstado(1, 0, 0)), 4);

    // The three lines describe one two-way edge at cost 1, so they count once and raise no fault.
    // With a single goal the graph is also reversible.
    const TGrafo sentidoUnico = Le("inicio A\nobjetivo B\nA B\nB A\nA B 1\n");
    EXPECT_TRUE(sentidoUnico.Reversivel());
    EXPECT_TRUE(sentidoUnico.CustosUnitarios());
    EXPECT_EQ(sentidoUnico.Arestas(), 1U);
    // Opposite one-way edges may have different costs and count as two; B C is the third.
    EXPECT_EQ(Le("inicio A\nobjetivo B\nA -> B 2\nB -> A 3\nB C\n").Arestas(), 3U);
}

TEST(Grafo, EachBadLineIsToldWithItsNumberAndNothingElseIsTakenForAGraph) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> casos = {
        {"", {"0:sem_inicio", "0:sem_objetivo"}},
        {"inicio A\nobjetivo B\nfoo\nA B\n", {"3:desconhecida"}},
        {"inicio A\nobjetivo B\nA B -3\n", {"3:custo_negativo"}},
        {"inicio A\nobjetivo B\nA B x\n", {"3:custo_invalido"}},
        {"inicio A\nobjetivo B\nA B 99999999999999999999\n", {"3:custo_invalido"}},
        {"inicio A\nobjetivo B\nA B 10001\n", {"3:custo_invalido"}},
        {"inicio Z\nobjetivo B\nA B\n", {"1:fora"}},
        {"inicio A\nobjetivo B Y\nA B\n", {"2:fora"}},
        {"objetivo B\nA B\n", {"0:sem_inicio"}},
        {"inicio A\nA B\n", {"0:sem_objetivo"}},
        {"inicio A\nobjetivo B\nA B 2\nB A 3\n", {"4:aresta_repetida"}},
        {"inicio A\nobjetivo B\nA B 2\nA -> B 2\nB A 2\n", {}},
        {"inicio A\nobjetivo B\nA B 2\nA B 3\nA B 4\n", {"4:aresta_repetida", "5:aresta_repetida"}},
        {"inicio A\nobjetivo B\nA -> B 2\nB -> A 5\nA B 2\n", {"5:aresta_repetida"}},
        {"inicio A\ninicio B\nobjetivo B\nA B\n", {"2:inicio_repetido"}},
        {"inicio A B\nobjetivo B\nA B\n", {"1:forma_inicio"}},
        {"inicio A\nobjetivo\nA B\n", {"2:forma_objetivo"}},
        {"inicio A\nobjetivo B\nA B 1 2\n", {"3:forma_aresta"}},
        {"inicio \"A\nobjetivo B\nA B\n", {"1:aspas", "0:sem_inicio"}},
        {"inicio A\nobjetivo B\nA B\nh A -1\nh B 2 3\n", {"4:h_negativo", "5:forma_h"}},
        {"inicio A\nobjetivo B\nA B\nh A 1\nh A 2\n", {"5:h_repetido"}},
        {"inicio A\nobjetivo B\nA \"\"\n", {"2:fora", "3:nome_vazio"}},
        {"inicio A\nobjetivo B\nA " + std::string(10000, 'x') + "\nA B\n", {"3:nome_longo"}},
        {"inicio A\nobjetivo A\nA A 0\n", {}},
    };
    for (const auto& [texto, esperadas] : casos) {
        EXPECT_EQ(Falhas(texto), esperadas) << texto;
    }
}

TEST(Grafo, AnEdgeGivenAgainAtAnotherCostNamesItsEndsAndBothCosts) {
    std::istringstream texto("inicio A\nobjetivo B\nA B 2\nX Y\nB A 7\n");
    std::vector<TGrafo::TFalha> falhas;
    TGrafo::Le(texto, falhas);
    ASSERT_EQ(falhas.size(), 1U);
    EXPECT_EQ(falhas[0].linha, 5);
    // The pairs are copied as strings so that they can be compared in any order; de and para
    // follow the repeated line, B to A, not the first one.
    const std::vector<std::pair<std::string, std::string>> valores(falhas[0].valores.begin(),
                                                                   falhas[0].valores.end());
    EXPECT_THAT(valores, ::testing::UnorderedElementsAre(std::pair<std::string, std::string>("de", "B"),
                                                         std::pair<std::string, std::string>("para", "A"),
                                                         std::pair<std::string, std::string>("antes", "2"),
                                                         std::pair<std::string, std::string>("custo", "7")));
}

TEST(Grafo, AFileLargerThanTheLimitIsRefusedWithoutReadingOn) {
    // One byte over the limit, all of it a comment. An empty text is faulted for its missing start
    // and goal, so a single fault here means the content was not judged.
    std::istringstream enorme(std::string(TGrafo::kMaiorArquivo + 1, '#'));
    std::vector<TGrafo::TFalha> falhas;
    TGrafo::Le(enorme, falhas);
    ASSERT_EQ(falhas.size(), 1U);
    EXPECT_EQ(falhas[0].codigo, "grande");
}

}  // namespace
