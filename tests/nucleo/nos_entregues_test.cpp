// Every node a search hands over hangs from its parent one step deeper, its path dearer by that
// step's cost: what the one place that makes a child of a node gives it, on every family and strategy.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analise/heuristicas.h"
#include "nucleo/estrategias.h"
#include "nucleo/execucao.h"

namespace {

TEST(NosEntregues, EachHangsFromItsParentOneStepDeeperAndDearerByThatStep) {
    std::ifstream romenia(std::string(TRAVESSIA_FONTES) + "/docs/exemplos/romenia.txt");
    std::stringstream texto;
    // The text must be read in before the array below is built, because the graph in its last
    // entry is parsed from this stream as the array is initialised; the parser's complaints land
    // in falhas, checked right after.
    texto << romenia.rdbuf();
    std::vector<TGrafo::TFalha> falhas;
    // Steps here do not all cost 1: filling the 5 from empty costs 5 litres. A path cost that
    // merely counted steps would therefore fail.
    const TProblema problemas[] = {
        TProblema(3, 3, 2, TCustos{.modelo = TModeloDeCusto::Remo}),
        TProblema(std::make_shared<const TDeslizante>(std::vector<int>{1, 2, 5, 3, 4, 0, 6, 7, 8},
                                                      std::vector<int>{})),
        TProblema(std::make_shared<const TJarros>(std::vector<int>{3, 5}, 4, true)),
        TProblema(std::make_shared<const TGrafo>(TGrafo::Le(texto, falhas))),
    };
    ASSERT_TRUE(falhas.empty());
    for (const TProblema& problema : problemas) {
        for (const TEstrategia& estrategia : Estrategias()) {
            if (!estrategia.SeAplica(problema)) {
                continue;
            }
            SCOPED_TRACE(std::string(NomeDaFamilia(problema.Familia())) + " " + estrategia.letra);
            const TResultado resultado =
                Executa(estrategia, problema,
                        {.limite = 6,
                         .maxNos = 100000,
                         .heuristica = *HeuristicaDoNome(HeuristicaPadrao(problema.Familia()), problema)});
            // A search cut short by the cap hands over no nodes, so the loop below would pass
            // without checking anything. Both assertions rule that out.
            ASSERT_TRUE(resultado.Concluida());
            ASSERT_FALSE(resultado.Nos().empty());
            for (const TNo* no : resultado.Nos()) {
                if (const TNo* pai = no->Pai()) {
                    EXPECT_EQ(no->Profundidade(), pai->Profundidade() + 1);
                    // The step's cost is worked out afresh from the two states, not read from the
                    // node. With the jugs, (0, 0) at 0 gives (0, 5) at 0 + 5 = 5.
                    EXPECT_EQ(no->CustoDoCaminho(),
                              pai->CustoDoCaminho() + problema.CustoDoPasso(pai->Estado(), no->Estado()))
                        << problema.Texto(pai->Estado()) << " -> " << problema.Texto(no->Estado());
                } else {
                    // A node without a parent must be the start itself, so no strategy may hand
                    // over a second root, such as one grown from a goal.
                    EXPECT_EQ(no->Estado(), problema.Inicial());
                    EXPECT_EQ(no->Profundidade(), 0);
                    EXPECT_EQ(no->CustoDoCaminho(), 0);
                }
            }
        }
    }
}

}  // namespace
