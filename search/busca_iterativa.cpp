#include "search/busca_iterativa.h"

#include <algorithm>

#include "search/busca.h"

void BuscaProfundidadeIterativa(TListaNos& solucao, int& limite, std::uint32_t& maxNosMemoria,
                                std::uint32_t& nosGerados, std::uint32_t& nosVisitados,
                                std::uint32_t& nosNaArvore, std::int32_t& profundidadeMaxima,
                                std::uint32_t& totalNosVisitados, std::uint32_t& totalNosGerados,
                                std::uint32_t& maxNosMemoriaTotal, std::uint32_t& maxNosNaArvore,
                                TRegistroBusca* registro) {
    totalNosVisitados = 0;
    totalNosGerados = 0;
    maxNosMemoriaTotal = 0;
    maxNosNaArvore = 0;
    limite = 1;
    do {
        LiberaNos(solucao);
        solucao = Busca(kProfundidade, limite, 3, 3, maxNosMemoria, nosGerados, nosVisitados, nosNaArvore,
                        profundidadeMaxima, registro);
        maxNosMemoriaTotal = std::max(maxNosMemoriaTotal, maxNosMemoria);
        maxNosNaArvore = std::max(maxNosNaArvore, nosNaArvore);
        totalNosGerados += nosGerados;
        totalNosVisitados += nosVisitados;
        ++limite;
    } while (!EstadoObjetivo(solucao.front()->Estado()));
}
