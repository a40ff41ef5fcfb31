/*
 * Checks the lookup of a strategy by its letter, and the time a run of that strategy reports,
 * which a clock read around the call bounds from above.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "console/execucao.h"
#include "nucleo/estrategias.h"

TEST(EstrategiaDaLetra, EachSearchLetterInEitherCaseAndNothingElse) {
    for (const char letra : {'L', 'P', 'B', 'I', 'A'}) {
        const TEstrategia* maiuscula = EstrategiaDaLetra(letra);
        ASSERT_NE(maiuscula, nullptr) << letra;
        EXPECT_EQ(maiuscula->letra, letra);
        EXPECT_EQ(EstrategiaDaLetra(static_cast<char>(letra - 'A' + 'a')), maiuscula);
    }
    // The last two bytes are 'l' and 'L' with the high bit set, so a lookup that masked to seven
    // bits would match them.
    for (const char outra : {'M', 'S', 'x', '\0', ' ', '\xEC', '\xCC'}) {
        EXPECT_EQ(EstrategiaDaLetra(outra), nullptr) << static_cast<int>(outra);
    }
}

TEST(ExecutaBusca, ReportsMillisecondsNoMoreThanTheWallClockSaw) {
    // A deep depth-limited run takes long enough for a wrong unit (microseconds, say) to show.
    TResultado resultado;
    const auto inicio = std::chrono::steady_clock::now();
    const double tempoMs = ExecutaBusca(*EstrategiaDaLetra('B'), 300001, resultado);
    const std::chrono::duration<double, std::milli> parede = std::chrono::steady_clock::now() - inicio;
    EXPECT_GE(tempoMs, 0);
    EXPECT_LE(tempoMs, parede.count() + 1);
    // The goal lies at the limit itself, so the timed run did go the full depth.
    EXPECT_EQ(resultado.NoFinal()->Profundidade(), 300001);
}
