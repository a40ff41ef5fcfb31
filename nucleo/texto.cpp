#include "nucleo/texto.h"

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
