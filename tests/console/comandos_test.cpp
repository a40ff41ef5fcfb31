#include <gtest/gtest.h>

#include <sstream>

#include "console/comandos.h"

namespace {

std::string Sessao(const std::string& entrada) {
    std::istringstream in(entrada);
    std::ostringstream out;
    EXPECT_EQ(ExecutaComandos(in, out), 0);
    return out.str();
}

std::size_t Ocorrencias(const std::string& texto, const std::string& trecho) {
    std::size_t n = 0;
    for (auto pos = texto.find(trecho); pos != std::string::npos; pos = texto.find(trecho, pos + 1)) {
        ++n;
    }
    return n;
}

const std::string kTituloLimitada = "------- Resultado Busca Limitada Profundidade --------- ";

}  // namespace

TEST(ExecutaComandos, DepthLimitedRunAMillionDeepPrintsTheWholePath) {
    const std::string saida = Sessao("B 1000001\nS\n");
    EXPECT_EQ(Ocorrencias(saida, "\n("), 1000002u) << "one line per node, the root to the goal";
    EXPECT_NE(saida.find("(0, 2, 1)\n(0, 0, 0)\n\nO tempo de execucao"), std::string::npos);
    EXPECT_NE(saida.find("Profundidade da Solucao              : 1000001\n"), std::string::npos);
}

TEST(ExecutaComandos, UnreadableLimitsRunNothingAndNeverRepeatACommand) {
    struct Caso {
        const char* entrada;
        std::size_t relatoriosLimitada;
    };
    const Caso casos[] = {
        {"B abc\nB 0\nS\n", 1},           // the rest of the bad line is dropped, the next line is read
        {"B 2147483648 L\nB 0\nS\n", 1},  // out of range; the L on that line is dropped with it
        {"B -2147483649\nS\n", 0},
        {"B", 0},  // end of input where the number should be
        {"B 0\nB x", 1},
        {"B +5\nS\n", 1},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(Ocorrencias(Sessao(caso.entrada), kTituloLimitada), caso.relatoriosLimitada)
            << caso.entrada;
    }
}

TEST(ExecutaComandos, TenThousandCommandsInOneSession) {
    std::string entrada;
    for (int i = 0; i < 2000; ++i) {
        entrada += "A P B 3 m x\n";
    }
    const std::string saida = Sessao(entrada + "S\n");
    EXPECT_EQ(Ocorrencias(saida, "Resultado Busca A*"), 2000u);
    EXPECT_EQ(Ocorrencias(saida, "Resultado Busca Profundidade -"), 2000u);
    EXPECT_EQ(Ocorrencias(saida, kTituloLimitada), 2000u);
    EXPECT_EQ(Ocorrencias(saida, "Comandos:"), 2001u);
    EXPECT_EQ(Ocorrencias(saida, "Digite a Opcao"), 8001u);
}
