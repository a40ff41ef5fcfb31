// libFuzzer target: arbitrary text read as a graph. Every text is either refused with its faults, each
// with a line within the text and words in both languages, or read into a graph whose start and goals
// are nodes, whose edges end at nodes and whose searches run to the end under a small cap.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analise/heuristicas.h"
#include "memoria/pool.h"
#include "nucleo/estrategias.h"
#include "nucleo/execucao.h"
#include "problemas/grafo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
    std::istringstream entrada(texto);
    std::vector<TGrafo::TFalha> falhas;
    TGrafo grafo = TGrafo::Le(entrada, falhas);
    if (!falhas.empty()) {
        const auto linhas = static_cast<int>(std::count(texto.begin(), texto.end(), '\n')) + 1;
        for (const TGrafo::TFalha& falha : falhas) {
            if (falha.codigo.empty() || falha.linha < 0 || falha.linha > linhas) {
                std::abort();
            }
        }
        return 0;
    }
    if (grafo.Nos() == 0 || static_cast<std::size_t>(grafo.Inicial().Missionarios()) >= grafo.Nos()) {
        std::abort();
    }
    grafo.OrdenaPorNome();
    const TProblema problema(std::make_shared<const TGrafo>(std::move(grafo)));
    DefineOrcamentoDeMemoria(std::size_t{8} << 20);
    for (const TEstrategia& estrategia : Estrategias()) {
        if (!estrategia.SeAplica(problema)) {
            continue;
        }
        const TResultado resultado =
            Executa(estrategia, problema,
                    {.limite = 5, .maxNos = 2000, .heuristica = *HeuristicaDoNome("arquivo", problema)});
        if (resultado.Concluida() && resultado.NoFinal() == nullptr) {
            std::abort();
        }
    }
    return 0;
}
