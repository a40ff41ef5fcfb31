// libFuzzer target: arbitrary bytes typed into the command loop, in-process.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "console/comandos.h"
#include "console/execucao.h"
#include "memoria/pool.h"

namespace {

// Any input is a valid session, and any int is a valid limit: a limit in the billions would run until
// the memory budget stops it. Each search is held instead to a cap on its nodes a little above what
// B 11 admits (4,515), so that depth-first, depth-limited and A* searches end as the program ends them
// and breadth-first search and iterative deepening are stopped with their message; to a small budget;
// and an input to two searches: each input runs in a blink.
constexpr std::size_t kOrcamento = std::size_t{4} << 20;
constexpr std::uint64_t kTetoDeNos = 4600;
constexpr int kMaisBuscas = 2;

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
    if (ExecutaComandos(in, out, erros, kTetoDeNos) != 0 || !erros.str().empty()) {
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
