// libFuzzer target: arbitrary bytes typed into the command loop, in-process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "console/comandos.h"

namespace {

// Any input is a valid session, but a depth limit in the millions makes one run take seconds and a
// limit in the billions more memory than the machine has. Every number in the input must stay small,
// and so must the number of searches, so that each input runs in a blink.
constexpr long kMaiorNumero = 40;
constexpr int kMaisBuscas = 16;

bool SessaoCurta(std::string_view entrada) {
    long numero = 0;
    int buscas = 0;
    for (const char c : entrada) {
        if (c >= '0' && c <= '9') {
            numero = numero * 10 + (c - '0');
            if (numero > kMaiorNumero) {
                return false;
            }
        } else {
            numero = 0;
        }
        if (std::string_view("LPBIAlpbia").find(c) != std::string_view::npos) {
            ++buscas;
        }
    }
    return buscas <= kMaisBuscas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string entrada(reinterpret_cast<const char*>(dados), tamanho);
    if (!SessaoCurta(entrada)) {
        return -1;  // not kept in the corpus
    }
    std::istringstream in(entrada);
    std::ostringstream out;
    if (ExecutaComandos(in, out) != 0) {
        std::abort();
    }
    const std::string saida = out.str();
    if (saida.rfind("Comandos:\n", 0) != 0 || saida.find("(-") != std::string::npos) {
        std::abort();  // the menu comes first, and no path ever shows a negative count
    }
    return 0;
}
