/*
 * Checks the message texts from parser to finished sentence: raw `key = text` lines become
 * entries, a key looks up its text, and named blanks take their values. The Portuguese and English
 * catalogues are also compared with each other, so a message added to one alone fails here. The
 * choice of language and the grouping of digits are checked from tables of cases, with the locale
 * values passed as arguments rather than set in the environment.
 */
#include "idiomas/catalogo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <stdexcept>

namespace {

// The {names} a text fills in.
std::set<std::string> Lacunas(const std::string& texto) {
    std::set<std::string> nomes;
    // Only lower-case letters and underscores make a blank, so {0} is not counted. The set drops
    // order and repetition, which leaves each language free to arrange its sentence.
    const std::regex lacuna(R"(\{([a-z_]+)\})");
    for (auto it = std::sregex_iterator(texto.begin(), texto.end(), lacuna); it != std::sregex_iterator();
         ++it) {
        nomes.insert((*it)[1]);
    }
    return nomes;
}

}  // namespace

// Both languages say the same things: the same keys, and each text fills in the same values.
TEST(Catalogo, BothLanguagesHaveTheSameKeysAndTheSameBlanks) {
    const auto& portugues = Catalogo(TIdioma::Portugues).Entradas();
    const auto& ingles = Catalogo(TIdioma::Ingles).Entradas();
    std::set<std::string> chavesPt;
    std::set<std::string> chavesEn;
    for (const auto& [chave, texto] : portugues) {
        chavesPt.insert(chave);
    }
    for (const auto& [chave, texto] : ingles) {
        chavesEn.insert(chave);
    }
    EXPECT_EQ(chavesPt, chavesEn);
    for (const auto& [chave, texto] : portugues) {
        // A key absent from the English side was already reported by the comparison of key sets,
        // so it is skipped here.
        if (const auto em = ingles.find(chave); em != ingles.end()) {
            EXPECT_EQ(Lacunas(texto), Lacunas(em->second)) << chave;
            EXPECT_FALSE(em->second.empty()) << chave;
        }
    }
    // Two empty catalogues would pass every check above.
    EXPECT_GT(portugues.size(), 100u);
}

TEST(Catalogo, AKeyItLacksIsAFaultThatNamesIt) {
    try {
        (void)Catalogo(TIdioma::Ingles)["nao.existe"];
        FAIL();
    } catch (const std::out_of_range& falha) {
        EXPECT_THAT(falha.what(), ::testing::HasSubstr("'nao.existe'"));
    }
}

TEST(Catalogo, ReadsEntriesCommentsAndEscapes) {
    // The doubled backslashes reach the parser as single ones: it reads backslash-n as a line
    // break and two backslashes as one.
    const auto entradas =
        LeCatalogo("# um comentario\n\na.b = primeira\\nsegunda\nc = barra \\\\ {x}\nvazio = \n");
    EXPECT_EQ(entradas.at("a.b"), "primeira\nsegunda");
    EXPECT_EQ(entradas.at("c"), "barra \\ {x}");
    EXPECT_EQ(entradas.at("vazio"), "");
    EXPECT_EQ(entradas.size(), 3u);
}

TEST(Catalogo, RefusesMalformedLinesWithTheirNumber) {
    // The first line is good in each input, so the number reported must be that of the second: no
    // equals sign, a space in the key, an empty key, an unknown escape, a repeated key.
    for (const char* arquivo :
         {"ok = sim\nsem igual\n", "ok = sim\nchave com espaco = x\n", "ok = sim\n = x\n",
          "ok = sim\nx = barra \\t\n", "ok = sim\nok = de novo\n"}) {
        try {
            LeCatalogo(arquivo);
            ADD_FAILURE() << arquivo;
        } catch (const std::invalid_argument& falha) {
            EXPECT_THAT(falha.what(), ::testing::HasSubstr("line 2")) << arquivo;
        }
    }
}

TEST(Catalogo, FillsTheNamedBlanksAndLeavesOtherBraces) {
    // The value {0} looks like a blank itself and must come out as it went in.
    const TValorNoTexto valores[] = {{"opcao", "--barco"}, {"valor", "{0}"}};
    EXPECT_EQ(PreencheTexto("{opcao}: '{valor}' {outro} {", valores), "--barco: '{0}' {outro} {");
    EXPECT_EQ(Catalogo(TIdioma::Ingles)("erro.falta_valor", {{"opcao", "--de"}}), "--de needs a value");
}

TEST(Idioma, TheFirstVariableThatIsSetChooses) {
    struct Caso {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        TIdioma idioma;
    };
    // An empty value counts as unset, but "C" counts as set: it gives Portuguese even with en_US
    // after it.
    const Caso casos[] = {
        {nullptr, nullptr, nullptr, TIdioma::Portugues},
        {nullptr, nullptr, "en_US.UTF-8", TIdioma::Ingles},
        {nullptr, nullptr, "pt_BR.UTF-8", TIdioma::Portugues},
        {nullptr, nullptr, "C.UTF-8", TIdioma::Portugues},
        {"", "", "en_GB", TIdioma::Ingles},
        {"pt_PT", nullptr, "en_US", TIdioma::Portugues},
        {"en", "pt_BR", "pt_BR", TIdioma::Ingles},
        {nullptr, "C", "en_US", TIdioma::Portugues},
        {nullptr, "en_AU", "pt_BR", TIdioma::Ingles},
    };
    for (const Caso& caso : casos) {
        // Streaming a null char pointer is undefined, hence the dashes.
        EXPECT_EQ(IdiomaDasVariaveis(caso.lcAll, caso.lcMessages, caso.lang), caso.idioma)
            << (caso.lcAll ? caso.lcAll : "-") << " " << (caso.lcMessages ? caso.lcMessages : "-") << " "
            << (caso.lang ? caso.lang : "-");
    }
    EXPECT_EQ(IdiomaDoCodigo("en"), TIdioma::Ingles);
    EXPECT_EQ(IdiomaDoCodigo("EN"), std::nullopt);
    EXPECT_STREQ(CodigoDoIdioma(TIdioma::Portugues), "pt");
}

// Counts written as the pages write them with Intl.NumberFormat, in pt-BR and in English.
TEST(Catalogo, GroupsTheThousandsOfACountAsThePagesDo) {
    struct Caso {
        std::uint64_t valor;
        const char* portugues;
        const char* ingles;
    };
    // The last value is the largest 64-bit count.
    const Caso casos[] = {
        {0, "0", "0"},
        {999, "999", "999"},
        {1000, "1.000", "1,000"},
        {3000, "3.000", "3,000"},
        {181440, "181.440", "181,440"},
        {1000000, "1.000.000", "1,000,000"},
        {18446744073709551615u, "18.446.744.073.709.551.615", "18,446,744,073,709,551,615"},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(NumeroAgrupado(caso.valor, TIdioma::Portugues), caso.portugues);
        EXPECT_EQ(NumeroAgrupado(caso.valor, TIdioma::Ingles), caso.ingles);
    }
}
