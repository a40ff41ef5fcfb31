#include "nucleo/resultado.h"

TResumo Resume(const TResultado& resultado, bool somaRodadas) {
    const TEstatisticas& figuras = resultado.figuras;
    const TTotaisIterativa& totais = resultado.totais;
    return {
        resultado.Achou(),
        somaRodadas ? totais.totalNosVisitados : figuras.nosVisitados,
        somaRodadas ? totais.totalNosGerados : figuras.nosGerados,
        figuras.maxNosMemoria,
        figuras.nosNaArvore,
        somaRodadas ? totais.maxNosMemoriaTotal : figuras.maxNosMemoria,
        somaRodadas ? totais.maxNosNaArvore : figuras.nosNaArvore,
        resultado.NoFinal()->Profundidade(),
        figuras.profundidadeMaxima,
    };
}
