/*
 * Runs iterative deepening to its solution and pins the limit, the counters and the totals it
 * writes back. Iterativa holds these outputs, runs the search as it is built and frees the
 * solution's nodes at its end. The counters in `c` are passed apart from the totals in `t`, which
 * cover all the runs. Those totals are also checked against the sum of the depth-limited figures,
 * so the two sets of expected numbers must agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <span>

#include "search/estatisticas.h"
#include "tests/apoio/arvore.h"
#include "tests/apoio/caminhos.h"
#include "tests/apoio/interface_interativa.h"
#include "tests/apoio/limites.h"

namespace {

// The odd starting values, -5 and 777, must all be overwritten. A counter that the search only
// added to would come out 777 too high.
struct Iterativa {
    TListaNos solucao;
    int limite = -5;
    TEstatisticas c{777, 777, 777, 777, 777};
    TTotaisIterativa t{777, 777, 777, 777};

    // The destructor frees the nodes that solucao holds, so one object alone may own them.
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
    const Iterativa iterativa;
    EXPECT_EQ(iterativa.limite, 12) << "eleven runs, the limit raised after each";
    EXPECT_EQ(iterativa.t.totalNosVisitados, 18537u);
    EXPECT_EQ(iterativa.t.totalNosGerados, 18546u);
    EXPECT_EQ(iterativa.t.maxNosMemoriaTotal, 29u);
    EXPECT_EQ(iterativa.t.maxNosNaArvore, 21u);
    EXPECT_EQ(iterativa.c.maxNosMemoria, 29u);
    EXPECT_EQ(iterativa.c.nosNaArvore, 21u);
    EXPECT_EQ(iterativa.c.nosVisitados, 4506u) << "the last run's own figures";
    EXPECT_EQ(iterativa.c.profundidadeMaxima, 11);
    EXPECT_EQ(iterativa.solucao.size(), 12u);
    EXPECT_EQ(CaminhoAte(iterativa.solucao.front()), kCaminhoMissionarioECanibal);

    // The totals are the depth-limited figures of the limits 1 to 11.
    const auto primeira = std::find_if(std::begin(kFigurasPorLimite), std::end(kFigurasPorLimite),
                                       [](const FigurasDoLimite& f) { return f.limite == 1; });
    // Eleven rows from limit 1 on are the limits 1 to 11 only while the table lists them without a
    // gap, which is why the last one's limit is checked next.
    const auto rodadas = std::span(primeira, 11);
    EXPECT_EQ(rodadas.back().limite, 11);
    EXPECT_EQ(
        std::accumulate(rodadas.begin(), rodadas.end(), 0u,
                        [](std::uint32_t soma, const FigurasDoLimite& f) { return soma + f.visitados; }),
        iterativa.t.totalNosVisitados);
    EXPECT_EQ(std::accumulate(rodadas.begin(), rodadas.end(), 0u,
                              [](std::uint32_t soma, const FigurasDoLimite& f) { return soma + f.gerados; }),
              iterativa.t.totalNosGerados);
}

TEST(BuscaProfundidadeIterativa, TotalsStartFromZeroEveryTime) {
    Iterativa iterativa;
    // The totals already hold 18537 and 18546 at this point; without a reset they would double to
    // 37074 and 37092.
    iterativa.Executa();  // also replaces the solution held from the first call; the leak checker watches
    EXPECT_EQ(iterativa.t.totalNosVisitados, 18537u);
    EXPECT_EQ(iterativa.t.totalNosGerados, 18546u);
    EXPECT_EQ(iterativa.limite, 12);
}

// Calls the search without the helper struct and with a limit of 0 instead of -5. The figures are
// the same, so the limit's starting value has no say in them.
TEST(BuscaProfundidadeIterativa, FixedEntryPointFillsTheSeparateCounters) {
    TListaNos solucao;
    int limite = 0;
    TEstatisticas c{777, 777, 777, 777, 777};
    TTotaisIterativa t{777, 777, 777, 777};
    BuscaProfundidadeIterativa(solucao, limite, c.maxNosMemoria, c.nosGerados, c.nosVisitados, c.nosNaArvore,
                               c.profundidadeMaxima, t.totalNosVisitados, t.totalNosGerados,
                               t.maxNosMemoriaTotal, t.maxNosNaArvore);
    EXPECT_EQ(
        std::make_tuple(c.maxNosMemoria, c.nosGerados, c.nosVisitados, c.nosNaArvore, c.profundidadeMaxima),
        std::make_tuple(29u, 4515u, 4506u, 21u, 11));
    EXPECT_EQ(std::make_tuple(t.totalNosVisitados, t.totalNosGerados, t.maxNosMemoriaTotal, t.maxNosNaArvore),
              std::make_tuple(18537u, 18546u, 29u, 21u));
    // The nodes are left to the caller, and no destructor frees them here.
    LiberaNos(solucao);
}
