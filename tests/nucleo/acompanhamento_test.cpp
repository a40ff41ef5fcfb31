#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "memoria/pool.h"
#include "nucleo/estrategias.h"
#include "nucleo/execucao.h"
#include "nucleo/resultado.h"

namespace {

// Keeps every count it is told; throws once told `paraEm` or more, when given.
class TSeguidorDeTeste final : public TAcompanhamento {
public:
    explicit TSeguidorDeTeste(std::uint64_t aCada, std::uint64_t paraEm = 0) : paraEm(paraEm) {
        intervalo = aCada;
    }
    void Gerados(std::uint64_t nosGerados) override {
        contagens.push_back(nosGerados);
        if (paraEm != 0 && nosGerados >= paraEm) {
            throw Parou{};
        }
    }

    struct Parou {};
    std::vector<std::uint64_t> contagens;

private:
    std::uint64_t paraEm;
};

struct Caso {
    char letra;
    std::uint64_t maxNos;
};

// Every strategy on 5/5/3, where the uninformed ones generate tens of thousands of nodes, and with caps
// that stop them on the way.
const Caso kCasos[] = {{'L', 1000000}, {'P', 1000000}, {'B', 1000000}, {'I', 1000000},
                       {'A', 1000000}, {'G', 1000000}, {'L', 5000},    {'I', 50000}};

}  // namespace

// Following a search changes nothing in it, and its follower hears a count that only grows (over all
// the runs of iterative deepening), never past the cap or the final count, about once per interval.
TEST(Acompanhamento, FollowsEverySearchWithoutChangingIt) {
    const TProblema problema(5, 5, 3);
    constexpr std::uint64_t kIntervalo = 1000;
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(std::string(1, caso.letra) + " " + std::to_string(caso.maxNos));
        const TEstrategia& estrategia = *EstrategiaDaLetra(caso.letra);
        const TParametrosBusca sozinha = {.limite = 11, .maxNos = caso.maxNos};
        TSeguidorDeTeste seguidor(kIntervalo);
        TParametrosBusca seguida = sozinha;
        seguida.acompanhamento = &seguidor;

        const TResultado semSeguidor = Executa(estrategia, problema, sozinha);
        const TResultado comSeguidor = Executa(estrategia, problema, seguida);
        ASSERT_EQ(comSeguidor.Desfecho(), semSeguidor.Desfecho());
        std::uint64_t total = caso.maxNos;
        if (semSeguidor.Concluida()) {
            const TResumo a = Resume(semSeguidor);
            const TResumo b = Resume(comSeguidor);
            EXPECT_EQ(std::make_tuple(a.achou, a.nosVisitados, a.nosGerados, a.maxNosMemoria,
                                      a.profundidadeSolucao),
                      std::make_tuple(b.achou, b.nosVisitados, b.nosGerados, b.maxNosMemoria,
                                      b.profundidadeSolucao));
            total = b.nosGerados;
        }
        const std::vector<std::uint64_t>& contagens = seguidor.contagens;
        for (std::size_t i = 0; i < contagens.size(); ++i) {
            EXPECT_LE(contagens[i], total);
            if (i > 0) {
                EXPECT_GT(contagens[i], contagens[i - 1]) << "count " << i;
            }
        }
        // A run reports each time its count passes the next mark; iterative deepening starts its marks
        // again with each run, so it may report more often, never less.
        if (total > 2 * kIntervalo) {
            EXPECT_GE(contagens.size(), total / kIntervalo / 2) << "total " << total;
        }
        if (caso.letra != 'I') {
            EXPECT_LE(contagens.size(), total / kIntervalo + 1);
        }
    }
}

// A follower may stop a search by throwing: the exception passes on and every node is released.
TEST(Acompanhamento, AFollowerThatThrowsStopsTheSearchAndReleasesEverything) {
    for (const char letra : {'L', 'B', 'I'}) {
        SCOPED_TRACE(std::string(1, letra));
        TSeguidorDeTeste seguidor(100, 3000);
        EXPECT_THROW(Executa(*EstrategiaDaLetra(letra), TProblema(5, 5, 3),
                             {.limite = 11, .maxNos = 1000000, .acompanhamento = &seguidor}),
                     TSeguidorDeTeste::Parou);
        EXPECT_EQ(poolDoTamanho<sizeof(TNo)>.BlocosEmUso(), 0u);
        ASSERT_FALSE(seguidor.contagens.empty());
        EXPECT_GE(seguidor.contagens.back(), 3000u);
    }
}
