/*
 * Checks the local searches on n-queens, where h is the number of attacking pairs and 0 means
 * solved. A TTrilha records the steps a search tells, and the tests go through that trail,
 * recounting boards pair by pair and checking what each step claims. Other tests run many seeded
 * trials through Ensaia and compare success rates and mean lengths with known figures. The draws
 * come from generators with fixed seeds, so a failure repeats exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "problemas/rainhas/rainhas.h"
#include "search/local/ensaios.h"
#include "search/local/feixe.h"
#include "search/local/genetico.h"
#include "search/local/subida.h"
#include "search/local/tempera.h"

namespace {

using TResultado = TResultadoLocal<TRainhas>;
using TPasso = TPassoLocal<TRainhas>;

// The pairs of queens on one row or diagonal, counted pair by pair.
int ParesContados(const TRainhas& rainhas, const TRainhas::Estado& estado) {
    int pares = 0;
    for (int i = 0; i < rainhas.N(); ++i) {
        for (int j = i + 1; j < rainhas.N(); ++j) {
            const int a = estado.linhas[static_cast<std::size_t>(i)];
            const int b = estado.linhas[static_cast<std::size_t>(j)];
            // Rows that differ by the distance between the columns, j - i, lie on one diagonal. As
            // j starts after i, each pair is met once.
            if (a == b || std::abs(a - b) == j - i) {
                ++pares;
            }
        }
    }
    return pares;
}

// The lowest h among the boards one queen's move away, counted pair by pair.
int MelhorVizinhoContado(const TRainhas& rainhas, const TRainhas::Estado& estado) {
    // Starts above any possible count of pairs, so the first neighbour measured replaces it.
    int melhor = rainhas.Pares() + 1;
    for (int coluna = 0; coluna < rainhas.N(); ++coluna) {
        for (int linha = 0; linha < rainhas.N(); ++linha) {
            if (linha != estado.linhas[static_cast<std::size_t>(coluna)]) {
                // A fresh copy for each row tried keeps the other queens where they were, so just
                // one queen differs from `estado`.
                TRainhas::Estado vizinho = estado;
                vizinho.linhas[static_cast<std::size_t>(coluna)] = static_cast<std::uint8_t>(linha);
                melhor = std::min(melhor, ParesContados(rainhas, vizinho));
            }
        }
    }
    return melhor;
}

// Keeps a copy of each step it is told through Passo, in order, so that a test can go through the
// whole run once the search has returned.
struct TTrilha {
    std::vector<TPasso> passos;
    void Passo(const TPasso& passo) { passos.push_back(passo); }
};

// A local strategy, run from `inicio` with draws from `sorteio`, its steps told to `trilha`.
using TCorrida =
    std::function<TResultado(const TRainhas&, const TRainhas::Estado& inicio, TSorteio&, TTrilha&)>;

// Gives strategies with different parameters one common signature, so that a single test can drive
// them all; the name appears in its failure messages.
struct TEstrategiaLocal {
    std::string nome;
    TCorrida corre;
};

std::vector<TEstrategiaLocal> Estrategias() {
    // The closures below capture this lambda by value because they run after Estrategias has
    // returned, when a reference to it would dangle. The heuristic itself is built anew in each
    // call from the board size at hand.
    const auto h = [](const TRainhas& rainhas) { return TParesEmAtaque{rainhas}; };
    return {
        {"subida", [=](const TRainhas& r, const TRainhas::Estado& e, TSorteio& s,
                       TTrilha& t) { return Subida(r, h(r), e, 0, s, t); }},
        {"subida com 100 laterais", [=](const TRainhas& r, const TRainhas::Estado& e, TSorteio& s,
                                        TTrilha& t) { return Subida(r, h(r), e, 100, s, t); }},
        {"primeira-escolha", [=](const TRainhas& r, const TRainhas::Estado& e, TSorteio& s,
                                 TTrilha& t) { return PrimeiraEscolha(r, h(r), e, s, t); }},
        {"reinicios", [=](const TRainhas& r, const TRainhas::Estado& e, TSorteio& s,
                          TTrilha& t) { return ComReinicios(r, h(r), e, 0, 1000, s, t); }},
        {"tempera", [=](const TRainhas& r, const TRainhas::Estado& e, TSorteio& s,
                        TTrilha& t) { return Tempera(r, h(r), e, TResfriamento{}, s, t); }},
        {"feixe", [=](const TRainhas& r, const TRainhas::Estado& e, TSorteio& s,
                      TTrilha& t) { return Feixe(r, h(r), e, 10, s, t); }},
        {"genetico",
         [=](const TRainhas& r, const TRainhas::Estado& e, TSorteio& s, TTrilha& t) {
             // A small population over few generations keeps this quick. Nothing requires it to
             // solve the board, only to report truthfully where it ended.
             return Genetico(r, h(r), e, TCriacao{.populacao = 20, .geracoes = 50}, s, t);
         }},
    };
}

TEST(BuscaLocal, EveryStrategyEndsWhereItSaysAndRunsAgainTheSameFromTheSameSeed) {
    for (const TEstrategiaLocal& estrategia : Estrategias()) {
        for (const int n : {4, 8, 20}) {
            const TRainhas rainhas(n);
            for (std::uint64_t semente = 1; semente <= 10; ++semente) {
                TSorteio sorteio(semente);
                // The start comes from the same generator the search then uses, so a repeat must
                // make this draw as well.
                const TRainhas::Estado inicio = rainhas.Aleatorio(sorteio);
                TTrilha trilha;
                const TResultado resultado = estrategia.corre(rainhas, inicio, sorteio, trilha);
                const std::string caso =
                    estrategia.nome + ", N = " + std::to_string(n) + ", semente " + std::to_string(semente);
                EXPECT_EQ(resultado.h, ParesContados(rainhas, resultado.estado)) << caso;
                EXPECT_EQ(resultado.resolvido, resultado.h == 0) << caso;
                // Must hold before back() is called, which is undefined on an empty vector.
                ASSERT_FALSE(trilha.passos.empty()) << caso;
                // The last step must be an ending: no move, or one that was refused. An accepted
                // move would lead to a board the trail never shows.
                EXPECT_FALSE(trilha.passos.back().movimento && trilha.passos.back().aceito) << caso;
                for (const TPasso& passo : trilha.passos) {
                    ASSERT_EQ(passo.h, ParesContados(rainhas, passo.estado)) << caso;
                }

                // A new generator with the same seed, from which the start is drawn first as
                // before, so that the search begins at the same point in the sequence.
                TSorteio outro(semente);
                const TRainhas::Estado outroInicio = rainhas.Aleatorio(outro);
                TTrilha outraTrilha;
                const TResultado deNovo = estrategia.corre(rainhas, outroInicio, outro, outraTrilha);
                EXPECT_EQ(deNovo.estado, resultado.estado) << caso;
                // Equal counts of steps, evaluations and restarts show that the second run took
                // the same course and did not just happen to end on the same board.
                EXPECT_EQ(deNovo.passos, resultado.passos) << caso;
                EXPECT_EQ(deNovo.avaliacoes, resultado.avaliacoes) << caso;
                EXPECT_EQ(deNovo.reinicios, resultado.reinicios) << caso;
                EXPECT_EQ(outraTrilha.passos.size(), trilha.passos.size()) << caso;
            }
        }
    }
}

TEST(BuscaLocal, SteepestAscentTakesABestNeighbourAtEveryStepAndStopsOnlyWhereNoneIsLower) {
    const TRainhas rainhas(8);
    // With 0 the climb must stop at the first plateau; with 5 it may make up to five moves in a
    // row to boards of equal h.
    for (const int laterais : {0, 5}) {
        for (std::uint64_t semente = 1; semente <= 40; ++semente) {
            TSorteio sorteio(semente);
            TTrilha trilha;
            const TResultado resultado = Subida(rainhas, TParesEmAtaque{rainhas}, rainhas.Aleatorio(sorteio),
                                                laterais, sorteio, trilha);
            // Counts sideways moves in a row independently of the search, to tell when its
            // allowance is used up.
            int lateraisSeguidas = 0;
            for (std::size_t i = 0; i < trilha.passos.size(); ++i) {
                const TPasso& passo = trilha.passos[i];
                // A solved board must be the last step, and it is left before the check on its
                // best neighbour.
                if (passo.h == 0) {
                    ASSERT_EQ(i + 1, trilha.passos.size());
                    break;
                }
                const int melhor = MelhorVizinhoContado(rainhas, passo.estado);
                ASSERT_EQ(passo.melhorVizinho, melhor);
                if (!passo.movimento) {
                    // Stopping is right in just two cases: the best neighbour is higher, or it is
                    // equal and the allowance of sideways moves is spent.
                    ASSERT_TRUE(melhor > passo.h || (melhor == passo.h && lateraisSeguidas == laterais))
                        << rainhas.Texto(passo.estado);
                    ASSERT_EQ(i + 1, trilha.passos.size());
                    continue;
                }
                const TRainhas::Estado depois = rainhas.Aplica(passo.estado, *passo.movimento);
                // Several neighbours may share the lowest h, so the move is judged by the h it
                // leads to and not by which queen it takes.
                ASSERT_EQ(ParesContados(rainhas, depois), melhor) << rainhas.Texto(passo.estado);
                ASSERT_EQ(trilha.passos[i + 1].estado, depois);
                // Any move to a lower h starts the count again, so the limit applies to each
                // plateau and not to the whole climb.
                lateraisSeguidas = melhor == passo.h ? lateraisSeguidas + 1 : 0;
                ASSERT_EQ(passo.lateral, melhor == passo.h);
                ASSERT_LE(lateraisSeguidas, laterais);
            }
            // The trail includes the starting board, so k moves leave k + 1 entries.
            EXPECT_EQ(resultado.passos + 1, trilha.passos.size());
            // Each of 8 queens has 7 other rows, so a full look at the neighbours costs 56. A
            // climb of 3 moves that gets stuck costs 3 * 56 + 56 = 224, since the last board is
            // measured too; one that solves the board in 3 costs 168.
            EXPECT_EQ(resultado.avaliacoes, 56 * resultado.passos + (resultado.resolvido ? 0 : 56));
        }
    }
}

TEST(BuscaLocal, AnnealingAcceptsAWorseMoveWithTheProbabilityOfItsTemperature) {
    const TRainhas rainhas(8);
    TSorteio sorteio(3);
    TTrilha trilha;
    const TResfriamento resfriamento{.inicial = 1.5, .fator = 0.99};
    Tempera(rainhas, TParesEmAtaque{rainhas}, rainhas.Aleatorio(sorteio), resfriamento, sorteio, trilha);
    double temperatura = resfriamento.inicial;
    int piores = 0;
    int aceitosPiores = 0;
    for (const TPasso& passo : trilha.passos) {
        // The step without a move ends the run, and there is no temperature or probability to
        // check on it.
        if (!passo.movimento) {
            break;
        }
        ASSERT_DOUBLE_EQ(*passo.temperatura, temperatura);
        const int depois = ParesContados(rainhas, rainhas.Aplica(passo.estado, *passo.movimento));
        ASSERT_EQ(passo.sorteado, depois);
        // Annealing draws a single neighbour and does not look for the best, so this field stays
        // empty.
        ASSERT_FALSE(passo.melhorVizinho);
        // A move that is no worse has probability 1. One that adds d pairs has exp(-d / T): at T =
        // 1.5, one more pair gives about 0.51.
        const double esperada = depois <= passo.h ? 1.0 : std::exp((passo.h - depois) / temperatura);
        ASSERT_DOUBLE_EQ(*passo.probabilidade, esperada);
        if (depois <= passo.h) {
            ASSERT_TRUE(passo.aceito);
        } else {
            ++piores;
            aceitosPiores += passo.aceito ? 1 : 0;
        }
        // Cools after each step, refused moves included: 1.5, then 1.485, then 1.47015.
        temperatura *= resfriamento.fator;
    }
    // These three make sure the loop met the cases that matter: worse moves were drawn, some were
    // accepted and some refused.
    EXPECT_GT(piores, 0);
    EXPECT_GT(aceitosPiores, 0);
    EXPECT_LT(aceitosPiores, piores);
}

// Runs `corre` on 8 queens for the trials 0 to vezes - 1 of seed 2027. Each trial draws its
// starting board from the generator it is given and lets the search go on with the same one.
template <typename Corre>
TFigurasDosEnsaios Ensaia8Rainhas(std::uint64_t vezes, Corre corre) {
    const TRainhas rainhas(8);
    return Ensaia(2027, 0, vezes,
                  [&](TSorteio& sorteio) { return corre(rainhas, rainhas.Aleatorio(sorteio), sorteio); });
}

// Steepest ascent on 8 queens solves 14% of random boards, in 4 steps on average when it does and 3
// when it gets stuck; with up to 100 sideways moves in a row, 94%, in about 21 and 64; with random
// restarts, every one, in about 22. Over 2,000 runs, a share has a standard deviation of sqrt(p(1 - p)/2000):
// 0.8 points at 14%, 0.5 at 94%; the bounds are some four of them.
TEST(BuscaLocal, EightQueensClimbsAsTheTextbookMeasuredIt) {
    constexpr std::uint64_t kVezes = 2000;
    const TFigurasDosEnsaios subida =
        Ensaia8Rainhas(kVezes, [](const TRainhas& r, const TRainhas::Estado& e, TSorteio& s) {
            return Subida(r, TParesEmAtaque{r}, e, 0, s);
        });
    EXPECT_NEAR(subida.Taxa(), 0.14, 0.03);
    EXPECT_NEAR(subida.MediaNoSucesso(), 4, 0.3);
    EXPECT_NEAR(subida.MediaNaFalha(), 3, 0.2);

    const TFigurasDosEnsaios laterais =
        Ensaia8Rainhas(kVezes, [](const TRainhas& r, const TRainhas::Estado& e, TSorteio& s) {
            return Subida(r, TParesEmAtaque{r}, e, 100, s);
        });
    EXPECT_NEAR(laterais.Taxa(), 0.94, 0.02);
    // The textbook says "roughly 21"; 10,000 runs here take 19.0, moves across a plateau counted as moves.
    EXPECT_NEAR(laterais.MediaNoSucesso(), 19, 1.5);
    // Some 6% of the runs fail, about 120 of 2,000, so this mean rests on few samples and has the
    // widest bound.
    EXPECT_NEAR(laterais.MediaNaFalha(), 64, 10);

    const TFigurasDosEnsaios reinicios =
        Ensaia8Rainhas(kVezes, [](const TRainhas& r, const TRainhas::Estado& e, TSorteio& s) {
            return ComReinicios(r, TParesEmAtaque{r}, e, 0, 1000, s);
        });
    // Can be exact: with up to 1,000 restarts at 14% each, the chance that one run fails is about
    // 0.86^1000, far below 10^-60.
    EXPECT_EQ(reinicios.Taxa(), 1.0);
    // One climb succeeds in 1/0.14 on average: some 6 that fail at 3 steps, then one of 4.
    EXPECT_NEAR(reinicios.MediaNoSucesso(), 22, 2);
}

TEST(BuscaLocal, TrialsAddUpToTheSameFiguresHoweverTheyAreShared) {
    const TRainhas rainhas(8);
    const auto corre = [&](TSorteio& sorteio) {
        return Subida(rainhas, TParesEmAtaque{rainhas}, rainhas.Aleatorio(sorteio), 10, sorteio);
    };
    const TFigurasDosEnsaios inteiros = Ensaia(5, 0, 300, corre);
    // The ranges leave out their upper end, so 200 to 300, 0 to 7 and 7 to 200 cover the 300
    // trials once each: 100 + 7 + 193. They are taken out of order on purpose. The sums can agree
    // only if a trial's draws depend on the seed and its own number, and not on the trials run
    // before it.
    TFigurasDosEnsaios emPartes = Ensaia(5, 200, 300, corre);
    emPartes.Soma(Ensaia(5, 0, 7, corre));
    emPartes.Soma(Ensaia(5, 7, 200, corre));
    EXPECT_EQ(emPartes.ensaios, 300u);
    EXPECT_EQ(emPartes.resolvidos, inteiros.resolvidos);
    EXPECT_EQ(emPartes.passosNoSucesso, inteiros.passosNoSucesso);
    EXPECT_EQ(emPartes.passosNaFalha, inteiros.passosNaFalha);
    EXPECT_EQ(emPartes.avaliacoes, inteiros.avaliacoes);
    // Another seed must change the figures; otherwise the equalities above would also hold for
    // trials that ignore the seed.
    EXPECT_NE(Ensaia(6, 0, 300, corre).avaliacoes, inteiros.avaliacoes);
}

// The engine's outputs are fixed by the standard and the draws are written here, so one seed gives the
// same draws wherever the program is built: natively, on Windows, in the browser.
TEST(BuscaLocal, TheDrawsAreTheSameOnEveryStandardLibraryAndUniform) {
    TSorteio sorteio(1);
    std::vector<std::uint32_t> primeiros;
    for (int i = 0; i < 5; ++i) {
        primeiros.push_back(sorteio.Inteiro(8));
    }
    // Fixed values, so a change in how Inteiro turns the engine's words into numbers shows up
    // here. Such a change would also alter the other results that depend on a seed.
    EXPECT_EQ(primeiros, (std::vector<std::uint32_t>{1, 1, 3, 0, 2}));
    // Drawn after the five integers, so it also depends on how many words of the engine those
    // used.
    EXPECT_DOUBLE_EQ(sorteio.Real(), 0.91135804791117681);

    // Where n = 3 * 2^30, a plain multiply-and-shift gives every multiple of 3 two of the 2^32 words and
    // every other number one: half the draws would be multiples of 3. The words that would do so are
    // drawn again.
    TSorteio outro(9);
    // The unsigned suffix matters: 3 * 2^30 is 3,221,225,472, which fits 32 bits without a sign
    // but not an int.
    constexpr std::uint32_t kTres = 3u << 30;
    std::vector<int> porTerco(3, 0);
    for (int i = 0; i < 90000; ++i) {
        ++porTerco[outro.Inteiro(kTres) % 3];
    }
    for (const int contadas : porTerco) {
        // Each remainder is due a third of the 90,000 draws, with a standard deviation near 141,
        // so 600 is some four of them. The bias described above would put about 45,000 at
        // remainder 0.
        EXPECT_NEAR(contadas, 30000, 600);
    }
    for (int i = 0; i < 1000; ++i) {
        const double real = outro.Real();
        ASSERT_GE(real, 0.0);
        ASSERT_LT(real, 1.0);
    }
}

// First choice stops only where no neighbour is lower; random restarts stop at their cap.
TEST(BuscaLocal, FirstChoiceStopsAtALocalMinimumAndRestartsStopAtTheirCap) {
    const TRainhas rainhas(8);
    const TParesEmAtaque h{rainhas};
    int presas = 0;
    for (std::uint64_t semente = 1; semente <= 30; ++semente) {
        TSorteio sorteio(semente);
        const TResultado primeira = PrimeiraEscolha(rainhas, h, rainhas.Aleatorio(sorteio), sorteio);
        if (!primeira.resolvido) {
            // An equal neighbour passes, as a plateau is also a place where no neighbour is lower.
            // The recount covers the whole neighbourhood, so a lower board that the random draws
            // missed would be found.
            EXPECT_GE(MelhorVizinhoContado(rainhas, primeira.estado), primeira.h)
                << rainhas.Texto(primeira.estado);
        }
        // This start is a new draw from the generator as the first search left it, so the two
        // searches of a seed begin from separate draws.
        const TResultado reinicios = ComReinicios(rainhas, h, rainhas.Aleatorio(sorteio), 0, 3, sorteio);
        EXPECT_LE(reinicios.reinicios, 3u);
        if (!reinicios.resolvido) {
            ++presas;
            // Giving up is allowed only once all the restarts are used.
            EXPECT_EQ(reinicios.reinicios, 3u);
        }
    }
    // Three restarts make four climbs, which all fail about 0.86^4 = 55% of the time, so some of
    // the 30 seeds should reach the cap. With none, the check on unsolved runs would never have
    // been made.
    EXPECT_GT(presas, 0);
}

}  // namespace
