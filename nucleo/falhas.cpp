/*
 * Turns failures of the standard streams, or of memory, into one-line messages on an error stream.
 * A flush of the output brings out a pending write error, and errno then picks the reason, which
 * is left out when it is 0.
 */
#include "nucleo/falhas.h"

#include <cerrno>
#include <cstring>

std::string RazaoDaFalha(int erro, const TPalavrasDasFalhas& palavras) {
    switch (erro) {
        case ENOSPC:
            return palavras.discoCheio;
        case EPIPE:
            return palavras.canoFechado;
        case EBADF:
            return palavras.descritorFechado;
        case EACCES:
        case EPERM:
            return palavras.semPermissao;
        case EISDIR:
            return palavras.diretorio;
        default:
            return std::strerror(erro);
    }
}

bool EscritaFalhou(std::ostream& saida, std::ostream& erros, std::string_view programa,
                   const TPalavrasDasFalhas& palavras) {
    if (saida.flush()) {
        return false;
    }
    // errno is read before anything goes to `erros`, since writing there could change it.
    DizQueAEscritaFalhou(erros, programa, errno, palavras);
    return true;
}

void DizQueAEscritaFalhou(std::ostream& erros, std::string_view programa, int erro,
                          const TPalavrasDasFalhas& palavras) {
    erros << programa << ": " << palavras.escrita;
    if (erro != 0) {
        erros << " (" << RazaoDaFalha(erro, palavras) << ")";
    }
    erros << std::endl;
}

void DizQueALeituraFalhou(std::ostream& erros, std::string_view programa, int erro) {
    // The message about reading takes the default Portuguese words: a caller has no way to pass
    // its own.
    const TPalavrasDasFalhas palavras;
    erros << programa << ": " << palavras.leitura;
    if (erro != 0) {
        erros << " (" << RazaoDaFalha(erro, palavras) << ")";
    }
    erros << std::endl;
}

void DizQueAMemoriaAcabou(std::ostream& erros, std::string_view programa, std::string_view palavras) {
    erros << programa << ": " << palavras << std::endl;
}
