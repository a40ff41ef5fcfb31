#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analise/heuristicas.h"
#include "analise/metricas.h"
#include "nucleo/execucao.h"
#include "problemas/grafo/grafo.h"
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

// A graph of the tests, from S to G: its edges, both ways unless one way, and h (0 where not given).
struct ArestaDeTeste {
    std::string de;
    std::string para;
    int custo;
    bool maoUnica = false;
};
struct GrafoDeTeste {
    std::vector<ArestaDeTeste> arestas;
    std::map<std::string, int> h;

    std::string Texto() const {
        std::string texto = "inicio S\nobjetivo G\n";
        for (const ArestaDeTeste& a : arestas) {
            texto += a.de + (a.maoUnica ? " -> " : " ") + a.para + " " + std::to_string(a.custo) + "\n";
        }
        for (const auto& [no, valor] : h) {
            texto += "h " + no + " " + std::to_string(valor) + "\n";
        }
        return texto;
    }
    int H(const std::string& no) const { return h.contains(no) ? h.at(no) : 0; }
    // The steps out of each node, with their costs.
    std::map<std::string, std::vector<std::pair<std::string, int>>> Saidas() const {
        std::map<std::string, std::vector<std::pair<std::string, int>>> saidas;
        for (const ArestaDeTeste& a : arestas) {
            saidas[a.de].emplace_back(a.para, a.custo);
            if (!a.maoUnica) {
                saidas[a.para].emplace_back(a.de, a.custo);
            }
        }
        return saidas;
    }
    std::set<std::string> AlcancaveisDeS() const {
        const auto saidas = Saidas();
        std::set<std::string> vistos = {"S"};
        std::vector<std::string> pilha = {"S"};
        while (!pilha.empty()) {
            const std::string no = pilha.back();
            pilha.pop_back();
            if (saidas.contains(no)) {
                for (const auto& [para, custo] : saidas.at(no)) {
                    if (vistos.insert(para).second) {
                        pilha.push_back(para);
                    }
                }
            }
        }
        return vistos;
    }
    // Dijkstra's algorithm back from G along the steps reversed: the cheapest cost to G of each node
    // that reaches it.
    std::map<std::string, int> CustoAteG() const {
        std::map<std::string, std::vector<std::pair<std::string, int>>> entradas;
        for (const auto& [de, passos] : Saidas()) {
            for (const auto& [para, custo] : passos) {
                entradas[para].emplace_back(de, custo);
            }
        }
        std::map<std::string, int> custo;
        using NaFila = std::pair<int, std::string>;
        std::priority_queue<NaFila, std::vector<NaFila>, std::greater<>> fila;
        fila.emplace(0, "G");
        while (!fila.empty()) {
            const auto [g, no] = fila.top();
            fila.pop();
            if (!custo.emplace(no, g).second) {
                continue;
            }
            for (const auto& [antes, passo] : entradas[no]) {
                fila.emplace(g + passo, antes);
            }
        }
        return custo;
    }
};

TProblema ProblemaDoGrafo(const std::string& texto) {
    std::istringstream entrada(texto);
    std::vector<TGrafo::TFalha> falhas;
    TGrafo grafo = TGrafo::Le(entrada, falhas);
    EXPECT_TRUE(falhas.empty()) << texto;
    return TProblema(std::make_shared<const TGrafo>(std::move(grafo)));
}

}  // namespace

