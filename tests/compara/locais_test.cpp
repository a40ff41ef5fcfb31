/*
 * Checks the local search strategies on the queens problem and the sliding puzzle, by the exact
 * text their views print. Some tests build a request with Pedido and hand it to a view that writes
 * to a string stream; others go through Compara, which takes command line arguments and gives back
 * a status, the output and the errors. Both routes use seed 2027 for the textbook's board, so the
 * rows pinned for a direct call turn up again behind the command line, and a change in the order
 * of random draws alters them in both places. Runs on several threads are compared with the whole
 * text of a run on one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "idiomas/catalogo.h"
#include "tests/apoio/comparacao.h"
#include "tools/compara/saida/progresso.h"
#include "tools/compara/vistas/locais.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Builds a request for the views without reading options. An empty board leaves the start to be
// drawn, and the fixed seed makes that draw, and the rest of the run, repeatable.
TPedidoLocal Pedido(std::vector<const char*> estrategias, std::vector<int> tabuleiro = {}) {
    TPedidoLocal pedido;
    for (const char* nome : estrategias) {
        pedido.estrategias.push_back(EstrategiaLocal(nome));
    }
    pedido.tabuleiro = std::move(tabuleiro);
    pedido.semente = 2027;
    pedido.formato = TFormatoDaGrade::Csv;
    return pedido;
}

std::string Ensaios(const TPedidoLocal& pedido, std::uint64_t ensaios, unsigned tarefas) {
    std::ostringstream saida;
    TProgresso progresso(nullptr);
    MostraEnsaios(saida, progresso, pedido, ensaios, tarefas, Catalogo(TIdioma::Portugues));
    return saida.str();
}

TEST(VistasLocais, TrialsGiveOneRowAStrategyWithTheTextbooksFiguresOnAnyNumberOfThreads) {
    const TPedidoLocal pedido = Pedido({"subida", "reinicios"});
    const std::string umaTarefa = Ensaios(pedido, 2000, 1);
    const std::vector<std::string> linhas = Divide(umaTarefa, '\n');
    // The header and one row for each of the two strategies. This has to be an ASSERT, since the
    // lines below index up to linhas[2].
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_EQ(linhas[0],
              "estrategia,ensaios,resolvidos,taxa,passos_sucesso,passos_falha,reinicios,avaliacoes");
    EXPECT_THAT(linhas[1], StartsWith("subida,2000,"));
    EXPECT_THAT(linhas[2], StartsWith("reinicios,2000,2000,1.0000,"));
    // The rate is the first field with a decimal point, so ",0." finds the comma before it and + 1
    // steps past that comma; stod then stops at the next one. In a row such as
    // "subida,2000,280,0.1400,..." this reads 0.14. A rate of 1.0000 would not be found: npos + 1
    // wraps to 0, and stod throws on the strategy's name.
    const double taxa = std::stod(linhas[1].substr(linhas[1].find(",0.") + 1));
    // With 2000 trials the standard error of a rate near 0.14 is about 0.008, so 0.03 allows
    // nearly four of them.
    EXPECT_NEAR(taxa, 0.14, 0.03);
    EXPECT_EQ(Ensaios(pedido, 2000, 4), umaTarefa);
    EXPECT_EQ(Ensaios(pedido, 2000, 16), umaTarefa);
}

// The same run wherever the program is built: the draws are the engine's, which the standard fixes, and
// no standard library's own algorithm breaks a tie. The board's text is one field of the CSV.
TEST(VistasLocais, OneRunOfEachStrategyFromTheTextbooksBoardIsTheSameEverywhere) {
    std::ostringstream saida;
    TPedidoLocal pedido = Pedido({}, {5, 6, 7, 4, 5, 6, 7, 6});
    // Taken by reference, because the request keeps pointers to the strategies and a loop copy
    // would be gone after each turn. The rows come out in this order, so a strategy added to the
    // table needs its row below.
    for (const TEstrategiaLocal& estrategia : EstrategiasLocais()) {
        pedido.estrategias.push_back(&estrategia);
    }
    MostraLocais(saida, pedido, Catalogo(TIdioma::Portugues));
    // The evaluations can be checked by hand: a board has 8 x 7 = 56 neighbours. The climb looks
    // at them before each of its 6 moves and once more where it gets stuck, 7 x 56 = 392. Random
    // restarts make 13 moves and get stuck twice, 15 x 56 = 840, the solved board needing no look.
    EXPECT_EQ(saida.str(),
              "estrategia,resolvido,passos,avaliacoes,reinicios,h,estado\n"
              "subida,nao,6,392,0,1,\"5,8,2,4,7,3,1,6\"\n"
              "primeira-escolha,nao,10,148,0,1,\"2,6,1,3,8,3,7,4\"\n"
              "reinicios,sim,13,840,2,0,\"7,5,3,1,6,8,2,4\"\n"
              "tempera,sim,651,1248,0,0,\"3,7,2,8,6,4,1,5\"\n"
              "feixe,nao,2,1680,0,1,\"7,6,3,1,8,5,2,4\"\n"
              "genetico,sim,952,95300,0,0,\"1,7,4,6,8,2,5,3\"\n");
}

TEST(VistasLocais, TheStepsOfAClimbStartFromTheBoardGivenAndSayWhatEachMoveDoes) {
    std::ostringstream reinicios;
    MostraPassosLocais(reinicios, Pedido({"reinicios"}), false, Catalogo(TIdioma::Portugues));
    // Holds only while the first climb from seed 2027 gets stuck; a seed that solved the board at
    // once would print no restart.
    EXPECT_THAT(reinicios.str(), HasSubstr("\nreinício 1, de um tabuleiro sorteado:\npasso "));

    const TPedidoLocal pedido = Pedido({"subida"}, {5, 6, 7, 4, 5, 6, 7, 6});
    std::ostringstream texto;
    MostraPassosLocais(texto, pedido, false, Catalogo(TIdioma::Portugues));
    const std::vector<std::string> linhas = Divide(texto.str(), '\n');
    ASSERT_GE(linhas.size(), 3u);
    // The textbook's board: h = 17, and its best successors have h = 12.
    EXPECT_THAT(
        linhas[0],
        StartsWith("passo 0: 5,6,7,4,5,6,7,6, h = 17; melhor vizinho h = 12; move a rainha da coluna "));
    EXPECT_THAT(linhas.back(), ::testing::AnyOf(StartsWith("resolvido em "), StartsWith("parou em h = ")));

    std::ostringstream json;
    MostraPassosLocais(json, pedido, true, Catalogo(TIdioma::Portugues));
    EXPECT_THAT(json.str(), StartsWith("{\"estrategia\":\"subida\",\"rainhas\":8,\"semente\":2027,"));
    EXPECT_THAT(json.str(), HasSubstr("{\"estado\":\"5,6,7,4,5,6,7,6\",\"h\":17,\"movimento\":{\"coluna\":"));
    // The fields of a random draw are null for a climb, which weighs all the neighbours. The first
    // neighbour puts the first queen on row 1: she leaves 3 attacks and meets 4, so h goes from 17
    // to 18.
    EXPECT_THAT(json.str(),
                HasSubstr("\"melhor_vizinho\":12,\"sorteado\":null,\"lateral\":false,\"aceito\":true,"
                          "\"temperatura\":null,\"probabilidade\":null,\"reinicio\":0,\"vizinhos\":[[18,"));

    std::ostringstream tempera;
    MostraPassosLocais(tempera, Pedido({"tempera"}, {5, 6, 7, 4, 5, 6, 7, 6}), false,
                       Catalogo(TIdioma::Ingles));
    EXPECT_THAT(tempera.str(), StartsWith("step 0: 5,6,7,4,5,6,7,6, h = 17; neighbour drawn h = "));
    EXPECT_THAT(tempera.str(), HasSubstr("; temperature 2.0000, probability "));
}

// Pairs of queens that attack each other, counted pair by pair: rows from 1, column by column.
int ParesQueSeAtacam(const std::vector<int>& linhas) {
    int pares = 0;
    for (std::size_t a = 0; a < linhas.size(); ++a) {
        for (std::size_t b = a + 1; b < linhas.size(); ++b) {
            // Columns always differ, so only the row and the two diagonals are compared. At most
            // one of the three can hold, as dc is at least 1, so a pair adds 0 or 1.
            const int dl = linhas[a] - linhas[b];
            const int dc = static_cast<int>(b - a);
            pares += dl == 0 || dl == dc || dl == -dc;
        }
    }
    return pares;
}

// A step of a trace in JSON carries the h of every neighbour, the textbook's figure of a board with
// the h of each successor, and a generation of the genetic algorithm its members with their h; the
// trace stops at --max-passos.
TEST(VistasLocais, AStepInJsonHasTheHOfEveryNeighbourAndAGenerationItsMembers) {
    const std::vector<int> doLivro = {5, 6, 7, 4, 5, 6, 7, 6};
    const Execucao subida = Compara({"--problema", "rainhas", "--tabuleiro", "5,6,7,4,5,6,7,6", "--passos",
                                     "H", "--json", "--max-passos", "1"});
    ASSERT_EQ(subida.status, 0) << subida.erros;
    // The expected list is worked out with the test's own count of pairs, not the program's h, in
    // the order of the output: a list for each column, rows 1 to 8 within it.
    std::string vizinhos = "\"vizinhos\":[";
    for (std::size_t coluna = 0; coluna < doLivro.size(); ++coluna) {
        vizinhos += coluna == 0 ? "[" : ",[";
        for (int linha = 1; linha <= 8; ++linha) {
            std::vector<int> depois = doLivro;
            depois[coluna] = linha;
            // The row where the queen already stands is no move, so its place holds null and the
            // other positions still match their rows.
            vizinhos +=
                (linha == 1 ? "" : ",") +
                (linha == doLivro[coluna] ? std::string("null") : std::to_string(ParesQueSeAtacam(depois)));
        }
        vizinhos += "]";
    }
    EXPECT_THAT(subida.saida, HasSubstr(vizinhos + "],\"populacao\":null}"));
    EXPECT_EQ(Divide(subida.saida, '\n').size(), 3u) << "one step, between the figures and the end";

    const Execucao genetico = Compara({"--problema", "rainhas", "--passos", "N", "--json", "--populacao", "3",
                                       "--geracoes", "1", "--tabuleiro", "5,6,7,4,5,6,7,6"});
    ASSERT_EQ(genetico.status, 0) << genetico.erros;
    // The board given is the first member of the population, and the "},{" shows that others
    // follow it.
    EXPECT_THAT(genetico.saida, HasSubstr("\"populacao\":[{\"estado\":\"5,6,7,4,5,6,7,6\",\"h\":17},{"));
}

// The command line reaches the same views with what it reads: the board, the seed, the strategies by
// letter or id, and their parameters, under either language's names. A mean over no run is '-'.
TEST(VistasLocais, TheCommandLineRunsTheLocalViewsItNames) {
    const std::vector<std::string> doLivro = {"--problema",      "rainhas",   "--tabuleiro",
                                              "5,6,7,4,5,6,7,6", "--semente", "2027"};
    // The arguments come by value, so each call extends its own copy and doLivro stays as it is
    // for the next.
    const auto com = [&](std::vector<std::string> argumentos) {
        argumentos.insert(argumentos.begin(), doLivro.begin(), doLivro.end());
        return argumentos;
    };
    // One strategy by letter and one by id. Their rows equal those of the run of all six, so a
    // strategy's result does not depend on which others run beside it.
    const Execucao tabela = Compara(com({"--estrategias", "H,tempera", "--csv"}));
    EXPECT_EQ(tabela.status, 0) << tabela.erros;
    EXPECT_EQ(tabela.saida,
              "estrategia,resolvido,passos,avaliacoes,reinicios,h,estado\n"
              "subida,nao,6,392,0,1,\"5,8,2,4,7,3,1,6\"\n"
              "tempera,sim,651,1248,0,0,\"3,7,2,8,6,4,1,5\"\n");

    // With both formats asked for, JSON is the one printed.
    const Execucao emJson = Compara(com({"--estrategias", "H", "--json", "--csv"}));
    EXPECT_EQ(emJson.status, 0) << emJson.erros;
    EXPECT_EQ(emJson.saida,
              "[\n{\"estrategia\": \"subida\", \"resolvido\": \"nao\", \"passos\": 6, \"avaliacoes\": 392, "
              "\"reinicios\": 0, \"h\": 1, \"estado\": \"5,8,2,4,7,3,1,6\"}\n]\n");

    // The strategy's letter is read in lower case too.
    const Execucao passos = Compara(com({"--passos", "h", "--json"}));
    EXPECT_EQ(passos.status, 0) << passos.erros;
    EXPECT_THAT(passos.saida,
                HasSubstr("{\"estado\":\"5,6,7,4,5,6,7,6\",\"h\":17,\"movimento\":{\"coluna\":"));

    const std::vector<std::string> ensaios = {"--problem", "queens",     "--trials", "300",  "--strategies",
                                              "H,C",       "--sideways", "100",      "--csv"};
    std::vector<std::string> umaTarefa = ensaios;
    umaTarefa.insert(umaTarefa.end(), {"-j", "1"});
    std::vector<std::string> quatro = ensaios;
    quatro.insert(quatro.end(), {"--jobs", "4"});
    const Execucao uma = Compara(umaTarefa);
    EXPECT_EQ(uma.status, 0) << uma.erros;
    EXPECT_EQ(Compara(quatro).saida, uma.saida);
    const std::vector<std::string> linhas = Divide(uma.saida, '\n');
    ASSERT_EQ(linhas.size(), 3u) << uma.saida;
    EXPECT_THAT(linhas[1], StartsWith("subida,300,"));
    EXPECT_THAT(linhas[2], StartsWith("reinicios,300,300,1.0000,"));
    // Field 5, counting from 0, is passos_falha; all 300 runs were solved, which leaves no failed
    // run to average.
    EXPECT_EQ(Divide(linhas[2], ',')[5], "-") << "no run of random restarts got stuck";
}

// On the sliding puzzle the local strategies bring the heuristic asked for down, from the board given,
// and the trials from boards drawn at random, each of which can reach the goal.
TEST(VistasLocais, TheSlidingPuzzleClimbsItsHeuristicDown) {
    const Execucao passos =
        Compara({"--problema", "deslizante", "--tabuleiro", "1,0,2,3", "--passos", "H", "--json"});
    ASSERT_EQ(passos.status, 0) << passos.erros;
    EXPECT_THAT(passos.saida,
                StartsWith("{\"estrategia\":\"subida\",\"lado\":2,\"semente\":1,\"resolvido\":true,"));
    // 1 _ / 2 3: tile 1 one square from home, one move from the goal, which the climb makes.
    EXPECT_THAT(passos.saida, HasSubstr("{\"estado\":\"1 _/2 3\",\"h\":1,\"movimento\":{\"peca\":1},"));
    // The last state of the trace is the goal, so it has no move to tell.
    EXPECT_THAT(passos.saida, HasSubstr("{\"estado\":\"_ 1/2 3\",\"h\":0,\"movimento\":null,"));

    // No board is given here, so only the names of the rows are checked, not their results.
    const Execucao foraDoLugar = Compara(
        {"--problema", "deslizante", "--estrategias", "H,T", "--heuristica", "fora-do-lugar", "--csv"});
    ASSERT_EQ(foraDoLugar.status, 0) << foraDoLugar.erros;
    const std::vector<std::string> linhas = Divide(foraDoLugar.saida, '\n');
    ASSERT_EQ(linhas.size(), 3u) << foraDoLugar.saida;
    EXPECT_THAT(linhas[1], StartsWith("subida,"));
    EXPECT_THAT(linhas[2], StartsWith("tempera,"));

    const std::vector<std::string> ensaios = {"--problema", "deslizante", "--ensaios", "200", "--csv"};
    // The list is const, so a lambda called on the spot makes a copy with the thread count added.
    const Execucao uma = Compara([&] {
        auto a = ensaios;
        a.insert(a.end(), {"-j", "1"});
        return a;
    }());
    ASSERT_EQ(uma.status, 0) << uma.erros;
    EXPECT_EQ(Compara([&] {
                  auto a = ensaios;
                  a.insert(a.end(), {"-j", "3"});
                  return a;
              }())
                  .saida,
              uma.saida);
    // Every local strategy but the genetic algorithm, and random restarts solve most boards drawn.
    const std::vector<std::string> porEstrategia = Divide(uma.saida, '\n');
    // The header and five strategies, in the table's order, which puts random restarts at index 3.
    ASSERT_EQ(porEstrategia.size(), 6u) << uma.saida;
    EXPECT_THAT(porEstrategia[3], StartsWith("reinicios,200,"));
    // Field 2 is resolvidos: more than 150 of the 200 boards, over three quarters.
    EXPECT_GT(std::stoi(Divide(porEstrategia[3], ',')[2]), 150) << porEstrategia[3];
}

}  // namespace
