#include "console/relatorio.h"

#include <sstream>
#include <vector>

#include "console/estrategias.h"
#include "console/textos.h"

namespace {

// An empty line and the title between two lines of dashes.
void ImprimeCabecalho(std::ostream& saida, const TEstrategia& estrategia) {
    saida << std::endl << kTracos << std::endl << estrategia.titulo << std::endl << kTracos << std::endl;
}

// An empty line, the dashes, two empty lines and the prompt for the next command.
void ImprimeFecho(std::ostream& saida) {
    saida << std::endl << kTracos << std::endl << std::endl << std::endl << kPromptRelatorio << std::flush;
}

}  // namespace

void ImprimeCaminho(std::ostream& saida, const TNo* no) {
    // Walked up into a vector rather than by recursion: a depth-limited path can be millions long.
    std::vector<const TNo*> caminho;
    for (; no != nullptr; no = no->Pai()) {
        caminho.push_back(no);
    }
    for (auto it = caminho.rbegin(); it != caminho.rend(); ++it) {
        EscreveEstado(saida, (*it)->Estado());
        saida << std::endl;
    }
}

void EscreveEstado(std::ostream& saida, TEstado estado) {
    saida << '(' << estado.Missionarios() << ", " << estado.Canibais() << ", " << estado.Barco() << ')';
}

std::string TextoDoEstado(TEstado estado) {
    std::ostringstream texto;
    EscreveEstado(texto, estado);
    return texto.str();
}

std::uint64_t BytesDosNos(std::uint32_t nos) {
    constexpr std::uint64_t kBytesPorNo = 24;
    return nos * kBytesPorNo;
}

std::string MemoriaUtilizada(std::uint32_t nos) {
    const std::uint64_t bytes = BytesDosNos(nos);
    if (bytes > 1024) {
        return std::to_string(bytes >> 10) + kUnidadeKB;
    }
    return std::to_string(bytes) + kUnidadeBytes;
}

const TNo* NoFinal(const TEstrategia& estrategia, const TListaNos& solucao) {
    return estrategia.noFinalNoFim ? solucao.back() : solucao.front();
}

TResumo ResumeCorrida(const TEstrategia& estrategia, const TCorrida& corrida) {
    const TEstatisticas& contadores = corrida.contadores;
    const TTotaisIterativa& totais = corrida.totais;
    const TNo* noFinal = NoFinal(estrategia, corrida.solucao);
    const bool iterativa = estrategia.somaRodadas;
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

void ImprimeResultado(std::ostream& saida, const TEstrategia& estrategia, const TCorrida& corrida,
                      double tempoMs) {
    const TResumo resumo = ResumeCorrida(estrategia, corrida);

    ImprimeCabecalho(saida, estrategia);
    if (estrategia.verificaObjetivo && !resumo.achou) {
        saida << kLimiteInsuficiente << std::endl;
    } else {
        ImprimeCaminho(saida, NoFinal(estrategia, corrida.solucao));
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
    ImprimeFecho(saida);
}

void ImprimeMemoriaInsuficiente(std::ostream& saida, const TEstrategia& estrategia) {
    ImprimeCabecalho(saida, estrategia);
    saida << kMemoriaInsuficiente << std::endl;
    ImprimeFecho(saida);
}
