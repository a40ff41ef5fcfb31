// libFuzzer target: arbitrary command lines for travessia-compara, one argument per line, read and
// then run in-process. Every puzzle within the bounds can come up, so each run is held to a small cap
// on nodes and a small memory budget.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "memoria/pool.h"
#include "tools/compara/compara.h"
#include "tools/compara/opcoes.h"

namespace {

constexpr std::size_t kOrcamento = std::size_t{8} << 20;
constexpr const char* kMaxNos = "--max-nos=2000";

std::vector<std::string> Argumentos(const std::string& entrada) {
    std::vector<std::string> argumentos;
    std::istringstream linhas(entrada);
    for (std::string linha; std::getline(linhas, linha);) {
        argumentos.push_back(linha);
    }
    return argumentos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    std::vector<std::string> argumentos =
        Argumentos(std::string(reinterpret_cast<const char*>(dados), tamanho));
    const TLeituraOpcoes leitura = LeOpcoes(argumentos);
    if (!leitura.opcoes) {
        if (leitura.erro.empty()) {
            std::abort();  // every refusal says why
        }
        return 0;
    }
    const TOpcoesCompara& opcoes = *leitura.opcoes;
    if (opcoes.ajuda) {
        return 0;
    }
    // What the reader let through is a puzzle the searches can take.
    if (opcoes.missionarios < 0 || opcoes.missionarios > kMaisPessoas || opcoes.canibais < 0 ||
        opcoes.canibais > kMaisPessoas || opcoes.barco < 1 || opcoes.barco > kMaiorBarco ||
        (opcoes.vista != TVista::Escala && opcoes.missionarios > 0 &&
         opcoes.canibais > opcoes.missionarios) ||
        opcoes.maxNos < 1) {
        std::abort();
    }
    if (opcoes.vista == TVista::Pagina) {
        return 0;  // the page starts Graphviz, another program
    }
    // Run it, with the cap on nodes replaced by a small one.
    std::vector<std::string> limitados;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        if (argumentos[i] == "--max-nos") {
            ++i;  // and its value
        } else if (argumentos[i].rfind("--max-nos=", 0) != 0) {
            limitados.push_back(argumentos[i]);
        }
    }
    limitados.push_back(kMaxNos);
    DefineOrcamentoDeMemoria(kOrcamento);
    std::ostringstream saida;
    std::ostringstream erros;
    const int status = ExecutaCompara(limitados, saida, erros);
    if (status != 0 && status != 1 && status != 2) {
        std::abort();
    }
    if (status != 0 && erros.str().empty()) {
        std::abort();  // a failure is always explained
    }
    return 0;
}
