/*
 * Checks the local strategies against the path strategies and against their own declarations of
 * what they take. The first test pools the letters and names of both lists in sets, so a clash
 * shows as a refused insert, and then looks each local strategy up by name and by letter. The
 * second runs each one twice from the same start on eight queens, and expects the same final state
 * and the same number of evaluations.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "nucleo/estrategias.h"
#include "nucleo/estrategias_locais.h"
#include "problemas/rainhas/rainhas.h"

namespace {

TEST(EstrategiasLocais, EachHasALetterAndAnIdNoOtherStrategyAndNoCommandUses) {
    // M and S are in the set from the start, so a strategy with either letter fails its insert.
    std::set<char> letras{'M', 'S'};
    std::set<std::string> nomes;
    for (const TEstrategia& estrategia : Estrategias()) {
        EXPECT_TRUE(letras.insert(estrategia.letra).second) << estrategia.letra;
        // Not checked here: the names of the path strategies are only gathered for the local ones
        // to be held against.
        nomes.insert(estrategia.nome);
    }
    for (const TEstrategiaLocal& estrategia : EstrategiasLocais()) {
        EXPECT_TRUE(letras.insert(estrategia.letra).second) << estrategia.letra;
        EXPECT_TRUE(nomes.insert(estrategia.nome).second) << estrategia.nome;
        EXPECT_EQ(EstrategiaLocal(estrategia.nome), &estrategia);
        EXPECT_EQ(EstrategiaLocal(std::string(1, estrategia.letra)), &estrategia);
        // The lower-case letter must find the strategy too; the sum turns 'C' into 'c' and holds
        // only for capitals A to Z.
        EXPECT_EQ(EstrategiaLocal(std::string(1, static_cast<char>(estrategia.letra - 'A' + 'a'))),
                  &estrategia);
    }
    // L is the letter of a path strategy, which this lookup must not find.
    EXPECT_EQ(EstrategiaLocal("L"), nullptr);
    EXPECT_EQ(EstrategiaLocal("subidas"), nullptr);
    EXPECT_EQ(EstrategiaLocal(""), nullptr);
}

// Each strategy takes the parameters it says it takes, and none that it does not: a run with every
// other parameter changed is the same run.
TEST(EstrategiasLocais, AStrategyIsMovedOnlyByTheParametersItTakes) {
    const TRainhas rainhas(8);
    const TParesEmAtaque h{rainhas};
    TParametrosLocais outros;
    outros.laterais = 7;
    outros.reiniciosMax = 3;
    outros.resfriamento = {.inicial = 9.0, .fator = 0.9};
    outros.feixe = 2;
    outros.criacao = {.populacao = 8, .geracoes = 5, .mutacao = 0.9};
    for (const TEstrategiaLocal& estrategia : EstrategiasLocais()) {
        // Starts at the defaults and takes from outros just the groups the strategy says it does
        // not use, so a strategy that reads one of them undeclared can give a different run.
        TParametrosLocais misturados;
        if (!estrategia.usaLaterais) {
            misturados.laterais = outros.laterais;
        }
        if (!estrategia.usaReinicios) {
            misturados.reiniciosMax = outros.reiniciosMax;
        }
        if (!estrategia.usaResfriamento) {
            misturados.resfriamento = outros.resfriamento;
        }
        if (!estrategia.usaFeixe) {
            misturados.feixe = outros.feixe;
        }
        if (!estrategia.usaCriacao) {
            misturados.criacao = outros.criacao;
        }
        // Two generators built alike, one for each run, so that the parameters are the only thing
        // that differs between the runs.
        TSorteio sorteio(4);
        TSorteio outro(4);
        const TRainhas::Estado inicio = rainhas.DasLinhas({1, 1, 1, 1, 1, 1, 1, 1});
        const auto padrao = CorreLocal(estrategia, rainhas, h, inicio, TParametrosLocais{}, sorteio);
        const auto comOutros = CorreLocal(estrategia, rainhas, h, inicio, misturados, outro);
        ASSERT_TRUE(padrao && comOutros) << estrategia.nome;
        EXPECT_EQ(padrao->estado, comOutros->estado) << estrategia.nome;
        EXPECT_EQ(padrao->avaliacoes, comOutros->avaliacoes) << estrategia.nome;
    }
}

}  // namespace
