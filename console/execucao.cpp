#include "console/execucao.h"

#include "console/relogio.h"
#include "search/busca.h"
#include "search/busca_a_estrela.h"
#include "search/busca_iterativa.h"

namespace {

constexpr int kTotalMissionarios = 3;
constexpr int kTotalCanibais = 3;

}  // namespace

double ExecutaBusca(char comando, TCorrida& corrida, TRegistroBusca* registro) {
    TEstatisticas& c = corrida.contadores;
    LiberaNos(corrida.solucao);
    const std::int64_t inicio = LeRelogioMs();
    switch (comando) {
        case 'L':
        case 'P':
        case 'B': {
            const std::string estrategia = comando == 'L' ? kLargura : kProfundidade;
            const int limite = comando == 'B' ? corrida.limite : kSemLimite;
            corrida.solucao =
                Busca(estrategia, limite, kTotalMissionarios, kTotalCanibais, c.maxNosMemoria, c.nosGerados,
                      c.nosVisitados, c.nosNaArvore, c.profundidadeMaxima, registro);
            break;
        }
        case 'I': {
            TTotaisIterativa& t = corrida.totais;
            BuscaProfundidadeIterativa(corrida.solucao, corrida.limite, c.maxNosMemoria, c.nosGerados,
                                       c.nosVisitados, c.nosNaArvore, c.profundidadeMaxima,
                                       t.totalNosVisitados, t.totalNosGerados, t.maxNosMemoriaTotal,
                                       t.maxNosNaArvore, registro);
            break;
        }
        default:
            corrida.solucao = BuscaAEstrela(kTotalMissionarios, kTotalCanibais, c.maxNosMemoria, c.nosGerados,
                                            c.nosVisitados, c.nosNaArvore, c.profundidadeMaxima, registro);
            break;
    }
    const std::int64_t fim = LeRelogioMs();
    return static_cast<double>(fim - inicio);
}
