// Tree search against graph search: the check against repeated states as a choice, in the searches and
// in the table.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <tuple>
#include <vector>

#include "analise/estados.h"
#include "analise/heuristicas.h"
#include "analise/nomes.h"
#include "nucleo/estrategias.h"
#include "nucleo/execucao.h"
#include "nucleo/texto.h"
#include "search/repetidos.h"
#include "tests/apoio/travessias.h"
#include "tools/compara/compara.h"
#include "tools/compara/vistas/grafo_de_estados.h"

namespace {

std::vector<std::vector<std::string>> Csv(const std::vector<std::string>& argumentos) {
    std::ostringstream saida;
    std::ostringstream erros;
    EXPECT_EQ(ExecutaCompara(argumentos, saida, erros), 0) << erros.str();
    std::vector<std::vector<std::string>> linhas;
    std::istringstream in(saida.str());
    for (std::string linha; std::getline(in, linha);) {
        std::vector<std::string> campos;
        std::istringstream colunas(linha);
        for (std::string campo; std::getline(colunas, campo, ',');) {
            campos.push_back(campo);
        }
        linhas.push_back(campos);
    }
    return linhas;
}

struct TProblemaDoCaso {
    int missionarios, canibais, barco;
};

// 3/3/2; more missionaries than cannibals; no solution; a boat for three.
const TProblemaDoCaso kProblemas[] = {{3, 3, 2}, {4, 2, 2}, {4, 4, 2}, {5, 5, 3}};

}  // namespace

// Figures of the uninformed strategies under each check, on 3/3/2, with more missionaries than
// cannibals, without a solution, and with a boat for three (cap 300,000).
TEST(Repetidos, FiguresOfTheUninformedStrategiesUnderEachCheck) {
    struct Caso {
        TProblemaDoCaso problema;
        const char* repetidos;
        const char* linhas[3];  // largura, limitada(11), iterativa: solucao,profundidade,visitados,gerados
    };
    const Caso casos[] = {
        {{3, 3, 2},
         "nenhum",
         {"largura,sim,11,11878,26943", "limitada(11),sim,11,4506,4515", "iterativa,sim,11,18537,18546"}},
        {{3, 3, 2},
         "caminho",
         {"largura[caminho],sim,11,27,30", "limitada(11)[caminho],sim,11,12,16",
          "iterativa[caminho],sim,11,160,164"}},
        {{3, 3, 2},
         "fechados",
         {"largura[fechados],sim,11,15,15", "limitada(11)[fechados],sim,11,12,15",
          "iterativa[fechados],sim,11,98,101"}},
        {{4, 2, 2},
         "nenhum",
         {"largura,sim,9,18429,55780", "limitada(11),sim,11,5007,5030", "iterativa,sim,9,21949,21966"}},
        {{4, 2, 2},
         "caminho",
         {"largura[caminho],sim,9,341,521", "limitada(11)[caminho],sim,11,15,28",
          "iterativa[caminho],sim,9,760,773"}},
        {{4, 2, 2},
         "fechados",
         {"largura[fechados],sim,9,22,22", "limitada(11)[fechados],sim,9,10,20",
          "iterativa[fechados],sim,9,113,123"}},
        {{4, 4, 2},
         "nenhum",
         {"largura,interrompida,-,-,-", "limitada(11),nao,11,20984,20984", "iterativa,interrompida,-,-,-"}},
        {{4, 4, 2},
         "caminho",
         {"largura[caminho],nao,6,20,20", "limitada(11)[caminho],nao,1,20,20",
          "iterativa[caminho],nao,1,88,88"}},
        {{4, 4, 2},
         "fechados",
         {"largura[fechados],nao,6,11,11", "limitada(11)[fechados],nao,1,11,11",
          "iterativa[fechados],nao,1,53,53"}},
        {{5, 5, 3},
         "caminho",
         {"largura[caminho],sim,11,317,466", "limitada(11)[caminho],sim,11,61,71",
          "iterativa[caminho],sim,11,1240,1250"}},
        {{5, 5, 3},
         "fechados",
         {"largura[fechados],sim,11,26,27", "limitada(11)[fechados],sim,11,17,24",
          "iterativa[fechados],sim,11,160,167"}},
    };
    for (const Caso& caso : casos) {
        const TProblemaDoCaso& p = caso.problema;
        const auto linhas = Csv({"--repetidos", caso.repetidos, "--missionarios",
                                 std::to_string(p.missionarios), "--canibais", std::to_string(p.canibais),
                                 "--barco", std::to_string(p.barco), "--max-nos", "300000", "--csv"});
        ASSERT_EQ(linhas.size(), 1 + Estrategias().size());
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& campos = linhas[i == 0 ? 1 : i + 2];
            const std::string figuras =
                campos[0] + "," + campos[1] + "," + campos[2] + "," + campos[5] + "," + campos[6];
            EXPECT_EQ(figuras, caso.linhas[i]) << p.missionarios << "/" << p.canibais << "/" << p.barco;
        }
    }
}

