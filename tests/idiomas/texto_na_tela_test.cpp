#include "idiomas/texto_na_tela.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(TextoNaTela, AnAccentedLetterTakesOneColumn) {
    EXPECT_EQ(LarguraNaTela("não"), 3u);
    EXPECT_EQ(LarguraNaTela("máx. nós em memória"), 19u);
    EXPECT_EQ(Alinhado("não", 5), "não  ");
    EXPECT_EQ(Alinhado("só", 4, true), "  só");
    EXPECT_EQ(Alinhado("largo demais", 3), "largo demais");
}

// No line passes the width by its columns, however many bytes its accents take; the lines after the
// first are indented; a word longer than the width stands alone; the text's own line breaks stay.
TEST(TextoNaTela, LinesBreakBetweenWordsByTheirColumns) {
    const std::string texto = "ação índice órgão pão é já até só ônibus \n  item  ok";
    const std::string quebrado = Quebrado(texto, 14, 2);
    EXPECT_EQ(quebrado, "ação índice\n  órgão pão é\n  já até só\n  ônibus\n    item  ok");
    std::istringstream linhas(quebrado);
    for (std::string linha; std::getline(linhas, linha);) {
        EXPECT_LE(LarguraNaTela(linha) + (linha.starts_with(" ") ? 0 : 2), 14u) << linha;
    }
    EXPECT_EQ(Quebrado("palavraenorme curta", 5), "palavraenorme\ncurta");
}
