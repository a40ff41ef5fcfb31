#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tools/compara/vistas/busca_registrada.h"

// What the trace, the JSON trace and the replay page draw the textbook's searches from: the record of
// bidirectional search holds both its trees in one run; that of recursive best-first search, each
// return of a call with the value it backed up.
namespace {

struct Caso {
    int missionarios, canibais, barco;
    TCustos custos;
};

const Caso kCasos[] = {
    {3, 3, 2, {}},
    {3, 3, 2, {.modelo = TModeloDeCusto::Remo, .remoDoMissionario = 2, .remoDoCanibal = 1}},
    {5, 5, 3, {.modelo = TModeloDeCusto::Carga}},
    {4, 4, 3, {.modelo = TModeloDeCusto::Remo, .remoDoMissionario = 1, .remoDoCanibal = 3}},
};

std::string NomeDoCaso(const Caso& caso) {
    return std::to_string(caso.missionarios) + "/" + std::to_string(caso.canibais) + "/" +
           std::to_string(caso.barco) + ", cost model " +
           std::to_string(static_cast<int>(caso.custos.modelo));
}

// The search of strategy `letra` on the case's puzzle, recorded.
TBuscaRegistrada BuscaDoCaso(char letra, const Caso& caso) {
    return TBuscaRegistrada(*EstrategiaDaLetra(letra),
                            TProblema(caso.missionarios, caso.canibais, caso.barco, caso.custos), {});
}

// The states of the nodes marked as on the path on one side, from its root down.
std::vector<TEstado> CaminhoDoLado(const TBuscaRegistrada& busca, bool volta) {
    std::vector<const TNoRegistrado*> marcados;
    for (std::size_t i = 0; i < busca.registro.Nos().size(); ++i) {
        if (busca.noCaminho[i] && busca.registro.Nos()[i].daVolta == volta) {
            marcados.push_back(&busca.registro.Nos()[i]);
        }
    }
    std::sort(marcados.begin(), marcados.end(), [](const TNoRegistrado* a, const TNoRegistrado* b) {
        return a->profundidade < b->profundidade;
    });
    std::vector<TEstado> estados;
    for (const TNoRegistrado* no : marcados) {
        estados.push_back(no->estado);
    }
    return estados;
}

}  // namespace

TEST(Registros, BidirectionalSearchHoldsBothTreesEachSidesCountsAndThePlanAcrossThem) {
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(NomeDoCaso(caso));
        const TBuscaRegistrada busca = BuscaDoCaso('D', caso);
        ASSERT_TRUE(busca.resultado.Concluida());
        ASSERT_TRUE(busca.resumo.achou);
        const TBidirecional& lados = *busca.resultado.Bidirecional();
        const auto& nos = busca.registro.Nos();

        // The start's root first, then the goal's, in the one run.
        ASSERT_EQ(busca.registro.Rodadas().size(), 1u);
        ASSERT_GE(nos.size(), 2u);
        EXPECT_EQ(nos[0].pai, -1);
        EXPECT_FALSE(nos[0].daVolta);
        EXPECT_EQ(nos[1].pai, -1);
        EXPECT_TRUE(nos[1].daVolta);
        EXPECT_EQ(nos[1].estado, TEstado(0, 0, 0));

        // Each side's steps and entries are its own counts; a child is of its parent's side.
        std::uint32_t tomados[2] = {0, 0};
        std::uint32_t entraram[2] = {0, 0};
        for (const TNoRegistrado& no : nos) {
            tomados[no.daVolta] += no.ordemTomado > 0 ? 1 : 0;
            entraram[no.daVolta] += no.descartado ? 0 : 1;
            if (no.pai >= 0) {
                EXPECT_EQ(no.daVolta, nos[static_cast<std::size_t>(no.pai)].daVolta);
            }
        }
        EXPECT_EQ(tomados[0], lados.visitadosIda);
        EXPECT_EQ(tomados[1], lados.visitadosVolta);
        EXPECT_EQ(entraram[0], lados.geradosIda);
        EXPECT_EQ(entraram[1], lados.geradosVolta);
        EXPECT_EQ(static_cast<std::uint32_t>(busca.registro.Passos()), busca.resumo.nosVisitados);

        // The frontier before each take is both sides' in the order they are taken: the node taken
        // next is in it, behind only nodes never taken (a side drops a node of a state it expanded).
        for (int passo = 0; passo < busca.registro.Passos(); ++passo) {
            const auto& primeiros = busca.registro.DepoisDoPasso(passo).primeiros;
            const auto proximo = std::find_if(primeiros.begin(), primeiros.end(), [&](int i) {
                return nos[static_cast<std::size_t>(i)].ordemTomado == passo + 1;
            });
            if (proximo == primeiros.end()) {
                EXPECT_EQ(primeiros.size(), TFronteiraRegistrada::kPrimeiros) << "step " << passo;
                continue;
            }
            for (auto antes = primeiros.begin(); antes != proximo; ++antes) {
                EXPECT_EQ(nos[static_cast<std::size_t>(*antes)].ordemTomado, 0) << "step " << passo;
            }
        }

        // The path marked runs down the start's tree to the meeting and up the goal's: the plan.
        ASSERT_TRUE(busca.encontro.has_value());
        const auto [ida, volta] = *busca.encontro;
        EXPECT_EQ(nos[static_cast<std::size_t>(ida)].estado, *lados.encontro);
        EXPECT_EQ(nos[static_cast<std::size_t>(volta)].estado, *lados.encontro);
        EXPECT_FALSE(nos[static_cast<std::size_t>(ida)].daVolta);
        EXPECT_TRUE(nos[static_cast<std::size_t>(volta)].daVolta);
        std::vector<TEstado> marcado = CaminhoDoLado(busca, false);
        const std::vector<TEstado> daVolta = CaminhoDoLado(busca, true);
        ASSERT_FALSE(daVolta.empty());
        EXPECT_EQ(marcado.back(), daVolta.back()) << "both end at the meeting state";
        marcado.insert(marcado.end(), daVolta.rbegin() + 1, daVolta.rend());
        std::vector<TEstado> plano;
        for (const TNo* no = busca.resultado.NoFinal(); no != nullptr; no = no->Pai()) {
            plano.insert(plano.begin(), no->Estado());
        }
        EXPECT_EQ(marcado, plano);
        EXPECT_EQ(nos[static_cast<std::size_t>(ida)].custo + nos[static_cast<std::size_t>(volta)].custo,
                  busca.resumo.custoSolucao);
    }
}

