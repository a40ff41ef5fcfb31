// Memory that runs out at every point of a search: each strategy, on each family, is run again and
// again with the n-th allocation failing (the n-th call of the global operator new, or the budget
// running out at a given byte), and after each run that stopped for want of memory every node must
// be back in the pools and every byte back with the system; the same search then runs whole, with the
// figures it had before. A node released twice or never shows here, where in a program it showed as a
// crash in the next strategy or a poisoned block many runs later.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "analise/heuristicas.h"
#include "memoria/pool.h"
#include "nucleo/estrategias.h"
#include "nucleo/execucao.h"
#include "nucleo/resultado.h"
#include "problemas/problema.h"
#include "problemas/rainhas/rainhas_incrementais.h"
#include "search/busca.h"
#include "search/busca_a_estrela.h"
#include "search/busca_iterativa.h"
#include "search/registro_busca.h"
#include "tests/apoio/alocacao_que_falha.h"
#include "tests/apoio/guardas.h"

namespace {

struct TCaso {
    std::string nome;
    TProblema problema;
    const char* heuristica;
};

std::vector<TCaso> Casos() {
    std::vector<TCaso> casos;
    casos.push_back({"travessia 3 3 2", TProblema(3, 3, 2), "missionarios"});
    // A board of 8 tiles has numbered states; one of 15 does not, and keeps its states in a hash set.
    casos.push_back({"8-puzzle",
                     TProblema(std::make_shared<const TDeslizante>(
                         std::vector<int>{7, 2, 4, 5, 0, 6, 8, 3, 1}, std::vector<int>{})),
                     "manhattan"});
    casos.push_back(
        {"15-puzzle",
         TProblema(std::make_shared<const TDeslizante>(
             std::vector<int>{2, 5, 3, 8, 4, 15, 1, 11, 6, 13, 12, 0, 9, 14, 10, 7}, std::vector<int>{})),
         "zero"});
    // With Manhattan distance: a 15-puzzle's recursive best-first search comes back to its root with a
    // plan, and a 24-puzzle's heuristic allocates as it measures a board (which IDA* does for the record
    // as each node enters its frontier).
    casos.push_back(
        {"15-puzzle, Manhattan",
         TProblema(std::make_shared<const TDeslizante>(
             std::vector<int>{1, 2, 3, 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, std::vector<int>{})),
         "manhattan"});
    casos.push_back({"24-puzzle",
                     TProblema(std::make_shared<const TDeslizante>(
                         std::vector<int>{1,  6,  2,  3,  4,  5,  0,  7,  8,  9,  10, 11, 12,
                                          13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
                         std::vector<int>{})),
                     "manhattan"});
    casos.push_back(
        {"jarros", TProblema(std::make_shared<const TJarros>(std::vector<int>{4, 9, 7}, 2, false)), "zero"});
    return casos;
}

// The figures that tell one run of a search from another.
std::vector<std::int64_t> Figuras(const TResultado& resultado) {
    if (!resultado.Concluida()) {
        return {static_cast<std::int64_t>(resultado.Desfecho())};
    }
    const TResumo r = Resume(resultado);
    return {r.achou, r.nosVisitados, r.nosGerados, r.maxNosMemoria, r.nosNaArvore, r.custoSolucao};
}

// A cap that keeps each run short, with enough nodes to need several slices of the pools.
constexpr std::uint64_t kTeto = 3000;

struct TExecucao {
    const TEstrategia& estrategia;
    const TCaso& caso;
    bool comRegistro;
    TParametrosBusca parametros{
        .limite = 12, .maxNos = kTeto, .heuristica = *HeuristicaDoNome(caso.heuristica, caso.problema)};

    TResultado operator()() const {
        std::optional<TRegistroBusca> registro;
        if (comRegistro) {
            registro.emplace();
        }
        return Executa(estrategia, caso.problema, parametros, registro ? &*registro : nullptr);
    }
    std::string Nome() const {
        return caso.nome + " " + estrategia.letra + (comRegistro ? " with its record" : "");
    }
};

// After a run that ran out of memory nothing of it is left, and the next run is whole.
void ConfereOQueFicou(const TExecucao& executa, const TResultado& resultado,
                      const std::vector<std::int64_t>& esperadas, const std::string& onde) {
    if (resultado.Desfecho() == TDesfecho::SemMemoria) {
        ASSERT_EQ(MemoriaDosPools(), 0u)
            << executa.Nome() << ", " << onde << ": a node is still held, or was released twice";
    }
    ASSERT_EQ(Figuras(executa()), esperadas) << executa.Nome() << ", after " << onde;
}

TEST(MemoriaQueFalta, EveryStrategyGivesBackAllItMadeWhereverAnAllocationFails) {
    const std::vector<TCaso> casos = Casos();
    for (const TCaso& caso : casos) {
        for (const TEstrategia& estrategia : Estrategias()) {
            if (!estrategia.SeAplica(caso.problema)) {
                continue;
            }
            for (const bool comRegistro : {false, true}) {
                const TExecucao executa{estrategia, caso, comRegistro};
                const std::vector<std::int64_t> esperadas = Figuras(executa());
                // The n-th call of operator new fails: every one of the first, then one in 151.
                for (long n = 0; n < 4000; n += n < 120 ? 1 : 151) {
                    FalhaNaChamada(n);
                    const TResultado resultado = executa();
                    const bool falhou = Falhou();
                    if (!falhou) {
                        break;  // the run made fewer calls than n
                    }
                    ConfereOQueFicou(executa, resultado, esperadas, "call " + std::to_string(n) + " failed");
                }
                // The budget runs out at a given byte: at each slice of the pools, and between.
                for (std::size_t orcamento = 4096; orcamento < (std::size_t{3} << 19);
                     orcamento += 96 * 1024 + 88) {
                    TResultado resultado;
                    {
                        const TGuardaOrcamento guarda(orcamento);
                        resultado = executa();
                    }
                    ConfereOQueFicou(executa, resultado, esperadas,
                                     "a budget of " + std::to_string(orcamento) + " bytes");
                }
            }
        }
    }
}

// The searches over a family whose states are its own, N queens placed one by one: as above, with the
// failure passed on to the caller, std::bad_alloc, and nothing of the run left once the idle memory is
// given back, as a run gives it back.
TEST(MemoriaQueFalta, TheSearchesOverAFamilysOwnStatesGiveBackAllTheyMade) {
    using TResultadoDasRainhas = TResultadoBuscaDe<TRainhasIncrementais::Estado>;
    const TRainhasIncrementais rainhas(8);
    const TRainhasSemColocar h{8};
    const TControleBusca controle{.maxNos = 20000};  // iterative deepening takes some 6,000 nodes
    const std::pair<const char*, std::function<TResultadoDasRainhas()>> buscas[] = {
        {"largura", [&] { return BuscaEmLargura(rainhas, controle); }},
        {"profundidade", [&] { return BuscaEmProfundidade(rainhas, controle); }},
        {"limitada", [&] { return BuscaLimitada(rainhas, 6, controle); }},
        {"iterativa", [&] { return BuscaIterativa(rainhas, controle); }},
        {"uniforme", [&] { return BuscaDeCustoUniforme(rainhas, controle); }},
        {"A*", [&] { return BuscaAEstrela(rainhas, h, controle); }},
        {"ponderada", [&] { return BuscaAEstrelaPonderada(rainhas, h, 2.0, controle); }},
        {"gulosa", [&] { return BuscaGulosa(rainhas, h, controle); }},
        {"IDA*", [&] { return BuscaIdaEstrela(rainhas, h, controle); }},
    };
    const auto figuras = [](const TResultadoDasRainhas& resultado) {
        const TEstatisticas& f = resultado.figuras;
        return std::vector<std::int64_t>{f.nosVisitados, f.nosGerados, f.maxNosMemoria, f.nosNaArvore,
                                         resultado.noFinal->Profundidade()};
    };
    for (const auto& busca : buscas) {
        // Named, not bound: clang 14 captures no structured binding in a lambda.
        const char* const nome = busca.first;
        const std::function<TResultadoDasRainhas()>& corre = busca.second;
        const std::vector<std::int64_t> esperadas = figuras(corre());
        const auto confere = [&](const std::string& onde) {
            ASSERT_EQ(MemoriaDosPools(), 0u)
                << nome << ", " << onde << ": a node is still held, or was released twice";
            ASSERT_EQ(figuras(corre()), esperadas) << nome << ", after " << onde;
        };
        for (long n = 0; n < 4000; n += n < 120 ? 1 : 151) {
            FalhaNaChamada(n);
            bool semMemoria = false;
            try {
                corre();
            } catch (const std::bad_alloc&) {
                semMemoria = true;
                DevolveMemoriaOciosa();  // as a run does: every node is back, so its memory goes back too
            }
            const bool falhou = Falhou();
            if (!falhou) {
                break;  // the run made fewer calls than n
            }
            ASSERT_TRUE(semMemoria) << nome << ": call " << n << " failed and the search went on";
            confere("call " + std::to_string(n) + " failed");
        }
        for (std::size_t orcamento = 4096; orcamento < (std::size_t{3} << 19); orcamento += 96 * 1024 + 88) {
            bool semMemoria = false;
            {
                const TGuardaOrcamento guarda(orcamento);
                try {
                    corre();
                } catch (const std::bad_alloc&) {
                    semMemoria = true;
                    DevolveMemoriaOciosa();
                }
            }
            if (semMemoria) {
                confere("a budget of " + std::to_string(orcamento) + " bytes");
            }
        }
    }
}

}  // namespace
