// What each family runs when no strategy is named: its table's rows and the two searches its
// step-by-step view sets side by side, which end with a plan; and a search of the page stopped by a cap,
// drawn as it stood there, with where it stopped and why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/apoio/comparacao.h"
#include "tools/compara/compara.h"
#include "tools/compara/pagina/pagina.h"
#include "tools/compara/vistas/padroes.h"

namespace {

const std::string kRomenia = std::string(TRAVESSIA_FONTES) + "/docs/exemplos/romenia.txt";

// Each family's problem as the page opens it: its default puzzle, or the map of Romania.
struct Problema {
    const char* nome;
    std::vector<std::string> problema;
};
const Problema kProblemas[] = {
    {"travessia", {}},
    {"deslizante", {"--problema", "deslizante"}},
    {"jarros", {"--problema", "jarros"}},
    {"grafo", {"--problema", "grafo", "--arquivo", kRomenia}},
};

std::vector<std::string> Com(std::vector<std::string> argumentos, const std::vector<std::string>& mais) {
    argumentos.insert(argumentos.end(), mais.begin(), mais.end());
    return argumentos;
}

// The page's data of side `lado` (from 0): from its "titulo" to the next side's.
std::string DadosDoLado(const std::string& pagina, int lado) {
    std::size_t inicio = pagina.find("{\"titulo\":");
    for (int l = 0; l < lado && inicio != std::string::npos; ++l) {
        inicio = pagina.find("{\"titulo\":", inicio + 1);
    }
    if (inicio == std::string::npos) {
        return "";
    }
    return pagina.substr(inicio, pagina.find("{\"titulo\":", inicio + 1) - inicio);
}

// Whether `texto` holds `parte`, without printing `texto` when it does not: a page's data is megabytes.
::testing::AssertionResult Tem(const std::string& texto, const std::string& parte) {
    if (texto.find(parte) != std::string::npos) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no " << parte << " in " << texto.substr(0, 300) << "...";
}

}  // namespace

// The table with no --estrategias runs the family's rows, and each finds a plan: on the sliding puzzle,
// A* under misplaced tiles against A* under Manhattan distance, not the searches that cannot end there.
TEST(PadroesDasFamilias, TheTableRunsTheFamilysRowsAndEachFindsAPlan) {
    const std::vector<std::string> todas = {"largura", "profundidade", "limitada(11)", "iterativa",
                                            "A*",      "gulosa",       "uniforme",     "ponderada",
                                            "IDA*",    "recursiva",    "bidirecional"};
    std::vector<std::string> semBidirecional = todas;
    semBidirecional.pop_back();
    const std::vector<std::string> linhas[] = {
        todas, {"A*/fora-do-lugar", "A*/manhattan"}, semBidirecional, todas};
    for (std::size_t f = 0; f < std::size(kProblemas); ++f) {
        SCOPED_TRACE(kProblemas[f].nome);
        const Execucao tabela = Compara(Com(kProblemas[f].problema, {"--csv"}));
        ASSERT_EQ(tabela.status, 0) << tabela.erros;
        std::vector<std::string> nomes;
        for (const std::string& linha : Divide(tabela.saida, '\n')) {
            const std::vector<std::string> campos = Divide(linha, ',');
            if (campos.size() < 2 || campos[0] == "estrategia") {
                continue;
            }
            nomes.push_back(campos[0]);
            EXPECT_EQ(campos[1], "sim") << linha;
        }
        EXPECT_EQ(nomes, linhas[f]);
    }
    // Strategies named still pick the rows.
    EXPECT_THAT(Compara({"--problema", "deslizante", "--csv", "--estrategias", "G"}).saida,
                ::testing::HasSubstr("\ngulosa,sim,"));
}

