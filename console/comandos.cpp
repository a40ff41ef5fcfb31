#include "console/comandos.h"

#include <limits>

#include "console/menu.h"
#include "console/relatorio.h"
#include "console/relogio.h"
#include "model/lista_nos.h"
#include "search/busca.h"
#include "search/busca_a_estrela.h"
#include "search/busca_iterativa.h"

namespace {

constexpr int kTotalMissionarios = 3;
constexpr int kTotalCanibais = 3;

// Only a to z are folded; every other byte, NUL and bytes above 127 included, stays as it is.
char Maiuscula(char opcao) {
    return (opcao >= 'a' && opcao <= 'z') ? static_cast<char>(opcao - 'a' + 'A') : opcao;
}

// What one session keeps between commands.
struct Sessao {
    TListaNos solucao;
    TEstatisticas contadores;
    TTotaisIterativa totais;
    int limite = 0;

    Sessao() = default;
    Sessao(const Sessao&) = delete;
    Sessao& operator=(const Sessao&) = delete;
    ~Sessao() { LiberaNos(solucao); }
};

// Runs the search of `comando` and keeps its result; returns the elapsed milliseconds.
double ExecutaBusca(char comando, Sessao& sessao) {
    TEstatisticas& c = sessao.contadores;
    LiberaNos(sessao.solucao);
    const std::int64_t inicio = LeRelogioMs();
    switch (comando) {
        case 'L':
        case 'P':
        case 'B': {
            const std::string estrategia = comando == 'L' ? kLargura : kProfundidade;
            const int limite = comando == 'B' ? sessao.limite : kSemLimite;
            sessao.solucao = Busca(estrategia, limite, kTotalMissionarios, kTotalCanibais, c.maxNosMemoria,
                                   c.nosGerados, c.nosVisitados, c.nosNaArvore, c.profundidadeMaxima);
            break;
        }
        case 'I': {
            TTotaisIterativa& t = sessao.totais;
            BuscaProfundidadeIterativa(sessao.solucao, sessao.limite, c.maxNosMemoria, c.nosGerados,
                                       c.nosVisitados, c.nosNaArvore, c.profundidadeMaxima,
                                       t.totalNosVisitados, t.totalNosGerados, t.maxNosMemoriaTotal,
                                       t.maxNosNaArvore);
            break;
        }
        default:
            sessao.solucao = BuscaAEstrela(kTotalMissionarios, kTotalCanibais, c.maxNosMemoria, c.nosGerados,
                                           c.nosVisitados, c.nosNaArvore, c.profundidadeMaxima);
            break;
    }
    const std::int64_t fim = LeRelogioMs();
    return static_cast<double>(fim - inicio);
}

enum class Leitura { Lido, Invalido, FimDaEntrada };

// The number after `B`, on the same line or a later one. Text that is no int (letters, or a number
// outside the int range) is discarded up to the end of its line.
Leitura LeLimite(std::istream& entrada, int& limite) {
    if (entrada >> limite) {
        return Leitura::Lido;
    }
    if (entrada.eof() || entrada.bad()) {
        return Leitura::FimDaEntrada;
    }
    entrada.clear();
    entrada.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    return Leitura::Invalido;
}

void ExecutaERelata(char comando, Sessao& sessao, std::ostream& saida) {
    const double tempoMs = ExecutaBusca(comando, sessao);
    ImprimeResultado(saida, comando, sessao.solucao, sessao.contadores, sessao.totais, tempoMs);
}

}  // namespace

int ExecutaComandos(std::istream& entrada, std::ostream& saida) {
    Sessao sessao;
    MostraMenu(saida);
    char opcao = 0;
    while (saida.flush(), entrada >> opcao) {
        const char comando = Maiuscula(opcao);
        switch (comando) {
            case 'S':
                return 0;
            case 'M':
                MostraMenu(saida);
                break;
            case 'B': {
                const Leitura leitura = LeLimite(entrada, sessao.limite);
                if (leitura == Leitura::FimDaEntrada) {
                    return 0;
                }
                if (leitura == Leitura::Lido) {
                    ExecutaERelata(comando, sessao, saida);
                }
                break;
            }
            case 'L':
            case 'P':
            case 'I':
            case 'A':
                ExecutaERelata(comando, sessao, saida);
                break;
            default:
                break;
        }
    }
    return 0;
}
