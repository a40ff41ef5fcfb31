#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "analise/estados.h"
#include "idiomas/catalogo.h"
#include "memoria/pool.h"
#include "nucleo/estrategias.h"
#include "nucleo/execucao.h"
#include "tests/apoio/travessias.h"

TEST(Alcance, FewestCrossingsMatchAnIndependentWalkOnEveryPuzzleUpToTen) {
    for (int barco = 2; barco <= 5; ++barco) {
        for (int m = 0; m <= 10; ++m) {
            for (int c = 0; c <= 10; ++c) {
                if (m > 0 && c > m) {
                    continue;  // the start itself is unsafe
                }
                SCOPED_TRACE(std::to_string(m) + "/" + std::to_string(c) + "/" + std::to_string(barco));
                EXPECT_EQ(Alcance(TProblema(m, c, barco)).travessiasMinimas, TravessiasMinimas(m, c, barco));
            }
        }
    }
}

namespace {

struct Figuras {
    const char* solucao;  // "sim", "nao" or "interrompida"
    int profundidade;
    std::uint32_t visitados;
    std::uint32_t gerados;
    std::uint32_t maxNosMemoria;
    std::uint32_t nosNaArvore;
};

struct Puzzle {
    int missionarios;
    int canibais;
    int barco;
    Figuras figuras[6];  // in the order of the table: L, P, B 11, I, A, G (greedy, by missionaries)
};

constexpr Figuras kInterrompida = {"interrompida", 0, 0, 0, 0, 0};

// clang-format off
// Breadth-first search's depth is always the fewest crossings. Depth-first search returns the first
// path it finds, and it takes children in reverse move order, so it tries the largest mixed crew
// first and follows any crossing that does not repeat a state of its own path: on 4/2/3 (9 against
// 5), 4/4/3 (11 against 9) and 5/5/3 (15 against 11) its path goes back and forth to states it has
// not stood on yet. The depth-limited search stops at the first goal within 11, however deep.
const Puzzle kPuzzles[] = {
    {2, 2, 2, {{"sim", 5, 131, 306, 306, 306}, {"sim", 5, 6, 11, 11, 11}, {"sim", 11, 49, 68, 35, 31},
               {"sim", 5, 163, 170, 17, 13}, {"sim", 5, 11, 12, 12, 12}, {"sim", 5, 9, 11, 11, 11}}},
    {3, 2, 2, {{"sim", 7, 1125, 2961, 2961, 2961}, {"sim", 7, 11, 18, 15, 15}, {"sim", 11, 351, 371, 40, 32},
               {"sim", 7, 1392, 1402, 26, 18}, {"sim", 7, 18, 21, 21, 21}, {"sim", 7, 10, 16, 16, 16}}},
    {4, 2, 3, {{"sim", 5, 559, 2295, 2295, 2295}, {"sim", 9, 11, 34, 33, 33}, {"sim", 11, 133, 176, 62, 55},
               {"sim", 5, 591, 607, 29, 22}, {"sim", 5, 20, 39, 39, 39}, {"sim", 5, 8, 22, 22, 22}}},
    {4, 4, 3, {{"sim", 9, 17597, 55021, 55021, 55021}, {"sim", 11, 16, 28, 26, 24}, {"sim", 11, 4959, 4980, 43, 33},
               {"sim", 9, 22847, 22863, 36, 26}, {"sim", 9, 31, 36, 36, 36}, {"sim", 9, 16, 26, 26, 26}}},
    {5, 5, 3, {{"sim", 11, 201560, 645700, 645700, 645700}, {"sim", 15, 19, 35, 33, 32},
               {"sim", 11, 76395, 76410, 44, 27}, {"sim", 11, 279013, 279028, 44, 27}, {"sim", 11, 38, 45, 45, 45},
               {"sim", 11, 32, 45, 45, 45}}},
    // No solution. Breadth-first search and iterative deepening never run out of nodes to take (neither
    // checks for repeated states), so they stop at the cap; the others end by themselves, at the last
    // node they took. A* and greedy search close the same 16 states, in another order.
    {4, 4, 2, {kInterrompida, {"nao", 1, 20, 20, 11, 2}, {"nao", 11, 20984, 20984, 29, 12}, kInterrompida,
               {"nao", 6, 16, 16, 16, 16}, {"nao", 6, 16, 16, 16, 16}}},
};
// clang-format on

const char* Solucao(const TResultado& resultado) {
    return !resultado.Concluida() ? "interrompida" : resultado.Achou() ? "sim" : "nao";
}

}  // namespace

