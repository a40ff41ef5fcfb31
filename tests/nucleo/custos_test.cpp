#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "analise/estados.h"
#include "analise/heuristicas.h"
#include "memoria/pool.h"
#include "nucleo/estrategias.h"
#include "nucleo/execucao.h"
#include "nucleo/resultado.h"
#include "nucleo/texto.h"
#include "tests/apoio/travessias.h"

namespace {

// A cost model, and the same costs as the tests state them.
struct ModeloDeTeste {
    const char* nome;
    TCustos custos;
    CustoDaTripulacao custo;
};

// Named by its option's value in test names and messages.
void PrintTo(const ModeloDeTeste& modelo, std::ostream* saida) {
    *saida << modelo.nome;
}

const ModeloDeTeste kModelos[] = {
    {"travessia", {}, [](int, int) { return 1; }},
    {"remo:2:1",
     {.modelo = TModeloDeCusto::Remo, .remoDoMissionario = 2, .remoDoCanibal = 1},
     [](int m, int c) { return std::max(m > 0 ? 2 : 0, c > 0 ? 1 : 0); }},
    {"remo:1:3",
     {.modelo = TModeloDeCusto::Remo, .remoDoMissionario = 1, .remoDoCanibal = 3},
     [](int m, int c) { return std::max(m > 0 ? 1 : 0, c > 0 ? 3 : 0); }},
    {"carga", {.modelo = TModeloDeCusto::Carga}, [](int m, int c) { return (m + c) * (m + c); }},
};

// The path from the start to the final node of `resultado`: every crossing legal, and the final node's
// g the sum of the crossings' costs. Returns that sum.
int CustoDoCaminhoLegal(const TResultado& resultado, const EspacoDeTeste& espaco, const TProblema& problema,
                        const CustoDaTripulacao& custo) {
    std::vector<const TNo*> caminho;
    for (const TNo* no = resultado.NoFinal(); no != nullptr; no = no->Pai()) {
        caminho.insert(caminho.begin(), no);
    }
    const auto estado = [](const TNo* no) {
        const TEstado e = no->Estado();
        return EspacoDeTeste::Estado{e.Missionarios(), e.Canibais(), e.Barco()};
    };
    EXPECT_EQ(caminho.front()->Estado(), problema.Inicial());
    int soma = 0;
    for (std::size_t i = 1; i < caminho.size(); ++i) {
        const std::vector<EspacoDeTeste::Estado> vizinhos = espaco.Vizinhos(estado(caminho[i - 1]));
        EXPECT_NE(std::find(vizinhos.begin(), vizinhos.end(), estado(caminho[i])), vizinhos.end())
            << TextoDoEstado(caminho[i - 1]->Estado()) << " -> " << TextoDoEstado(caminho[i]->Estado());
        soma += CustoDoPasso(estado(caminho[i - 1]), estado(caminho[i]), custo);
        EXPECT_EQ(caminho[i]->CustoDoCaminho(), soma) << "g of " << TextoDoEstado(caminho[i]->Estado());
        EXPECT_EQ(caminho[i]->Profundidade(), static_cast<int>(i));
    }
    return soma;
}

}  // namespace

// Under each cost model, on every puzzle up to 6 and 6 with boats for 1 to 5, each strategy that
// promises the cheapest plan finds it (by the tests' own Dijkstra), every plan found is legal and costs
// what its steps cost, weighted A* stays within its weight, and the others never beat the cheapest.
// One test per cost model, so that each stays short under the sanitizers.
class CustosPorModelo : public ::testing::TestWithParam<ModeloDeTeste> {};

