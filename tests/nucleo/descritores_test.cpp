// Every family the views offer is registered by a descriptor in its folder, and one line in the list of
// families; a family whose descriptor or words are incomplete fails here.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <variant>

#include "analise/heuristicas.h"
#include "idiomas/catalogo.h"
#include "problemas/familias.h"
#include "problemas/problema.h"

namespace {

std::string ComONome(std::string chave, const char* nome) {
    return chave.replace(chave.find("{}"), 2, nome);
}

TEST(DescritoresDasFamilias, EveryFamilyIsListedOnceWithItsNameItsHeuristicsAndItsWords) {
    // One alternative of the problem's handle per family, in the list's order.
    ASSERT_EQ(std::variant_size_v<TProblema::TOutra>, std::size(kDescritores));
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

}  // namespace