// The two searches the step-by-step view sets side by side end within the page's cap, each with a plan,
// and the description names them and the table's rows for the page.
TEST(PadroesDasFamilias, TheSearchesSideBySideEndWithinThePagesCapAndTheDescriptionNamesThem) {
    const char* naDescricao[] = {
        R"("lado_a_lado": [{"estrategia": "L", "heuristica": null}, {"estrategia": "P", "heuristica": null}])",
        (R"("padroes": {"tabela": [{"estrategia": "A", "heuristica": "fora-do-lugar"}, )"
         R"({"estrategia": "A", "heuristica": "manhattan"}], "lado_a_lado": [)"),
        R"("lado_a_lado": [{"estrategia": "L", "heuristica": null}, {"estrategia": "P", "heuristica": null}])",
        R"("lado_a_lado": [{"estrategia": "A", "heuristica": null}, {"estrategia": "G", "heuristica": null}])",
    };
    const std::string descricao = Compara({"--descreve"}).saida;
    for (std::size_t f = 0; f < std::size(kProblemas); ++f) {
        SCOPED_TRACE(kProblemas[f].nome);
        const std::size_t problema =
            descricao.find("{\"id\": \"" + std::string(kProblemas[f].nome) + "\", \"nome\":");
        ASSERT_NE(problema, std::string::npos);
        EXPECT_THAT(descricao.substr(problema, descricao.find("\"recusas\"", problema) - problema),
                    ::testing::HasSubstr(naDescricao[f]));

        std::string estrategias;
        std::string linhas;
        std::vector<std::string> heuristica;
        for (const TEstrategiaPedida& lado : LadosPadrao(FamiliaDoNome(kProblemas[f].nome).value())) {
            const std::string letra(1, lado.estrategia->letra);
            estrategias += (estrategias.empty() ? "" : ",") + letra;
            linhas += (linhas.empty() ? "" : ",") + letra + (lado.heuristica ? "/" + *lado.heuristica : "");
            if (lado.heuristica) {
                heuristica = {"--heuristica", *lado.heuristica};
            }
        }
        const Execucao figuras =
            Compara(Com(kProblemas[f].problema,
                        {"--csv", "--estrategias", linhas, "--max-nos", std::to_string(kNosDaPagina)}));
        const std::vector<std::string> lados = Divide(figuras.saida, '\n');
        ASSERT_EQ(lados.size(), 3u) << figuras.saida << figuras.erros;
        for (std::size_t lado = 1; lado < lados.size(); ++lado) {
            EXPECT_EQ(Divide(lados[lado], ',')[1], "sim") << lados[lado];
        }
        const Execucao pagina =
            Compara(Com(Com(kProblemas[f].problema, {"--html", estrategias}), heuristica));
        ASSERT_EQ(pagina.status, 0) << pagina.erros;
        for (int lado = 0; lado < 2; ++lado) {
            EXPECT_FALSE(Tem(DadosDoLado(pagina.saida, lado), "\"parada\":"))
                << estrategias << ", side " << lado;
        }
    }
    EXPECT_THAT(descricao, ::testing::HasSubstr("\"nos_da_pagina\": " + std::to_string(kNosDaPagina) + ","));
}