// Depth-first search with no check never ends on a puzzle with cycles: the cap stops it, and says so.
TEST(Repetidos, DepthFirstTreeSearchIsStoppedByTheCap) {
    const auto linhas = Csv({"--repetidos", "nenhum", "--max-nos", "100000", "--csv"});
    EXPECT_EQ(linhas[2][0], "profundidade[nenhum]");
    EXPECT_EQ(linhas[2][1], "interrompida");
}

// On every puzzle and under every check: the distinct states generated are reachable states (from
// either end, for bidirectional search, which searches back from the goal too); under
// graph search no state is generated twice, nor taken twice; a path under the path check repeats no
// state; breadth-first search always finds the fewest crossings.
TEST(Repetidos, WhatEachCheckPromisesOnSeveralPuzzles) {
    for (const TProblemaDoCaso& p : kProblemas) {
        const EspacoDeTeste espaco(p.missionarios, p.canibais, p.barco);
        const std::optional<int> minimas = TravessiasMinimas(p.missionarios, p.canibais, p.barco);
        const TProblema problema(p.missionarios, p.canibais, p.barco);
        for (const TRepetidos repetidos : RepetidosEscolhiveis()) {
            const auto linhas = Csv({"--repetidos", NomeDosRepetidos(repetidos), "--missionarios",
                                     std::to_string(p.missionarios), "--canibais", std::to_string(p.canibais),
                                     "--barco", std::to_string(p.barco), "--max-nos", "300000", "--csv"});
            for (std::size_t i = 1; i < linhas.size(); ++i) {
                const auto& c = linhas[i];
                SCOPED_TRACE(NomeDoProblema(problema, Catalogo(TIdioma::Portugues)) + ": " + c[0]);
                if (c[1] == "interrompida") {
                    continue;
                }
                const auto distintos = std::stoull(c[14]);
                EXPECT_LE(distintos, c[0].starts_with("bidirecional") ? espaco.AlcancaveisDeUmaPonta()
                                                                      : espaco.Alcancaveis().size());
                // Each run of iterative deepening generates a state once; its runs together, again and
                // again. Only a row that ran the check says so in its name: some keep their own.
                const bool variasRodadas = c[0].rfind("iterativa", 0) == 0;
                if (repetidos == TRepetidos::Fechados && !variasRodadas && c[0].ends_with("[fechados]")) {
                    EXPECT_EQ(std::stoull(c[6]), distintos) << "each state generated once";
                    EXPECT_EQ(c[15], "1.00");
                }
                if (i == 1) {
                    EXPECT_EQ(c[1] == "sim", minimas.has_value());
                    if (minimas) {
                        EXPECT_EQ(c[2], std::to_string(*minimas)) << "breadth-first: the fewest crossings";
                    }
                }
            }
            // Every node taken, with its state: under graph search no state twice.
            for (const char letra : {'L', 'A', 'G', 'U'}) {
                const TResultado resultado =
                    Executa(*EstrategiaDaLetra(letra), problema, {.maxNos = 300000, .repetidos = repetidos});
                if (repetidos == TRepetidos::Nenhum && !resultado.Concluida()) {
                    continue;  // tree search on a puzzle without a solution goes on for ever
                }
                ASSERT_TRUE(resultado.Concluida()) << letra;
                std::set<std::tuple<int, int, int>> tomados;
                for (const TNo* no : resultado.Nos()) {
                    const TEstado e = no->Estado();
                    const bool novo = tomados.insert({e.Missionarios(), e.Canibais(), e.Barco()}).second;
                    if (repetidos == TRepetidos::Fechados || repetidos == TRepetidos::Expandidos) {
                        EXPECT_TRUE(novo) << letra << " took " << TextoDoEstado(e) << " twice";
                    }
                }
                if (repetidos == TRepetidos::Caminho && resultado.Achou()) {
                    std::set<std::tuple<int, int, int>> noCaminho;
                    for (const TNo* no = resultado.NoFinal(); no != nullptr; no = no->Pai()) {
                        const TEstado e = no->Estado();
                        EXPECT_TRUE(noCaminho.insert({e.Missionarios(), e.Canibais(), e.Barco()}).second)
                            << letra << ": " << TextoDoEstado(e) << " twice on the path";
                    }
                }
            }
        }
    }
}