TEST_P(CustosPorModelo, EachStrategyFindsWhatItPromisesOnEveryPuzzleUpToSix) {
    constexpr std::uint64_t kTeto = 20000;
    const ModeloDeTeste& modelo = GetParam();
    {
        for (int barco = 1; barco <= 5; ++barco) {
            for (int m = 0; m <= 6; ++m) {
                for (int c = 0; c <= 6; ++c) {
                    if (m > 0 && c > m) {
                        continue;  // the start itself is unsafe
                    }
                    const std::string puzzle = std::to_string(m) + "/" + std::to_string(c) + "/" +
                                               std::to_string(barco) + " " + modelo.nome;
                    const TProblema problema(m, c, barco, modelo.custos);
                    const EspacoDeTeste espaco(m, c, barco);
                    const std::optional<int> cheapest = CustoMinimo(m, c, barco, modelo.custo);
                    const auto mapa = std::make_shared<const TMapaDeEstados>(problema);
                    ASSERT_EQ(Alcance(*mapa).custoMinimo, cheapest) << puzzle;

                    // Runs `letra` and checks its plan; returns its cost, or nothing when it stopped at the
                    // cap.
                    const auto corre = [&](char letra, TParametrosBusca parametros,
                                           const std::string& como) -> std::optional<int> {
                        SCOPED_TRACE(puzzle + " " + letra + " " + como);
                        parametros.maxNos = kTeto;
                        const TResultado resultado = Executa(*EstrategiaDaLetra(letra), problema, parametros);
                        if (!resultado.Concluida()) {
                            return std::nullopt;
                        }
                        EXPECT_EQ(resultado.Achou(), cheapest.has_value());
                        if (!resultado.Achou()) {
                            return std::nullopt;
                        }
                        const int custo = CustoDoCaminhoLegal(resultado, espaco, problema, modelo.custo);
                        EXPECT_EQ(Resume(resultado).custoSolucao, custo);
                        EXPECT_GE(custo, *cheapest);
                        return custo;
                    };
                    const auto cheapestPara = [&](char letra, TParametrosBusca parametros,
                                                  const std::string& como) {
                        if (const std::optional<int> custo = corre(letra, std::move(parametros), como)) {
                            EXPECT_EQ(custo, cheapest) << puzzle << " " << letra << " " << como;
                        }
                    };

                    for (const char letra : {'U', 'D'}) {
                        const std::optional<int> custo = corre(letra, {}, "");
                        EXPECT_EQ(custo, cheapest)
                            << puzzle << " " << letra << " finishes, and finds the cheapest";
                    }
                    for (const char letra : {'L', 'P', 'G'}) {
                        corre(letra, {.repetidos = TRepetidos::Fechados}, "fechados");
                    }
                    for (const THeuristicaNomeada& nomeada : Heuristicas()) {
                        const THeuristica h = *HeuristicaDoNome(nomeada.nome, mapa);
                        const TAnaliseHeuristica analise = Analisa(h, *mapa);
                        const std::string nome = nomeada.nome;
                        if (analise.Consistente()) {
                            cheapestPara('A', {.heuristica = h, .repetidos = TRepetidos::Expandidos},
                                         nome + " expandidos");
                            for (const double peso : {1.5, 3.0}) {
                                const std::optional<int> custo =
                                    corre('W', {.heuristica = h, .peso = peso},
                                          nome + " peso " + std::to_string(peso));
                                if (custo && cheapest) {
                                    EXPECT_LE(*custo, peso * *cheapest)
                                        << puzzle << " W " << nome << " " << peso;
                                }
                            }
                        }
                        if (analise.Admissivel()) {
                            cheapestPara('A', {.heuristica = h, .repetidos = TRepetidos::Nenhum},
                                         nome + " nenhum");
                            cheapestPara('E', {.heuristica = h}, nome);
                            cheapestPara('R', {.heuristica = h}, nome);
                        }
                    }
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Custos, CustosPorModelo, ::testing::ValuesIn(kModelos),
                         [](const ::testing::TestParamInfo<ModeloDeTeste>& info) {
                             std::string nome = info.param.nome;
                             std::replace(nome.begin(), nome.end(), ':', '_');
                             return nome;
                         });

// IDA* and recursive best-first search hold memory linear in the depth: at most the crossings a state
// can have for each level down to the deepest node they held.
TEST(Custos, IdaStarAndRecursiveBestFirstHoldMemoryLinearInDepth) {
    for (const auto& [m, c, barco] : {std::tuple{5, 5, 3}, std::tuple{8, 8, 4}}) {
        for (const ModeloDeTeste& modelo : kModelos) {
            const TProblema problema(m, c, barco, modelo.custos);
            for (const char* heuristica : {"viagens", "exata"}) {
                for (const char letra : {'E', 'R'}) {
                    SCOPED_TRACE(std::to_string(m) + "/" + std::to_string(c) + "/" + std::to_string(barco) +
                                 " " + modelo.nome + " " + letra + " " + heuristica);
                    const TResultado resultado =
                        Executa(*EstrategiaDaLetra(letra), problema,
                                {.heuristica = *HeuristicaDoNome(heuristica, problema)});
                    ASSERT_TRUE(resultado.Achou());
                    const TResumo resumo = Resume(resultado);
                    const auto porNivel = problema.Movimentos().size();
                    // The deepest node held is one below the deepest taken.
                    EXPECT_LE(resumo.maxNosMemoria, (resumo.profundidadeMaxima + 2) * porNivel);
                }
            }
        }
    }
}

// The two examples of why costs matter: breadth-first search finds the fewest crossings, which are not
// the cheapest plan.
TEST(Custos, BreadthFirstFindsTheFewestCrossingsNotTheCheapestPlan) {
    struct Caso {
        TProblema problema;
        int profundidadeLargura;
        TCusto custoLargura;
        int profundidadeUniforme;
        TCusto custoUniforme;
    };
    const Caso casos[] = {
        {TProblema(3, 3, 2, {.modelo = TModeloDeCusto::Remo}), 11, 16, 11, 14},
        {TProblema(5, 5, 4, {.modelo = TModeloDeCusto::Carga}), 7, 58, 11, 52},
    };
    for (const Caso& caso : casos) {
        const TResumo largura =
            Resume(Executa(*EstrategiaDaLetra('L'), caso.problema, {.repetidos = TRepetidos::Fechados}));
        const TResumo uniforme = Resume(Executa(*EstrategiaDaLetra('U'), caso.problema, {}));
        EXPECT_EQ(std::pair(largura.profundidadeSolucao, largura.custoSolucao),
                  std::pair(caso.profundidadeLargura, caso.custoLargura));
        EXPECT_EQ(std::pair(uniforme.profundidadeSolucao, uniforme.custoSolucao),
                  std::pair(caso.profundidadeUniforme, caso.custoUniforme));
    }
}
