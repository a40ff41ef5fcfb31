/*
 * Adapts the typed searches to entry points that hand their figures back through reference
 * counters. BuscaPeloTexto picks the search from the strategy's text and the limit, and Entrega
 * copies the figures out and detaches the nodes, which from then on are the caller's to release.
 */
#include "tests/apoio/interface_interativa.h"

#include "problemas/problema.h"
#include "search/busca.h"
#include "search/busca_a_estrela.h"
#include "search/busca_iterativa.h"

namespace {

// Hands the figures of `resultado` to the five counters, and its nodes to the caller.
TListaNos Entrega(TResultadoBusca resultado, std::uint32_t& maxNosMemoria, std::uint32_t& nosGerados,
                  std::uint32_t& nosVisitados, std::uint32_t& nosNaArvore, std::int32_t& profundidadeMaxima) {
    const TEstatisticas& figuras = resultado.figuras;
    maxNosMemoria = figuras.maxNosMemoria;
    nosGerados = figuras.nosGerados;
    nosVisitados = figuras.nosVisitados;
    nosNaArvore = figuras.nosNaArvore;
    profundidadeMaxima = figuras.profundidadeMaxima;
    // The list leaves the result by move, so the result's end does not take the nodes with it.
    return std::move(resultado.nos).Entrega();
}

TResultadoBusca BuscaPeloTexto(const std::string& estrategia, int limite, const TProblema& problema) {
    if (estrategia == kLargura) {
        return BuscaEmLargura(problema);
    }
    if (estrategia == kProfundidade) {
        // -1 selects a different search, not a very deep limit; any other number, 0 included, goes
        // to the depth-limited one.
        return limite == kSemLimite ? BuscaEmProfundidade(problema) : BuscaLimitada(problema, limite);
    }
    // The root is taken and expanded, and a limit of 0 turns every child away.
    return BuscaLimitada(problema, 0);
}

}  // namespace

TListaNos Busca(std::string estrategia, int limite, int totalMissionarios, int totalCanibais,
                std::uint32_t& maxNosMemoria, std::uint32_t& nosGerados, std::uint32_t& nosVisitados,
                std::uint32_t& nosNaArvore, std::int32_t& profundidadeMaxima) {
    const TProblema problema(totalMissionarios, totalCanibais, 2);
    return Entrega(BuscaPeloTexto(estrategia, limite, problema), maxNosMemoria, nosGerados, nosVisitados,
                   nosNaArvore, profundidadeMaxima);
}

void BuscaProfundidadeIterativa(TListaNos& solucao, int& limite, std::uint32_t& maxNosMemoria,
                                std::uint32_t& nosGerados, std::uint32_t& nosVisitados,
                                std::uint32_t& nosNaArvore, std::int32_t& profundidadeMaxima,
                                std::uint32_t& totalNosVisitados, std::uint32_t& totalNosGerados,
                                std::uint32_t& maxNosMemoriaTotal, std::uint32_t& maxNosNaArvore) {
    // The old nodes go first, because the assignment at the end replaces the list that leads to
    // them.
    LiberaNos(solucao);
    TResultadoBusca resultado = BuscaIterativa(ProblemaClassico());
    // Copied out now, since `resultado` is moved into Entrega below. The dereference relies on
    // iterative deepening filling in its rounds, which a result may lack.
    const TRodadas rodadas = *resultado.rodadas;
    // One past the last run's limit: a plan found with limit 11 gives 12.
    limite = static_cast<int>(rodadas.ultimoLimite) + 1;  // a depth
    totalNosVisitados = rodadas.totais.totalNosVisitados;
    totalNosGerados = rodadas.totais.totalNosGerados;
    maxNosMemoriaTotal = rodadas.totais.maxNosMemoriaTotal;
    maxNosNaArvore = rodadas.totais.maxNosNaArvore;
    solucao = Entrega(std::move(resultado), maxNosMemoria, nosGerados, nosVisitados, nosNaArvore,
                      profundidadeMaxima);
}

TListaNos BuscaAEstrela(int totalMissionarios, int totalCanibais, std::uint32_t& maxNosMemoria,
                        std::uint32_t& nosGerados, std::uint32_t& nosVisitados, std::uint32_t& nosNaArvore,
                        std::int32_t& profundidadeMaxima) {
    return Entrega(BuscaAEstrela(TProblema(totalMissionarios, totalCanibais, 2)), maxNosMemoria, nosGerados,
                   nosVisitados, nosNaArvore, profundidadeMaxima);
}
