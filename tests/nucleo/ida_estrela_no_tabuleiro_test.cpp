// IDA* on a board with one of the board's heuristics and nothing to record runs a search compiled for
// the board's side; with a record it runs the loop every search shares. Both must search the same tree
// and count it the same, whatever the side, the heuristic, the check or the cap.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analise/heuristicas.h"
#include "nucleo/estrategias.h"
#include "nucleo/execucao.h"

namespace {

// What is compared of each node on a plan; the defaulted equality lets whole paths be compared at
// once.
struct TPassoVisto {
    TEstado estado;
    int profundidade;
    TCusto custo;
    bool operator==(const TPassoVisto&) const = default;
};

// Follows the parents from the final node back to the start, so the path comes out goal first; it
// is empty when the run found no plan.
std::vector<TPassoVisto> Caminho(const TResultado& resultado) {
    std::vector<TPassoVisto> caminho;
    for (const TNo* no = resultado.NoFinal(); no != nullptr; no = no->Pai()) {
        caminho.push_back({no->Estado(), no->Profundidade(), no->CustoDoCaminho()});
    }
    return caminho;
}

// Compares two runs of the same search, the first made without a record and the second with one. A
// fatal assertion leaves only this function, and the caller goes on to its next combination.
void EsperaIguais(const TResultado& tipada, const TResultado& geral) {
    ASSERT_EQ(tipada.Desfecho(), geral.Desfecho());
    // A run stopped by the cap is compared by its outcome alone. The outcomes are already known to
    // be equal, so testing one of the two is enough.
    if (!geral.Concluida()) {
        return;
    }
    const TResumo a = Resume(tipada);
    const TResumo b = Resume(geral);
    EXPECT_EQ(a.achou, b.achou);
    EXPECT_EQ(a.nosVisitados, b.nosVisitados);
    EXPECT_EQ(a.nosGerados, b.nosGerados);
    EXPECT_EQ(a.maxNosMemoria, b.maxNosMemoria);
    EXPECT_EQ(a.nosNaArvore, b.nosNaArvore);
    EXPECT_EQ(a.maxNosNaArvore, b.maxNosNaArvore);
    EXPECT_EQ(a.profundidadeSolucao, b.profundidadeSolucao);
    EXPECT_EQ(a.profundidadeMaxima, b.profundidadeMaxima);
    EXPECT_EQ(a.custoSolucao, b.custoSolucao);
    // Both must have their rounds before the lines below read through them.
    ASSERT_TRUE(tipada.Rodadas() && geral.Rodadas());
    EXPECT_EQ(tipada.Rodadas()->quantas, geral.Rodadas()->quantas);
    EXPECT_EQ(tipada.Rodadas()->ultimoLimite, geral.Rodadas()->ultimoLimite);
    EXPECT_EQ(tipada.Figuras().nosVisitados, geral.Figuras().nosVisitados);
    EXPECT_EQ(tipada.Figuras().maxNosMemoria, geral.Figuras().maxNosMemoria);
    // Equal costs and depths could still belong to different plans; this compares them state by
    // state.
    EXPECT_TRUE(Caminho(tipada) == Caminho(geral));
    EXPECT_EQ(tipada.Nos().size(), geral.Nos().size());
}

// Nine boards, two heuristics, three settings of the check and three caps make 162 pairs of runs.
TEST(IdaEstrelaNoTabuleiro, CountsTheTreeAsTheSharedLoopDoes) {
    struct TTabuleiro {
        std::vector<int> inicio;
        std::vector<int> objetivo;
    };
    // Sides 2 to 5, mostly with the goal left empty for the board's default; one board of side 3
    // names its own goal, with the blank last.
    const std::vector<TTabuleiro> tabuleiros = {
        {{1, 0, 2, 3}, {}},
        {{3, 2, 0, 1}, {}},
        {{2, 1, 3, 0}, {}},  // the goal cannot be reached: every run ends without it
        {{7, 2, 4, 5, 0, 6, 8, 3, 1}, {}},
        {{8, 6, 7, 2, 5, 4, 3, 0, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 0}},
        {{5, 1, 2, 3, 4, 9, 6, 7, 8, 0, 10, 11, 12, 13, 14, 15}, {}},
        {{1, 5, 2, 3, 4, 0, 10, 6, 7, 8, 9, 11, 12, 13, 14, 15}, {}},
        {{5, 1, 2, 3, 4, 10, 6, 7, 8, 9, 0, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, {}},
        {{1, 6, 2, 3, 4, 5, 0, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}, {}},
    };
    const TEstrategia& idaEstrela = *EstrategiaDaLetra('E');
    for (const TTabuleiro& tabuleiro : tabuleiros) {
        const TProblema problema(std::make_shared<const TDeslizante>(tabuleiro.inicio, tabuleiro.objetivo));
        for (const char* heuristica : {"manhattan", "fora-do-lugar"}) {
            for (const std::optional<TRepetidos> repetidos :
                 {std::optional<TRepetidos>(), std::optional(TRepetidos::Caminho),
                  std::optional(TRepetidos::Nenhum)}) {
                // Tree search never ends where there is no goal: a cap stops it.
                for (const std::uint64_t maxNos :
                     {std::uint64_t{200'000}, std::uint64_t{40}, std::uint64_t{7}}) {
                    // Names the combination in any failure inside the loops; a check of -1 means
                    // that none was given and the strategy's own applies.
                    SCOPED_TRACE(::testing::PrintToString(tabuleiro.inicio) + " " + heuristica + " check " +
                                 std::to_string(repetidos ? static_cast<int>(*repetidos) : -1) + " cap " +
                                 std::to_string(maxNos));
                    // Shared by both runs, so that the record is the only difference between them.
                    const TParametrosBusca parametros{.maxNos = maxNos,
                                                      .heuristica = *HeuristicaDoNome(heuristica, problema),
                                                      .repetidos = repetidos};
                    const TResultado tipada = Executa(idaEstrela, problema, parametros);
                    // Made anew for each combination, so that it holds the nodes of one run only.
                    TRegistroBusca registro;
                    const TResultado geral = Executa(idaEstrela, problema, parametros, &registro);
                    EsperaIguais(tipada, geral);
                }
            }
        }
    }
}

// Progress is told as the shared loop tells it: the nodes of every run so far, every `intervalo` or so.
TEST(IdaEstrelaNoTabuleiro, TellsProgressAndStopsAtTheCapAcrossRuns) {
    // Keeps each count it is told, in order, so that two runs can be compared report by report.
    struct TContagens final : TAcompanhamento {
        std::vector<std::uint64_t> vistas;
        void Gerados(std::uint64_t nosGerados) override { vistas.push_back(nosGerados); }
    };
    const TProblema problema(std::make_shared<const TDeslizante>(
        std::vector<int>{5, 1, 2, 3, 4, 9, 6, 7, 8, 0, 10, 11, 12, 13, 14, 15}, std::vector<int>{}));
    const TEstrategia& idaEstrela = *EstrategiaDaLetra('E');
    // Index 0 is the run without a record, index 1 the run with one.
    std::vector<std::uint64_t> porCaminho[2];
    for (const bool comRegistro : {false, true}) {
        TContagens contagens;
        // A short interval against a cap of 100 nodes gives a list of reports to compare, not just
        // one or two.
        contagens.intervalo = 3;
        TRegistroBusca registro;
        const TResultado resultado = Executa(idaEstrela, problema,
                                             {.maxNos = 100,
                                              .heuristica = *HeuristicaDoNome("fora-do-lugar", problema),
                                              .acompanhamento = &contagens},
                                             comRegistro ? &registro : nullptr);
        // The board must need more than 100 nodes with this heuristic: a run that finished first
        // would not show the cap at work.
        EXPECT_EQ(resultado.Desfecho(), TDesfecho::Interrompida);
        porCaminho[comRegistro ? 1 : 0] = contagens.vistas;
    }
    // Two empty lists would be equal as well, so the reports must first be seen to exist.
    EXPECT_FALSE(porCaminho[0].empty());
    EXPECT_EQ(porCaminho[0], porCaminho[1]);
}

}  // namespace