// As graph search, A* with an admissible and consistent heuristic takes each reachable state once at
// most and finds the fewest crossings, on small puzzles of every shape and on the largest; with its own
// check, on 30/10/20 it is stopped by the cap, taking states again and again.
TEST(Repetidos, AStarAsGraphSearchTakesEachStateOnceAndFindsTheFewestCrossings) {
    std::vector<TProblemaDoCaso> problemas = {
        {30, 10, 20}, {0, 100, 20}, {100, 100, 20}, {50, 37, 7}, {100, 1, 1}};
    for (int barco = 1; barco <= 5; ++barco) {
        for (int m = 0; m <= 8; ++m) {
            for (int c = 0; c <= 8; ++c) {
                if (m == 0 || c <= m) {
                    problemas.push_back({m, c, barco});
                }
            }
        }
    }
    for (const auto& [m, c, barco] : problemas) {
        const TProblema problema(m, c, barco);
        const EspacoDeTeste espaco(m, c, barco);
        const std::optional<int> minimas = TravessiasMinimas(m, c, barco);
        for (const char* nome : {"exata", "viagens", "zero"}) {
            SCOPED_TRACE(NomeDoProblema(problema, Catalogo(TIdioma::Portugues)) + ", " + nome);
            const TResultado resultado =
                Executa(*EstrategiaDaLetra('A'), problema,
                        {.heuristica = *HeuristicaDoNome(nome, problema), .repetidos = TRepetidos::Fechados});
            ASSERT_TRUE(resultado.Concluida());
            EXPECT_LE(resultado.Figuras().nosVisitados, espaco.Alcancaveis().size());
            EXPECT_EQ(resultado.Achou(), minimas.has_value());
            if (minimas && resultado.Achou()) {
                EXPECT_EQ(resultado.NoFinal()->Profundidade(), *minimas);
            }
        }
    }
    const TProblema grande(30, 10, 20);
    const TParametrosBusca exata = {.maxNos = 1000000, .heuristica = *HeuristicaDoNome("exata", grande)};
    EXPECT_EQ(Executa(*EstrategiaDaLetra('A'), grande, exata).Desfecho(), TDesfecho::Interrompida);
    TParametrosBusca emGrafo = exata;
    emGrafo.repetidos = TRepetidos::Fechados;
    const TResultado emGrafoResultado = Executa(*EstrategiaDaLetra('A'), grande, emGrafo);
    ASSERT_TRUE(emGrafoResultado.Concluida());
    EXPECT_EQ(emGrafoResultado.NoFinal()->Profundidade(), 5);
}

// The heuristic lab runs its searches as graph search: it finishes on the largest puzzles.
TEST(Repetidos, HeuristicLabFinishesOnLargePuzzles) {
    for (const TProblemaDoCaso& p :
         {TProblemaDoCaso{30, 10, 20}, TProblemaDoCaso{0, 100, 20}, TProblemaDoCaso{100, 100, 20}}) {
        const auto linhas = Csv({"--heuristicas", "--missionarios", std::to_string(p.missionarios),
                                 "--canibais", std::to_string(p.canibais), "--barco", "20", "--csv"});
        ASSERT_EQ(linhas.size(), 6u);
        for (std::size_t i = 1; i < linhas.size(); ++i) {
            EXPECT_NE(linhas[i][5], "interrompida") << linhas[i][0];
            EXPECT_NE(linhas[i][11], "interrompida") << linhas[i][0];
        }
    }
}

