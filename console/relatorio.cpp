#include "console/relatorio.h"

#include <vector>

#include "console/textos.h"

namespace {

// How the report of one command differs from the others.
struct FormaRelatorio {
    const char* titulo;
    bool noFinalNoFim;      // the final node is the last element of the solution (else the first)
    bool verificaObjetivo;  // a depth limit may have kept the goal out of reach
};

FormaRelatorio FormaDoComando(char comando) {
    switch (comando) {
        case 'L':
            return {kTituloLargura, true, false};
        case 'P':
            return {kTituloProfundidade, false, false};
        case 'B':
            return {kTituloLimitada, false, true};
        case 'I':
            return {kTituloIterativa, false, false};
        default:
            return {kTituloAEstrela, true, false};
    }
}

void ImprimeEstado(std::ostream& saida, TEstado estado) {
    saida << '(' << estado.Missionarios() << ", " << estado.Canibais() << ", " << estado.Barco() << ')'
          << std::endl;
}

}  // namespace

void ImprimeCaminho(std::ostream& saida, const TNo* no) {
    // Walked up into a vector rather than by recursion: a depth-limited path can be millions long.
    std::vector<const TNo*> caminho;
    for (; no != nullptr; no = no->Pai()) {
        caminho.push_back(no);
    }
    for (auto it = caminho.rbegin(); it != caminho.rend(); ++it) {
        ImprimeEstado(saida, (*it)->Estado());
    }
}

std::string MemoriaUtilizada(std::uint32_t nos) {
    constexpr std::uint64_t kBytesPorNo = 24;
    const std::uint64_t bytes = nos * kBytesPorNo;
    if (bytes > 1024) {
        return std::to_string(bytes >> 10) + kUnidadeKB;
    }
    return std::to_string(bytes) + kUnidadeBytes;
}

const TNo* NoFinal(char comando, const TListaNos& solucao) {
    return FormaDoComando(comando).noFinalNoFim ? solucao.back() : solucao.front();
}

TResumo ResumeCorrida(char comando, const TListaNos& solucao, const TEstatisticas& contadores,
                      const TTotaisIterativa& totais) {
    const TNo* noFinal = NoFinal(comando, solucao);
    const bool iterativa = comando == 'I';
    return {
        EstadoObjetivo(noFinal->Estado()),
        iterativa ? totais.totalNosVisitados : contadores.nosVisitados,
        iterativa ? totais.totalNosGerados : contadores.nosGerados,
        contadores.maxNosMemoria,
        contadores.nosNaArvore,
        iterativa ? totais.maxNosMemoriaTotal : contadores.maxNosMemoria,
        iterativa ? totais.maxNosNaArvore : contadores.nosNaArvore,
        noFinal->Profundidade(),
        contadores.profundidadeMaxima,
    };
}

void ImprimeResultado(std::ostream& saida, char comando, const TListaNos& solucao,
                      const TEstatisticas& contadores, const TTotaisIterativa& totais, double tempoMs) {
    const FormaRelatorio forma = FormaDoComando(comando);
    const TResumo resumo = ResumeCorrida(comando, solucao, contadores, totais);

    saida << std::endl << kTracos << std::endl << forma.titulo << std::endl << kTracos << std::endl;
    if (forma.verificaObjetivo && !resumo.achou) {
        saida << kLimiteInsuficiente << std::endl;
    } else {
        ImprimeCaminho(saida, NoFinal(comando, solucao));
    }
    saida << std::endl;
    saida << kRotuloTempo << tempoMs << kUnidadeTempo << std::endl;
    saida << kRotuloVisitados << resumo.nosVisitados << std::endl;
    saida << kRotuloGerados << resumo.nosGerados << std::endl;
    saida << kRotuloMaxNos << resumo.maxNosMemoria << std::endl;
    saida << kRotuloNosNaArvore << resumo.nosNaArvore << std::endl;
    saida << kRotuloMemoriaMaxima << MemoriaUtilizada(resumo.nosMemoriaMaxima) << std::endl;
    saida << kRotuloMemoriaSolucao << MemoriaUtilizada(resumo.nosMemoriaSolucao) << std::endl;
    saida << kRotuloProfundidade << resumo.profundidadeSolucao << std::endl;
    saida << kRotuloProfundidadeMaxima << resumo.profundidadeMaxima << std::endl;
    saida << std::endl << kTracos << std::endl << std::endl << std::endl << kPromptRelatorio << std::flush;
}