// On the other families the figures come forwards from the start alone; the map of every state, which
// walks back from the goals, must say the same.
TEST(Alcance, OtherFamiliesForwardsFromTheStartAgreeWithTheMapOfEveryState) {
    std::vector<std::pair<std::string, TProblema>> casos;
    for (const bool litros : {false, true}) {
        casos.emplace_back("jarros 4,9,7 -> 2",
                           TProblema(std::make_shared<const TJarros>(std::vector<int>{4, 9, 7}, 2, litros)));
        casos.emplace_back("jarros 2,4 -> 3, no plan",
                           TProblema(std::make_shared<const TJarros>(std::vector<int>{2, 4}, 3, litros)));
    }
    casos.emplace_back("8-puzzle", TProblema(std::make_shared<const TDeslizante>(
                                       std::vector<int>{7, 2, 4, 5, 0, 6, 8, 3, 1}, std::vector<int>{})));
    std::vector<TGrafo::TFalha> falhas;
    std::istringstream texto(
        "inicio S\nobjetivo G\nobjetivo H\nS A 4\nA G 4\nS B 1\nB C 1\nC H 9\nS -> D 1\n");
    casos.emplace_back("grafo", TProblema(std::make_shared<const TGrafo>(TGrafo::Le(texto, falhas))));
    ASSERT_TRUE(falhas.empty());
    for (const auto& [nome, problema] : casos) {
        const TAlcance adiante = Alcance(problema);
        const TAlcance doMapa = Alcance(TMapaDeEstados(problema));
        EXPECT_EQ(std::tie(adiante.estados, adiante.travessiasMinimas, adiante.custoMinimo),
                  std::tie(doMapa.estados, doMapa.travessiasMinimas, doMapa.custoMinimo))
            << nome;
    }
}

TEST(Estrategias, FiguresOnPuzzlesOtherThanThreeAndThree) {
    for (const Puzzle& puzzle : kPuzzles) {
        const TProblema problema(puzzle.missionarios, puzzle.canibais, puzzle.barco);
        const std::optional<int> minimas =
            TravessiasMinimas(puzzle.missionarios, puzzle.canibais, puzzle.barco);
        constexpr char kLetras[] = "LPBIAG";
        for (std::size_t i = 0; i < std::size(puzzle.figuras); ++i) {
            const TEstrategia& estrategia = *EstrategiaDaLetra(kLetras[i]);
            SCOPED_TRACE(std::to_string(puzzle.missionarios) + "/" + std::to_string(puzzle.canibais) + "/" +
                         std::to_string(puzzle.barco) + " " + estrategia.letra);
            const Figuras& esperadas = puzzle.figuras[i];
            const TResultado resultado = Executa(estrategia, problema, {.limite = 11, .maxNos = 1000000});
            ASSERT_STREQ(Solucao(resultado), esperadas.solucao);
            if (!resultado.Concluida()) {
                EXPECT_TRUE(resultado.Nos().empty());
                continue;
            }
            const TResumo r = Resume(resultado);
            EXPECT_EQ(std::make_tuple(r.profundidadeSolucao, r.nosVisitados, r.nosGerados, r.maxNosMemoria,
                                      r.nosNaArvore),
                      std::make_tuple(esperadas.profundidade, esperadas.visitados, esperadas.gerados,
                                      esperadas.maxNosMemoria, esperadas.nosNaArvore));
            EXPECT_EQ(r.achou, minimas.has_value());
            if (estrategia.letra == 'L') {
                EXPECT_EQ(r.profundidadeSolucao, minimas);
            } else if (r.achou) {
                EXPECT_GE(r.profundidadeSolucao, minimas);
            }
        }
    }
}