// Bad values of --repetidos and of --grafo: status 2, a message, nothing on the output.
TEST(Repetidos, BadValuesAreRefused) {
    for (const std::vector<std::string>& argumentos : {std::vector<std::string>{"--repetidos", "todos"},
                                                       {"--repetidos", ""},
                                                       {"--repetidos"},
                                                       {"--heuristicas", "--repetidos", "fechados"},
                                                       {"--grafo", "Z"},
                                                       {"--grafo"},
                                                       {"--grafo", "L,A"},
                                                       {"--grafo", "L", "--profundidade", "2"},
                                                       {"--grafo", "L", "--json"},
                                                       {"--grafo", "A", "--limite", "3"},
                                                       {"--grafo", "L", "--arvore", "L"}}) {
        std::ostringstream saida;
        std::ostringstream erros;
        EXPECT_EQ(ExecutaCompara(argumentos, saida, erros), 2) << argumentos.back();
        EXPECT_EQ(saida.str(), "");
        EXPECT_NE(erros.str(), "");
    }
}

// The state graph's counts are the table's: for every strategy and every check, the nodes generated and
// taken on each state add up to the row's `gerados` and `visitados`, and the states with a node are
// `estados_distintos`; as graph search, no state is taken twice.
TEST(GrafoDeEstados, CountsPerStateAddUpToTheTable) {
    const std::vector<std::string> checagens = {"", "nenhum", "caminho", "fechados", "expandidos"};
    for (const TProblemaDoCaso& p :
         {TProblemaDoCaso{3, 3, 2}, TProblemaDoCaso{4, 2, 2}, TProblemaDoCaso{5, 5, 3}}) {
        const std::vector<std::string> doProblema = {
            "--missionarios", std::to_string(p.missionarios), "--canibais", std::to_string(p.canibais),
            "--barco",        std::to_string(p.barco),        "--max-nos",  "300000",
            "--csv"};
        for (const std::string& checagem : checagens) {
            std::vector<std::string> argumentos = doProblema;
            if (!checagem.empty()) {
                argumentos.insert(argumentos.end(), {"--repetidos", checagem});
            }
            const auto tabela = Csv(argumentos);
            for (const TEstrategia& estrategia : Estrategias()) {
                const auto& linha = tabela[static_cast<std::size_t>(&estrategia - Estrategias().data()) + 1];
                SCOPED_TRACE(std::to_string(p.missionarios) + "/" + std::to_string(p.canibais) + "/" +
                             std::to_string(p.barco) + " " + linha[0]);
                // Bidirectional search has a test of its own below; a strategy named with a check it does
                // not take is refused (the table ran it with its own).
                const bool aceita =
                    checagem.empty() ||
                    std::any_of(RepetidosEscolhiveis().begin(), RepetidosEscolhiveis().end(),
                                [&](TRepetidos r) {
                                    return checagem == NomeDosRepetidos(r) && estrategia.AceitaChecagem(r);
                                });
                if (linha[1] == "interrompida" || estrategia.letra == 'D' || !aceita) {
                    continue;
                }
                std::vector<std::string> doGrafo = argumentos;
                doGrafo.insert(doGrafo.begin(), {"--grafo", std::string(1, estrategia.letra)});
                const auto grafo = Csv(doGrafo);
                ASSERT_EQ(grafo[0].size(), 6u);
                EXPECT_EQ(grafo.size() - 1,
                          EspacoDeTeste(p.missionarios, p.canibais, p.barco).Alcancaveis().size())
                    << "one line per reachable state";
                std::uint64_t gerados = 0;
                std::uint64_t tomados = 0;
                std::size_t comNos = 0;
                std::uint64_t maisTomados = 0;
                // "(m, c, b)" is quoted and holds two commas: the figures are the last four fields.
                for (std::size_t i = 1; i < grafo.size(); ++i) {
                    const auto& c = grafo[i];
                    const std::uint64_t g = std::stoull(c[c.size() - 2]);
                    const std::uint64_t t = std::stoull(c[c.size() - 1]);
                    gerados += g;
                    tomados += t;
                    comNos += g > 0 ? 1 : 0;
                    maisTomados = std::max(maisTomados, t);
                }
                EXPECT_EQ(gerados, std::stoull(linha[6]));
                EXPECT_EQ(tomados, std::stoull(linha[5]));
                EXPECT_EQ(comNos, std::stoull(linha[14]));
                // Iterative deepening and IDA* take a state once per run; recursive best-first search
                // comes back to a node it has forgotten the subtree of.
                const bool retoma =
                    estrategia.letra == 'I' || estrategia.letra == 'E' || estrategia.letra == 'R';
                if ((checagem == "fechados" || checagem == "expandidos") && !retoma) {
                    EXPECT_LE(maisTomados, 1u);
                }
            }
        }
    }
}

