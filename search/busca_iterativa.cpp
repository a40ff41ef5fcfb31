#include "search/busca_iterativa.h"

#include <algorithm>

#include "search/busca.h"

void BuscaIterativa(const TProblema& problema, TListaNos& solucao, int& limite, TEstatisticas& estatisticas,
                    TTotaisIterativa& totais, const TControleBusca& controle) {
    totais = {};
    limite = 1;
    TControleBusca daRodada = controle;
    do {
        LiberaNos(solucao);
        // The cap holds for all runs together: each run may take what the runs before it left.
        if (controle.maxNos != kSemTeto) {
            daRodada.maxNos =
                controle.maxNos - std::min<std::uint64_t>(controle.maxNos, totais.totalNosGerados);
        }
        solucao = BuscaLimitada(problema, limite, estatisticas, daRodada);
        totais.maxNosMemoriaTotal = std::max(totais.maxNosMemoriaTotal, estatisticas.maxNosMemoria);
        totais.maxNosNaArvore = std::max(totais.maxNosNaArvore, estatisticas.nosNaArvore);
        totais.totalNosGerados += estatisticas.nosGerados;
        totais.totalNosVisitados += estatisticas.nosVisitados;
        // A run that took no node at its limit has seen the whole tree: a deeper one would see no more.
        const bool cortada = estatisticas.profundidadeMaxima >= limite;
        ++limite;
        if (!cortada) {
            break;
        }
    } while (!EstadoObjetivo(solucao.front()->Estado()));
}

void BuscaProfundidadeIterativa(TListaNos& solucao, int& limite, std::uint32_t& maxNosMemoria,
                                std::uint32_t& nosGerados, std::uint32_t& nosVisitados,
                                std::uint32_t& nosNaArvore, std::int32_t& profundidadeMaxima,
                                std::uint32_t& totalNosVisitados, std::uint32_t& totalNosGerados,
                                std::uint32_t& maxNosMemoriaTotal, std::uint32_t& maxNosNaArvore) {
    TEstatisticas estatisticas;
    TTotaisIterativa totais;
    BuscaIterativa(TProblema(), solucao, limite, estatisticas, totais);
    estatisticas.CopiaPara(maxNosMemoria, nosGerados, nosVisitados, nosNaArvore, profundidadeMaxima);
    totalNosVisitados = totais.totalNosVisitados;
    totalNosGerados = totais.totalNosGerados;
    maxNosMemoriaTotal = totais.maxNosMemoriaTotal;
    maxNosNaArvore = totais.maxNosNaArvore;
}
