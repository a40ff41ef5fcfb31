#include "nucleo/falhas.h"

#include <cerrno>
#include <cstring>

bool EscritaFalhou(std::ostream& saida, std::ostream& erros, std::string_view programa) {
    if (saida.flush()) {
        return false;
    }
    const int erro = errno;
    erros << programa << ": nao foi possivel escrever na saida padrao";
    if (erro != 0) {
        erros << " (" << std::strerror(erro) << ")";
    }
    erros << std::endl;
    return true;
}

void DizQueALeituraFalhou(std::ostream& erros, std::string_view programa) {
    erros << programa << ": nao foi possivel ler a entrada padrao" << std::endl;
}
