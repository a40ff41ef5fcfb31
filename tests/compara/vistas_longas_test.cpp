// The grids that long views write row by row, their figures, and the progress they show.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analise/metricas.h"
#include "analise/nomes.h"
#include "nucleo/estrategias.h"
#include "nucleo/execucao.h"
#include "tests/apoio/descargas.h"
#include "tools/compara/compara.h"
#include "tools/compara/saida/colunas.h"
#include "tools/compara/saida/grade.h"
#include "tools/compara/saida/progresso.h"

namespace {

std::vector<std::string> Linhas(const std::vector<std::string>& argumentos) {
    std::ostringstream saida;
    std::ostringstream erros;
    EXPECT_EQ(ExecutaCompara(argumentos, saida, erros), 0) << erros.str();
    std::vector<std::string> linhas;
    std::istringstream in(saida.str());
    for (std::string linha; std::getline(in, linha);) {
        linhas.push_back(linha);
    }
    return linhas;
}

std::vector<std::string> Campos(const std::string& linha) {
    std::vector<std::string> campos;
    std::istringstream in(linha);
    for (std::string campo; std::getline(in, campo, ',');) {
        campos.push_back(campo);
    }
    return campos;
}

// A buffer that takes nothing, as a full disk.
class Cheio : public std::streambuf {
protected:
    int overflow(int) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

}  // namespace

TEST(Penetrancia, ThreeSignificantFiguresHoweverLargeTheSearch) {
    struct Caso {
        int profundidade;
        std::uint32_t gerados;
        const char* texto;
    };
    const Caso casos[] = {
        {11, 16, "0.688"},         {11, 26943, "0.000408"},
        {11, 20000000, "5.5e-07"},  // printed as 0.0000 with four fixed decimals
        {1, 2000000000, "5e-10"},  {3, 4, "0.75"},
    };
    for (const Caso& caso : casos) {
        TCorridaMedida corrida;
        corrida.resumo = TResumo{.achou = true,
                                 .nosVisitados = 1,
                                 .nosGerados = caso.gerados,
                                 .maxNosMemoria = 1,
                                 .nosNaArvore = 1,
                                 .maxNosNaArvore = 1,
                                 .profundidadeSolucao = caso.profundidade,
                                 .profundidadeMaxima = caso.profundidade,
                                 .custoSolucao = caso.profundidade};
        EXPECT_EQ(TextoDaFigura(TFigura::Penetrancia, corrida, false), caso.texto);
        EXPECT_EQ(TextoDaFigura(TFigura::Penetrancia, corrida, true), caso.texto) << "the same in the CSV";
    }
}

TEST(TEscritorDeGrade, EachRowIsFlushedAsItIsWrittenAndTheColumnsLineUp) {
    ContaDescargas buffer;
    std::ostream saida(&buffer);
    TEscritorDeGrade grade(saida, false, {{"n", 3}, {"gerados", 9}});
    EXPECT_EQ(buffer.descargas, 1) << "the header at once";
    grade.Linha({"1", "4"});
    EXPECT_EQ(buffer.descargas, 2);
    grade.Linha({"100", "123456789"});
    EXPECT_EQ(buffer.str(), "n      gerados\n1            4\n100  123456789\n");
}

TEST(TEscritorDeGrade, AnOutputThatCannotBeWrittenStopsTheView) {
    Cheio cheio;
    std::ostream saida(&cheio);
    EXPECT_THROW(TEscritorDeGrade(saida, true, {{"n", 0}}), TEscritaInterrompida);
}

// Each cell as JSON takes it: a number as a number, "-" and an empty cell as null, any other text as a
// string, escaped.
TEST(TEscritorDeGrade, JsonWritesEachCellAsItsKind) {
    struct Caso {
        const char* celula;
        const char* json;
    };
    const Caso casos[] = {
        {"12", "12"},
        {"0", "0"},
        {"-1", "-1"},
        {"0.400", "0.400"},
        {"5.5e-07", "5.5e-07"},  // a penetrance's three figures
        {"-", "null"},
        {"", "null"},
        {"sim", "\"sim\""},
        {"sem memoria", "\"sem memoria\""},
        {"limitada(11)[fechados]", "\"limitada(11)[fechados]\""},
        {"007", "\"007\""},
        {"1.", "\"1.\""},
        {".5", "\".5\""},
        {"1e", "\"1e\""},
        {"--", "\"--\""},
        {"7,2,4", "\"7,2,4\""},
        {"a\"b", "\"a\\\"b\""},
    };
    for (const Caso& caso : casos) {
        std::ostringstream saida;
        {
            TEscritorDeGrade grade(saida, TFormatoDaGrade::Json, {{"x", 3}});
            grade.Linha({caso.celula});
        }
        EXPECT_EQ(saida.str(), std::string("[\n{\"x\": ") + caso.json + "}\n]\n") << caso.celula;
    }
}

// A JSON grid is one document however far it got: its rows flushed one by one, the array closed when the
// writer goes, none if no row came; the catalogue's words stay out of it.
TEST(TEscritorDeGrade, JsonIsOneArrayOfRowsClosedWhenTheWriterGoes) {
    ContaDescargas buffer;
    std::ostream saida(&buffer);
    {
        TEscritorDeGrade grade(saida, TFormatoDaGrade::Json, {{"n", 3}, {"solucao", 9}},
                               &Catalogo(TIdioma::Ingles));
        EXPECT_EQ(buffer.descargas, 1) << "the array opened at once";
        grade.Linha({"1", "interrompida"});
        EXPECT_EQ(buffer.descargas, 2);
        EXPECT_EQ(buffer.str(), "[\n{\"n\": 1, \"solucao\": \"interrompida\"}");
        grade.Linha({"2", "sim"});
    }
    EXPECT_EQ(buffer.str(),
              "[\n{\"n\": 1, \"solucao\": \"interrompida\"},\n{\"n\": 2, \"solucao\": \"sim\"}\n]\n");
    std::ostringstream vazia;
    { TEscritorDeGrade grade(vazia, TFormatoDaGrade::Json, {{"n", 3}}); }
    EXPECT_EQ(vazia.str(), "[]\n");
}

namespace {

// The rows of the JSON a grid writes (one object a line, as TEscritorDeGrade writes them), each as its
// keys and its values' texts, a string's without its quotes.
std::vector<std::vector<std::pair<std::string, std::string>>> LinhasDoJson(const std::string& json) {
    std::vector<std::vector<std::pair<std::string, std::string>>> linhas;
    std::istringstream in(json);
    for (std::string linha; std::getline(in, linha);) {
        if (linha.empty() || linha.front() != '{') {
            continue;
        }
        auto& objeto = linhas.emplace_back();
        std::size_t i = 1;
        const auto texto = [&] {
            std::string lido;
            for (++i; linha[i] != '"'; ++i) {
                lido += linha[i] == '\\' ? linha[++i] : linha[i];
            }
            ++i;
            return lido;
        };
        while (linha[i] == '"') {
            const std::string chave = texto();
            i += 2;  // ": "
            std::string valor;
            if (linha[i] == '"') {
                valor = texto();
            } else {
                const std::size_t fim = linha.find_first_of(",}", i);
                valor = linha.substr(i, fim - i);
                i = fim;
            }
            objeto.emplace_back(chave, valor);
            if (linha[i] == ',') {
                i += 2;
            }
        }
    }
    return linhas;
}

}  // namespace

// Every view that writes a grid writes in JSON the rows and the columns of its CSV, each cell as it
// stands there ("-" as null); only the times, measured again, differ.
TEST(TravessiaCompara, EachGridViewWritesInJsonWhatItsCsvHolds) {
    const std::vector<std::vector<std::string>> vistas = {
        {"--estrategias", "L,A,I"},
        {"--curva", "--ate", "6", "--max-nos", "300"},
        {"--heuristicas", "--max-nos", "50"},
        {"--escala", "--ate", "3", "--estrategias", "L,G"},
        {"--escala", "--problema", "deslizante", "--de", "2", "--ate", "4", "--amostras", "2"},
    };
    for (const auto& vista : vistas) {
        std::vector<std::string> csv = vista;
        csv.push_back("--csv");
        std::vector<std::string> json = vista;
        json.push_back("--json");
        const std::vector<std::string> linhas = Linhas(csv);
        std::ostringstream saida;
        std::ostringstream erros;
        ASSERT_EQ(ExecutaCompara(json, saida, erros), 0) << erros.str();
        EXPECT_THAT(saida.str(), ::testing::StartsWith("[\n{"));
        EXPECT_THAT(saida.str(), ::testing::EndsWith("}\n]\n"));
        const auto objetos = LinhasDoJson(saida.str());
        ASSERT_EQ(objetos.size() + 1, linhas.size()) << vista.front();
        const std::vector<std::string> cabecalho = Campos(linhas.front());
        for (std::size_t l = 0; l < objetos.size(); ++l) {
            const std::vector<std::string> campos = Campos(linhas[l + 1]);
            ASSERT_EQ(objetos[l].size(), cabecalho.size()) << vista.front() << " row " << l;
            for (std::size_t c = 0; c < cabecalho.size(); ++c) {
                const auto& [chave, valor] = objetos[l][c];
                EXPECT_EQ(chave, cabecalho[c]);
                if (chave != "tempo_ms") {
                    EXPECT_EQ(valor, campos[c] == "-" || campos[c].empty() ? "null" : campos[c])
                        << vista.front() << " row " << l << ", " << chave;
                }
            }
        }
    }
}

TEST(TProgresso, OneLineReplacedInPlaceAndRemovedAtTheEnd) {
    std::ostringstream terminal;
    {
        TProgresso progresso(&terminal, std::chrono::milliseconds(0));
        progresso.Mostra("escala: n = 1");
    }
    EXPECT_EQ(terminal.str(), "\rescala: n = 1\x1b[K\r\x1b[K");

    std::ostringstream cedo;
    {
        TProgresso progresso(&cedo);
        progresso.Mostra("tabela: largura...");
    }
    EXPECT_EQ(cedo.str(), "") << "nothing for a view quicker than half a second";
}

// A search the view runs tells the line its count of nodes, and the caller's follower each count.
TEST(TravessiaCompara, ALongSearchTellsItsNodesToTheLineAndToTheCallersFollower) {
    struct Seguidor final : TAcompanhamento {
        void Gerados(std::uint64_t nosGerados) override { contagens.push_back(nosGerados); }
        std::vector<std::uint64_t> contagens;
    } seguidor;
    seguidor.intervalo = 10000;
    std::ostringstream saida;
    std::ostringstream erros;
    std::ostringstream terminal;
    EXPECT_EQ(ExecutaCompara({"--passos", "L", "--missionarios", "5", "--canibais", "5", "--barco", "3"},
                             saida, erros, &terminal, std::chrono::milliseconds(0), &seguidor),
              0);
    ASSERT_FALSE(seguidor.contagens.empty());
    // Counted before each take, so past the mark by less than one expansion.
    EXPECT_GT(seguidor.contagens.front(), 10000u);
    EXPECT_LT(seguidor.contagens.front(), 10100u);
    EXPECT_THAT(terminal.str(), ::testing::StartsWith("\r" + std::to_string(seguidor.contagens.front()) +
                                                      " nós gerados\x1b[K"));
}

// A long view shows on the terminal what it is doing, and clears the line at the end (here from the
// start, where the program waits half a second).
TEST(TravessiaCompara, OnATerminalALongViewShowsItsProgress) {
    std::ostringstream saida;
    std::ostringstream erros;
    std::ostringstream terminal;
    EXPECT_EQ(ExecutaCompara({"--escala", "--ate", "2", "--csv"}, saida, erros, &terminal,
                             std::chrono::milliseconds(0)),
              0);
    EXPECT_THAT(terminal.str(), ::testing::StartsWith("\rescala: n = 1 de 2, largura\x1b[K"));
    EXPECT_THAT(terminal.str(), ::testing::EndsWith("\r\x1b[K")) << "the line removed at the end";
    EXPECT_EQ(erros.str(), "");
    EXPECT_EQ(saida.str().find('\r'), std::string::npos) << "nothing of it in the output";
}

TEST(TravessiaCompara, WithoutATerminalLongViewsShowNoProgress) {
    std::ostringstream saida;
    std::ostringstream erros;
    EXPECT_EQ(ExecutaCompara({"--escala", "--ate", "3", "--csv"}, saida, erros, nullptr), 0);
    EXPECT_EQ(erros.str(), "");
}

// The curve's iterative totals add the runs up against the cap, as iterative deepening does: past it,
// the table calls iterative deepening interrupted, and the curve shows no totals.
TEST(TravessiaCompara, CurveSumsIterativeRunsAgainstTheCap) {
    struct Caso {
        std::uint64_t maxNos;
        int ate;
        std::vector<std::string> geradosIterativa;  // rows 11 to `ate`
        const char* tabela;                         // iterative deepening's row in the table
    };
    const Caso casos[] = {
        {18545, 11, {"-"}, "interrompida"},
        {18546, 11, {"18546"}, "sim"},
        {20000, 13, {"18546", "-", "-"}, "sim"},
        {1000000, 12, {"18546", "28068"}, "sim"},
    };
    for (const Caso& caso : casos) {
        const std::string maxNos = std::to_string(caso.maxNos);
        const std::vector<std::string> curva = Linhas(
            {"--curva", "--de", "11", "--ate", std::to_string(caso.ate), "--max-nos", maxNos, "--csv"});
        ASSERT_EQ(curva.size(), caso.geradosIterativa.size() + 1) << maxNos;
        for (std::size_t i = 0; i < caso.geradosIterativa.size(); ++i) {
            EXPECT_EQ(Campos(curva[i + 1])[8], caso.geradosIterativa[i]) << maxNos << ", row " << i;
        }
        const std::vector<std::string> tabela = Linhas({"--max-nos", maxNos, "--csv"});
        EXPECT_EQ(Campos(tabela[4])[0], "iterativa");
        EXPECT_EQ(Campos(tabela[4])[1], caso.tabela) << maxNos;
    }
}

// A limit whose run passed the cap below the fewest crossings is not run again for every larger
// limit, and the limits before --de are not run once the totals are gone: the curve of the largest
// puzzle stays quick.
TEST(TravessiaCompara, CurveOfTheLargestPuzzleSaysWhatEachLimitDid) {
    const std::vector<std::string> curva =
        Linhas({"--curva", "--missionarios", "100", "--canibais", "100", "--barco", "20", "--de", "8",
                "--ate", "20", "--max-nos", "20000", "--csv"});
    ASSERT_EQ(curva.size(), 14u);
    for (std::size_t i = 1; i < curva.size(); ++i) {
        const std::vector<std::string> campos = Campos(curva[i]);
        EXPECT_EQ(campos[1], "interrompida") << curva[i];
        EXPECT_EQ(campos[8], "-") << curva[i];
    }
}

// The curve does not run a limit whose run must pass the cap (the limit before it passed it, and no goal
// lies at its depth): what it says of each limit is what running that limit says.
TEST(TravessiaCompara, CurveSaysOfEveryLimitWhatItsRunSays) {
    struct Caso {
        int missionarios, canibais, barco;
        std::uint64_t maxNos;
    };
    const Caso casos[] = {{3, 3, 2, 300}, {3, 3, 2, 3000}, {5, 5, 3, 2000},
                          {4, 4, 2, 400}, {4, 4, 3, 5000}, {10, 10, 4, 3000}};
    for (const Caso& caso : casos) {
        const TProblema problema(caso.missionarios, caso.canibais, caso.barco);
        const std::vector<std::string> curva =
            Linhas({"--curva", "--ate", "24", "--missionarios", std::to_string(caso.missionarios),
                    "--canibais", std::to_string(caso.canibais), "--barco", std::to_string(caso.barco),
                    "--max-nos", std::to_string(caso.maxNos), "--csv"});
        ASSERT_EQ(curva.size(), 26u);
        for (int limite = 0; limite <= 24; ++limite) {
            const TResultado resultado =
                Executa(*EstrategiaDaLetra('B'), problema, {.limite = limite, .maxNos = caso.maxNos});
            const std::string esperada =
                resultado.Concluida() ? SimOuNao(resultado.Achou()) : NomeDoDesfecho(resultado.Desfecho());
            EXPECT_EQ(Campos(curva[static_cast<std::size_t>(limite) + 1])[1], esperada)
                << NomeDoProblema(problema, Catalogo(TIdioma::Portugues)) << ", cap " << caso.maxNos
                << ", limit " << limite;
        }
    }
}

// With no solution, greedy search's figures are shown as A*'s are.
TEST(TravessiaCompara, LabShowsGreedyFiguresWithoutASolution) {
    const std::vector<std::string> lab =
        Linhas({"--heuristicas", "--missionarios", "4", "--canibais", "4", "--csv"});
    ASSERT_EQ(lab.size(), 6u);
    for (std::size_t i = 1; i < lab.size(); ++i) {
        const std::vector<std::string> campos = Campos(lab[i]);
        ASSERT_EQ(campos.size(), 17u);
        EXPECT_EQ(campos[5], "nao");
        EXPECT_EQ(campos[13], "nao") << "gulosa_solucao";
        EXPECT_THAT(campos[14], ::testing::MatchesRegex("[0-9]+")) << "gulosa_profundidade";
        EXPECT_THAT(campos[15], ::testing::MatchesRegex("[0-9]+")) << "gulosa_visitados";
        EXPECT_THAT(campos[16], ::testing::MatchesRegex("[0-9]+")) << "gulosa_gerados";
    }
}

// The sliding puzzle's scale solves b* from each depth's mean as it is: four boards at depth 2 whose
// A* searches generate 6.5 nodes on average give 1 + b* + b*^2 = 6.5, b* = 1.90 (2.00 from a mean rounded
// to 7). Over a range, each row's b* is that of its own mean; the text shows the same figures.
TEST(TravessiaCompara, TheSlidingScaleSolvesBStarFromTheMeanItself) {
    EXPECT_THAT(Linhas({"--problema", "deslizante", "--escala", "--de", "2", "--ate", "2", "--amostras", "4",
                        "--csv"}),
                ::testing::ElementsAre("profundidade,estrategia,heuristica,amostras,gerados_media,b_efetivo",
                                       "2,iterativa,,4,14.2,3.17", "2,A*,fora-do-lugar,4,6.5,1.90",
                                       "2,A*,manhattan,4,6.5,1.90"));
    // Two boards a depth: every mean is a whole or a half, exact with one decimal.
    const std::vector<std::string> linhas = Linhas(
        {"--problema", "deslizante", "--escala", "--de", "2", "--ate", "10", "--amostras", "2", "--csv"});
    ASSERT_EQ(linhas.size(), 1U + 5 * 3);
    for (std::size_t i = 1; i < linhas.size(); ++i) {
        const std::vector<std::string> campos = Campos(linhas[i]);
        ASSERT_EQ(campos.size(), 6U) << linhas[i];
        char esperado[16];
        std::snprintf(esperado, sizeof(esperado), "%.2f",
                      *FatorDeRamificacao(std::stod(campos[4]), std::stoi(campos[0])));
        EXPECT_EQ(campos[5], esperado) << linhas[i];
    }
    const std::vector<std::string> texto =
        Linhas({"--problema", "deslizante", "--escala", "--de", "2", "--ate", "2", "--amostras", "4"});
    ASSERT_EQ(texto.size(), 5U);
    EXPECT_THAT(texto[4], ::testing::MatchesRegex(" +2( +[0-9]+){3} +3\\.17 +1\\.90 +1\\.90"));
}

// One board a depth is no mean: the title says so, in either language.
TEST(TravessiaCompara, TheSlidingScaleOfOneBoardADepthSaysOneBoard) {
    const char* const argumentos[] = {"--problema", "deslizante", "--escala", "--de", "2", "--ate", "2"};
    const auto titulo = [&](const char* amostras, const char* idioma) {
        std::vector<std::string> linha(std::begin(argumentos), std::end(argumentos));
        linha.insert(linha.end(), {"--amostras", amostras, "--idioma", idioma});
        return Linhas(linha).front();
    };
    EXPECT_EQ(titulo("1", "en"),
              "sliding 3×3: nodes generated and effective branching factor by solution depth, one board per "
              "depth (seed 1)");
    EXPECT_EQ(titulo("1", "pt"),
              "deslizante 3×3: nós gerados e fator de ramificação efetivo por profundidade da solução, um "
              "tabuleiro por profundidade (semente 1)");
    EXPECT_THAT(titulo("2", "en"), ::testing::HasSubstr("mean nodes generated"));
    EXPECT_THAT(titulo("2", "en"), ::testing::HasSubstr(", 2 boards per depth (seed 1)"));
    EXPECT_THAT(titulo("2", "pt"), ::testing::HasSubstr(", 2 tabuleiros por profundidade (semente 1)"));
}
