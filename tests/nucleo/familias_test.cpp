/*
 * Holds the strategies to costs worked out by a separate Dijkstra search over the same families.
 * Casos builds sliding boards, jars and graphs, and stores with each the cost CustoMinimo finds,
 * or nothing where no goal is reachable; the first test then runs the strategies that apply to
 * each case and compares. The other tests fix the order in which A* takes the cities of Romania,
 * and check costs on either side of the 32-bit limit on long chains built by Cadeias.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analise/heuristicas.h"
#include "nucleo/estrategias.h"
#include "nucleo/execucao.h"
#include "nucleo/resultado.h"
#include "problemas/problema.h"
#include "search/registro_busca.h"

namespace {

using ::testing::ElementsAre;

// The cheapest cost from the start to a goal, by Dijkstra's algorithm over the family's steps, written
// here apart from every search it checks; nothing when no goal can be reached.
template <typename Familia>
std::optional<int> CustoMinimo(const Familia& familia) {
    using TNaFila = std::pair<int, std::uint64_t>;
    // Packs a state's three numbers into one key that the maps and the queue can order. Going
    // through 32 unsigned bits keeps a negative number from filling the upper half with ones.
    const auto chave = [](TEstado e) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.Missionarios())) << 32) ^
               (static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.Canibais())) * 31) ^
               static_cast<std::uint64_t>(static_cast<std::uint32_t>(e.Barco()));
    };
    // The queue carries only costs and keys; this map leads from a key back to its state.
    std::map<std::uint64_t, TEstado> estados;
    std::map<std::uint64_t, int> feitos;
    std::priority_queue<TNaFila, std::vector<TNaFila>, std::greater<>> fila;
    estados[chave(familia.Inicial())] = familia.Inicial();
    fila.emplace(0, chave(familia.Inicial()));
    while (!fila.empty()) {
        const int custo = fila.top().first;
        const std::uint64_t k = fila.top().second;
        fila.pop();
        // A state may be queued several times, at different costs. The first to come out is the
        // cheapest, since no step costs less than zero, and the later ones are dropped here.
        if (!feitos.emplace(k, custo).second) {
            continue;
        }
        const TEstado estado = estados[k];
        // The goal is tested when taken, not when generated. In the one-way graph of Casos, G is
        // queued at 10 straight from S and later at 5 through C; returning at the first sight of G
        // would give 10.
        if (familia.Objetivo(estado)) {
            return custo;
        }
        familia.Filhos(estado, [&](TEstado filho, int passo) {
            const std::uint64_t kf = chave(filho);
            if (!feitos.contains(kf)) {
                estados[kf] = filho;
                fila.emplace(custo + passo, kf);
            }
        });
    }
    // Reached once every state within reach has been taken, so the families given here must have
    // finitely many.
    return std::nullopt;
}

struct TCaso {
    std::string nome;
    TProblema problema;
    std::optional<int> custo;  // by Dijkstra
};

TGrafo GrafoDe(const std::string& texto) {
    std::istringstream entrada(texto);
    std::vector<TGrafo::TFalha> falhas;
    TGrafo grafo = TGrafo::Le(entrada, falhas);
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
    // void.
    EXPECT_TRUE(falhas.empty()) << texto;
    return grafo;
}

std::vector<TCaso> Casos() {
    std::vector<TCaso> casos;
    // Takes the family by its own type, which CustoMinimo needs to call its members directly,
    // before TProblema wraps it for the strategies.
    const auto junta = [&]<typename Familia>(std::string nome, std::shared_ptr<const Familia> familia) {
        casos.push_back({std::move(nome), TProblema(familia), CustoMinimo(*familia)});
    };
    // Boards of side 2, 3 and 4, as the 4, 9 or 16 numbers of each list tell.
    for (const std::vector<int>& tabuleiro : {std::vector<int>{1, 0, 2, 3},
                                              {3, 2, 0, 1},
                                              {7, 2, 4, 5, 0, 6, 8, 3, 1},
                                              {1, 2, 5, 3, 4, 0, 6, 7, 8},
                                              {4, 1, 2, 3, 0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}) {
        junta(::testing::PrintToString(tabuleiro),
              std::make_shared<const TDeslizante>(tabuleiro, std::vector<int>{}));
    }
    for (const bool litros : {false, true}) {
        junta(std::string("jarros 3,5 -> 4") + (litros ? " litros" : ""),
              std::make_shared<const TJarros>(std::vector<int>{3, 5}, 4, litros));
        junta(std::string("jarros 4,9,7 -> 2") + (litros ? " litros" : ""),
              std::make_shared<const TJarros>(std::vector<int>{4, 9, 7}, 2, litros));
        // Jars of 2 and 4 hold only even amounts, so 3 is never measured: a case with no plan.
        junta(std::string("jarros 2,4 -> 3") + (litros ? " litros" : ""),
              std::make_shared<const TJarros>(std::vector<int>{2, 4}, 3, litros));
    }
    std::ifstream romenia(std::string(TRAVESSIA_FONTES) + "/docs/exemplos/romenia.txt");
    std::stringstream texto;
    texto << romenia.rdbuf();
    junta("Romenia", std::make_shared<const TGrafo>(GrafoDe(texto.str())));
    // Edges of cost 0 run both ways between S and A and between A and B, so a search can go round
    // without its cost growing. The cheapest plan is S, A, B, C, G at 0 + 0 + 3 + 2 = 5, though
    // the direct edge at 10 has fewer steps.
    junta("mao unica e custo zero", std::make_shared<const TGrafo>(GrafoDe(
                                        "inicio S\nobjetivo G\nS -> A 0\nA -> S 0\nA -> B 0\nB -> A 0\n"
                                        "S -> G 10\nB -> C 3\nC G 2\nh S 4\n")));
    // S reaches only A, and G is joined only to B.
    junta("sem caminho", std::make_shared<const TGrafo>(GrafoDe("inicio S\nobjetivo G\nS A 1\nB G 1\n")));
    // Edges with no cost written: G is two edges away through C and three through A and B.
    junta("unitario",
          std::make_shared<const TGrafo>(GrafoDe("inicio S\nobjetivo G\nS A\nA B\nB G\nS C\nC G\n")));
    return casos;
}

// Every strategy that promises the cheapest plan, with an admissible heuristic where it takes one,
// finds the cost Dijkstra's algorithm finds; breadth-first search and iterative deepening where every
// step costs 1; and none claims a plan where there is none.
TEST(Familias, OptimalStrategiesFindTheCheapestCostAnIndependentDijkstraFinds) {
    for (const TCaso& caso : Casos()) {
        const TFamilia familia = caso.problema.Familia();
        // Zero never overestimates, whatever the family, so it serves wherever Manhattan distance
        // has no meaning.
        const char* admissivel = familia == TFamilia::Deslizante ? "manhattan" : "zero";
        for (const char letra : {'U', 'A', 'E', 'R', 'D', 'L', 'I'}) {
            const TEstrategia& estrategia = *EstrategiaDaLetra(letra);
            // Breadth-first search and iterative deepening run as tree search: on short plans only.
            if (!estrategia.SeAplica(caso.problema) ||
                ((letra == 'L' || letra == 'I') &&
                 (!caso.problema.CustosUnitarios() || caso.custo.value_or(99) > 8))) {
                // A case without a plan counts as 99, above the 8 allowed, so these two are not
                // run where they would have no goal to stop at.
                continue;
            }
            const TResultado resultado =
                Executa(estrategia, caso.problema,
                        {.maxNos = 3000000, .heuristica = *HeuristicaDoNome(admissivel, caso.problema)});
            // A run cut short by the cap proves nothing about the cost, so it fails here and ends
            // the test.
            ASSERT_TRUE(resultado.Concluida()) << caso.nome << " " << letra;
            EXPECT_EQ(resultado.Achou(), caso.custo.has_value()) << caso.nome << " " << letra;
            // The check above does not stop the test when it fails, and there is a final node to
            // read only if a plan was found.
            if (caso.custo && resultado.Achou()) {
                EXPECT_EQ(resultado.NoFinal()->CustoDoCaminho(), *caso.custo) << caso.nome << " " << letra;
            }
        }
    }
}

// A*'s order of expansion on the map of Romania, and its plan's cost: the textbook's.
TEST(Familias, AStarOnRomaniaExpandsInTheTextbooksOrderFor418) {
    std::ifstream arquivo(std::string(TRAVESSIA_FONTES) + "/docs/exemplos/romenia.txt");
    std::vector<TGrafo::TFalha> falhas;
    const auto grafo = std::make_shared<const TGrafo>(TGrafo::Le(arquivo, falhas));
    ASSERT_TRUE(falhas.empty());
    const TProblema romenia(grafo);
    TRegistroBusca registro;
    const TResultado resultado = Executa(*EstrategiaDaLetra('A'), romenia,
                                         {.heuristica = *HeuristicaDoNome("arquivo", romenia)}, &registro);
    std::vector<std::pair<int, std::string>> tomados;
    for (const TNoRegistrado& no : registro.Nos()) {
        // Nodes that were generated but never taken have no place in the order.
        if (no.ordemTomado > 0) {
            tomados.emplace_back(no.ordemTomado, romenia.Texto(no.estado));
        }
    }
    // Sorts by the number in the order, the first of each pair, whatever order the record holds
    // its nodes in.
    std::sort(tomados.begin(), tomados.end());
    std::vector<std::string> ordem;
    for (const auto& [passo, nome] : tomados) {
        ordem.push_back(nome);
    }
    EXPECT_THAT(ordem, ElementsAre("Arad", "Sibiu", "Rimnicu Vilcea", "Fagaras", "Pitesti", "Bucharest"));
    // By way of Rimnicu Vilcea and Pitesti: 140 + 80 + 97 + 101.
    EXPECT_EQ(resultado.NoFinal()->CustoDoCaminho(), 418);
}

}  // namespace

namespace {

// A graph of chains from S to G, each of as many edges of cost 10,000 as `cadeias` says.
TGrafo Cadeias(const std::vector<int>& cadeias) {
    std::string texto = "inicio S\nobjetivo G\n";
    for (std::size_t c = 0; c < cadeias.size(); ++c) {
        std::string antes = "S";
        // A chain of n edges has n - 1 nodes of its own, and the last edge is added after the
        // loop: 3 gives S, c0n1, c0n2, G. The chain's number in the name keeps the chains apart.
        for (int i = 1; i < cadeias[c]; ++i) {
            const std::string no = "c" + std::to_string(c) + "n" + std::to_string(i);
            texto += antes + " " + no + " 10000\n";
            antes = no;
        }
        texto += antes + " G 10000\n";
    }
    return GrafoDe(texto);
}

}  // namespace

// Path costs past 2^31: the cheaper of two plans just under and just over it is the one found, and a
// plan of 300,000 edges of cost 10,000 costs 3,000,000,000.
TEST(Familias, PathCostsPastTwoToTheThirtyFirstAreKeptWhole) {
    // The chains cost 2,147,490,000 and 2,147,480,000, on either side of 2,147,483,647. In 32
    // signed bits the dearer would wrap to -2,147,477,296 and pass for the cheaper.
    const TProblema dois(std::make_shared<const TGrafo>(Cadeias({214749, 214748})));
    for (const char letra : {'U', 'A', 'D'}) {
        const TResultado resultado =
            Executa(*EstrategiaDaLetra(letra), dois, {.heuristica = *HeuristicaDoNome("zero", dois)});
        ASSERT_TRUE(resultado.Achou()) << letra;
        EXPECT_EQ(Resume(resultado).custoSolucao, TCusto{2147480000}) << letra;
    }
    const TProblema longo(std::make_shared<const TGrafo>(Cadeias({300000})));
    const TResultado uniforme = Executa(*EstrategiaDaLetra('U'), longo, {});
    ASSERT_TRUE(uniforme.Achou());
    EXPECT_EQ(Resume(uniforme).custoSolucao, TCusto{3000000000});
}
