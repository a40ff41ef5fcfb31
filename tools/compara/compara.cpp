#include "tools/compara/compara.h"

#include <new>

#include "nucleo/falhas.h"
#include "tools/compara/arvore.h"
#include "tools/compara/curva.h"
#include "tools/compara/escala.h"
#include "tools/compara/laboratorio.h"
#include "tools/compara/opcoes.h"
#include "tools/compara/pagina.h"
#include "tools/compara/passos.h"
#include "tools/compara/tabela.h"

namespace {

constexpr const char* kPrograma = "travessia-compara";
constexpr int kFalhou = 1;
constexpr int kOpcoesInvalidas = 2;

// The views that are grids of figures; the heuristic lab also gives its counterexamples in words.
TGrade Grade(const TOpcoesCompara& opcoes, std::vector<std::string>* contraExemplos) {
    switch (opcoes.vista) {
        case TVista::Curva:
            return GradeDaCurva(opcoes.Problema(), opcoes.De(), opcoes.Ate(), opcoes.maxNos);
        case TVista::Escala:
            return GradeDaEscala(opcoes, kRepeticoes);
        case TVista::Laboratorio:
            return GradeDoLaboratorio(opcoes.Problema(), opcoes.Parametros(), contraExemplos);
        default:
            return GradeDaTabela(ComparaEstrategias(opcoes.Problema(), opcoes.Parametros(), kRepeticoes),
                                 opcoes.csv);
    }
}

// The views of one search; returns the exit status.
int UmaBusca(std::ostream& saida, std::ostream& erros, const TOpcoesCompara& opcoes) {
    switch (opcoes.vista) {
        case TVista::Arvore:
            return ImprimeArvore(saida, erros, opcoes);
        case TVista::Pagina:
            return ImprimePagina(saida, erros, opcoes);
        default: {
            // The record keeps the details of the steps the trace shows, and counts the others.
            const TBuscaRegistrada busca(*opcoes.estrategia, opcoes.Problema(), opcoes.Parametros(),
                                         opcoes.NomeDaHeuristica(),
                                         opcoes.maxPassos.value_or(kPassosSemPedido));
            if (DizSeNaoConcluiu(busca, erros)) {
                return kFalhou;
            }
            (opcoes.json ? ImprimePassosJson : ImprimePassos)(saida, busca, opcoes.maxPassos);
            return 0;
        }
    }
}

}  // namespace

int ExecutaCompara(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erros) try {
    const TLeituraOpcoes leitura = LeOpcoes(argumentos);
    if (!leitura.opcoes) {
        erros << kPrograma << ": " << leitura.erro << "\n"
              << "Use 'travessia-compara --help' para ver as opcoes.\n"
              << std::flush;
        return kOpcoesInvalidas;
    }
    const TOpcoesCompara& opcoes = *leitura.opcoes;
    if (opcoes.ajuda) {
        saida << TextoDeAjuda() << std::flush;
    } else if (opcoes.estrategia == nullptr) {
        std::vector<std::string> contraExemplos;
        const TGrade grade = Grade(opcoes, opcoes.csv ? nullptr : &contraExemplos);
        if (opcoes.csv) {
            ImprimeCsv(saida, grade);
        } else {
            if (opcoes.vista != TVista::Escala) {
                saida << NomeDoProblema(opcoes.Problema()) << "\n\n";
            } else {
                saida << "n missionarios, n canibais, barco para " << opcoes.barco << "\n\n";
            }
            ImprimeAlinhada(saida, grade);
            if (!contraExemplos.empty()) {
                saida << "\nPrimeiros contraexemplos:\n";
                for (const std::string& linha : contraExemplos) {
                    saida << "  " << linha << '\n';
                }
            }
        }
    } else if (const int status = UmaBusca(saida, erros, opcoes); status != 0) {
        return status;
    }
    return EscritaFalhou(saida, erros, kPrograma) ? kFalhou : 0;
} catch (const std::bad_alloc&) {
    // The searches stop on the memory budget by themselves; this is memory that ran out around them.
    DizQueAMemoriaAcabou(erros, kPrograma);
    return kFalhou;
}
