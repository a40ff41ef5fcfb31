#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "console/comandos.h"
#include "console/textos.h"
#include "idiomas/catalogo.h"
#include "nucleo/estrategias.h"

namespace {

std::string Arquivo(const std::string& caminho) {
    std::ifstream arquivo(std::string(TRAVESSIA_FONTES) + "/" + caminho);
    return {std::istreambuf_iterator<char>(arquivo), {}};
}

}  // namespace

// A strategy added to the table needs its words in both languages and a letter of its own, one the
// command loop does not keep for the menu or for quitting.
TEST(TabelaDeEstrategias, EachHasItsWordsInBothLanguagesAndALetterOfItsOwn) {
    std::set<char> letras;
    for (const TEstrategia& estrategia : Estrategias()) {
        EXPECT_TRUE(letras.insert(estrategia.letra).second) << "letter twice: " << estrategia.letra;
        EXPECT_NE(estrategia.letra, kLetraMenu);
        EXPECT_NE(estrategia.letra, kLetraSair);
        EXPECT_EQ(EstrategiaDaLetra(estrategia.letra), &estrategia);
        for (const TIdioma idioma : {TIdioma::Portugues, TIdioma::Ingles}) {
            for (const char* parte : {".nome", ".titulo", ".descricao"}) {
                const std::string chave = std::string("estrategia.") + estrategia.letra + parte;
                EXPECT_TRUE(Catalogo(idioma).Tem(chave)) << CodigoDoIdioma(idioma) << ": " << chave;
            }
        }
    }
}

// The manual pages and the Windows read-me count the strategies in words and list them by letter:
// both must follow the table.
TEST(TabelaDeEstrategias, ManualPagesAndTheReadMeCountAndListEveryStrategy) {
    const auto estrategias = Estrategias();
    const auto interativas = static_cast<std::size_t>(std::count_if(
        estrategias.begin(), estrategias.end(), [](const TEstrategia& e) { return e.interativa; }));
    const char* const numerosPt[] = {"zero", "uma",  "duas", "tres", "quatro", "cinco", "seis",    "sete",
                                     "oito", "nove", "dez",  "onze", "doze",   "treze", "catorze", "quinze"};
    const char* const numerosEn[] = {"zero",   "one",      "two",      "three",  "four", "five",
                                     "six",    "seven",    "eight",    "nine",   "ten",  "eleven",
                                     "twelve", "thirteen", "fourteen", "fifteen"};
    ASSERT_LT(estrategias.size(), std::size(numerosPt));
    const std::size_t outras = estrategias.size() - interativas;
    struct Caso {
        const char* arquivo;
        std::string contagem;  // where the count stands
        std::string lista;     // the text the list of letters and names follows, if the file has one
        TIdioma idioma;
    };
    const Caso casos[] = {
        {"docs/man/travessia-compara.1",
         std::string("as ") + numerosPt[interativas] + " estrategias de\n.BR travessia (1)\ne mais " +
             numerosPt[outras] + " (",
         "e mais ", TIdioma::Portugues},
        {"docs/man/en/travessia-compara.1", std::string("and ") + numerosEn[outras] + " more (", "more (",
         TIdioma::Ingles},
        {"docs/windows/LEIA-ME.txt", std::string("compara ") + numerosPt[estrategias.size()] + " estrategias",
         "", TIdioma::Portugues},
    };
    for (const Caso& caso : casos) {
        const std::string texto = Arquivo(caso.arquivo);
        ASSERT_FALSE(texto.empty()) << caso.arquivo;
        EXPECT_NE(texto.find(caso.contagem), std::string::npos) << caso.arquivo << ": " << caso.contagem;
        if (caso.lista.empty()) {
            continue;
        }
        // "(L largura, P profundidade, ...)": every strategy by its letter and its name, in table order.
        const std::size_t inicio = texto.find(caso.lista);
        ASSERT_NE(inicio, std::string::npos) << caso.arquivo;
        const std::size_t fim = texto.find(')', inicio);
        std::string lista = texto.substr(inicio, fim - inicio);
        std::replace(lista.begin(), lista.end(), '\n', ' ');
        std::size_t depois = 0;
        for (const TEstrategia& estrategia : estrategias) {
            const std::string& nome =
                Catalogo(caso.idioma)[std::string("estrategia.") + estrategia.letra + ".nome"];
            const std::size_t achado = lista.find(std::string(1, estrategia.letra) + " ", depois);
            EXPECT_NE(achado, std::string::npos) << caso.arquivo << ": " << estrategia.letra << " " << nome;
            if (achado != std::string::npos) {
                depois = achado + 1;
            }
        }
    }
}

// The interactive program's cases that end-to-end tests type in: each strategy of its menu has one whose
// output holds its report's title, and each of the comparison tool's own letters is typed into it (and
// must do nothing there).
TEST(TabelaDeEstrategias, TheInteractiveProgramsCasesCoverEveryLetter) {
    std::string entradas;
    std::string saidas;
    for (const auto& arquivo :
         std::filesystem::directory_iterator(std::string(TRAVESSIA_FONTES) + "/tests/e2e/casos")) {
        const std::string nome = arquivo.path().filename().string();
        (arquivo.path().extension() == ".in" ? entradas : saidas) +=
            Arquivo("tests/e2e/casos/" + nome) + "\n";
    }
    const std::string soDoComparador = Arquivo("tests/e2e/casos/letra_so_do_comparador.in");
    for (const TEstrategia& estrategia : Estrategias()) {
        if (estrategia.interativa) {
            EXPECT_TRUE(std::regex_search(entradas,
                                          std::regex(std::string("(^|\n)") + estrategia.letra + "[ \n0-9-]")))
                << estrategia.letra;
            ASSERT_NE(TituloDoRelatorio(estrategia.letra), nullptr) << estrategia.letra;
            EXPECT_NE(saidas.find(TituloDoRelatorio(estrategia.letra)), std::string::npos)
                << estrategia.letra;
        } else {
            EXPECT_NE(soDoComparador.find(std::string(1, estrategia.letra) + "\n"), std::string::npos)
                << estrategia.letra;
        }
    }
}
