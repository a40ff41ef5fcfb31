#include "search/busca_iterativa.h"

#include <algorithm>

#include "search/busca.h"

void BuscaProfundidadeIterativa(TListaNos& solucao, int& limite, TEstatisticas& estatisticas,
                                TTotaisIterativa& totais, TRegistroBusca* registro) {
    totais = {};
    limite = 1;
    do {
        LiberaNos(solucao);
        solucao = Busca(kProfundidade, limite, 3, 3, estatisticas, registro);
        totais.maxNosMemoriaTotal = std::max(totais.maxNosMemoriaTotal, estatisticas.maxNosMemoria);
        totais.maxNosNaArvore = std::max(totais.maxNosNaArvore, estatisticas.nosNaArvore);
        totais.totalNosGerados += estatisticas.nosGerados;
        totais.totalNosVisitados += estatisticas.nosVisitados;
        ++limite;
    } while (!EstadoObjetivo(solucao.front()->Estado()));
}

void BuscaProfundidadeIterativa(TListaNos& solucao, int& limite, std::uint32_t& maxNosMemoria,
                                std::uint32_t& nosGerados, std::uint32_t& nosVisitados,
                                std::uint32_t& nosNaArvore, std::int32_t& profundidadeMaxima,
                                std::uint32_t& totalNosVisitados, std::uint32_t& totalNosGerados,
                                std::uint32_t& maxNosMemoriaTotal, std::uint32_t& maxNosNaArvore) {
    TEstatisticas estatisticas;
    TTotaisIterativa totais;
    BuscaProfundidadeIterativa(solucao, limite, estatisticas, totais);
    estatisticas.CopiaPara(maxNosMemoria, nosGerados, nosVisitados, nosNaArvore, profundidadeMaxima);
    totalNosVisitados = totais.totalNosVisitados;
    totalNosGerados = totais.totalNosGerados;
    maxNosMemoriaTotal = totais.maxNosMemoriaTotal;
    maxNosNaArvore = totais.maxNosNaArvore;
}
