#include "search/busca_iterativa.h"

#include <algorithm>

#include "search/busca.h"

TResultadoBusca BuscaIterativa(const TProblema& problema, const TControleBusca& controle) {
    TResultadoBusca resultado;
    TRodadas rodadas;
    TTotaisIterativa& totais = rodadas.totais;
    TControleBusca daRodada = controle;
    for (int limite = 1;; ++limite) {
        resultado = {};  // the last run's nodes released before the next run takes memory
        // The cap holds for all runs together: each run may take what the runs before it left.
        if (controle.maxNos != kSemTeto) {
            daRodada.maxNos =
                controle.maxNos - std::min<std::uint64_t>(controle.maxNos, totais.totalNosGerados);
        }
        resultado = BuscaLimitada(problema, limite, daRodada);
        const TEstatisticas& figuras = resultado.figuras;
        totais.maxNosMemoriaTotal = std::max(totais.maxNosMemoriaTotal, figuras.maxNosMemoria);
        totais.maxNosNaArvore = std::max(totais.maxNosNaArvore, figuras.nosNaArvore);
        totais.totalNosGerados += figuras.nosGerados;
        totais.totalNosVisitados += figuras.nosVisitados;
        rodadas.ultimoLimite = limite;
        // A run that took no node at its limit has seen the whole tree: a deeper one would see no more.
        const bool cortada = figuras.profundidadeMaxima >= limite;
        if (!cortada || EstadoObjetivo(resultado.noFinal->Estado())) {
            break;
        }
    }
    resultado.rodadas = rodadas;
    return resultado;
}