// h(n) <= c(n, n') + h(n') on every step between reachable nodes, each way of an edge both ways on its
// own, under the edges' costs; h(n) <= h*(n) from Dijkstra's algorithm. Both written here, over the
// test's own reading of the edges.
TEST(Analisa, JudgesAGraphsHeuristicByItsEdgesCosts) {
    struct Caso {
        const char* nome;
        GrafoDeTeste grafo;
        bool admissivel;
        bool consistente;
    };
    const Caso casos[] = {
        {"h drops by 3 over an edge costing 5",
         {{{"S", "A", 5}, {"A", "G", 5}}, {{"S", 6}, {"A", 3}}},
         true,
         true},
        {"straight-line distances on a small map",
         {{{"S", "A", 140},
           {"S", "B", 118},
           {"A", "C", 80},
           {"A", "D", 99},
           {"C", "E", 97},
           {"E", "G", 101},
           {"D", "G", 211},
           {"B", "E", 250}},
          {{"S", 366}, {"A", 253}, {"B", 329}, {"C", 193}, {"D", 176}, {"E", 100}}},
         true,
         true},
        // A's h drops by 4 towards C and towards S, one step of 1 each; nowhere above the real cost.
        {"admissible, inconsistent",
         {{{"S", "A", 1}, {"A", "C", 1}, {"S", "C", 3}, {"C", "G", 3}}, {{"A", 4}}},
         true,
         false},
        // Only the way back from A to S breaks the rule: 4 > 1 + 2.
        {"inconsistent backwards along an edge both ways",
         {{{"S", "A", 1}, {"S", "G", 3}, {"A", "G", 4}}, {{"S", 2}, {"A", 4}}},
         true,
         false},
        {"the same edges one way",
         {{{"S", "A", 1, true}, {"S", "G", 3, true}, {"A", "G", 4, true}}, {{"S", 2}, {"A", 4}}},
         true,
         true},
        {"inadmissible", {{{"S", "A", 2}, {"A", "G", 2}}, {{"S", 10}, {"A", 1}}}, false, false},
        // Z reaches G but nothing reaches Z: its h is not judged.
        {"a node out of reach", {{{"S", "G", 4}, {"Z", "G", 1, true}}, {{"S", 4}, {"Z", 100}}}, true, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const GrafoDeTeste& g = caso.grafo;
        const std::set<std::string> alcancaveis = g.AlcancaveisDeS();
        const std::map<std::string, int> custoAteG = g.CustoAteG();
        std::size_t superestimados = 0;
        std::size_t inconsistentes = 0;
        for (const auto& [de, passos] : g.Saidas()) {
            for (const auto& [para, custo] : passos) {
                inconsistentes += alcancaveis.contains(de) && g.H(de) > custo + g.H(para) ? 1 : 0;
            }
        }
        for (const std::string& no : alcancaveis) {
            superestimados += custoAteG.contains(no) && g.H(no) > custoAteG.at(no) ? 1 : 0;
        }
        ASSERT_EQ(superestimados == 0, caso.admissivel);
        ASSERT_EQ(inconsistentes == 0, caso.consistente);

        const TProblema problema = ProblemaDoGrafo(g.Texto());
        const auto mapa = std::make_shared<const TMapaDeEstados>(problema);
        const THeuristica h = *HeuristicaDoNome("arquivo", mapa);
        const TAnaliseHeuristica analise = Analisa(h, *mapa);
        EXPECT_EQ(analise.superestimados, superestimados);
        EXPECT_EQ(analise.arestasInconsistentes, inconsistentes);
        if (const auto aresta = analise.primeiraInconsistente) {
            // A step the graph has, at the cost the graph gives it, that breaks the rule.
            const std::string de = problema.Texto(aresta->de);
            const std::string para = problema.Texto(aresta->para);
            const auto passos = g.Saidas().at(de);
            EXPECT_NE(std::find(passos.begin(), passos.end(), std::pair(para, aresta->custo)), passos.end())
                << de << " -> " << para << " " << aresta->custo;
            EXPECT_GT(g.H(de), aresta->custo + g.H(para)) << de << " -> " << para;
        }
        // `exata` is h* itself: never above it, and consistent on any graph.
        const TAnaliseHeuristica exata = Analisa(*HeuristicaDoNome("exata", mapa), *mapa);
        EXPECT_TRUE(exata.Admissivel() && exata.Consistente());
        // What the lab promises of a consistent heuristic: A* under the check of the expanded states
        // finds the cheapest plan.
        if (caso.consistente) {
            const TResultado resultado = Executa(*EstrategiaDaLetra('A'), problema,
                                                 {.heuristica = h, .repetidos = TRepetidos::Expandidos});
            ASSERT_TRUE(resultado.Achou());
            EXPECT_EQ(resultado.NoFinal()->CustoDoCaminho(), custoAteG.at("S"));
        }
    }
}

// `exata` stays consistent where a plan costs more than any number a dead end could be given below
// the largest h: here the plan costs 30,000 steps of 10,000, and one step leads where no goal can be
// reached.
TEST(Analisa, ExactIsConsistentBesideADeadEndWhenThePlanCostsMoreThanAnyHBelowTheLargest) {
    std::string texto = "inicio S\nobjetivo G\nS -> D 1\n";
    std::string antes = "S";
    for (int i = 1; i < 30000; ++i) {
        texto += antes + " n" + std::to_string(i) + " 10000\n";
        antes = "n" + std::to_string(i);
    }
    texto += antes + " G 10000\n";
    std::istringstream entrada(texto);
    std::vector<TGrafo::TFalha> falhas;
    const TProblema problema(std::make_shared<const TGrafo>(TGrafo::Le(entrada, falhas)));
    ASSERT_TRUE(falhas.empty());
    const auto mapa = std::make_shared<const TMapaDeEstados>(problema);
    const TAnaliseHeuristica exata = Analisa(*HeuristicaDoNome("exata", mapa), *mapa);
    EXPECT_TRUE(exata.Admissivel());
    EXPECT_TRUE(exata.Consistente()) << exata.arestasInconsistentes << " inconsistent steps";
}

// The other families under their own step costs: jugs that pour litres, boards whose every move
// costs 1. The exact cost is consistent on each, and the board's estimates too.
TEST(Analisa, JudgesEveryFamilyByItsStepCosts) {
    struct Caso {
        const char* nome;
        TProblema problema;
        std::vector<const char*> consistentes;
    };
    const auto jarros = [](std::vector<int> capacidades, int alvo, bool litros) {
        return TProblema(std::make_shared<const TJarros>(std::move(capacidades), alvo, litros));
    };
    const auto tabuleiro = [](std::vector<int> pecas) {
        return TProblema(std::make_shared<const TDeslizante>(std::move(pecas), std::vector<int>{}));
    };
    const Caso casos[] = {
        {"jugs 3, 5, litres", jarros({3, 5}, 4, true), {"zero", "exata"}},
        {"jugs 3, 5, 8, litres", jarros({3, 5, 8}, 4, true), {"zero", "exata"}},
        {"jugs 3, 5, actions", jarros({3, 5}, 4, false), {"zero", "exata"}},
        {"2x2 board", tabuleiro({3, 1, 2, 0}), {"zero", "fora-do-lugar", "manhattan", "exata"}},
        {"3x3 board",
         tabuleiro({1, 2, 5, 3, 4, 0, 6, 7, 8}),
         {"zero", "fora-do-lugar", "manhattan", "exata"}},
    };
    for (const Caso& caso : casos) {
        const auto mapa = std::make_shared<const TMapaDeEstados>(caso.problema);
        for (const char* nome : caso.consistentes) {
            const TAnaliseHeuristica analise = Analisa(*HeuristicaDoNome(nome, mapa), *mapa);
            EXPECT_TRUE(analise.Admissivel() && analise.Consistente()) << caso.nome << ", " << nome;
        }
    }
}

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

// One heuristic dominates another when it is never below it and above it somewhere, on the same states.
TEST(Domina, NeverBelowAndAboveSomewhere) {
    struct Caso {
        std::vector<int> maior;
        std::vector<int> menor;
        bool domina;
    };
    const Caso casos[] = {
        {{0, 2, 3}, {0, 1, 3}, true},   // above on one state, equal on the others
        {{5, 5, 5}, {0, 0, 0}, true},   // above everywhere
        {{1, 2, 3}, {1, 2, 3}, false},  // the same values: neither dominates
        {{3, 0, 3}, {2, 1, 2}, false},  // above twice, below once
        {{2, 1, 2}, {3, 0, 3}, false},  // and the other way round
        {{0, 0, 1}, {0, 0, 2}, false},  // below on the last state alone
        {{}, {}, false},                // no states
        {{2, 2}, {1, 1, 1}, false},     // not the same states
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(Domina(caso.maior, caso.menor), caso.domina)
            << testing::PrintToString(caso.maior) << " over " << testing::PrintToString(caso.menor);
    }
}

// On the 8-puzzle's states, Manhattan distance dominates misplaced tiles, which dominates zero; exact
// cost dominates them all; and none of them dominates one above it.
TEST(Domina, TheBoardsHeuristicsInTheOrderTheyAreTaught) {
    const TProblema problema(
        std::make_shared<const TDeslizante>(std::vector<int>{7, 2, 4, 5, 0, 6, 8, 3, 1}, std::vector<int>{}));
    const auto mapa = std::make_shared<const TMapaDeEstados>(problema);
    const auto valores = [&](const char* nome) {
        const THeuristica h = *HeuristicaDoNome(nome, mapa);
        std::vector<int> deles;
        for (const TEstado estado : mapa->EmOrdemDeAlcance()) {
            deles.push_back(h(estado));
        }
        return deles;
    };
    const std::vector<std::vector<int>> emOrdem = {valores("zero"), valores("fora-do-lugar"),
                                                   valores("manhattan"), valores("exata")};
    for (std::size_t i = 0; i < emOrdem.size(); ++i) {
        for (std::size_t j = 0; j < emOrdem.size(); ++j) {
            EXPECT_EQ(Domina(emOrdem[i], emOrdem[j]), i > j) << i << " over " << j;
        }
    }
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
