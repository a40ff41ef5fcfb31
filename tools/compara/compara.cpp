#include "tools/compara/compara.h"

#include <new>

#include "console/falhas.h"
#include "tools/compara/arvore.h"
#include "tools/compara/curva.h"
#include "tools/compara/opcoes.h"
#include "tools/compara/pagina.h"
#include "tools/compara/passos.h"
#include "tools/compara/tabela.h"

namespace {

constexpr const char* kPrograma = "travessia-compara";
constexpr int kRepeticoes = 5;
constexpr int kFalhou = 1;

constexpr int kOpcoesInvalidas = 2;

constexpr const char* kAjuda =
    "Uso: travessia-compara [--csv] [--limite N]\n"
    "     travessia-compara --curva [--de N] [--ate M] [--csv]\n"
    "     travessia-compara --arvore L|P|B|I|A [--limite N] [--profundidade N] [--sem-descartes] [--forca]\n"
    "     travessia-compara --passos L|P|B|I|A [--limite N] [--max-passos K]\n"
    "     travessia-compara --html L|P|B|I|A [--limite N] [--profundidade N] [--sem-descartes] [--forca]\n"
    "\n"
    "Compara as cinco estrategias de busca na travessia de 3 missionarios e 3 canibais.\n"
    "Sem opcoes, mostra uma tabela com uma linha por estrategia, na ordem do menu: solucao\n"
    "encontrada, profundidade da solucao, estados no caminho, nos visitados e gerados, maximo de\n"
    "nos em memoria, nos na arvore ao final, a memoria de cada um (24 bytes por no) e o tempo em\n"
    "milissegundos (mediana de 5 execucoes). Na iterativa, visitados e gerados somam todas as rodadas.\n"
    "\n"
    "  --csv               a tabela (ou a curva) em CSV; a memoria em bytes, como numero inteiro\n"
    "  --limite N          limite da busca em profundidade limitada (padrao: 11). -1 e \"sem limite,\n"
    "                      recusando estados do caminho atual\", como no programa interativo; abaixo\n"
    "                      de -1, so a raiz\n"
    "  --curva             a busca limitada limite a limite, de --de (padrao: 0) ate --ate (padrao: 30),\n"
    "                      com os totais que a iterativa teria depois das rodadas 1 a n\n"
    "  --arvore X          escreve em formato Graphviz (dot) a arvore de busca da estrategia X:\n"
    "                      L largura, P profundidade, B limitada, I iterativa (a ultima rodada), A A*\n"
    "  --profundidade N    corta a arvore abaixo da profundidade N (0: so a raiz)\n"
    "  --sem-descartes     omite da arvore os filhos descartados (invalidos, alem do limite, repetidos)\n"
    "  --forca             desenha a arvore mesmo com mais de 3000 nos\n"
    "  --passos X          a busca da estrategia X passo a passo, em texto: cada no tomado, o destino de\n"
    "                      cada filho, a fronteira depois do passo e os numeros ate ali\n"
    "  --max-passos K      mostra no maximo K passos (sem ela, buscas longas mostram os primeiros 200)\n"
    "  --html X            uma pagina HTML, sem nada da rede, que reproduz a busca da estrategia X passo a\n"
    "                      passo sobre a arvore (precisa do Graphviz); abra-a com #passo=k no fim do\n"
    "                      endereco para comecar no passo k\n"
    "  --help              esta ajuda\n"
    "\n"
    "Status de saida: 0 sucesso; 1 a saida nao pode ser escrita, ou a busca da arvore ficou sem\n"
    "memoria, ou o Graphviz faltou a --html; 2 opcoes invalidas, ou uma arvore grande demais.\n"
    "\n"
    "Exemplos: travessia-compara --arvore A | dot -Tsvg > a-estrela.svg\n"
    "          travessia-compara --html A > a-estrela.html\n";

}  // namespace

int ExecutaCompara(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erros) {
    const TLeituraOpcoes leitura = LeOpcoes(argumentos);
    if (!leitura.opcoes) {
        erros << kPrograma << ": " << leitura.erro << "\n"
              << "Use 'travessia-compara --help' para ver as opcoes.\n"
              << std::flush;
        return kOpcoesInvalidas;
    }
    const TOpcoesCompara& opcoes = *leitura.opcoes;
    if (opcoes.ajuda) {
        saida << kAjuda << std::flush;
    } else if (opcoes.vista == TVista::Tabela || opcoes.vista == TVista::Curva) {
        const TGrade grade =
            opcoes.vista == TVista::Curva
                ? GradeDaCurva(opcoes.de, opcoes.ate)
                : GradeDaTabela(ComparaEstrategias(opcoes.Limite(), kRepeticoes), opcoes.csv);
        if (opcoes.csv) {
            ImprimeCsv(saida, grade);
        } else {
            ImprimeAlinhada(saida, grade);
        }
    } else {
        try {
            int status = 0;
            if (opcoes.vista == TVista::Arvore) {
                status = ImprimeArvore(saida, erros, opcoes);
            } else if (opcoes.vista == TVista::Pagina) {
                status = ImprimePagina(saida, erros, opcoes);
            } else {
                ImprimePassos(saida, TBuscaRegistrada(*opcoes.estrategia, opcoes.Limite()), opcoes.maxPassos);
            }
            if (status != 0) {
                return status;
            }
        } catch (const std::bad_alloc&) {
            erros << kPrograma << ": memoria insuficiente: a busca foi interrompida." << std::endl;
            return kFalhou;
        }
    }
    return EscritaFalhou(saida, erros, kPrograma) ? kFalhou : 0;
}