// Bidirectional search's rows hold both directions: the states the search from the goal stood on that
// the start never reaches come after the others, and every row adds up to the table's figures (on
// 4/4/2, which has no plan, the two directions never meet).
TEST(Grafo, BidirectionalSearchCountsBothDirectionsPerState) {
    for (const TProblemaDoCaso& p :
         {TProblemaDoCaso{3, 3, 2}, TProblemaDoCaso{4, 4, 2}, TProblemaDoCaso{2, 2, 1}}) {
        SCOPED_TRACE(std::to_string(p.missionarios) + "/" + std::to_string(p.canibais) + "/" +
                     std::to_string(p.barco));
        const std::vector<std::string> doProblema = {
            "--missionarios", std::to_string(p.missionarios), "--canibais", std::to_string(p.canibais),
            "--barco",        std::to_string(p.barco),        "--csv"};
        const auto tabela = Csv(doProblema);
        const auto linha = std::find_if(tabela.begin(), tabela.end(), [](const std::vector<std::string>& l) {
            return l[0] == "bidirecional";
        });
        ASSERT_NE(linha, tabela.end());
        std::vector<std::string> doGrafo = doProblema;
        doGrafo.insert(doGrafo.begin(), {"--grafo", "D"});
        const auto grafo = Csv(doGrafo);
        std::uint64_t gerados = 0;
        std::uint64_t tomados = 0;
        for (std::size_t i = 1; i < grafo.size(); ++i) {
            gerados += std::stoull(grafo[i][grafo[i].size() - 2]);
            tomados += std::stoull(grafo[i][grafo[i].size() - 1]);
        }
        EXPECT_EQ(gerados, std::stoull((*linha)[6]));
        EXPECT_EQ(tomados, std::stoull((*linha)[5]));
    }
}

// A state's tone is the last whose least count it reaches, and the legend lists the tones a count can
// take: with one node on each state at most, one tone, not four that all say "1 ou mais".
TEST(Grafo, TonesFollowTheLegendsLeastCounts) {
    struct Caso {
        std::uint32_t maior;
        std::vector<std::uint32_t> limiares;
    };
    for (const Caso& caso : {Caso{0, {1}}, Caso{1, {1}}, Caso{2, {1, 2, 2, 2}}, Caso{16, {1, 2, 4, 8}},
                             Caso{1000, {1, 6, 32, 178}}}) {
        EXPECT_EQ(LimiaresDosTons(caso.maior), caso.limiares) << "the most on a state: " << caso.maior;
    }
    const std::vector<std::uint32_t> limiares = {1, 2, 4, 8};
    for (const auto& [gerados, tom] :
         {std::pair<std::uint32_t, std::size_t>{0, 0}, {1, 1}, {3, 2}, {4, 3}, {16, 4}}) {
        EXPECT_EQ(TomDaContagem(gerados, limiares), tom) << gerados << " nodes";
    }

    std::ostringstream saida;
    std::ostringstream erros;
    ASSERT_EQ(ExecutaCompara({"--grafo", "A", "--repetidos", "fechados"}, saida, erros), 0) << erros.str();
    const std::string legenda = saida.str().substr(saida.str().find("cluster_legenda"));
    EXPECT_THAT(legenda, ::testing::HasSubstr("legenda1 [label=\"1 ou mais nós gerados\""));
    EXPECT_THAT(legenda, ::testing::Not(::testing::HasSubstr("legenda2")));
}

