/*
 * Runs a search with a record attached, then derives a summary and a flag per recorded node
 * telling whether it lies on the path to the goal. DizSeNaoConcluiu lets a caller find out, and
 * report, that the search stopped early before it reads those derived fields.
 */
#include "tools/compara/busca_registrada.h"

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
                            // The count by state has to be switched on before the search starts,
                            // hence inside the argument; registro itself must be constructed
                            // before resultado.
                            if (contaPorEstado) {
                                registro.ContaPorEstado(this->problema);
                            }
                            return &registro;
                        }())),
      textos(textos) {
    // A search that stopped early leaves resumo and noCaminho unfilled.
    if (!resultado.Concluida()) {
        return;
    }
    resumo = Resume(resultado);
    noCaminho.assign(registro.Nos().size(), false);
    if (resumo.achou) {
        for (const TNo* no = resultado.NoFinal(); no != nullptr; no = no->Pai()) {
            // A negative index means that the record does not hold the node, which is then
            // skipped.
            if (const int indice = registro.IndiceDe(no); indice >= 0) {
                noCaminho[static_cast<std::size_t>(indice)] = true;
            }
        }
    }
}

std::size_t TBuscaRegistrada::RodadasDetalhadas() const {
    const auto& rodadas = registro.Rodadas();
    const int detalhados = registro.PassosDetalhados();
    // Starts at 1, so the first run counts even with no detailed steps. With runs that begin after
    // 0, 4 and 12 steps and 10 detailed steps, the answer is 2.
    std::size_t quantas = 1;
    while (quantas < rodadas.size() && rodadas[quantas].passosAntes < detalhados) {
        ++quantas;
    }
    return quantas;
}

std::string TBuscaRegistrada::Titulo() const {
    return TituloDaBusca(estrategia, parametros, nomeDaHeuristica, resultado.Rodadas(), textos);
}

bool DizSeNaoConcluiu(const TBuscaRegistrada& busca, std::ostream& erros) {
    switch (busca.resultado.Desfecho()) {
        case TDesfecho::Concluida:
            return false;
        case TDesfecho::SemMemoria:
            erros << "travessia-compara: " << busca.textos["busca.sem_memoria"] << std::endl;
            break;
        case TDesfecho::Interrompida:
            erros << "travessia-compara: "
                  << busca.textos("busca.interrompida", {{"max", std::to_string(busca.parametros.maxNos)}})
                  << std::endl;
            break;
    }
    return true;
}
