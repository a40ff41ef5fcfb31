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

// Iterative deepening over a bound: `rodada(limite, controle)` runs one bounded search and sets the
// next bound, or leaves it empty when a larger bound would find nothing more. Runs from `primeiro`
// until a run reaches the goal or there is no next bound. Each run's nodes are released before the
// next run starts.
template <typename Rodada>
TResultadoBusca Aprofunda(const TProblema& problema, const TControleBusca& controle, TCusto primeiro,
                          Rodada&& rodada) {
    TResultadoBusca resultado;
    TRodadas rodadas;
    TTotaisIterativa& totais = rodadas.totais;
    TControleBusca daRodada = controle;
    std::optional<TSomaDasRodadas> somaDasRodadas;
    if (controle.acompanhamento != nullptr) {
        daRodada.acompanhamento = &somaDasRodadas.emplace(*controle.acompanhamento, totais);
    }
    for (std::optional<TCusto> limite = primeiro; limite;) {
        resultado = {};  // the last run's nodes released before the next run takes memory
        // The cap holds for all runs together: each run may take what the runs before it left.
        if (controle.maxNos != kSemTeto) {
            daRodada.maxNos =
                controle.maxNos - std::min<std::uint64_t>(controle.maxNos, totais.totalNosGerados);
        }
        std::optional<TCusto> proximo;
        resultado = rodada(*limite, daRodada, proximo);
        const TEstatisticas& figuras = resultado.figuras;
        totais.maxNosMemoriaTotal = std::max(totais.maxNosMemoriaTotal, figuras.maxNosMemoria);
        totais.maxNosNaArvore = std::max(totais.maxNosNaArvore, figuras.nosNaArvore);
        totais.totalNosGerados += figuras.nosGerados;
        totais.totalNosVisitados += figuras.nosVisitados;
        rodadas.ultimoLimite = *limite;
        ++rodadas.quantas;
        limite = problema.Objetivo(resultado.noFinal->Estado()) ? std::nullopt : proximo;
    }
    resultado.rodadas = rodadas;
    return resultado;
}

}  // namespace

TResultadoBusca BuscaIterativa(const TProblema& problema, const TControleBusca& controle) {
    return Aprofunda(problema, controle, 1,
                     [&](TCusto limite, const TControleBusca& daRodada, std::optional<TCusto>& proximo) {
                         // A depth: no search reaches 2^31 levels under its cap.
                         TResultadoBusca resultado =
                             BuscaLimitada(problema, static_cast<int>(limite), daRodada);
                         // A run that took no node at its limit has seen the whole tree: a deeper one would
                         // see no more.
                         if (resultado.figuras.profundidadeMaxima >= limite) {
                             proximo = limite + 1;
                         }
                         return resultado;
                     });
}

TResultadoBusca BuscaIdaEstrela(const TProblema& problema, const THeuristica& heuristica,
                                const TControleBusca& controle) {
    const int primeiro = heuristica(problema.Inicial());
    return Aprofunda(problema, controle, primeiro,
                     [&](TCusto limite, const TControleBusca& daRodada, std::optional<TCusto>& proximo) {
                         // The next bound is the least f that passed this one.
                         return BuscaLimitadaPorF(problema, heuristica, limite, proximo, daRodada);
                     });
}
