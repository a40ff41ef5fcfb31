/*
 * Turns a command line into an exit status: the options are read first and lead to the help text,
 * a complaint, or a view that writes to the given streams. A view interrupted by a failed write,
 * like memory running out, becomes a message on the error stream and status 1.
 */
#include "tools/compara/compara.h"

#include <new>

#include "nucleo/falhas.h"
#include "tools/compara/opcoes/ajuda.h"
#include "tools/compara/opcoes/descricao.h"
#include "tools/compara/opcoes/opcoes.h"
#include "tools/compara/saida/grade.h"
#include "tools/compara/saida/progresso.h"

namespace {

constexpr const char* kPrograma = "travessia-compara";
constexpr int kFalhou = 1;
constexpr int kOpcoesInvalidas = 2;

}  // namespace

// Must not throw, because it is called while memory exhaustion is being handled and reading the
// catalogue may itself fail.
std::string_view PalavrasDaMemoria(TIdioma idioma) noexcept {
    try {
        return Catalogo(idioma)["falha.memoria"];
    } catch (...) {
        return "memoria insuficiente";  // the catalogue itself could not be read
    }
}

TPalavrasDasFalhas PalavrasDasFalhas(const TCatalogo& textos) {
    return {.escrita = textos["falha.escrita"],
            .leitura = textos["falha.leitura"],
            .discoCheio = textos["falha.disco_cheio"],
            .canoFechado = textos["falha.cano_fechado"],
            .descritorFechado = textos["falha.descritor_fechado"],
            .semPermissao = textos["falha.sem_permissao"],
            .diretorio = textos["falha.diretorio"]};
}

// The try covers the whole body, so its handler sees the parameters but not `leitura`: the message
// about memory is in `idioma`, even when --idioma chose another language.
int ExecutaCompara(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erros,
                   std::ostream* terminal, std::chrono::milliseconds espera, TAcompanhamento* seguidor,
                   TIdioma idioma) try {
    const TLeituraOpcoes leitura = LeOpcoes(argumentos, idioma);
    const TCatalogo& textos = Catalogo(leitura.idioma);
    if (leitura.ajuda) {
        saida << TextoDeAjuda(textos) << std::flush;
    } else if (leitura.falha) {
        erros << kPrograma << ": " << TextoDaFalha(*leitura.falha, textos) << "\n"
              << textos["ajuda.use"] << "\n"
              << std::flush;
        return kOpcoesInvalidas;
    } else {
        TProgresso progresso(terminal, espera, seguidor, textos);
        TSaidas saidas{saida, erros, progresso};
        try {
            // A view without a function stands for the JSON description, which is written without
            // the request.
            if (leitura.vista->mostra == nullptr) {
                EscreveDescricao(saida, textos);
            } else if (const int status = leitura.vista->mostra(*leitura.pedido, saidas); status != 0) {
                return status;
            }
        } catch (const TEscritaInterrompida& falha) {
            // Progress ends before the complaint is written, so that the two do not mix.
            progresso.Termina();
            DizQueAEscritaFalhou(erros, kPrograma, falha.erro, PalavrasDasFalhas(textos));
            return kFalhou;
        }
    }
    // Reached after the help and after views that returned 0: a write that failed without an
    // exception still turns success into 1.
    return EscritaFalhou(saida, erros, kPrograma, PalavrasDasFalhas(textos)) ? kFalhou : 0;
} catch (const std::bad_alloc&) {
    // The searches stop on the memory budget by themselves; this is memory that ran out around them.
    DizQueAMemoriaAcabou(erros, kPrograma, PalavrasDaMemoria(idioma));
    return kFalhou;
}