// The graph of the largest puzzle is drawn: its 598 reachable states are within the drawing's bound.
TEST(Grafo, TheLargestPuzzlesGraphIsDrawn) {
    std::ostringstream saida;
    std::ostringstream erros;
    EXPECT_EQ(ExecutaCompara({"--grafo", "A", "--missionarios", "100", "--canibais", "100", "--barco", "20",
                              "--repetidos", "fechados"},
                             saida, erros),
              0)
        << erros.str();
    EXPECT_THAT(saida.str(), ::testing::HasSubstr("de 598 alcançáveis"));
}

// Where the check is not the strategy's own, the trace, its JSON, the tree and the graph say which ran;
// where it is, nothing is added.
TEST(Repetidos, ViewsNameTheCheckThatRan) {
    struct Caso {
        std::vector<std::string> argumentos;
        const char* texto;
        bool presente;
    };
    const Caso casos[] = {
        {{"--passos", "L", "--repetidos", "fechados", "--max-passos", "1"},
         "Busca em largura (repetidos: fechados)",
         true},
        {{"--passos", "L", "--repetidos", "fechados", "--json", "--max-passos", "1"},
         "\"repetidos\": \"fechados\"",
         true},
        {{"--arvore", "A", "--repetidos", "caminho"},
         "Busca A* (heurística missionários) (repetidos: caminho)",
         true},
        {{"--grafo", "I", "--repetidos", "fechados"}, "(repetidos: fechados)", true},
        {{"--passos", "P", "--repetidos", "caminho", "--max-passos", "1"}, "repetidos", false},
        {{"--passos", "L", "--repetidos", "nenhum", "--json", "--max-passos", "1"}, "repetidos", false},
        // `B -1` is depth-first search with the path check: that check is its own, and none is not.
        {{"--csv", "--limite", "-1", "--repetidos", "nenhum"}, "\nlimitada(-1)[nenhum],", true},
        {{"--csv", "--limite", "-1", "--repetidos", "caminho"}, "\nlimitada(-1),", true},
        {{"--passos", "B", "--limite", "-1", "--repetidos", "caminho", "--max-passos", "1"},
         "repetidos",
         false},
        {{"--passos", "B", "--limite", "-1", "--repetidos", "fechados", "--max-passos", "1"},
         "(repetidos: fechados)",
         true},
    };
    for (const Caso& caso : casos) {
        std::ostringstream saida;
        std::ostringstream erros;
        ASSERT_EQ(ExecutaCompara(caso.argumentos, saida, erros), 0) << erros.str();
        EXPECT_EQ(saida.str().find(caso.texto) != std::string::npos, caso.presente) << caso.texto;
    }
}

// Iterative deepening holds at most the largest peak of any of its runs, which need not be its last
// run's under a closed list: each row's most nodes held agrees with its memory column.
TEST(Repetidos, MostNodesHeldIsThePeakOverEveryRun) {
    const TProblemaDoCaso problemas[] = {{9, 9, 6},  {7, 4, 5},   {11, 5, 6},
                                         {12, 9, 5}, {12, 12, 6}, {3, 3, 2}};
    for (const TProblemaDoCaso& p : problemas) {
        const auto linhas =
            Csv({"--csv", "--missionarios", std::to_string(p.missionarios), "--canibais",
                 std::to_string(p.canibais), "--barco", std::to_string(p.barco), "--repetidos", "fechados"});
        const auto& cabecalho = linhas.front();
        const auto coluna = [&](const char* nome) {
            return static_cast<std::size_t>(std::find(cabecalho.begin(), cabecalho.end(), nome) -
                                            cabecalho.begin());
        };
        for (std::size_t i = 1; i < linhas.size(); ++i) {
            const auto& linha = linhas[i];
            if (linha[coluna("max_nos_memoria")] == "-") {
                continue;
            }
            EXPECT_EQ(std::stoull(linha[coluna("max_nos_memoria")]) * kBytesPorNo,
                      std::stoull(linha[coluna("memoria_maxima_bytes")]))
                << p.missionarios << "/" << p.canibais << "/" << p.barco << " " << linha[0];
        }
    }
}

