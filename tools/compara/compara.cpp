#include "tools/compara/compara.h"

#include <new>

#include "console/escrita.h"
#include "tools/compara/arvore.h"
#include "tools/compara/opcoes.h"
#include "tools/compara/tabela.h"

namespace {

constexpr const char* kPrograma = "travessia-compara";
constexpr int kRepeticoes = 5;
constexpr int kFalhou = 1;

constexpr const char* kAjuda =
    "Uso: travessia-compara [--csv] [--limite N]\n"
    "     travessia-compara --arvore L|P|B|I|A [--limite N] [--profundidade N] [--sem-descartes]\n"
    "\n"
    "Compara as cinco estrategias de busca na travessia de 3 missionarios e 3 canibais.\n"
    "Sem opcoes, mostra uma tabela com uma linha por estrategia, na ordem do menu: solucao\n"
    "encontrada, profundidade da solucao, estados no caminho, nos visitados e gerados, maximo de\n"
    "nos em memoria, nos na arvore ao final, a memoria de cada um (24 bytes por no) e o tempo em\n"
    "milissegundos (mediana de 5 execucoes). Na iterativa, visitados e gerados somam todas as rodadas.\n"
    "\n"
    "  --csv               a tabela em CSV\n"
    "  --limite N          limite da busca em profundidade limitada (padrao: 11)\n"
    "  --arvore X          escreve em formato Graphviz (dot) a arvore de busca da estrategia X:\n"
    "                      L largura, P profundidade, B limitada, I iterativa (a ultima rodada), A A*\n"
    "  --profundidade N    corta a arvore abaixo da profundidade N\n"
    "  --sem-descartes     omite da arvore os filhos descartados (invalidos, alem do limite, repetidos)\n"
    "  --help              esta ajuda\n"
    "\n"
    "Exemplo: travessia-compara --arvore A | dot -Tsvg > a-estrela.svg\n";

}  // namespace

int ExecutaCompara(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erros) {
    const TLeituraOpcoes leitura = LeOpcoes(argumentos);
    if (!leitura.opcoes) {
        erros << kPrograma << ": " << leitura.erro << "\n"
              << "Use 'travessia-compara --help' para ver as opcoes.\n"
              << std::flush;
        return 2;
    }
    const TOpcoesCompara& opcoes = *leitura.opcoes;
    if (opcoes.ajuda) {
        saida << kAjuda << std::flush;
    } else if (opcoes.arvore) {
        try {
            ImprimeArvore(saida, *opcoes.arvore, opcoes.limite, opcoes.profundidadeCorte,
                          opcoes.semDescartes);
        } catch (const std::bad_alloc&) {
            erros << kPrograma << ": memoria insuficiente: a busca foi interrompida." << std::endl;
            return kFalhou;
        }
    } else if (opcoes.csv) {
        ImprimeCsv(saida, ComparaEstrategias(opcoes.limite, kRepeticoes));
    } else {
        ImprimeTabela(saida, ComparaEstrategias(opcoes.limite, kRepeticoes));
    }
    return EscritaFalhou(saida, erros, kPrograma) ? kFalhou : 0;
}
