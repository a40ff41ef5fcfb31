#include "tools/compara/busca_registrada.h"

#include "console/execucao.h"

TBuscaRegistrada::TBuscaRegistrada(const TEstrategia& estrategia, int limite) : estrategia(estrategia) {
    corrida.limite = limite;
    ExecutaBusca(estrategia, corrida, &registro);
    resumo = ResumeCorrida(estrategia, corrida);
    noCaminho.assign(registro.Nos().size(), false);
    if (resumo.achou) {
        for (const TNo* no = NoFinal(estrategia, corrida.solucao); no != nullptr; no = no->Pai()) {
            if (const int indice = registro.IndiceDe(no); indice >= 0) {
                noCaminho[static_cast<std::size_t>(indice)] = true;
            }
        }
    }
}

std::string TBuscaRegistrada::Titulo() const {
    std::string titulo = estrategia.descricao;
    if (estrategia.pedeLimite) {
        titulo += " (limite " + std::to_string(corrida.limite) + ")";
    } else if (estrategia.somaRodadas) {
        titulo += " (ultima rodada, limite " + std::to_string(corrida.limiteDaUltimaRodada) + ")";
    }
    return titulo;
}

const char* NomeDoDescarte(TDescarte motivo) {
    switch (motivo) {
        case TDescarte::Invalido:
            return "invalido";
        case TDescarte::AlemDoLimite:
            return "alem do limite";
        case TDescarte::Repetido:
            return "repetido";
        case TDescarte::Recusado:
            break;
    }
    return "recusado";
}