// The check against the current path, told of each node that joins and leaves it, answers as a walk of
// a child's ancestors does, on a space too large to number: on a short path, on one long enough for
// the check to keep a set of its states, and again after it has come back below that.
TEST(ChecagemDoCaminho, AnswersAsTheWalkOfTheAncestorsOnShortAndLongPaths) {
    const TProblema quinze(std::make_shared<const TDeslizante>(
        std::vector<int>{1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, std::vector<int>{}));
    ASSERT_EQ(quinze.EstadosNumerados(), 0u);
    TChecagemDeRepetidos checagem(TRepetidos::Caminho, quinze);
    std::mt19937 sorteio(7);
    // Few states, so that a child often repeats one on the path.
    const auto estado = [&] { return TEstado(static_cast<int>(sorteio() % 300), 0, 0); };
    std::vector<TNo*> caminho;
    const auto entra = [&](TEstado e) {
        TNo* no = new TNo;
        no->DefinePai(caminho.empty() ? nullptr : caminho.back());
        no->DefineEstado(e);
        caminho.push_back(no);
        checagem.EntraNoCaminho(no);
    };
    const auto sai = [&] {
        checagem.SaiDoCaminho(caminho.back());
        delete caminho.back();
        caminho.pop_back();
    };
    entra(estado());
    std::size_t maisLongo = 0;
    bool voltouACurto = false;
    // Down to about 700 nodes, up to 50, and down again.
    for (int passo = 0; passo < 6000; ++passo) {
        const bool desce = passo < 2000 || passo >= 4000 ? sorteio() % 10 < 7 : sorteio() % 10 < 3;
        if (desce || caminho.size() == 1) {
            entra(estado());
        } else {
            sai();
        }
        maisLongo = std::max(maisLongo, caminho.size());
        voltouACurto = voltouACurto || (maisLongo > 600 && caminho.size() < 60);
        TNo filho;
        filho.DefinePai(caminho.back());
        filho.DefineEstado(estado());
        const bool noCaminho = std::any_of(caminho.begin(), caminho.end(),
                                           [&](const TNo* no) { return no->Estado() == filho.Estado(); });
        ASSERT_EQ(checagem(&filho).has_value(), noCaminho)
            << "step " << passo << ", path of " << caminho.size();
    }
    EXPECT_GT(maisLongo, 600u);
    EXPECT_TRUE(voltouACurto);
    while (!caminho.empty()) {
        sai();
    }
}

namespace {

// The state graph of a graph given as text, as the page draws it.
std::string DotDosEstados(const std::string& texto) {
    std::istringstream entrada(texto);
    std::vector<TGrafo::TFalha> falhas;
    const auto grafo = std::make_shared<const TGrafo>(TGrafo::Le(entrada, falhas));
    EXPECT_TRUE(falhas.empty());
    std::ostringstream dot;
    EscreveDotDosEstados(dot, TMapaDeEstados(TProblema(grafo)), "", Catalogo(TIdioma::Portugues));
    return dot.str();
}

// Every step is drawn once: one that goes both ways as a line, one way as an arrow to where it goes,
// from the state nearer the start whichever way it points. A step back towards the start was left out.
TEST(GrafoDeEstados, DrawsEachStepOnceAndAOneWayStepAsAnArrow) {
    const std::string dot = DotDosEstados("inicio S\nobjetivo G\nS A 1\nA -> G 1\nG -> S 1\n");
    const auto linhas = [&](const std::string& parte) {
        std::size_t vezes = 0;
        for (std::size_t i = dot.find(parte); i != std::string::npos; i = dot.find(parte, i + 1)) {
            ++vezes;
        }
        return vezes;
    };
    EXPECT_EQ(linhas(" -- "), 3u) << dot;
    EXPECT_EQ(linhas("dir=forward"), 1u) << dot;  // A -> G, away from the start
    EXPECT_EQ(linhas("dir=back"), 1u) << dot;     // G -> S, back to it
}

}  // namespace
