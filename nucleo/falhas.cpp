#include "nucleo/falhas.h"

#include <cerrno>
#include <cstring>

std::string RazaoDaFalha(int erro) {
    switch (erro) {
        case ENOSPC:
            return "disco cheio";
        case EPIPE:
            return "o programa do outro lado do cano fechou-o";
        case EBADF:
            return "descritor fechado";
        case EACCES:
        case EPERM:
            return "sem permissao";
        case EISDIR:
            return "e um diretorio";
        default:
            return std::strerror(erro);
    }
}

bool EscritaFalhou(std::ostream& saida, std::ostream& erros, std::string_view programa) {
    if (saida.flush()) {
        return false;
    }
    DizQueAEscritaFalhou(erros, programa, errno);
    return true;
}

void DizQueAEscritaFalhou(std::ostream& erros, std::string_view programa, int erro) {
    erros << programa << ": nao foi possivel escrever na saida padrao";
    if (erro != 0) {
        erros << " (" << RazaoDaFalha(erro) << ")";
    }
    erros << std::endl;
}

void DizQueALeituraFalhou(std::ostream& erros, std::string_view programa, int erro) {
    erros << programa << ": nao foi possivel ler a entrada padrao";
    if (erro != 0) {
        erros << " (" << RazaoDaFalha(erro) << ")";
    }
    erros << std::endl;
}

void DizQueAMemoriaAcabou(std::ostream& erros, std::string_view programa) {
    erros << programa << ": memoria insuficiente" << std::endl;
}
