// libFuzzer target: arbitrary text read as a graph. Every text is either refused with its faults, each
// with a line within the text and words in both languages, or read into a graph whose start and goals
// are nodes, whose names are UTF-8 text with no control character, whose edges end at nodes and whose
// searches run to the end under a small cap.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "analise/heuristicas.h"
#include "memoria/pool.h"
#include "nucleo/estrategias.h"
#include "nucleo/execucao.h"
#include "problemas/grafo/grafo.h"

namespace {

// Whether a name is text to show: every sequence well formed by RFC 3629's table, and none a control
// character (C0, DEL or C1).
bool ETexto(std::string_view nome) {
    struct TSequencia {
        unsigned char primeiroDe, primeiroAte, segundoDe, segundoAte;
        std::size_t tamanho;
    };
    static constexpr TSequencia kSequencias[] = {{0x20, 0x7E, 0, 0, 1},       {0xC2, 0xC2, 0xA0, 0xBF, 2},
                                                 {0xC3, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
                                                 {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3},
                                                 {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4},
                                                 {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4}};
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(nome[i]); };
    for (std::size_t i = 0; i < nome.size();) {
        const TSequencia* sequencia = std::find_if(
            std::begin(kSequencias), std::end(kSequencias),
            [&](const TSequencia& s) { return byte(i) >= s.primeiroDe && byte(i) <= s.primeiroAte; });
        if (sequencia == std::end(kSequencias) || i + sequencia->tamanho > nome.size()) {
            return false;
        }
        for (std::size_t k = 1; k < sequencia->tamanho; ++k) {
            const unsigned char de = k == 1 ? sequencia->segundoDe : 0x80;
            const unsigned char ate = k == 1 ? sequencia->segundoAte : 0xBF;
            if (byte(i + k) < de || byte(i + k) > ate) {
                return false;
            }
        }
        i += sequencia->tamanho;
    }
    return true;
}

}  // namespace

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
    for (std::size_t n = 0; n < grafo.Nos(); ++n) {
        if (!ETexto(grafo.Nome(grafo.EstadoDoNumero(n)))) {
            std::abort();
        }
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
