/*
 * Formats states, memory amounts and numbers as short text.
 */
#include "nucleo/texto.h"

#include <cmath>
#include <cstdio>
#include <sstream>

void EscreveEstado(std::ostream& saida, TEstado estado) {
    saida << '(' << estado.Missionarios() << ", " << estado.Canibais() << ", " << estado.Barco() << ')';
}

std::string TextoDoEstado(TEstado estado) {
    std::ostringstream texto;
    EscreveEstado(texto, estado);
    return texto.str();
}

std::string MemoriaUtilizada(std::uint32_t nos) {
    const std::uint64_t bytes = BytesDosNos(nos);
    if (bytes > 1024) {
        return std::to_string(bytes >> 10) + " KB";
    }
    return std::to_string(bytes) + " Bytes";
}

std::string TextoDoNumero(double valor) {
    char texto[40];
    std::snprintf(texto, sizeof(texto), "%.2f", valor);
    std::string escrito = texto;
    // With two decimals printed, the loop stops at the point at the latest: 7.50 becomes 7.5,
    // while 7.00 becomes 7. and then loses the point below.
    while (escrito.back() == '0') {
        escrito.pop_back();
    }
    if (escrito.back() == '.') {
        escrito.pop_back();
    }
    // -0.001 prints as -0.00, which the steps above cut down to -0.
    return escrito == "-0" ? "0" : escrito;
}
