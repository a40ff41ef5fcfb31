#include "console/relatorio.h"

#include <vector>

#include "console/textos.h"
#include "nucleo/texto.h"

namespace {

// An empty line and the title between two lines of dashes.
void ImprimeCabecalho(std::ostream& saida, const TEstrategia& estrategia) {
    saida << std::endl
          << kTracos << std::endl
          << TituloDoRelatorio(estrategia.letra) << std::endl
          << kTracos << std::endl;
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
    // Through the stream's buffer: a path a million lines long is written in large blocks, not a
    // write a line. The report's closing lines flush it before the prompt.
    for (auto it = caminho.rbegin(); it != caminho.rend(); ++it) {
        EscreveEstado(saida, (*it)->Estado());
        saida << '\n';
    }
}

void ImprimeResultado(std::ostream& saida, const TEstrategia& estrategia, const TResultado& resultado,
                      double tempoMs) {
    const TResumo resumo = Resume(resultado);

    ImprimeCabecalho(saida, estrategia);
    if (estrategia.pedeLimite && !resumo.achou) {
        saida << kLimiteInsuficiente << std::endl;
    } else {
        ImprimeCaminho(saida, resultado.NoFinal());
    }
    saida << std::endl;
    saida << kRotuloTempo << tempoMs << kUnidadeTempo << std::endl;
    saida << kRotuloVisitados << resumo.nosVisitados << std::endl;
    saida << kRotuloGerados << resumo.nosGerados << std::endl;
    saida << kRotuloMaxNos << resumo.maxNosMemoria << std::endl;
    saida << kRotuloNosNaArvore << resumo.nosNaArvore << std::endl;
    saida << kRotuloMemoriaMaxima << MemoriaUtilizada(resumo.maxNosMemoria) << std::endl;
    saida << kRotuloMemoriaSolucao << MemoriaUtilizada(resumo.maxNosNaArvore) << std::endl;
    saida << kRotuloProfundidade << resumo.profundidadeSolucao << std::endl;
    saida << kRotuloProfundidadeMaxima << resumo.profundidadeMaxima << std::endl;
    ImprimeFecho(saida);
}

void ImprimeBuscaInterrompida(std::ostream& saida, const TEstrategia& estrategia, TDesfecho desfecho) {
    ImprimeCabecalho(saida, estrategia);
    saida << (desfecho == TDesfecho::SemMemoria ? kMemoriaInsuficiente : kTetoDeNos) << std::endl;
    ImprimeFecho(saida);
}
