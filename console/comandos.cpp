#include "console/comandos.h"

#include <limits>

#include "console/execucao.h"
#include "console/menu.h"
#include "console/relatorio.h"

namespace {

// Only a to z are folded; every other byte, NUL and bytes above 127 included, stays as it is.
char Maiuscula(char opcao) {
    return (opcao >= 'a' && opcao <= 'z') ? static_cast<char>(opcao - 'a' + 'A') : opcao;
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

void ExecutaERelata(char comando, TCorrida& sessao, std::ostream& saida) {
    const double tempoMs = ExecutaBusca(comando, sessao);
    ImprimeResultado(saida, comando, sessao.solucao, sessao.contadores, sessao.totais, tempoMs);
}

}  // namespace

int ExecutaComandos(std::istream& entrada, std::ostream& saida) {
    TCorrida sessao;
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