TEST(Estrategias, KnownCrossingCounts) {
    EXPECT_EQ(TravessiasMinimas(4, 4, 3), 9);
    EXPECT_EQ(TravessiasMinimas(5, 5, 3), 11);
    EXPECT_EQ(TravessiasMinimas(6, 6, 3), std::nullopt);
    for (int n = 1; n <= 10; ++n) {
        EXPECT_TRUE(TravessiasMinimas(n, n, 4).has_value()) << n << " and a boat for four";
    }
    EXPECT_EQ(Alcance(TProblema(3, 3, 2)).estados, 16u)
        << "of the twenty safe states, four are never reached";
}

// A cap stops a search cleanly: nothing of it stays in memory, and iterative deepening counts the nodes
// of all its runs against one cap.
TEST(Estrategias, ACapStopsTheSearchAndReleasesEverything) {
    struct Caso {
        char letra;
        std::uint64_t maxNos;
        bool interrompida;
    };
    const Caso casos[] = {
        {'L', 26942, true},
        {'L', 26943, false},  // breadth-first on 3/3/2 admits 26,943 nodes
        {'I', 18000, true},   // each run alone admits at most 4,515, all of them 18,546
        {'I', 18546, false},
        {'P', 15, true},
        {'A', 18, true},
        {'B', 100, true},
        // Each kind of search's own way of holding nodes: two open lists, recursive calls, a frontier
        // that keeps nodes it will drop.
        {'D', 10, true},
        {'R', 20, true},
        {'E', 30, true},
        {'U', 12, true},
        {'D', 1000, false},
        {'R', 1000, false},
        {'E', 1000, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(1, caso.letra) + " " + std::to_string(caso.maxNos));
        {
            const TResultado resultado = Executa(*EstrategiaDaLetra(caso.letra), ProblemaClassico(),
                                                 {.limite = 11, .maxNos = caso.maxNos});
            EXPECT_EQ(resultado.Desfecho(),
                      caso.interrompida ? TDesfecho::Interrompida : TDesfecho::Concluida);
            EXPECT_EQ(poolDoTamanho<sizeof(TNo)>.BlocosEmUso(),
                      caso.interrompida ? 0u : resultado.Nos().size());
        }
        EXPECT_EQ(poolDoTamanho<sizeof(TNo)>.BlocosEmUso(), 0u) << "the result released its nodes";
    }
}

// With no node ever at its limit, a run has seen the whole tree: iterative deepening stops there.
TEST(Estrategias, IterativeDeepeningEndsWhenARunSeesTheWholeTree) {
    const TResultado resultado = Executa(*EstrategiaDaLetra('I'), TProblema(0, 0, 2), {});
    ASSERT_TRUE(resultado.Concluida());
    EXPECT_FALSE(resultado.Achou()) << "(0, 0, 1): the boat is on the wrong bank, and nobody can row it";
    ASSERT_TRUE(resultado.Rodadas());
    EXPECT_EQ(resultado.Rodadas()->ultimoLimite, 1);
    EXPECT_EQ(resultado.Rodadas()->totais.totalNosVisitados, 1u);
}

