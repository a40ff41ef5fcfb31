/*
 * Flattens a concluded run into one set of figures, so that strategies of one run and of several
 * are reported alike.
 */
#include "nucleo/resultado.h"

// Needs a result with a final node: NoFinal() is followed without a check, and it is null unless
// the run concluded.
TResumo Resume(const TResultado& resultado) {
    const TEstatisticas& figuras = resultado.Figuras();
    // A strategy of one run stands as its own totals.
    const TTotaisIterativa totais = resultado.Rodadas()
                                        ? resultado.Rodadas()->totais
                                        : TTotaisIterativa{figuras.nosVisitados, figuras.nosGerados,
                                                           figuras.maxNosMemoria, figuras.nosNaArvore};
    return {
        .achou = resultado.Achou(),
        .nosVisitados = totais.totalNosVisitados,
        .nosGerados = totais.totalNosGerados,
        .maxNosMemoria = totais.maxNosMemoriaTotal,
        .nosNaArvore = figuras.nosNaArvore,
        .maxNosNaArvore = totais.maxNosNaArvore,
        .profundidadeSolucao = resultado.NoFinal()->Profundidade(),
        .profundidadeMaxima = figuras.profundidadeMaxima,
        .custoSolucao = resultado.NoFinal()->CustoDoCaminho(),
    };
}