// A search of the page stopped by a cap shows its tree as it stood there, and says where it stopped:
// the page's own cap, or the smaller one asked for; why it had not ended, by its check against repeated
// states; and the states of its puzzle. The steps it shows each have their frontier, also where it
// stopped in the middle of a step.
TEST(PadroesDasFamilias, ASearchStoppedByACapShowsItsTreeAndSaysWhereAndWhyItStopped) {
    struct Caso {
        std::vector<std::string> argumentos;
        std::vector<std::string> paradas;  // each side's "parada", "" for a side that ended
        std::vector<std::string> passos;   // each side's steps shown, and of how many
    };
    const std::string pagina = std::to_string(kNosDaPagina);
    const Caso casos[] = {
        // The issue's: breadth-first tree search on the 8-puzzle's 181,440 states, beside depth-first
        // search, which checks the current path.
        {{"--problema", "deslizante", "--html", "L,P"},
         {R"("parada":{"max":)" + pagina + R"(,"teto":"pagina","motivo":"arvore","estados":181440})",
          R"("parada":{"max":)" + pagina + R"(,"teto":"pagina","motivo":"caminho","estados":181440})"},
         {"\"passos\":20000,\"total\":89575,", "\"passos\":20000,\"total\":176664,"}},
        // Beside a search that ends.
        {{"--problema", "deslizante", "--html", "A,L", "--max-passos", "50"},
         {"", R"("parada":{"max":)" + pagina + R"(,"teto":"pagina","motivo":"arvore","estados":181440})"},
         {"\"passos\":50,\"total\":4366,", "\"passos\":50,\"total\":89575,"}},
        // A cap asked for, under the page's: the runs of iterative deepening and of IDA*, recursive
        // best-first search and bidirectional search stopped on the crossing.
        {{"--html", "L", "--max-nos", "40"},
         {R"("parada":{"max":40,"teto":"pedido","motivo":"arvore","estados":16})"},
         {"\"passos\":18,\"total\":18,"}},
        {{"--html", "I", "--max-nos", "40"},
         {R"("parada":{"max":40,"teto":"pedido","motivo":"arvore","estados":16})"},
         {"\"passos\":37,\"total\":37,"}},
        {{"--html", "E,R", "--max-nos", "40"},
         {R"("parada":{"max":40,"teto":"pedido","motivo":"caminho","estados":16})",
          R"("parada":{"max":40,"teto":"pedido","motivo":"caminho","estados":16})"},
         {"\"passos\":37,\"total\":37,", "\"passos\":36,\"total\":36,"}},
        {{"--html", "D,U", "--max-nos", "10"},
         {R"("parada":{"max":10,"teto":"pedido","motivo":"expandidos","estados":16})",
          R"("parada":{"max":10,"teto":"pedido","motivo":"expandidos","estados":16})"},
         {"", ""}},
        // Graph search of the jugs: each state enters once at most.
        {{"--problema", "jarros", "--html", "L", "--repetidos", "fechados", "--max-nos", "5"},
         {R"("parada":{"max":5,"teto":"pedido","motivo":"fechados","estados":)"},
         {""}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(::testing::PrintToString(caso.argumentos));
        const Execucao execucao = Compara(caso.argumentos);
        ASSERT_EQ(execucao.status, 0) << execucao.erros;
        EXPECT_EQ(execucao.erros, "");
        std::size_t comParagrafo = 0;
        for (std::size_t lado = 0; lado < caso.paradas.size(); ++lado) {
            const std::string dados = DadosDoLado(execucao.saida, static_cast<int>(lado));
            if (caso.paradas[lado].empty()) {
                EXPECT_FALSE(Tem(dados, "\"parada\":")) << "side " << lado;
            } else {
                ++comParagrafo;
                EXPECT_TRUE(Tem(dados, caso.paradas[lado])) << "side " << lado;
                EXPECT_TRUE(Tem(dados, "\"achou\":false")) << "side " << lado;
            }
            EXPECT_TRUE(Tem(dados, caso.passos[lado])) << "side " << lado;
            // Its tree as it stood: the root and what the steps shown took.
            EXPECT_TRUE(Tem(dados, "\"nos\":{\"i\":[0,")) << "side " << lado;
        }
        std::size_t paragrafos = 0;
        for (auto i = execucao.saida.find("<p class=\"parada\">"); i != std::string::npos;
             i = execucao.saida.find("<p class=\"parada\">", i + 1)) {
            ++paragrafos;
        }
        EXPECT_EQ(paragrafos, comParagrafo) << "a paragraph for the sentence on each side stopped";
    }
}

// The page's figures are those of searches under the page's cap: a table of the same search, under
// it, stops where the page does.
TEST(PadroesDasFamilias, ThePagesCapIsTheSmallerOfItsOwnAndTheOneAskedFor) {
    EXPECT_EQ(NosDaPagina(1000000), kNosDaPagina);
    EXPECT_EQ(NosDaPagina(40), 40u);
    const Execucao pedida =
        Compara({"--html", "L", "--max-nos", "2000000000", "--problema", "deslizante", "--max-passos", "1"});
    ASSERT_EQ(pedida.status, 0) << pedida.erros;
    EXPECT_TRUE(Tem(pedida.saida, "\"teto\":\"pagina\""));
}
