// The long views' pieces on several threads: handed over in order, whatever order they finish in, and
// a failure ends the work.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "tests/apoio/guardas.h"
#include "tools/compara/compara.h"
#include "tools/compara/saida/progresso.h"
#include "tools/compara/vistas/paralelo.h"

namespace {

// Each piece takes longer the earlier it is, so that with several threads they finish out of order.
void Demora(std::size_t i, std::size_t quantas) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2 * (quantas - i)));
}

std::string Saida(std::vector<std::string> argumentos, unsigned tarefas) {
    argumentos.push_back("-j");
    argumentos.push_back(std::to_string(tarefas));
    std::ostringstream saida;
    std::ostringstream erros;
    EXPECT_EQ(ExecutaCompara(argumentos, saida, erros), 0) << erros.str();
    return saida.str();
}

// The text without the last column of each line (the scale's times).
std::string SemAUltimaColuna(const std::string& csv) {
    std::istringstream linhas(csv);
    std::string sem;
    for (std::string linha; std::getline(linhas, linha);) {
        sem += linha.substr(0, linha.rfind(',')) + "\n";
    }
    return sem;
}

}  // namespace

TEST(CalculaEmOrdem, PiecesAreHandedOverInOrderOnTheCallingThread) {
    constexpr std::size_t kQuantas = 20;
    for (const unsigned tarefas : {1u, 2u, 8u}) {
        TProgresso progresso(nullptr);
        std::vector<char> calculadas(kQuantas, 0);
        std::vector<std::size_t> entregues;
        std::atomic<bool> foraDaThread = false;
        const std::thread::id chamadora = std::this_thread::get_id();
        CalculaEmOrdem(
            kQuantas, tarefas, progresso,
            [&](std::size_t i, TAcompanhamento&) {
                Demora(i, kQuantas);
                foraDaThread = foraDaThread || std::this_thread::get_id() != chamadora;
                calculadas[i] = 1;
            },
            [&](std::size_t i) {
                EXPECT_EQ(std::this_thread::get_id(), chamadora);
                EXPECT_TRUE(calculadas[i]) << "piece " << i << " handed over before it was worked out";
                entregues.push_back(i);
            });
        std::vector<std::size_t> emOrdem(kQuantas);
        std::iota(emOrdem.begin(), emOrdem.end(), 0);
        EXPECT_EQ(entregues, emOrdem) << tarefas << " threads";
        EXPECT_EQ(foraDaThread, tarefas > 1) << tarefas << " threads";
    }
}

TEST(CalculaEmOrdem, APieceThatThrowsEndsTheWorkAfterThePiecesBeforeIt) {
    constexpr std::size_t kQuantas = 200;
    for (const unsigned tarefas : {1u, 4u}) {
        TProgresso progresso(nullptr);
        std::atomic<bool> falhou = false;
        std::atomic<std::size_t> depoisDaFalha = 0;
        std::vector<std::size_t> entregues;
        EXPECT_THROW(CalculaEmOrdem(
                         kQuantas, tarefas, progresso,
                         [&](std::size_t i, TAcompanhamento&) {
                             if (i == 5) {
                                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                 falhou = true;
                                 throw std::runtime_error("falhou");
                             }
                             if (i < 5) {
                                 return;
                             }
                             // A piece after the one that fails lasts until well after it has failed,
                             // so that a thread starts another only if the failure was not heeded.
                             if (falhou) {
                                 ++depoisDaFalha;
                             }
                             for (int espera = 0; !falhou && espera < 5000; ++espera) {
                                 std::this_thread::sleep_for(std::chrono::milliseconds(1));
                             }
                             std::this_thread::sleep_for(std::chrono::milliseconds(20));
                         },
                         [&](std::size_t i) { entregues.push_back(i); }),
                     std::runtime_error);
        EXPECT_EQ(entregues, (std::vector<std::size_t>{0, 1, 2, 3, 4})) << tarefas << " threads";
        // Each other thread may have taken its next piece as the failure was being thrown, no more.
        EXPECT_LE(depoisDaFalha, tarefas - 1) << "no piece starts once one has failed";
    }
}

// The progress line counts the nodes of one search, the one the rows wait for, on any number of
// threads, as it does on one: never the sum of the searches that run side by side.
TEST(CalculaEmOrdem, TheProgressCountsOneSearchsNodesOnAnyNumberOfThreads) {
    struct TSeguidor final : TAcompanhamento {
        std::uint64_t maior = 0;
        void Gerados(std::uint64_t nosGerados) override { maior = std::max(maior, nosGerados); }
    };
    for (const unsigned tarefas : {1u, 2u, 4u}) {
        TSeguidor seguidor;
        TProgresso progresso(nullptr, std::chrono::milliseconds(0), &seguidor);
        CalculaEmOrdem(
            4, tarefas, progresso,
            [&](std::size_t, TAcompanhamento& acompanhamento) {
                acompanhamento.Gerados(700);
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
            },
            [](std::size_t) {});
        EXPECT_EQ(seguidor.maior, 700u) << tarefas << " threads";
    }
}

// However many threads run them, the long views write the same rows, the scale's times apart.
TEST(CalculaEmOrdem, LongViewsWriteTheSameRowsOnAnyNumberOfThreads) {
    const std::vector<std::vector<std::string>> vistas = {
        {"--curva", "--csv", "--missionarios", "5", "--canibais", "5", "--barco", "3", "--ate", "25"},
        {"--curva", "--csv", "--de", "4", "--ate", "20", "--max-nos", "5000"},
        {"--curva", "--csv", "--repetidos", "fechados", "--ate", "15"},
        {"--heuristicas", "--missionarios", "6", "--canibais", "6", "--barco", "3"},
        {"--heuristicas", "--csv", "--missionarios", "4", "--canibais", "3"},
    };
    for (const auto& vista : vistas) {
        const std::string umaSo = Saida(vista, 1);
        for (const unsigned tarefas : {2u, 5u}) {
            EXPECT_EQ(Saida(vista, tarefas), umaSo) << vista.front() << " on " << tarefas << " threads";
        }
    }
    const std::vector<std::string> escala = {"--escala", "--csv",   "--de", "1",         "--ate",
                                             "12",       "--barco", "3",    "--max-nos", "20000"};
    EXPECT_EQ(SemAUltimaColuna(Saida(escala, 4)), SemAUltimaColuna(Saida(escala, 1)));
}

// A threaded view run again and again in one process, on a budget its threads run out of, as the
// fuzzer runs it: every thread's pools give back what they took before the next thread is made, and no
// thread is handed memory another still writes to.
TEST(CalculaEmOrdem, AThreadedViewRunsAgainAndAgainOnASmallBudget) {
    const TGuardaOrcamento orcamento(std::size_t{8} << 20);
    const unsigned tarefas = std::max(4u, NucleosDaMaquina());
    for (int vez = 0; vez < 300; ++vez) {
        for (const char* barco : {"4", "5"}) {
            std::ostringstream saida;
            std::ostringstream erros;
            const int status = ExecutaCompara({"--escala", "--csv", "--de", "1", "--ate", "5", "--barco",
                                               barco, "--max-nos", "2000", "-j", std::to_string(tarefas)},
                                              saida, erros);
            ASSERT_TRUE(status == 0 || status == 1) << erros.str();
        }
    }
}
