#include "search/busca_iterativa.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "problemas/deslizante/de_lado.h"
#include "problemas/deslizante/heuristicas.h"
#include "problemas/rainhas/rainhas_incrementais.h"
#include "search/busca.h"
#include "search/rodada_por_f.h"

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

// Iterative deepening over a bound on the family `P`: `rodada(limite, controle)` runs one bounded search
// and sets the next bound, or leaves it empty when a larger bound would find nothing more. Runs from
// `primeiro` until a run reaches the goal or there is no next bound. Each run's nodes are released
// before the next run starts.
template <typename P, typename Rodada>
TResultadoBuscaDe<typename P::Estado> Aprofunda(const P& problema, const TControleBusca& controle,
                                                TCusto primeiro, Rodada&& rodada) {
    TResultadoBuscaDe<typename P::Estado> resultado;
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

// The path of a typed run, root first, as nodes of the views' states, handed over as every search
// hands over its current path: the node taken last first.
template <typename P, typename Caminho>
TResultadoBusca Entrega(const P& problema, const Caminho& caminho, const TEstatisticas& figuras) {
    TListaNos nos;
    try {
        TNo* pai = nullptr;
        int profundidade = 0;
        for (const auto& doCaminho : caminho) {
            nos.push_front(nullptr);
            TNo* no = new TNo;
            no->DefinePai(pai);
            no->DefineProfundidade(profundidade++);
            no->DefineCustoDoCaminho(doCaminho.g);
            no->DefineEstado(problema.EmTresNumeros(doCaminho.estado));
            nos.front() = no;
            pai = no;
        }
    } catch (...) {
        nos.remove(nullptr);
        LiberaNos(nos);
        throw;
    }
    const TNo* final = nos.front();
    return {TNosDaBusca(std::move(nos)), final, figuras, std::nullopt};
}

// IDA* on a board of side `kLado`, with one of the board's heuristics measured from each parent.
template <int kLado, bool kNoCaminho>
TResultadoBusca IdaEstrelaNoTabuleiro(const TDeslizante& tabuleiro, THeuristicaDeslizante qual,
                                      const TControleBusca& controle) {
    using TTabuleiro = TDeslizanteDeLado<kLado>;
    const TTabuleiro deLado(tabuleiro);
    const TSomaPorPeca<kLado> heuristica(deLado, qual);
    return Aprofunda(
        tabuleiro, controle, heuristica(deLado.Inicial()),
        [&](TCusto limite, const TControleBusca& daRodada, std::optional<TCusto>& proximo) {
            TVisitanteDasFiguras figuras;
            TVisitanteDoTeto teto(daRodada, figuras);
            TVisitantes visitantes(teto, figuras);
            TRodadaPorF<TTabuleiro, TSomaPorPeca<kLado>, kNoCaminho, decltype(visitantes)> rodada(
                deLado, heuristica, limite, visitantes);
            rodada.Corre();
            proximo = rodada.MenorAlem();
            return Entrega(deLado, rodada.Caminho(), figuras.figuras);
        });
}

template <bool kNoCaminho>
TResultadoBusca IdaEstrelaNoTabuleiro(const TDeslizante& tabuleiro, THeuristicaDeslizante qual,
                                      const TControleBusca& controle) {
    switch (tabuleiro.Lado()) {
        case 2:
            return IdaEstrelaNoTabuleiro<2, kNoCaminho>(tabuleiro, qual, controle);
        case 3:
            return IdaEstrelaNoTabuleiro<3, kNoCaminho>(tabuleiro, qual, controle);
        case 4:
            return IdaEstrelaNoTabuleiro<4, kNoCaminho>(tabuleiro, qual, controle);
        default:
            return IdaEstrelaNoTabuleiro<5, kNoCaminho>(tabuleiro, qual, controle);
    }
}

}  // namespace

template <Problema P>
TResultadoBuscaDe<typename P::Estado> BuscaIterativa(const P& familia, const TControleBusca& controle) {
    return Aprofunda(familia, controle, 1,
                     [&](TCusto limite, const TControleBusca& daRodada, std::optional<TCusto>& proximo) {
                         // A depth: no search reaches 2^31 levels under its cap.
                         TResultadoBuscaDe<typename P::Estado> resultado =
                             BuscaLimitada(familia, static_cast<int>(limite), daRodada);
                         // A run that took no node at its limit has seen the whole tree: a deeper one would
                         // see no more.
                         if (resultado.figuras.profundidadeMaxima >= limite) {
                             proximo = limite + 1;
                         }
                         return resultado;
                     });
}

template <Problema P, typename H>
requires HeuristicaDe<H, P> TResultadoBuscaDe<typename P::Estado> BuscaIdaEstrela(
    const P& familia, const H& heuristica, const TControleBusca& controle) {
    return Aprofunda(familia, controle, heuristica(familia.Inicial()),
                     [&](TCusto limite, const TControleBusca& daRodada, std::optional<TCusto>& proximo) {
                         // The next bound is the least f that passed this one.
                         return BuscaLimitadaPorF(familia, heuristica, limite, proximo, daRodada);
                     });
}

template TResultadoBuscaDe<TRainhasIncrementais::Estado> BuscaIterativa(const TRainhasIncrementais&,
                                                                        const TControleBusca&);
template TResultadoBuscaDe<TRainhasIncrementais::Estado> BuscaIdaEstrela(const TRainhasIncrementais&,
                                                                         const TRainhasSemColocar&,
                                                                         const TControleBusca&);

TResultadoBusca BuscaIterativa(const TProblema& problema, const TControleBusca& controle) {
    return problema.Visita([&](const auto& familia) { return BuscaIterativa(familia, controle); });
}

TResultadoBusca BuscaIdaEstrela(const TProblema& problema, const THeuristica& heuristica,
                                const TControleBusca& controle) {
    // On a board, with one of the board's heuristics made for this very board and nothing to record,
    // the run is compiled for the board's side.
    const TDeslizante* tabuleiro = problema.Da<TDeslizante>();
    const auto* doTabuleiro = heuristica.target<THeuristicaDoTabuleiro>();
    const TRepetidos checagem = controle.repetidos.value_or(TRepetidos::Caminho);
    if (tabuleiro != nullptr && doTabuleiro != nullptr && doTabuleiro->tabuleiro.get() == tabuleiro &&
        controle.registro == nullptr) {
        if (checagem == TRepetidos::Caminho) {
            return IdaEstrelaNoTabuleiro<true>(*tabuleiro, doTabuleiro->qual, controle);
        }
        if (checagem == TRepetidos::Nenhum) {
            return IdaEstrelaNoTabuleiro<false>(*tabuleiro, doTabuleiro->qual, controle);
        }
    }
    return Aprofunda(problema, controle, heuristica(problema.Inicial()),
                     [&](TCusto limite, const TControleBusca& daRodada, std::optional<TCusto>& proximo) {
                         return BuscaLimitadaPorF(problema, heuristica, limite, proximo, daRodada);
                     });
}