// Tree search on a puzzle with no plan goes down without end wherever a state has one way on: each
// strategy stops at the cap, having given back every node, however deep it went. Recursive best-first
// search keeps its calls on a stack of its own, so its depth is the cap's, not the machine stack's.
TEST(Estrategias, TreeSearchWithNoPlanStopsAtTheCapHoweverDeepItGoes) {
    const TProblema puzzles[] = {TProblema(3, 3, 1), TProblema(2, 2, 1), TProblema(0, 5, 1)};
    for (const TProblema& problema : puzzles) {
        for (const char letra : {'R', 'P', 'E'}) {
            SCOPED_TRACE(std::string(1, letra) + " on " + std::to_string(problema.Missionarios()) + "/" +
                         std::to_string(problema.Canibais()) + "/1");
            {
                const TResultado resultado = Executa(*EstrategiaDaLetra(letra), problema,
                                                     {.maxNos = 400'000, .repetidos = TRepetidos::Nenhum});
                EXPECT_NE(resultado.Desfecho(), TDesfecho::SemMemoria);
                EXPECT_FALSE(resultado.Achou());
            }
            EXPECT_EQ(poolDoTamanho<sizeof(TNo)>.BlocosEmUso(), 0u);
        }
    }
}

// The figures every search reports, held against each other on small puzzles: the nodes held at the
// end were held at once, so the peak is never below them; and a search that passed its cap reports no
// figures, so one that reports them stayed within it.
TEST(Estrategias, ThePeakIsNeverBelowTheNodesHeldAtTheEndNorTheGeneratedAboveTheCap) {
    for (int barco = 1; barco <= 3; ++barco) {
        for (int m = 0; m <= 4; ++m) {
            for (int c = 0; c <= 4; ++c) {
                if (m > 0 && c > m) {
                    continue;
                }
                const TProblema problema(m, c, barco);
                for (const TEstrategia& estrategia : Estrategias()) {
                    for (const std::uint64_t maxNos : {std::uint64_t{18}, std::uint64_t{200'000}}) {
                        SCOPED_TRACE(std::string(1, estrategia.letra) + " on " + std::to_string(m) + "/" +
                                     std::to_string(c) + "/" + std::to_string(barco) + " under " +
                                     std::to_string(maxNos));
                        const TResultado resultado =
                            Executa(estrategia, problema, {.limite = 11, .maxNos = maxNos});
                        if (!resultado.Concluida()) {
                            continue;
                        }
                        EXPECT_GE(resultado.Figuras().maxNosMemoria, resultado.Figuras().nosNaArvore);
                        if (!resultado.Rodadas()) {
                            EXPECT_LE(resultado.Figuras().nosGerados, maxNos);
                        }
                    }
                }
            }
        }
    }
}

// IDA* turns a child on the current path away before weighing its f, so that the path's own states
// never raise the next bound: on the classic puzzle under the square of the load, its runs expand 199
// nodes and generate 203 (with the path's states weighed first, a wasted run made it 305 and 309).
// Recursive best-first search with no plan reports the depth of the last node it took.
TEST(Estrategias, IdaStarRefusesThePathBeforeTheBoundAndRecursiveSearchReportsItsLastNode) {
    {
        const TResultado resultado =
            Executa(*EstrategiaDaLetra('E'), TProblema(3, 3, 2, {.modelo = TModeloDeCusto::Carga}), {});
        ASSERT_TRUE(resultado.Achou());
        ASSERT_TRUE(resultado.Rodadas());
        EXPECT_EQ(resultado.Rodadas()->totais.totalNosVisitados, 199u);
        EXPECT_EQ(resultado.Rodadas()->totais.totalNosGerados, 203u);
    }
    {
        const TResultado resultado = Executa(*EstrategiaDaLetra('R'), TProblema(4, 4, 2), {});
        ASSERT_TRUE(resultado.Concluida());
        EXPECT_FALSE(resultado.Achou());
        EXPECT_EQ(resultado.NoFinal()->Profundidade(), 6);
    }
    EXPECT_EQ(poolDoTamanho<sizeof(TNo)>.BlocosEmUso(), 0u);
}

// Every row of the strategy table has its words in both catalogues: what each view and the page say of
// it, its rule among them.
TEST(Estrategias, EachStrategyHasItsWordsInBothLanguages) {
    for (const TIdioma idioma : {TIdioma::Portugues, TIdioma::Ingles}) {
        const auto& entradas = Catalogo(idioma).Entradas();
        for (const TEstrategia& estrategia : Estrategias()) {
            for (const char* parte : {"nome", "titulo", "descricao"}) {
                const std::string chave = std::string("estrategia.") + estrategia.letra + "." + parte;
                const auto texto = entradas.find(chave);
                EXPECT_TRUE(texto != entradas.end() && !texto->second.empty()) << chave;
            }
        }
    }
}
