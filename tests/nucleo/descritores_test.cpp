// Every family the views offer is registered by a descriptor in its folder, and one line in the list of
// families; a family whose descriptor or words are incomplete fails here.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include "analise/heuristicas.h"
#include "idiomas/catalogo.h"
#include "nucleo/estrategias.h"
#include "nucleo/estrategias_locais.h"
#include "problemas/familias.h"
#include "problemas/problema.h"

namespace {

std::string ComONome(std::string chave, const char* nome) {
    return chave.replace(chave.find("{}"), 2, nome);
}

TEST(DescritoresDasFamilias, EveryFamilyIsListedOnceWithItsNameItsHeuristicsAndItsWords) {
    // One alternative of the problem's handle per family whose strategies build paths, in the list's
    // order; the local families come after them.
    const auto locais = std::count_if(std::begin(kDescritores), std::end(kDescritores),
                                      [](const TDescritorDaFamilia* d) { return d->local; });
    ASSERT_EQ(std::variant_size_v<TProblema::TOutra> + static_cast<std::size_t>(locais),
              std::size(kDescritores));
    for (std::size_t i = 0; i < std::variant_size_v<TProblema::TOutra>; ++i) {
        EXPECT_FALSE(kDescritores[i]->local) << kDescritores[i]->nome << " comes before a family of paths";
    }
    std::set<std::string> nomes;
    std::set<int> familias;
    for (std::size_t i = 0; i < std::size(kDescritores); ++i) {
        const TDescritorDaFamilia& descritor = *kDescritores[i];
        SCOPED_TRACE(descritor.nome == nullptr ? "(no name)" : descritor.nome);
        ASSERT_NE(descritor.nome, nullptr);
        EXPECT_EQ(static_cast<std::size_t>(descritor.familia), i) << "listed in the order of TFamilia";
        EXPECT_TRUE(nomes.insert(descritor.nome).second) << "a name two families share";
        EXPECT_TRUE(familias.insert(static_cast<int>(descritor.familia)).second);
        EXPECT_EQ(FamiliaDoNome(descritor.nome), descritor.familia);
        EXPECT_STREQ(NomeDaFamilia(descritor.familia), descritor.nome);

        ASSERT_FALSE(descritor.heuristicas.empty());
        std::set<std::string> heuristicas;
        for (const THeuristicaNomeada& heuristica : descritor.heuristicas) {
            EXPECT_TRUE(heuristicas.insert(heuristica.nome).second) << heuristica.nome << " twice";
        }
        ASSERT_NE(descritor.heuristicaPadrao, nullptr);
        EXPECT_TRUE(heuristicas.contains(descritor.heuristicaPadrao))
            << "the default heuristic, " << descritor.heuristicaPadrao << ", is not among the family's";
        EXPECT_NE(HeuristicaNomeada(descritor.heuristicaPadrao, descritor.familia), nullptr);

        for (const TIdioma idioma : {TIdioma::Portugues, TIdioma::Ingles}) {
            const TCatalogo& textos = Catalogo(idioma);
            for (const char* chave : kPalavrasDaFamilia) {
                EXPECT_TRUE(textos.Tem(ComONome(chave, descritor.nome))) << ComONome(chave, descritor.nome);
            }
            for (const std::string& heuristica : heuristicas) {
                EXPECT_TRUE(textos.Tem("heuristica." + heuristica + ".nome")) << heuristica;
            }
        }
    }
}

// What a family runs when no strategy is named names strategies that exist, each with a heuristic of the
// family where it takes one and none where it takes none; the two searches side by side, each with its
// own heuristic, are not the same search twice.
TEST(DescritoresDasFamilias, EveryFamilysDefaultsNameItsOwnStrategiesAndHeuristics) {
    for (const TDescritorDaFamilia* descritor : kDescritores) {
        SCOPED_TRACE(descritor->nome);
        const auto confere = [&](const TBuscaPadrao& busca) {
            if (descritor->local) {
                EXPECT_NE(EstrategiaLocal(std::string(1, busca.estrategia)), nullptr)
                    << "no local strategy " << busca.estrategia;
                EXPECT_EQ(busca.heuristica, nullptr) << "a local strategy brings down the family's one h";
                return;
            }
            const TEstrategia* estrategia = EstrategiaDaLetra(busca.estrategia);
            ASSERT_NE(estrategia, nullptr) << "no strategy " << busca.estrategia;
            if (busca.heuristica != nullptr) {
                EXPECT_TRUE(estrategia->usaHeuristica) << busca.estrategia << " takes no heuristic";
                EXPECT_NE(HeuristicaNomeada(busca.heuristica, descritor->familia), nullptr)
                    << busca.heuristica;
            }
        };
        for (const TBuscaPadrao& linha : descritor->tabela) {
            confere(linha);
        }
        std::set<std::pair<char, std::string>> lados;
        for (const TBuscaPadrao& lado : descritor->ladoALado) {
            confere(lado);
            const TEstrategia* estrategia = descritor->local ? nullptr : EstrategiaDaLetra(lado.estrategia);
            const bool comHeuristica = estrategia != nullptr && estrategia->usaHeuristica;
            lados.insert({lado.estrategia, !comHeuristica    ? ""
                                           : lado.heuristica ? lado.heuristica
                                                             : descritor->heuristicaPadrao});
        }
        EXPECT_EQ(lados.size(), 2u) << "the same search on both sides";
    }
}

}  // namespace
