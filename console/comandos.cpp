#include "console/comandos.h"

#include <limits>
#include "console/execucao.h"
#include "console/menu.h"
#include "console/relatorio.h"
#include "nucleo/estrategias.h"
#include "nucleo/falhas.h"

namespace {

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

void ExecutaERelata(const TEstrategia& estrategia, int limite, std::uint64_t maxNos, TResultado& sessao,
                    std::ostream& saida) {
    const double tempoMs = ExecutaBusca(estrategia, limite, sessao, maxNos);
    if (!sessao.Concluida()) {
        ImprimeBuscaInterrompida(saida, estrategia, sessao.Desfecho());
    } else {
        ImprimeResultado(saida, estrategia, sessao, tempoMs);
    }
}

}  // namespace

int ExecutaComandos(std::istream& entrada, std::ostream& saida, std::ostream& erros, std::uint64_t maxNos) {
    constexpr int kFalhou = 1;
    TResultado sessao;
    int limite = 0;  // the depth limit typed after `B`
    MostraMenu(saida);
    char opcao = 0;
    // Whatever was written is checked before the next command is read: output that cannot be written
    // ends the session at once rather than running searches for nobody.
    while (!EscritaFalhou(saida, erros, "travessia") && entrada >> opcao) {
        const char comando = Maiuscula(opcao);
        if (comando == kLetraSair) {
            return 0;
        }
        if (comando == kLetraMenu) {
            MostraMenu(saida);
            continue;
        }
        const TEstrategia* estrategia = EstrategiaDaLetra(comando);
        if (estrategia == nullptr || !estrategia->interativa) {
            continue;  // any other character is ignored, the letters of the comparison tool's strategies too
        }
        if (estrategia->pedeLimite) {
            const Leitura leitura = LeLimite(entrada, limite);
            if (leitura == Leitura::FimDaEntrada) {
                break;
            }
            if (leitura == Leitura::Invalido) {
                continue;
            }
        }
        ExecutaERelata(*estrategia, limite, maxNos, sessao, saida);
    }
    if (!saida) {
        return kFalhou;
    }
    if (entrada.bad()) {
        DizQueALeituraFalhou(erros, "travessia");
        return kFalhou;
    }
    return 0;
}
