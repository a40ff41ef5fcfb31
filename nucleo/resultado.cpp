#include "nucleo/resultado.h"

TResumo Resume(const TResultado& resultado) {
    const TEstatisticas& figuras = resultado.Figuras();
    const TTotaisIterativa totais = resultado.Rodadas()
                                        ? resultado.Rodadas()->totais
                                        : TTotaisIterativa{figuras.nosVisitados, figuras.nosGerados,
                                                           figuras.maxNosMemoria, figuras.nosNaArvore};
    return {
        resultado.Achou(),          totais.totalNosVisitados,
        totais.totalNosGerados,     totais.maxNosMemoriaTotal,
        figuras.nosNaArvore,        totais.maxNosMemoriaTotal,
        totais.maxNosNaArvore,      resultado.NoFinal()->Profundidade(),
        figuras.profundidadeMaxima,
    };
}
