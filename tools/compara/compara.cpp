#include "tools/compara/compara.h"

#include <new>

#include "nucleo/falhas.h"
#include "tools/compara/grade.h"
#include "tools/compara/opcoes.h"
#include "tools/compara/progresso.h"

namespace {

constexpr const char* kPrograma = "travessia-compara";
constexpr int kFalhou = 1;
constexpr int kOpcoesInvalidas = 2;

}  // namespace

int ExecutaCompara(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erros,
                   std::ostream* terminal, std::chrono::milliseconds espera, TAcompanhamento* seguidor) try {
    const TLeituraOpcoes leitura = LeOpcoes(argumentos);
    if (leitura.ajuda) {
        saida << TextoDeAjuda() << std::flush;
    } else if (!leitura.pedido) {
        erros << kPrograma << ": " << leitura.erro << "\n"
              << "Use 'travessia-compara --help' para ver as opcoes.\n"
              << std::flush;
        return kOpcoesInvalidas;
    } else {
        TProgresso progresso(terminal, espera, seguidor);
        TSaidas saidas{saida, erros, progresso};
        try {
            if (const int status = leitura.vista->mostra(*leitura.pedido, saidas); status != 0) {
                return status;
            }
        } catch (const TEscritaInterrompida& falha) {
            progresso.Termina();
            DizQueAEscritaFalhou(erros, kPrograma, falha.erro);
            return kFalhou;
        }
    }
    return EscritaFalhou(saida, erros, kPrograma) ? kFalhou : 0;
} catch (const std::bad_alloc&) {
    // The searches stop on the memory budget by themselves; this is memory that ran out around them.
    DizQueAMemoriaAcabou(erros, kPrograma);
    return kFalhou;
}
