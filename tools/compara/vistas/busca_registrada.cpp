/*
 * Runs one search while recording how its tree grows, then marks the recorded nodes on the path to
 * the goal. The constructor does both, and the other functions only read what it left. A run that
 * stopped early keeps its record but gets no summary and no marked path.
 */
#include "tools/compara/vistas/busca_registrada.h"

#include <algorithm>

#include "nucleo/execucao.h"

TBuscaRegistrada::TBuscaRegistrada(const TEstrategia& estrategia, const TProblema& problema,
                                   const TParametrosBusca& parametros, std::string nomeDaHeuristica,
                                   std::optional<int> passosDetalhados, bool contaPorEstado,
                                   const TCatalogo& textos)
    : estrategia(estrategia),
      problema(problema),
      parametros(parametros),
      nomeDaHeuristica(std::move(nomeDaHeuristica)),
      registro(passosDetalhados),
      resultado(Executa(estrategia, this->problema, parametros,
                        [&] {
                            // Counting per state is switched on before Executa is entered, so it
                            // covers the search from its first node. The search uses the member
                            // `problema`, since the argument may not outlive the constructor.
                            if (contaPorEstado) {
                                registro.ContaPorEstado(this->problema);
                            }
                            return &registro;
                        }())),
      textos(textos) {
    noCaminho.assign(registro.Nos().size(), false);
    if (!resultado.Concluida()) {
        return;
    }
    resumo = Resume(resultado);
    if (!resumo.achou) {
        return;
    }
    const TNo* no = resultado.NoFinal();
    // Climbs to the plan's node on the meeting state, which must be on the path: the loop has no
    // null check.
    if (const auto& bidirecional = resultado.Bidirecional(); bidirecional && bidirecional->encontro) {
        // Past the meeting state the plan's crossings were made again from the start's side: in the
        // record they are the tree back from the goal, from its cheapest node on that state up.
        while (!(no->Estado() == *bidirecional->encontro)) {
            no = no->Pai();
        }
        const auto& nos = registro.Nos();
        int volta = -1;
        for (std::size_t i = 0; i < nos.size(); ++i) {
            // The strict comparison keeps the first of equal costs: 7, 5, 5 at indices 3, 8, 9
            // gives 8. With no match `volta` stays -1 and the loop below marks nothing.
            if (nos[i].daVolta && !nos[i].descartado && nos[i].estado == *bidirecional->encontro &&
                (volta < 0 || nos[i].custo < nos[static_cast<std::size_t>(volta)].custo)) {
                volta = static_cast<int>(i);
            }
        }
        encontro = {registro.IndiceDe(no), volta};
        for (int i = volta; i >= 0; i = nos[static_cast<std::size_t>(i)].pai) {
            noCaminho[static_cast<std::size_t>(i)] = true;
        }
    }
    // After a meeting, `no` already stands on it, so this marks the start's side only; otherwise
    // it climbs from the goal.
    for (; no != nullptr; no = no->Pai()) {
        if (const int indice = registro.IndiceDe(no); indice >= 0) {
            noCaminho[static_cast<std::size_t>(indice)] = true;
        }
    }
}

int TBuscaRegistrada::PassosDetalhados() const {
    const int detalhados = registro.PassosDetalhados();
    if (resultado.Concluida()) {
        return detalhados;
    }
    int inteiros = 0;
    for (const TRodadaRegistrada& rodada : registro.Rodadas()) {
        // The last run with a recorded frontier decides: 10 steps before it and 4 of its own give
        // 14, which caps 20 kept steps at 14.
        if (!rodada.fronteiras.empty()) {
            inteiros = rodada.passosAntes + rodada.Passos();
        }
    }
    return std::min(detalhados, inteiros);
}

std::size_t TBuscaRegistrada::RodadasDetalhadas() const {
    const auto& rodadas = registro.Rodadas();
    const int detalhados = PassosDetalhados();
    std::size_t quantas = 1;
    // With 11 detailed steps and runs starting after 0, 4, 11 and 25 steps, the third fails 11 <
    // 11, so the result is 2.
    while (quantas < rodadas.size() && rodadas[quantas].passosAntes < detalhados) {
        ++quantas;
    }
    return quantas;
}

std::string TBuscaRegistrada::Titulo() const {
    return TituloDaBusca(estrategia, parametros, nomeDaHeuristica, resultado.Rodadas(), resultado.Recursiva(),
                         textos);
}

bool DizSeNaoConcluiu(const TBuscaRegistrada& busca, std::ostream& erros) {
    switch (busca.resultado.Desfecho()) {
        case TDesfecho::Concluida:
            return false;
        case TDesfecho::SemMemoria:
            erros << "travessia-compara: " << busca.textos["busca.sem_memoria"] << std::endl;
            break;
        // The message gives the cap that was set, not the count reached.
        case TDesfecho::Interrompida:
            erros << "travessia-compara: "
                  << busca.textos("busca.interrompida", {{"max", std::to_string(busca.parametros.maxNos)}})
                  << std::endl;
            break;
    }
    return true;
}
