#include "search/busca_iterativa.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "search/busca.h"

namespace {

// Tells the caller's follower the nodes of every run so far, not those of the current run alone.
class TSomaDasRodadas final : public TAcompanhamento {
public:
    TSomaDasRodadas(TAcompanhamento& doChamador, const TTotaisIterativa& totais)
        : doChamador(doChamador), totais(totais) {
        intervalo = doChamador.intervalo;
    }
    void Gerados(std::uint64_t nosGerados) override {
        doChamador.Gerados(totais.totalNosGerados + nosGerados);
    }

private:
    TAcompanhamento& doChamador;
    const TTotaisIterativa& totais;
};

}  // namespace

TResultadoBusca BuscaIterativa(const TProblema& problema, const TControleBusca& controle) {
    TResultadoBusca resultado;
    TRodadas rodadas;
    TTotaisIterativa& totais = rodadas.totais;
    TControleBusca daRodada = controle;
    std::optional<TSomaDasRodadas> somaDasRodadas;
    if (controle.acompanhamento != nullptr) {
        daRodada.acompanhamento = &somaDasRodadas.emplace(*controle.acompanhamento, totais);
    }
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