TEST(Registros, RecursiveBestFirstSearchKeepsEachReturnAndTheNodeWaitingAgainUnderItsValue) {
    for (const Caso& caso : kCasos) {
        SCOPED_TRACE(NomeDoCaso(caso));
        const TBuscaRegistrada busca = BuscaDoCaso('R', caso);
        ASSERT_TRUE(busca.resultado.Concluida());
        const auto& nos = busca.registro.Nos();
        const auto& recuos = busca.registro.Recuos();
        ASSERT_FALSE(recuos.empty());

        // A call returns from a node taken before, and the node waits again, in a new entry under the
        // same parent, keyed by the value carried up.
        std::vector<int> esperandoDeNovo;
        for (std::size_t i = 0; i < nos.size(); ++i) {
            if (nos[i].esperaDesde >= 0) {
                esperandoDeNovo.push_back(static_cast<int>(i));
            }
        }
        ASSERT_EQ(esperandoDeNovo.size(), recuos.size());
        std::set<int> voltaram;
        for (const TRecuoRegistrado& recuo : recuos) {
            EXPECT_TRUE(voltaram.insert(recuo.no).second) << "a call returns once from an entry";
        }
        for (std::size_t r = 0; r < recuos.size(); ++r) {
            const TNoRegistrado& voltou = nos[static_cast<std::size_t>(recuos[r].no)];
            const TNoRegistrado& espera = nos[static_cast<std::size_t>(esperandoDeNovo[r])];
            EXPECT_GT(voltou.ordemTomado, 0);
            EXPECT_LE(voltou.ordemTomado, recuos[r].passo);
            EXPECT_EQ(espera.esperaDesde, recuos[r].passo);
            EXPECT_EQ(espera.estado, voltou.estado);
            EXPECT_EQ(espera.pai, voltou.pai);
            EXPECT_EQ(espera.chave, recuos[r].f ? std::optional<double>(*recuos[r].f) : std::nullopt);
            if (espera.ordemTomado > 0) {
                EXPECT_GT(espera.ordemTomado, recuos[r].passo);
            }
            // The value carried up never falls below the node's own f.
            if (recuos[r].f && voltou.chave) {
                EXPECT_GE(*recuos[r].f, *voltou.chave);
            }
        }

        // Every call but the root's has an f-limit, and a node is taken only within it.
        for (const TNoRegistrado& no : nos) {
            if (no.ordemTomado == 0) {
                continue;
            }
            ASSERT_EQ(no.limiteDaChamada.has_value(), no.pai >= 0);
            if (no.pai >= 0 && no.chave) {
                EXPECT_LE(*no.chave, *no.limiteDaChamada);
            }
        }
        const TRecursiva& recursiva = *busca.resultado.Recursiva();
        EXPECT_NE(busca.Titulo().find(std::to_string(recursiva.reexpansoes) + " reexpans"), std::string::npos)
            << busca.Titulo();

        // The frontier before each take starts with the node taken, and holds no node taken before:
        // a node that waits again stands there in its new entry.
        for (int passo = 0; passo < busca.registro.Passos(); ++passo) {
            const auto& primeiros = busca.registro.DepoisDoPasso(passo).primeiros;
            ASSERT_FALSE(primeiros.empty());
            EXPECT_EQ(nos[static_cast<std::size_t>(primeiros.front())].ordemTomado, passo + 1);
            for (const int i : primeiros) {
                const int tomado = nos[static_cast<std::size_t>(i)].ordemTomado;
                EXPECT_TRUE(tomado == 0 || tomado > passo) << "step " << passo << ", node " << i;
            }
        }
    }
}
