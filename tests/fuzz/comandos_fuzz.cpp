// libFuzzer target: arbitrary bytes typed into the command loop, in-process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "console/comandos.h"
#include "model/pool.h"

namespace {

// Any input is a valid session, and any int is a valid limit: a limit in the billions runs until the
// memory budget stops it, so the budget is kept small for each input to run in a blink. So is the
// number of searches.
constexpr std::size_t kOrcamento = std::size_t{8} << 20;
constexpr int kMaisBuscas = 16;

bool SessaoCurta(std::string_view entrada) {
    int buscas = 0;
    for (const char c : entrada) {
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
    DefineOrcamentoDeMemoria(kOrcamento);
    std::istringstream in(entrada);
    std::ostringstream out;
    std::ostringstream erros;
    if (ExecutaComandos(in, out, erros) != 0 || !erros.str().empty()) {
        std::abort();
    }
    const std::string saida = out.str();
    if (saida.rfind("Comandos:\n", 0) != 0 || saida.find("(-") != std::string::npos) {
        std::abort();  // the menu comes first, and no path ever shows a negative count
    }
    if (MemoriaDosPools() > kOrcamento) {
        std::abort();
    }
    return 0;
}
