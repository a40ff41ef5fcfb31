/*
 * Runs travessia-compara inside the test process and holds what it writes to figures obtained
 * another way. The TravessiaCompara tests give Compara a command line and check the status, the
 * output and the error text; the yardstick is the interactive program's report, the record of the
 * same search, the walk over states in travessias.h, or a fixed number. Other tests call
 * MostraTabela, MedeEstrategia and EscreveDotDoGrafo directly. The memory budget and the
 * environment belong to the whole process, so a test that changes them does so under a guard that
 * puts the old value back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <regex>
#include <sstream>
#include <tuple>

#include "console/comandos.h"
#include "console/relatorio.h"
#include "idiomas/texto_na_tela.h"
#include "memoria/pool.h"
#include "nucleo/texto.h"
#include "tests/apoio/comparacao.h"
#include "tests/apoio/guardas.h"
#include "tests/apoio/travessias.h"
#include "tools/compara/compara.h"
#include "tools/compara/graphviz/desenho_do_grafo.h"
#include "tools/compara/opcoes/opcoes.h"
#include "tools/compara/opcoes/pedido.h"
#include "tools/compara/saida/colunas.h"
#include "tools/compara/vistas/busca_registrada.h"
#include "tools/compara/vistas/tabela.h"

namespace {

// The report of one command typed into the interactive program: each "label: value" line, and the
// number of path lines.
struct Relatorio {
    // Keyed by the label as printed, padding included, because the line is cut at its first ": ".
    // A lookup must therefore spell the trailing blanks exactly, or `at` throws.
    std::map<std::string, std::string> valores;
    std::vector<std::string> caminho;
};

// Types the command and then a line "S" into ExecutaComandos and sorts the lines it wrote: those
// that open with a parenthesis are states of the path, those with ": " are figures, and the rest
// are dropped. Where a label comes twice, the later value stands. What goes to the error stream is
// not looked at.
Relatorio RelatorioDe(const std::string& comando) {
    std::istringstream in(comando + "\nS\n");
    std::ostringstream out;
    std::ostringstream erros;
    ExecutaComandos(in, out, erros);
    Relatorio relatorio;
    for (const std::string& linha : Divide(out.str(), '\n')) {
        if (linha.rfind("(", 0) == 0) {
            relatorio.caminho.push_back(linha);
        } else if (const auto doisPontos = linha.find(": "); doisPontos != std::string::npos) {
            // The 2 skips the colon and the blank, so that "label: 19" stores "19".
            relatorio.valores[linha.substr(0, doisPontos)] = linha.substr(doisPontos + 2);
        }
    }
    return relatorio;
}

}  // namespace

TEST(TravessiaCompara, CsvRowsCarryTheFiguresOfTheInteractiveReports) {
    // The shortest plan takes 11 crossings, so the depth-limited search succeeds with limit 11 and
    // fails with limit 10. The two rounds take both sides of `achou` below, the "-" fields
    // included.
    for (const int limite : {11, 10}) {
        const Execucao execucao = Compara({"--csv", "--limite", std::to_string(limite)});
        ASSERT_EQ(execucao.status, 0);
        const std::vector<std::string> linhas = Divide(execucao.saida, '\n');
        ASSERT_EQ(linhas.size(), 1 + Estrategias().size())
            << "the interactive program's five, then the others";
        EXPECT_EQ(
            linhas[0],
            "estrategia,solucao,profundidade,custo,caminho,visitados,gerados,max_nos_memoria,nos_na_arvore,"
            "memoria_maxima_bytes,memoria_solucao_bytes,tempo_ms,fator_ramificacao,penetrancia,"
            "estados_distintos,nos_por_estado");
        EXPECT_EQ(linhas[6].substr(0, 7), "gulosa,");

        // The commands stand in the order of the table's first five rows, which is why command i
        // is compared with row i + 1, row 0 being the header. The limit reaches the depth-limited
        // search by both routes: --limite for the table and the number after B for the report.
        const std::string comandos[] = {"L", "P", "B " + std::to_string(limite), "I", "A"};
        for (std::size_t i = 0; i < 5; ++i) {
            SCOPED_TRACE(comandos[i]);
            std::vector<std::string> campos = Divide(linhas[i + 1], ',');
            ASSERT_EQ(campos.size(), 16u);
            EXPECT_EQ(campos[3], campos[2]) << "every crossing costs 1";
            // The report has no cost line, so the column goes once it has been checked. From here
            // on each index past 2 is one less than in the header: 3 is caminho, 8 and 9 are the
            // two memory columns, 10 is tempo_ms, 11 is fator_ramificacao and 12 is penetrancia.
            campos.erase(campos.begin() + 3);
            const Relatorio relatorio = RelatorioDe(comandos[i]);
            const auto valor = [&](const char* rotulo) { return relatorio.valores.at(rotulo); };
            const bool achou = !relatorio.caminho.empty();
            EXPECT_EQ(campos[1], achou ? "sim" : "nao");
            EXPECT_EQ(campos[2], valor("Profundidade da Solucao              "));
            // The path column counts states, not crossings: a plan of 11 crossings has 12 path
            // lines.
            EXPECT_EQ(campos[3], achou ? std::to_string(relatorio.caminho.size()) : "-");
            EXPECT_EQ(campos[4], valor("Nos Visitados                        "));
            EXPECT_EQ(campos[5], valor("Nos Gerados                          "));
            EXPECT_EQ(campos[6], valor("Num. Max. de Nos em Memoria          "));
            EXPECT_EQ(campos[7], valor("Num. Nos na Arvore ao Achar a Solucao"));
            // Plain bytes, 24 a node, that the report shows in its own units.
            for (const auto& [coluna, rotulo] : {std::pair{8, "Memoria Maxima Utilizada             "},
                                                 std::pair{9, "Memoria Utilizada Pela Solucao       "}}) {
                ASSERT_THAT(campos[coluna], ::testing::MatchesRegex("[0-9]+"));
                const auto bytes = std::stoull(campos[coluna]);
                EXPECT_EQ(bytes % 24, 0u);
                // Dividing by 24 turns the bytes back into a number of nodes, which
                // MemoriaUtilizada writes in the report's units. The remainder was checked just
                // before, so the division loses nothing.
                EXPECT_EQ(MemoriaUtilizada(static_cast<std::uint32_t>(bytes / 24)), valor(rotulo));
            }
            EXPECT_THAT(campos[10], ::testing::MatchesRegex("[0-9]+\\.[0-9][0-9][0-9]"));
            EXPECT_THAT(campos[11], ::testing::MatchesRegex(achou ? "[0-9]+\\.[0-9][0-9]" : "-"));
            if (achou) {
                // d / gerados, to three significant figures.
                const double esperada = std::stod(valor("Profundidade da Solucao              ")) /
                                        std::stod(valor("Nos Gerados                          "));
                // Three significant figures have their zeros in front, then a digit from 1 to 9
                // and at most two more: A*, with depth 11 and 19 nodes generated, gives 11 / 19 =
                // 0.579.
                EXPECT_THAT(campos[12], ::testing::MatchesRegex("0\\.0*[1-9][0-9]?[0-9]?"));
                // Rounding to three significant figures errs by at most half a unit of the third
                // digit. That weighs most on a value such as 0.100, where 0.0005 is 0.5% of it,
                // hence the factor 0.005.
                EXPECT_NEAR(std::stod(campos[12]), esperada, esperada * 0.005);
            } else {
                EXPECT_EQ(campos[12], "-");
            }
        }
        // The limit is part of the row's name, so the third row reads "limitada(11)" in one round
        // and "limitada(10)" in the other.
        EXPECT_EQ(Divide(linhas[3], ',')[0], "limitada(" + std::to_string(limite) + ")");
    }
}

// In either language, the table names the puzzle, has a row per strategy in menu order, and its
// columns line up by the characters they take, whatever bytes the accents take.
TEST(TravessiaCompara, AlignedTableNamesThePuzzleAndHasOneRowPerStrategyInMenuOrder) {
    struct Caso {
        TIdioma idioma;
        const char* problema;
        std::vector<std::string> nomes;
    };
    // The first name in each list is the header's own first column; the strategies follow it in
    // the order their rows must have. The languages differ in the names of the rows as well as in
    // the line that tells the puzzle.
    const Caso casos[] = {
        {TIdioma::Portugues,
         "3 missionários, 3 canibais, barco para 2",
         {"estratégia", "largura", "profundidade", "limitada(11)", "iterativa", "A*", "gulosa",
          "custo uniforme", "A* ponderada", "IDA*", "recursiva", "bidirecional"}},
        {TIdioma::Ingles,
         "3 missionaries, 3 cannibals, boat for 2",
         {"strategy", "breadth-first", "depth-first", "depth-limited(11)", "iterative deepening", "A*",
          "greedy", "uniform-cost", "weighted A*", "IDA*", "recursive best-first", "bidirectional"}},
    };
    for (const Caso& caso : casos) {
        const Execucao execucao = Compara({}, caso.idioma);
        ASSERT_EQ(execucao.status, 0);
        std::vector<std::string> linhas = Divide(execucao.saida, '\n');
        // Two lines come before the table, the puzzle and a blank one. They are checked and then
        // erased, so that line i afterwards belongs to name i.
        ASSERT_EQ(linhas.size(), caso.nomes.size() + 2);
        EXPECT_EQ(linhas[0], caso.problema);
        EXPECT_EQ(linhas[1], "");
        linhas.erase(linhas.begin(), linhas.begin() + 2);
        for (std::size_t i = 0; i < linhas.size(); ++i) {
            // The two blanks after the name mark the end of the column. Without them "A*" would
            // also accept the row of "A* ponderada", and a row out of order could pass.
            EXPECT_EQ(linhas[i].rfind(caso.nomes[i] + "  ", 0), 0u) << linhas[i];
            // Measured in columns on the screen rather than in bytes: "estratégia" takes 10
            // columns but 11 bytes in UTF-8, so size() would differ between rows that do line up.
            EXPECT_EQ(LarguraNaTela(linhas[i]), LarguraNaTela(linhas[0])) << "columns line up: " << linhas[i];
        }
    }
}

// A table's rows as fields, its header first.
std::vector<std::vector<std::string>> CamposDaTabela(const std::string& csv) {
    std::vector<std::vector<std::string>> campos;
    // Divide yields no empty piece after the final newline, so the number of rows is exactly the
    // header plus one per strategy, and the tests can assert it.
    for (const std::string& linha : Divide(csv, '\n')) {
        campos.push_back(Divide(linha, ','));
    }
    return campos;
}

// Each row counts its distinct states where its own search generated at most the bound; past it,
// both columns of the count say '-', and no other figure changes.
TEST(MostraTabela, CountsTheDistinctStatesOfTheRowsWithinTheBoundAlone) {
    const TProblema problema(3, 3, 2);
    const TPedido pedido;
    // Draws the same two rows, breadth-first and A*, with everything fixed but the bound on the
    // count. Each call runs the searches again, which is why the time column cannot be compared
    // between two tables.
    const auto tabela = [&](std::uint64_t geradosComEstados) {
        std::ostringstream saida;
        TProgresso progresso(nullptr);
        MostraTabela(saida, progresso, problema, pedido.ParametrosPara(problema), TFormatoDaGrade::Csv,
                     pedido.Textos(),
                     {{EstrategiaDaLetra('L'), std::nullopt}, {EstrategiaDaLetra('A'), std::nullopt}},
                     {.geradosComEstados = geradosComEstados});
        return CamposDaTabela(saida.str());
    };
    // The reference has its states counted in both rows; the tables with a bound are compared with
    // it field by field.
    const auto completa = tabela(kSempreComEstados);
    ASSERT_EQ(completa.size(), 3u);
    const auto coluna = [&](const char* nome) {
        // Gives a column's position by its name in the header, so that the checks below do not
        // depend on the order of the columns.
        return std::find(completa[0].begin(), completa[0].end(), nome) - completa[0].begin();
    };
    const auto gerados = coluna("gerados");
    const auto tempo = coluna("tempo_ms");
    const auto estados = coluna("estados_distintos");
    const auto porEstado = coluna("nos_por_estado");
    ASSERT_EQ(completa[1][gerados], "26943") << "breadth-first";
    ASSERT_EQ(completa[2][gerados], "19") << "A*";
    EXPECT_EQ(completa[1][estados], "15");
    // The nodes generated over the distinct states: 26943 / 15 = 1796.20.
    EXPECT_EQ(completa[1][porEstado], "1796.20");
    struct Caso {
        std::uint64_t geradosComEstados;
        bool contaLargura;
        bool contaAEstrela;
    };
    // The bound is inclusive, and the cases stand on both sides of each search's own figure. A*
    // generates 19 nodes, so 18 leaves its count out and 19 lets it in; breadth-first generates
    // 26943, so 26942 leaves it out and 26943 lets it in. A bound of 0 leaves out both.
    const Caso casos[] = {
        {0, false, false}, {18, false, false}, {19, false, true}, {26942, false, true}, {26943, true, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.geradosComEstados);
        const auto linhas = tabela(caso.geradosComEstados);
        ASSERT_EQ(linhas.size(), completa.size());
        EXPECT_EQ(linhas[0], completa[0]);
        for (std::size_t i = 1; i < linhas.size(); ++i) {
            // Row 1 is breadth-first and row 2 is A*, the order in which `tabela` asks for them.
            const bool conta = i == 1 ? caso.contaLargura : caso.contaAEstrela;
            ASSERT_EQ(linhas[i].size(), completa[i].size());
            for (std::size_t j = 0; j < linhas[i].size(); ++j) {
                if (static_cast<std::ptrdiff_t>(j) == tempo) {
                    continue;
                }
                const bool daContagem =
                    static_cast<std::ptrdiff_t>(j) == estados || static_cast<std::ptrdiff_t>(j) == porEstado;
                // A row that is not counted must show "-" in the two columns of the count and
                // agree with the reference everywhere else. This is what proves that leaving the
                // count out does not disturb the search's own figures.
                EXPECT_EQ(linhas[i][j], daContagem && !conta ? "-" : completa[i][j])
                    << completa[0][j] << " of " << completa[i][0];
            }
        }
    }
}

// A search is timed once, then again while its runs add up to less than the time allowed, up to the
// most runs; its figures are those of any run, and its distinct states take a run of their own.
TEST(MedeEstrategia, RepeatsTheSearchWhileItsRunsAreShortAndCountsOnARunOfItsOwn) {
    const TProblema problema(3, 3, 2);
    const TParametrosBusca parametros = TPedido().ParametrosPara(problema);
    const TEstrategia& aEstrela = *EstrategiaDaLetra('A');
    // The time is left out because it changes from one run to the next. EstadosDistintos and
    // NosPorEstado must stay last: the case that is not counted replaces the final two fields with
    // "-".
    constexpr TFigura kSemTempo[] = {
        TFigura::Solucao,          TFigura::Profundidade,     TFigura::Custo,
        TFigura::Caminho,          TFigura::Visitados,        TFigura::Gerados,
        TFigura::MaxNosMemoria,    TFigura::NosNaArvore,      TFigura::MemoriaMaxima,
        TFigura::MemoriaSolucao,   TFigura::FatorRamificacao, TFigura::Penetrancia,
        TFigura::EstadosDistintos, TFigura::NosPorEstado};
    const auto figuras = [&](const TCorridaMedida& corrida) {
        std::vector<std::string> campos;
        AcrescentaFiguras(campos, kSemTempo, corrida, true);
        return campos;
    };
    // One measured run gives the figures that every case has to reproduce, however often it
    // repeats the search.
    const std::vector<std::string> umaVez =
        figuras(MedeEstrategia(aEstrela, problema, parametros, {.repeticoes = 1}));
    ASSERT_EQ(umaVez[0], "sim");
    // A thousand million milliseconds, more than eleven days: with it the time allowed does not
    // end the repetitions, and the number of runs alone decides.
    constexpr double kSemPressa = 1e9;
    struct Caso {
        TMedicao medicao;
        int medidas;
        bool conta;
    };
    // With time to spare, `repeticoes` sets the number of runs. With no time at all the first run
    // is made still, and it already uses up the 0 ms, so no second one follows. Asking for 0 runs
    // also gives one. In the last case the bound of 0 nodes lies below the 19 that A* generates,
    // so the five runs are timed but the states are not counted.
    const Caso casos[] = {
        {{.repeticoes = 5, .tempoDasRepeticoesMs = kSemPressa}, 5, true},
        {{.repeticoes = 3, .tempoDasRepeticoesMs = kSemPressa}, 3, true},
        {{.repeticoes = 5, .tempoDasRepeticoesMs = 0}, 1, true},
        {{.repeticoes = 0, .tempoDasRepeticoesMs = kSemPressa}, 1, true},
        {{.repeticoes = 5, .tempoDasRepeticoesMs = kSemPressa, .geradosComEstados = 0}, 5, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message()
                     << caso.medicao.repeticoes << " runs, " << caso.medicao.tempoDasRepeticoesMs << " ms, "
                     << caso.medicao.geradosComEstados << " nodes");
        std::vector<int> medidas;
        int contagens = 0;
        // The two callbacks tell the runs apart: the first is given the number of each timed run,
        // and the second is called for the run that counts the states. Together they show how many
        // searches were made and what each was for.
        const TCorridaMedida corrida = MedeEstrategia(
            aEstrela, problema, parametros, caso.medicao, [&](int medida) { medidas.push_back(medida); },
            [&] { ++contagens; });
        // The timed runs are numbered from 1, in order, so three runs must report 1, 2, 3.
        std::vector<int> esperadas(caso.medidas);
        std::iota(esperadas.begin(), esperadas.end(), 1);
        EXPECT_EQ(medidas, esperadas);
        EXPECT_EQ(contagens, caso.conta ? 1 : 0);
        EXPECT_TRUE(corrida.tempoMs.has_value());
        EXPECT_EQ(corrida.estadosDistintos, caso.conta ? std::optional<std::size_t>(15) : std::nullopt);
        std::vector<std::string> esperado = umaVez;
        if (!caso.conta) {
            // Without a count, both the number of states and the nodes per state fall back to "-";
            // the other figures must still match the single run.
            esperado.end()[-2] = esperado.end()[-1] = "-";
        }
        EXPECT_EQ(figuras(corrida), esperado);
    }

    // A search that stops is run once, untimed and uncounted.
    std::vector<int> medidas;
    int contagens = 0;
    TParametrosBusca comCorte = parametros;
    // Breadth-first search needs far more than 5 nodes on this puzzle, so the cap is sure to stop
    // it.
    comCorte.maxNos = 5;
    const TCorridaMedida interrompida = MedeEstrategia(
        *EstrategiaDaLetra('L'), problema, comCorte, {.tempoDasRepeticoesMs = kSemPressa},
        [&](int medida) { medidas.push_back(medida); }, [&] { ++contagens; });
    EXPECT_EQ(interrompida.desfecho, TDesfecho::Interrompida);
    // The stopped run is announced like any other, but there is no second one, although the time
    // allowed would leave room for it.
    EXPECT_EQ(medidas, std::vector<int>{1});
    EXPECT_EQ(contagens, 0);
    EXPECT_FALSE(interrompida.tempoMs.has_value());
}

// The record that counts the states takes memory that the search alone does not: where it runs out,
// the row has no count rather than the part counted by then, on a board whose states are numbered
// (the record's counts are taken before the search) and on one whose are not (its set grows with it).
TEST(MedeEstrategia, NoDistinctStatesWhereTheirRecordRunsOutOfMemory) {
    // Nine tiles make a 3 x 3 board and sixteen a 4 x 4 one.
    const char* tabuleiros[] = {"7,2,4,5,0,6,8,3,1", "4,2,7,11,3,1,6,0,9,12,14,15,8,5,10,13"};
    for (const char* tabuleiro : tabuleiros) {
        SCOPED_TRACE(tabuleiro);
        // The very high --max-nos keeps the cap on nodes out of the way, so that in the tight run
        // it is the memory budget that has an effect.
        const auto leitura = LeOpcoes({"--problema", "deslizante", "--tabuleiro", tabuleiro, "--heuristica",
                                       "manhattan", "--max-nos", "2000000000"});
        ASSERT_TRUE(leitura.pedido.has_value());
        const TProblema problema = leitura.pedido->Problema();
        const TParametrosBusca parametros = leitura.pedido->ParametrosPara(problema);
        const TEstrategia& ida = *EstrategiaDaLetra('E');
        // Without a tight budget the same search does get its count. This shows that the missing
        // count below comes from the budget and not from the board or the bound.
        const TCorridaMedida livre = MedeEstrategia(ida, problema, parametros, {.repeticoes = 1});
        ASSERT_TRUE(livre.estadosDistintos.has_value());
        const TCorridaMedida apertada = [&] {
            // The budget is 1 MiB (1 << 20 bytes). The guard lives in the lambda, so the earlier
            // budget is back before any check is made or any later board is run.
            const TGuardaOrcamento orcamento(std::size_t{1} << 20);
            return MedeEstrategia(ida, problema, parametros, {.repeticoes = 1});
        }();
        ASSERT_EQ(apertada.desfecho, TDesfecho::Concluida) << "the search alone fits";
        // The same number of nodes generated as in the free run: losing the record must cost the
        // row its count and nothing else.
        EXPECT_EQ(apertada.resumo->nosGerados, livre.resumo->nosGerados);
        EXPECT_EQ(apertada.estadosDistintos, std::nullopt) << "of " << *livre.estadosDistintos;
    }
}

// Past the bound, the table leaves the distinct states out unless --estados-distintos asks for them.
TEST(TravessiaCompara, EstadosDistintosCountsTheRowsPastTheBound) {
    // Four missionaries and four cannibals cannot cross with the default boat for two, so the
    // depth-limited search goes through everything down to depth 15. That gives a very large
    // number of nodes over very few states.
    std::vector<std::string> argumentos = {"--missionarios", "4",  "--canibais", "4", "--estrategias", "B",
                                           "--limite",       "15", "--csv"};
    const Execucao semPedir = Compara(argumentos);
    argumentos.push_back("--estados-distintos");
    const Execucao pedindo = Compara(argumentos);
    ASSERT_EQ(semPedir.status, 0) << semPedir.erros;
    ASSERT_EQ(pedindo.status, 0) << pedindo.erros;
    auto sem = CamposDaTabela(semPedir.saida);
    auto com = CamposDaTabela(pedindo.saida);
    ASSERT_EQ(sem.size(), 2u);
    ASSERT_EQ(com.size(), 2u);
    ASSERT_EQ(sem[1].size(), 16u);
    ASSERT_EQ(com[1].size(), 16u);
    // A precondition rather than a result: if the bound were raised past this search's nodes, the
    // first run would count its states too and the test would no longer show a difference.
    ASSERT_GT(std::stoull(sem[1][6]), kGeradosComEstados) << "the fixture's search must pass the bound";
    EXPECT_EQ(com[1][14], "11") << "every state of 4/4/2 reachable within 15 crossings";
    // Generated nodes over states: 54461.09 times 11 is about 599,072 nodes.
    EXPECT_EQ(com[1][15], "54461.09");
    EXPECT_EQ(sem[1][14], "-");
    EXPECT_EQ(sem[1][15], "-");
    // Column 11 is the time. Once it is gone, the two columns of the count move from 14 and 15 to
    // 13 and 14, so cutting the rows to 13 fields drops exactly those two. Doing the steps the
    // other way round would need other numbers.
    sem[1].erase(sem[1].begin() + 11);
    com[1].erase(com[1].begin() + 11);
    sem[1].resize(13);
    com[1].resize(13);
    EXPECT_EQ(sem[1], com[1]) << "only the count and the time may differ";
}

TEST(TravessiaCompara, AStarTreeShowsTheNineteenNodesThatEnteredAndTheReportsPath) {
    const Execucao execucao = Compara({"--arvore", "A"});
    ASSERT_EQ(execucao.status, 0);
    // Matches the line of a node that entered the frontier, named n and a number. The first group
    // is the state as written in the label, up to the line break; the second is the attributes
    // after the label, where the highlight shows. Edges have no label right after the name and do
    // not match.
    const std::regex no(R"(^  n\d+ \[label="(\(-?\d+, -?\d+, \d\))\\n[^"]*"(.*)\];$)");
    int entraram = 0;
    int descartados = 0;
    std::vector<std::string> destacados;
    for (const std::string& linha : Divide(execucao.saida, '\n')) {
        std::smatch partes;
        if (std::regex_match(linha, partes, no)) {
            ++entraram;
            if (partes[2].str().find("filled") != std::string::npos) {
                // Collected in the order of the drawing. It can be compared with the report's
                // path, root first, because a node is written after its parent.
                destacados.push_back(partes[1]);
            }
        } else if (linha.rfind("  d", 0) == 0 && linha.find("[label=") != std::string::npos) {
            // Children that were turned away are named with a d instead of an n, so they are
            // counted apart and do not add to the nineteen.
            ++descartados;
        }
    }
    EXPECT_EQ(entraram, 19);
    EXPECT_GT(descartados, 0);
    EXPECT_EQ(destacados, RelatorioDe("A").caminho);

    // The strategy's letter is taken in lower case as well. Without the discarded children,
    // nothing indented may begin with a d, in the tree or in the legend.
    const Execucao semDescartes = Compara({"--arvore", "a", "--sem-descartes"});
    EXPECT_EQ(semDescartes.saida.find("  d"), std::string::npos);
}

// Bidirectional search's tree from the goal (its root is the record's entry 1) is drawn in its own
// colour, which the legend explains; the tree from the start, and other searches, are not.
TEST(TravessiaCompara, BidirectionalTreeDrawsTheTreeFromTheGoalInItsOwnColour) {
    const std::string cor = "#5a2d82";
    const Execucao bidirecional = Compara({"--arvore", "D"});
    ASSERT_EQ(bidirecional.status, 0);
    const std::regex no(R"(^  (n\d+) \[label="[^"]*"(.*)\];$)");
    const std::regex aresta(R"(^  (n\d+) -> (n\d+)( \[.*\])?;$)");
    // Both maps are filled from the node lines and read at the edge lines. Operator [] makes a
    // false entry for a name it has not met, so the check relies on each node being written before
    // the edges that touch it.
    std::map<std::string, bool> colorido;
    std::map<std::string, bool> noCaminho;
    int daVolta = 0;
    for (const std::string& linha : Divide(bidirecional.saida, '\n')) {
        std::smatch partes;
        if (std::regex_match(linha, partes, no)) {
            colorido[partes[1]] = partes[2].str().find(cor) != std::string::npos;
            // A filled node lies on the path that was found. Edges into such nodes are skipped by
            // the test on the next line, so the colour is checked on the nodes off the path.
            noCaminho[partes[1]] = partes[2].str().find("filled") != std::string::npos;
        } else if (std::regex_match(linha, partes, aresta) && !noCaminho[partes[2]]) {
            // The side passes from parent to child. The root of the goal's tree, n1, counts as
            // that side by its number alone; for any other parent, its own colour tells. A child
            // must then be coloured exactly when its parent's side is the goal's.
            const bool ladoDoPai = partes[1] == "n1" || colorido[partes[1]];
            EXPECT_EQ(colorido[partes[2]], ladoDoPai) << linha;
            daVolta += ladoDoPai ? 1 : 0;
        }
    }
    // At least one edge must have been found on the goal's side; otherwise the loop could pass
    // without testing the colour at all.
    EXPECT_GT(daVolta, 0);
    EXPECT_NE(bidirecional.saida.find("da busca a partir do objetivo"), std::string::npos);

    const Execucao uniforme = Compara({"--arvore", "U"});
    // Uniform-cost search has a single tree, so the colour must be missing from the whole
    // document, legend included.
    EXPECT_EQ(uniforme.saida.find(cor), std::string::npos);
}

TEST(TravessiaCompara, CutTreeLeavesDeepNodesOutAndSaysSo) {
    const Execucao execucao = Compara({"--arvore", "L", "--profundidade", "2"});
    ASSERT_EQ(execucao.status, 0);
    EXPECT_NE(execucao.saida.find("cortada abaixo da profundidade 2"), std::string::npos);
    // Depth 0: the root; depth 1: its three valid children; depth 2: theirs, repeats included.
    EXPECT_LT(std::count(execucao.saida.begin(), execucao.saida.end(), '\n'), 80);
}

TEST(TravessiaCompara, BadOptionsAreRefusedWithStatusTwo) {
    struct Caso {
        std::vector<std::string> argumentos;
        // The opening of the expected message, without the program's name. It may stop early, so a
        // case can pin just the part that tells its fault from the others.
        const char* mensagem;
    };
    // Each case holds one fault, or two whose order matters, as with an option given twice or two
    // views at once. Many stand at the very edge of a range: 101 people where 100 is the most, a
    // boat of 0 or 21 where 1 to 20 is allowed, a weight of 10.01 where 10 is the most. Numbers
    // too large for an int are there too, and must be told as invalid values instead of wrapping
    // round to a number in the range.
    const Caso casos[] = {
        {{"--rapido"}, "opção desconhecida: '--rapido'"},
        {{"-x"}, "opção desconhecida: '-x'"},
        {{"--limi=5"}, "opção desconhecida: '--limi=5'"},
        {{"--limite", "onze"}, "número inválido para --limite: 'onze'"},
        {{"--limite", "99999999999"}, "número inválido para --limite: '99999999999'"},
        {{"--limite=7x"}, "número inválido para --limite: '7x'"},
        {{"--limite"}, "falta o valor de --limite"},
        {{"--arvore", "X"}, "estratégia inválida para --arvore: 'X' (use L, P, B, I, A, G, U, W, E, R, D)"},
        {{"--arvore", "A", "--profundidade", "-1"}, "número inválido para --profundidade: '-1'"},
        {{"--arvore", "A", "--csv"},
         "--csv não vale para --arvore (vale com a tabela, --curva, --escala, --heuristicas, --grafo)"},
        {{"--html", "A", "--csv"}, "--csv não vale para --html"},
        {{"--arvore", "A", "--limite", "3"}, "--limite não se aplica à estratégia A"},
        {{"--arvore", "p", "--limite=-1"}, "--limite não se aplica à estratégia P"},
        {{"--passos", "I", "--limite", "4"}, "--limite não se aplica à estratégia I"},
        {{"--forca"}, "--forca não vale para a tabela (vale com --arvore, --grafo, --html)"},
        {{"--passos", "A", "--profundidade", "3"}, "--profundidade não vale para --passos"},
        {{"--max-passos", "5"}, "--max-passos não vale para a tabela (vale com --passos, --html)"},
        {{"--passos", "A", "--max-passos", "-1"}, "número inválido para --max-passos: '-1'"},
        {{"--passos", "A", "--arvore", "B"}, "--passos e --arvore não vão juntas"},
        {{"--passos", "Z"}, "estratégia inválida para --passos: 'Z'"},
        {{"--de", "3"}, "--de não vale para a tabela (vale com --curva, --escala)"},
        {{"--curva", "--limite", "5"}, "--limite não vale para --curva"},
        {{"--curva", "--de", "5", "--ate", "2"}, "a faixa de --curva vai de --de >= 0"},
        {{"--curva", "--de", "-1"}, "a faixa de --curva vai de --de >= 0"},
        // A number beyond an int is told the view's range, not an int's.
        {{"--curva", "--de", "99999999999"}, "a faixa de --curva vai de --de >= 0"},
        {{"--escala", "--ate", "-99999999999"}, "a faixa de --escala vai de --de >= 0"},
        {{"--curva", "--ate", "101"}, "a faixa de --curva vai de --de >= 0 até --ate >= --de, no máximo 100"},
        {{"--curva", "--arvore", "B"}, "--curva e --arvore não vão juntas"},
        // Each limit of the curve runs every limit before it, for iterative deepening's totals.
        {{"--curva", "--de", "2147483647", "--ate", "2147483647"}, "a faixa de --curva vai de --de >= 0"},
        {{"--ate", "x"}, "número inválido para --ate: 'x'"},
        {{"--sem-descartes"}, "--sem-descartes não vale para a tabela"},
        {{"--curva", "--estados-distintos"}, "--estados-distintos não vale para --curva (vale com a tabela)"},
        {{"--escala", "--estados-distintos"},
         "--estados-distintos não vale para --escala (vale com a tabela)"},
        {{"--csv=sim"}, "--csv não leva valor"},
        {{"--csv", "--csv"}, "--csv repetida"},
        {{"--arvore", "A", "--arvore", "A"}, "--arvore repetida"},
        // The puzzle and the cap on work.
        {{"--missionarios"}, "falta o valor de --missionarios"},
        {{"--missionarios", "-1"}, "número inválido para --missionarios: '-1' (use de 0 a 100)"},
        {{"--missionarios", "101"}, "número inválido para --missionarios: '101' (use de 0 a 100)"},
        {{"--canibais", "99999999999999999999"}, "número inválido para --canibais: '99999999999999999999'"},
        {{"--canibais", "3.5"}, "número inválido para --canibais: '3.5'"},
        {{"--barco", "0"}, "número inválido para --barco: '0' (use de 1 a 20)"},
        {{"--barco", "21"}, "número inválido para --barco: '21' (use de 1 a 20)"},
        {{"--barco="}, "número inválido para --barco: ''"},
        {{"--max-nos", "0"}, "número inválido para --max-nos: '0' (use de 1 a 2000000000)"},
        {{"--max-nos", "-5"}, "número inválido para --max-nos: '-5'"},
        {{"--max-nos", "18446744073709551616"}, "número inválido para --max-nos"},
        {{"--missionarios", "3", "--canibais", "4"},
         "o problema começa inseguro: na margem inicial, 4 canibais e 3 missionários"},
        {{"--passos", "A", "--missionarios", "1", "--canibais", "2"}, "o problema começa inseguro"},
        {{"--escala", "--missionarios", "3"}, "--missionarios não vale para --escala"},
        {{"--escala", "--ate", "101"},
         "a faixa de --escala vai de --de >= 0 até --ate >= --de, no máximo 100"},
        {{"--escala", "--de", "4", "--ate", "3"}, "a faixa de --escala vai de --de >= 0"},
        {{"--escala", "--curva"}, "--escala e --curva não vão juntas"},
        // Heuristics.
        {{"--heuristica", "manhattan"},
         "valor desconhecido para --heuristica: 'manhattan' (use zero, missionarios, pessoas, viagens, "
         "exata)"},
        {{"--heuristica"}, "falta o valor de --heuristica"},
        {{"--arvore", "L", "--heuristica", "zero"}, "--heuristica não se aplica à estratégia L"},
        {{"--curva", "--peso", "2"}, "--peso não vale para --curva"},
        {{"--heuristicas", "--heuristica", "zero"}, "--heuristica não vale para --heuristicas"},
        {{"--heuristicas", "--limite", "3"}, "--limite não vale para --heuristicas"},
        {{"--heuristicas", "--escala"}, "--heuristicas e --escala não vão juntas"},
        // Step costs and the weight of h.
        {{"--custo", "tempo"}, "valor desconhecido para --custo: 'tempo' (use travessia, remo, carga)"},
        {{"--custo", "remo:0:1"},
         "custo inválido para --custo: 'remo:0:1' (use travessia, carga, remo ou remo:M:C, com M e C de 1 a "
         "100)"},
        {{"--custo", "remo:2:101"}, "custo inválido para --custo: 'remo:2:101'"},
        {{"--custo", "remo:2"}, "custo inválido para --custo: 'remo:2'"},
        {{"--custo", "remo:2:1:3"}, "custo inválido para --custo: 'remo:2:1:3'"},
        {{"--custo", "carga:2:1"}, "custo inválido para --custo: 'carga:2:1'"},
        {{"--custo", "remo::"}, "custo inválido para --custo: 'remo::'"},
        {{"--custo"}, "falta o valor de --custo"},
        {{"--peso", "0.99"},
         "peso inválido para --peso: '0.99' (use de 1 a 10, com até duas casas decimais)"},
        {{"--peso", "10.01"}, "peso inválido para --peso: '10.01'"},
        {{"--peso", "1.005"}, "peso inválido para --peso: '1.005'"},
        {{"--peso", "nan"}, "peso inválido para --peso: 'nan'"},
        {{"--peso", "+2"}, "peso inválido para --peso: '+2'"},
        {{"--peso", "1e1"}, "peso inválido para --peso: '1e1'"},
        {{"--arvore", "A", "--peso", "2"}, "--peso não se aplica à estratégia A"},
        {{"--heuristicas", "--peso", "2"}, "--peso não vale para --heuristicas"},
        // IDA* and recursive best-first search come back to states by design.
        {{"--arvore", "R", "--repetidos", "fechados"}, "--repetidos fechados não se aplica à estratégia R"},
        {{"--passos", "E", "--repetidos", "expandidos"},
         "--repetidos expandidos não se aplica à estratégia E"},
        {{"--passos", "D", "--repetidos", "nenhum"}, "--repetidos nenhum não se aplica à estratégia D"},
        // Threads.
        {{"--curva", "-j", "0"}, "número inválido para --tarefas: '0' (use de 1 a 256)"},
        {{"--escala", "--tarefas", "257"}, "número inválido para --tarefas: '257' (use de 1 a 256)"},
        {{"--heuristicas", "-j"}, "falta o valor de --tarefas"},
        {{"--curva", "-j", "2", "--tarefas", "3"}, "--tarefas repetida"},
        {{"-j", "2"}, "--tarefas não vale para a tabela (vale com --curva, --escala, --heuristicas)"},
        {{"--passos", "A", "--tarefas=2"}, "--tarefas não vale para --passos"},
        // The help, and the short forms, which take no "=".
        {{"--help=x"}, "--help não leva valor"},
        {{"-h=1"}, "opção desconhecida: '-h=1'"},
        {{"-j=2", "--curva"}, "opção desconhecida: '-j=2'"},
        // Other problems: each family's options, and what cannot be played.
        {{"--problema", "xadrez"},
         "valor desconhecido para --problema: 'xadrez' (use travessia, deslizante, jarros, grafo, rainhas)"},
        {{"--problema", "deslizante", "--missionarios", "3"},
         "--missionarios não vale para o problema deslizante (vale com travessia)"},
        {{"--tabuleiro", "1,0,2,3"},
         "--tabuleiro não vale para o problema travessia (vale com deslizante, rainhas)"},
        {{"--problema", "grafo", "--custo", "litros"},
         "--custo não vale para o problema grafo (vale com travessia, jarros)"},
        {{"--problema", "deslizante", "--tabuleiro", "1,1,2,0"},
         "tabuleiro inválido para --tabuleiro: '1,1,2,0'"},
        {{"--problema", "deslizante", "--tabuleiro", "0,1,2"},
         "tabuleiro inválido para --tabuleiro: '0,1,2'"},
        {{"--problema", "deslizante", "--tabuleiro", "0,2,1,3"}, "o tabuleiro não tem solução"},
        {{"--problema", "deslizante", "--tabuleiro", "1,0,2,3", "--objetivo", "0,1,2,3,4,5,6,7,8"},
         "--objetivo tem outro número de peças que --tabuleiro"},
        {{"--problema", "jarros", "--jarros", "3,5,0"}, "jarros inválidos para --jarros: '3,5,0'"},
        {{"--problema", "jarros", "--jarros", "1,2,3,4,5,6"}, "jarros inválidos para --jarros"},
        {{"--problema", "jarros", "--jarros", "4,6", "--alvo", "3"}, "nenhum jarro pode ter 3 litros"},
        // --custo read before --problema is read as the jugs' all the same.
        {{"--custo", "carga", "--problema", "jarros"},
         "valor desconhecido para --custo: 'carga' (use acoes, litros)"},
        {{"--problema", "jarros", "--passos", "D"}, "a estratégia D não se aplica a este problema jarros"},
        {{"--problema", "grafo"}, "o problema grafo pede --arquivo"},
        {{"--problema", "grafo", "--arquivo", "/nao/existe.txt"},
         "não foi possível ler o arquivo '/nao/existe.txt'"},
        {{"--problema", "jarros", "--escala"}, "a escala não se aplica ao problema jarros"},
        {{"--problema", "deslizante", "--tabuleiro", "1,0,2,3,4,5,6,7,8,9,10,11,12,13,14,15", "--html", "A"},
         "--html precisa numerar todos os estados do problema, e este tem estados demais"},
        {{"--curva", "--estrategias", "I,A"},
         "--curva põe ao lado das suas linhas os totais de I e de E; --estrategias não aceita A nela"},
        {{"--problema", "deslizante", "--escala", "--ate", "40"},
         "a faixa de --escala vai de --de >= 0 até --ate >= --de, no máximo 31"},
        {{"--problema", "deslizante", "--tabuleiro", "1,2,3,0,4,5,6,7,8,9,10,11,12,13,14,15",
          "--heuristicas"},
         "--heuristicas precisa numerar todos os estados"},
        {{"--problema", "deslizante", "--heuristica", "pessoas"},
         "valor desconhecido para --heuristica: 'pessoas' (use zero, fora-do-lugar, manhattan, exata)"},
        {{"--heuristica", "manhattan"}, "valor desconhecido para --heuristica: 'manhattan'"},
        {{"--estrategias", "A/manhattan"}, "valor desconhecido para --estrategias: 'manhattan'"},
        {{"--estrategias", "L/zero"},
         "--estrategias: 'L/zero' dá uma heurística a uma estratégia que não usa nenhuma"},
        {{"--estrategias", "A,A"}, "--estrategias A repetida"},
        {{"--estrategias", "A,Q"}, "estratégia inválida para --estrategias: 'Q'"},
        {{"--passos", "A", "--estrategias", "A"}, "--estrategias não vale para --passos"},
        {{"--amostras", "5"}, "--amostras não vale para o problema travessia (vale com deslizante)"},
        // N queens: its size, its board, its strategies and their parameters, and the views it runs in.
        {{"--problema", "rainhas", "--rainhas", "3"},
         "número de rainhas inválido para --rainhas: '3' (use de 4 a 64; com 2 e 3 rainhas não há solução"},
        {{"--problema", "rainhas", "--rainhas", "0"}, "número de rainhas inválido para --rainhas: '0'"},
        {{"--problema", "rainhas", "--rainhas", "1000"}, "número de rainhas inválido para --rainhas: '1000'"},
        {{"--problema", "rainhas", "--tabuleiro", "1,2,3"},
         "--tabuleiro dá 3 rainhas, e o tabuleiro tem 8 colunas (--rainhas 8): dê uma linha por coluna"},
        {{"--problema", "rainhas", "--rainhas", "4", "--tabuleiro", "1,2,3,5"},
         "--tabuleiro põe uma rainha fora do tabuleiro: as linhas vão de 1 a 4"},
        {{"--problema", "rainhas", "--tabuleiro", "1,a,3,4,5,6,7,8"},
         "tabuleiro inválido para --tabuleiro: '1,a,3,4,5,6,7,8'"},
        {{"--problema", "rainhas", "--laterais", "-1"},
         "número inválido para --laterais: '-1' (use de 0 a 100000)"},
        {{"--problema", "rainhas", "--feixe", "0"}, "número inválido para --feixe: '0' (use de 1 a 1000)"},
        {{"--problema", "rainhas", "--mutacao", "2"}, "probabilidade inválida para --mutacao: '2'"},
        {{"--problema", "rainhas", "--temperatura", "0"}, "temperatura inválida para --temperatura: '0'"},
        {{"--problema", "rainhas", "--resfriamento", "1"}, "resfriamento inválido para --resfriamento: '1'"},
        {{"--problema", "rainhas", "--estrategias", "H,subida"}, "--estrategias subida repetida"},
        {{"--problema", "rainhas", "--estrategias", "H", "--feixe", "3"},
         "--feixe não se aplica à estratégia subida (vale com feixe)"},
        {{"--problema", "rainhas", "--passos", "T", "--laterais", "3"},
         "--laterais não se aplica à estratégia tempera (vale com subida, reinicios)"},
        {{"--problema", "rainhas", "--passos", "A"},
         "estratégia local inválida para --passos: 'A' (use H (subida), F (primeira-escolha), C (reinicios), "
         "T (tempera), K (feixe), N (genetico))"},
        {{"--problema", "rainhas", "--arvore", "A"},
         "--arvore não se aplica ao problema rainhas, que roda só as estratégias locais (vale com a tabela, "
         "--passos, --ensaios)"},
        {{"--problema", "rainhas", "--max-nos", "5"},
         "--max-nos não vale para o problema rainhas (vale com travessia, deslizante, jarros, grafo)"},
        {{"--problema", "rainhas", "--passos", "H", "--csv"},
         "--csv não vale para --passos (vale com a tabela, --ensaios)"},
        {{"--problema", "rainhas", "--ensaios", "0"},
         "número de ensaios inválido para --ensaios: '0' (use de 1 a 1000000)"},
        {{"--ensaios", "10"}, "--ensaios não se aplica ao problema travessia (vale com rainhas, deslizante)"},
        {{"--laterais", "3"}, "--laterais não vale para o problema travessia (vale com rainhas, deslizante)"},
        // The local strategies on the sliding puzzle: the kinds of strategy kept apart, and what they take.
        {{"--problema", "deslizante", "--estrategias", "N"},
         "genetico não se aplica ao problema deslizante: um estado dele não é uma cadeia de genes"},
        {{"--problema", "deslizante", "--estrategias", "H,A"},
         "--estrategias mistura estratégias locais e estratégias que constroem caminhos"},
        {{"--problema", "deslizante", "--estrategias", "H", "--heuristica", "zero"},
         "a busca local no deslizante baixa fora-do-lugar ou manhattan, não zero"},
        {{"--problema", "deslizante", "--estrategias", "A", "--laterais", "3"},
         "--laterais vale só com as estratégias locais (H, F, C, T, K)"},
        {{"--problema", "deslizante", "--passos", "H", "--limite", "3"},
         "--limite não se aplica às estratégias locais (subida)"},
        {{"--problema", "deslizante", "--curva", "--estrategias", "H"},
         "as estratégias locais de --estrategias rodam na busca local (a tabela, --passos, --ensaios), não "
         "em --curva"},
        {{"--problema", "deslizante", "--ensaios", "10", "--estrategias", "A"},
         "--ensaios roda só as estratégias locais, e A constrói um caminho"},
        {{"--problema", "deslizante", "--estrategias", "H", "--objetivo", "0,1,2,3"},
         "--objetivo tem outro número de peças que --tabuleiro"},
        {{"--problema", "jarros", "--ensaios", "5"},
         "--ensaios não se aplica ao problema jarros (vale com rainhas, deslizante)"},
        {{"--problema", "rainhas", "--passos", "H", "--estrategias", "H"},
         "--estrategias não vale para --passos (vale com a tabela, --ensaios)"},
    };
    for (const Caso& caso : casos) {
        const Execucao execucao = Compara(caso.argumentos);
        // Status 2 is for a command line that cannot be obeyed; a search or a drawing that fails
        // once started gives 1.
        EXPECT_EQ(execucao.status, 2) << caso.mensagem;
        EXPECT_THAT(execucao.erros,
                    ::testing::StartsWith(std::string("travessia-compara: ") + caso.mensagem));
        // Whatever the fault, the text must point to the help.
        EXPECT_THAT(execucao.erros, ::testing::HasSubstr("--help"));
        // The fault has to be found before anything is written, so that a redirected output does
        // not end up holding half a document.
        EXPECT_EQ(execucao.saida, "");
    }
}

// A fault is told in the language --idioma asks for, wherever it stands on the command line; without
// it, in the environment's; a language it does not know is itself a fault, told in the environment's.
TEST(TravessiaCompara, FaultsAreToldInTheLanguageAsked) {
    struct Caso {
        std::vector<std::string> argumentos;
        // Handed to Compara as the language the environment would give. Each case that names a
        // known language sets it to the other one, so the message shows which of the two was
        // obeyed.
        TIdioma doAmbiente;
        const char* mensagem;
    };
    // The first case puts --idioma after the faulty option: the message is still in English, so
    // the language has to be looked for on the whole line before the fault is told. When "fr" is
    // refused, or --idioma is given twice, the fault lies in the option itself, and the language
    // of the message is part of what is checked.
    const Caso casos[] = {
        {{"--barco", "0", "--idioma", "en"},
         TIdioma::Portugues,
         "invalid number for --barco: '0' (use 1 to 20)\n"
         "Try 'travessia-compara --help' for the options."},
        {{"--idioma=pt", "--forca"},
         TIdioma::Ingles,
         "--forca não vale para a tabela (vale com --arvore, --grafo, --html)"},
        {{"--forca"},
         TIdioma::Ingles,
         "--forca does not apply to the table (it does to --arvore, --grafo, --html)"},
        {{"--idioma", "fr"}, TIdioma::Ingles, "unknown value for --idioma: 'fr' (use pt, en)"},
        {{"--idioma", "en", "--idioma", "en"}, TIdioma::Portugues, "--idioma given twice"},
        {{"--html", "L", "--heuristica", "zero", "--idioma", "en"},
         TIdioma::Portugues,
         "--heuristica does not apply to strategy L (it does to A, G, W, E, R)"},
        {{"--missionarios", "1", "--canibais", "2", "--idioma", "en"},
         TIdioma::Portugues,
         "the puzzle starts unsafe: on the starting bank, 2 cannibals and 1 missionaries"},
    };
    for (const Caso& caso : casos) {
        const Execucao execucao = Compara(caso.argumentos, caso.doAmbiente);
        EXPECT_EQ(execucao.status, 2) << caso.mensagem;
        EXPECT_THAT(execucao.erros,
                    ::testing::StartsWith(std::string("travessia-compara: ") + caso.mensagem));
    }
    // Any view takes it, and the help follows it.
    EXPECT_EQ(Compara({"--descreve", "--idioma", "en"}).status, 0);
    // The help has no --idioma here, so it must follow the environment's language.
    EXPECT_THAT(Compara({"--help"}, TIdioma::Ingles).saida,
                ::testing::StartsWith("Usage: travessia-compara"));
}

// -h is --help; given again, or with a view, it is the help still.
TEST(TravessiaCompara, HelpGoesToStandardOutput) {
    const Execucao ajuda = Compara({"--help"});
    EXPECT_EQ(ajuda.status, 0);
    EXPECT_THAT(ajuda.saida, ::testing::StartsWith("Uso: travessia-compara"));
    EXPECT_EQ(ajuda.erros, "");
    // The long form gives the reference; every other way of asking must write exactly the same
    // text. In the last case the view is valid and would have drawn a tree, but the help takes its
    // place.
    const std::vector<std::string> casos[] = {{"-h"}, {"-h", "--help"}, {"--arvore", "A", "-h"}};
    for (const auto& argumentos : casos) {
        const Execucao execucao = Compara(argumentos);
        EXPECT_EQ(execucao.status, 0) << testing::PrintToString(argumentos);
        EXPECT_EQ(execucao.saida, ajuda.saida) << testing::PrintToString(argumentos);
        EXPECT_EQ(execucao.erros, "") << testing::PrintToString(argumentos);
    }
}

TEST(TravessiaCompara, AStrategyThatRunsOutOfMemoryIsSaidSoAndTheOthersStillRun) {
    const auto [tabela, arvore] = [] {
        // A budget of 4 MiB (4 << 20 bytes) for both runs. The lambda returns their results and
        // ends the guard, so the checks below run under the earlier budget.
        const TGuardaOrcamento orcamento(std::size_t{4} << 20);
        // 2147483647 is the largest int. Depth-limited search does not check the current path, so
        // with such a limit it can go back and forth over the same states, deeper and deeper,
        // until the budget is gone.
        return std::pair(Compara({"--csv", "--limite", "2147483647"}),
                         Compara({"--arvore", "B", "--limite", "2147483647"}));
    }();

    // A row without a result does not make the table fail, so the status is 0. The single view
    // further down has nothing else to show and ends with 1.
    EXPECT_EQ(tabela.status, 0);
    const std::vector<std::string> linhas = Divide(tabela.saida, '\n');
    ASSERT_EQ(linhas.size(), 1 + Estrategias().size());
    // The row keeps its sixteen fields: the name, the outcome and fourteen dashes, so a reader of
    // the CSV finds the columns where they should be.
    EXPECT_EQ(linhas[3], "limitada(2147483647),sem memoria,-,-,-,-,-,-,-,-,-,-,-,-,-,-");
    // Field 5 is the nodes visited. The full total for iterative deepening shows that the memory
    // taken by the failed search was given back before the next one began.
    EXPECT_EQ(Divide(linhas[4], ',')[5], "18537") << "iterative deepening runs after it";

    EXPECT_EQ(arvore.status, 1);
    // Nothing of the tree may be written when its search fails.
    EXPECT_EQ(arvore.saida, "");
    EXPECT_EQ(arvore.erros, "travessia-compara: memória insuficiente: a busca foi interrompida.\n");
}

// On a board too large to number, where the closed states are kept in a set of their own, every strategy
// after one that ran out of memory starts on clean pools, and the table ends with the one that fits.
TEST(TravessiaCompara, AfterAStrategyRunsOutOfMemoryOnABoardTheNextRunsOnCleanPools) {
    const Execucao tabela = [] {
        const TGuardaOrcamento orcamento(std::size_t{4} << 20);
        // The common heuristic is zero, which gives the first five strategies no guidance on a 4 x
        // 4 board and makes them run out of memory. The last entry, A/manhattan, names a heuristic
        // of its own, which overrides --heuristica for that row. The high --max-nos makes sure
        // that memory stops the others and not the cap.
        return Compara({"--problema", "deslizante", "--tabuleiro", "9,4,8,2,12,1,15,3,6,11,0,7,13,14,5,10",
                        "--csv", "--estrategias", "A,L,U,G,W,A/manhattan", "--heuristica", "zero",
                        "--max-nos", "2000000000"});
    }();
    EXPECT_EQ(tabela.status, 0) << tabela.erros;
    const std::vector<std::string> linhas = Divide(tabela.saida, '\n');
    // The header and one row for each of the six strategies asked for.
    ASSERT_EQ(linhas.size(), 7u) << tabela.saida;
    for (std::size_t i = 1; i < 6; ++i) {
        EXPECT_EQ(Divide(linhas[i], ',')[1], "sem memoria") << linhas[i];
    }
    // The figures are exact on purpose: cost and depth 34, 35 states in the path, 4420 nodes
    // visited and 8908 generated. Anything left in the pools by the five failed searches that
    // changed this one would show here.
    EXPECT_THAT(linhas[6], ::testing::StartsWith("A*/manhattan,sim,34,34,35,4420,8908,"));
}

TEST(TravessiaCompara, TreesTooLargeToDrawAreRefusedUnlessCutOrForced) {
    const Execucao largura = Compara({"--arvore", "L"});
    EXPECT_EQ(largura.status, 2);
    EXPECT_EQ(largura.saida, "");
    // The size told to the user counts the discarded children too. The search takes 11878 nodes,
    // the last being the goal; the 11877 before it have five children each, and 11877 x 5 plus the
    // root is 59386.
    EXPECT_THAT(largura.erros, ::testing::HasSubstr("59386 nós"));
    EXPECT_THAT(largura.erros, ::testing::HasSubstr("--profundidade"));

    // The same tree is refused here and drawn below with --forca, so it is the option, and not the
    // size, that makes the difference. Between the two, cuts at depth 6 and at depth 5 bring other
    // large trees under the limit without forcing.
    EXPECT_EQ(Compara({"--arvore", "B", "--limite", "11"}).status, 2);
    EXPECT_EQ(Compara({"--arvore", "I", "--profundidade", "6"}).status, 0);
    EXPECT_EQ(Compara({"--arvore", "L", "--profundidade", "5"}).status, 0);
    const Execucao forcada = Compara({"--arvore", "B", "--limite", "11", "--forca"});
    EXPECT_EQ(forcada.status, 0);
    // A few thousand lines prove that the whole tree was written and not a shortened one.
    EXPECT_GT(std::count(forcada.saida.begin(), forcada.saida.end(), '\n'), 3000);
}

TEST(TravessiaCompara, CutAtDepthZeroDrawsTheRootAloneMarkedAsCut) {
    const Execucao execucao = Compara({"--arvore", "A", "--profundidade", "0"});
    ASSERT_EQ(execucao.status, 0);
    // Takes in both kinds of node, those that entered (n) and those discarded (d). A single match
    // therefore means that no child of either kind was drawn.
    const std::regex no(R"(^  [nd]\d+ \[label=.*$)");
    std::vector<std::string> nos;
    for (const std::string& linha : Divide(execucao.saida, '\n')) {
        if (std::regex_match(linha, no)) {
            nos.push_back(linha);
        }
    }
    ASSERT_EQ(nos.size(), 1u);
    // The label's line breaks are a backslash and an n in the text itself, as Graphviz expects
    // them, hence the doubled backslash here. The mark about cut children belongs in the root's
    // label although the cut is at depth 0.
    EXPECT_THAT(nos[0], ::testing::StartsWith("  n0 [label=\"(3, 3, 1)\\n#1\\nfilhos cortados\""));
    EXPECT_THAT(nos[0], ::testing::HasSubstr("peripheries=2"));
}

TEST(TravessiaCompara, EveryTreeHasALegend) {
    // The three cases differ in what their drawings contain: all kinds of node, no discarded
    // children, and a cut. The legend has to follow them.
    for (const std::vector<std::string>& argumentos : {std::vector<std::string>{"--arvore", "A"},
                                                       {"--arvore", "P", "--sem-descartes"},
                                                       {"--arvore", "L", "--profundidade", "2"}}) {
        const Execucao execucao = Compara(argumentos);
        EXPECT_THAT(execucao.saida,
                    ::testing::HasSubstr("subgraph cluster_legenda {\n    label=\"Legenda\";"));
        // The depth-first case is the one with --sem-descartes, so its legend must not explain a
        // mark that the drawing does not use.
        const bool comDescartes = argumentos[1] != "P";
        EXPECT_EQ(execucao.saida.find("filho descartado") != std::string::npos, comDescartes);
        // Only the case with --profundidade has four arguments, so the count stands for "this tree
        // was cut".
        EXPECT_EQ(execucao.saida.find("filhos cortados\\nabaixo") != std::string::npos,
                  argumentos.size() == 4);
    }
}

TEST(TravessiaCompara, CurveRowsAreTheDepthLimitedReportsAndIterativeTotals) {
    const Execucao execucao = Compara({"--curva", "--csv"});
    ASSERT_EQ(execucao.status, 0);
    const std::vector<std::string> linhas = Divide(execucao.saida, '\n');
    // The header and the limits 0 to 30, which is the range when neither --de nor --ate is given.
    ASSERT_EQ(linhas.size(), 32u);
    EXPECT_EQ(
        linhas[0],
        "limite,solucao,profundidade,visitados,gerados,max_nos_memoria,nos_na_arvore,visitados_iterativa,"
        "gerados_iterativa,visitados_ida_estrela,gerados_ida_estrela");
    // A sample round the points where something changes: 0 is the root alone, 10 the last limit
    // without a solution, 11 the first with one, 12 one more than needed, and 30 the end of the
    // range.
    for (const int limite : {0, 1, 10, 11, 12, 30}) {
        SCOPED_TRACE("B " + std::to_string(limite));
        // Row 0 is the header, so limit n stands in row n + 1.
        const std::vector<std::string> campos = Divide(linhas[static_cast<std::size_t>(limite) + 1], ',');
        ASSERT_EQ(campos.size(), 11u);
        // The interactive program's depth-limited search with the same limit is the yardstick, so
        // the curve may not get its figures by a shortcut that gives others.
        const Relatorio relatorio = RelatorioDe("B " + std::to_string(limite));
        const auto valor = [&](const char* rotulo) { return relatorio.valores.at(rotulo); };
        EXPECT_EQ(campos[0], std::to_string(limite));
        EXPECT_EQ(campos[1], relatorio.caminho.empty() ? "nao" : "sim");
        EXPECT_EQ(campos[2], valor("Profundidade da Solucao              "));
        EXPECT_EQ(campos[3], valor("Nos Visitados                        "));
        EXPECT_EQ(campos[4], valor("Nos Gerados                          "));
        EXPECT_EQ(campos[5], valor("Num. Max. de Nos em Memoria          "));
        EXPECT_EQ(campos[6], valor("Num. Nos na Arvore ao Achar a Solucao"));
    }
    // After the runs 1 to 11, iterative deepening's own totals.
    const Relatorio iterativa = RelatorioDe("I");
    // Row 12 is limit 11, where iterative deepening finds the solution and stops; its running
    // totals must by then equal those of its own report.
    const std::vector<std::string> onze = Divide(linhas[12], ',');
    EXPECT_EQ(onze[7], iterativa.valores.at("Nos Visitados                        "));
    EXPECT_EQ(onze[8], iterativa.valores.at("Nos Gerados                          "));
    // Iterative deepening begins with limit 1, so in the row of limit 0 it has visited nothing
    // yet.
    EXPECT_EQ(Divide(linhas[1], ',')[7], "0");

    // A later start keeps the totals of the limits before it.
    const Execucao parte = Compara({"--curva", "--csv", "--de", "11", "--ate", "11"});
    // The range here is the single limit 11, so row 1 is the row to compare. Equality in every
    // field means that the runs with smaller limits were still added to the totals, though they
    // are not shown.
    EXPECT_EQ(Divide(parte.saida, '\n')[1], linhas[12]);
    const Execucao alinhada = Compara({"--curva", "--ate", "3"});
    EXPECT_EQ(Divide(alinhada.saida, '\n').size(), 7u)
        << "the puzzle, a blank line, the header, limits 0 to 3";
}

TEST(TravessiaCompara, CurveGivesIdaStarsTotalsBoundByBound) {
    struct Caso {
        std::vector<std::string> problema;
        int ultimoLimite;  // the f bound of IDA*'s last run
        const char* raiz;  // its totals at bound 0: its root alone when h is 0 there
    };
    // A first bound equals h at the root. When that is above 0, no run fits within bound 0 and the
    // totals there are 0. With the zero heuristic the first bound is 0 itself, and that run has
    // the root alone: 1 visited and 1 generated. The last bounds, 11, 24 and 14, are the cheapest
    // costs that IDA* reaches under each cost model.
    const Caso casos[] = {
        {{}, 11, "0"},
        {{"--custo", "carga", "--heuristica", "zero", "--barco", "3"}, 24, "1"},
        {{"--custo", "remo", "--heuristica", "viagens"}, 14, "0"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(::testing::PrintToString(caso.problema));
        // The range goes up to 40, past the last bound of every case, so the rows where IDA* has
        // already finished are tested as well.
        std::vector<std::string> curva = {"--curva", "--csv", "--ate", "40"};
        curva.insert(curva.end(), caso.problema.begin(), caso.problema.end());
        const std::vector<std::string> linhas = Divide(Compara(curva).saida, '\n');
        std::vector<std::string> tabela = {"--csv"};
        tabela.insert(tabela.end(), caso.problema.begin(), caso.problema.end());
        std::vector<std::string> idaEstrela;
        // The yardstick is the row of IDA* in the ordinary table for the same problem. The comma
        // in the prefix ends the name.
        for (const std::string& linha : Divide(Compara(tabela).saida, '\n')) {
            if (linha.starts_with("IDA*,")) {
                idaEstrela = Divide(linha, ',');
            }
        }
        // Fields 5 and 6, visited and generated, are read below; without the row the vector would
        // be empty.
        ASSERT_GT(idaEstrela.size(), 6u);
        // The last two columns of the row for a limit, which are IDA*'s visited and generated
        // nodes up to that bound.
        const auto totais = [&](int limite) {
            const std::vector<std::string> campos = Divide(linhas[static_cast<std::size_t>(limite) + 1], ',');
            return std::vector<std::string>(campos.end() - 2, campos.end());
        };
        // From its last bound on, its own totals; before it, fewer; below its first bound, none.
        const std::vector<std::string> proprios = {idaEstrela[5], idaEstrela[6]};
        EXPECT_EQ(totais(caso.ultimoLimite), proprios);
        EXPECT_EQ(totais(40), proprios);
        // Compares the generated nodes. One bound earlier the final run has not happened yet, so
        // the total must be strictly smaller.
        EXPECT_LT(std::stoull(totais(caso.ultimoLimite - 1)[1]), std::stoull(proprios[1]));
        EXPECT_EQ(totais(0), (std::vector<std::string>{caso.raiz, caso.raiz}));
    }
    // Under a cap, what it finished before the cap stopped it, and "-" from the stopped run's bound.
    const std::vector<std::string> linhas =
        Divide(Compara({"--curva", "--csv", "--max-nos", "50"}).saida, '\n');
    // Row 8 is limit 7 and row 9 is limit 8. Up to 7 the totals are 37 and 37, within the cap of
    // 50; the run that starts at 8 is the one the cap stops, and from there on there is no total
    // to give.
    EXPECT_THAT(linhas[8], ::testing::EndsWith(",37,37"));
    EXPECT_THAT(linhas[9], ::testing::EndsWith(",-,-"));
}

TEST(TravessiaCompara, CurveRunsEveryLimitWhereItCannotTellTheDepthsOfTheGoals) {
    // On a graph, a goal at depth 2 and another at depth 3: the run with limit 3 finds the deeper one
    // under a cap that stops the run with limit 2, though 3 is not of the parity of 2.
    const std::filesystem::path arquivo =
        std::filesystem::temp_directory_path() / "travessia_grafo_de_duas_paridades.txt";
    // The goal is two steps away by C and three by A and B, and C's five other children are there
    // to use up the cap of 8. With limit 2, S, C, A and B have entered when C's six children come,
    // which would make ten. With limit 3, the branch through A and B reaches G when just five
    // nodes have entered: S, C, A, B and G.
    std::ofstream(arquivo) << "inicio S\nobjetivo G\nS -> C\nS -> A\nA -> B\nB -> G\nC -> G\n"
                              "C -> M1\nC -> M2\nC -> M3\nC -> M4\nC -> M5\n";
    const std::vector<std::string> linhas =
        Divide(Compara({"--problema", "grafo", "--arquivo", arquivo.string(), "--curva", "--csv", "--ate",
                        "3", "--max-nos", "8"})
                   .saida,
               '\n');
    // Removed before the checks, so that a failed assertion, which leaves the test at once, does
    // not leave the file behind.
    std::filesystem::remove(arquivo);
    // The header and limits 0 to 3, so that row 3 is limit 2 and row 4 is limit 3.
    ASSERT_EQ(linhas.size(), 5u);
    EXPECT_THAT(linhas[3], ::testing::StartsWith("2,interrompida,"));
    EXPECT_THAT(linhas[4], ::testing::StartsWith("3,sim,3,"));

    // Spaces too large to map (a 4 x 4 board, five large jugs): every limit runs, under the cap.
    for (const std::vector<std::string>& problema :
         {std::vector<std::string>{"--problema", "deslizante", "--tabuleiro",
                                   "1,2,3,0,4,5,6,7,8,9,10,11,12,13,14,15"},
          std::vector<std::string>{"--problema", "jarros", "--jarros", "1000,999,998,997,996", "--alvo",
                                   "3"}}) {
        SCOPED_TRACE(problema[1]);
        // The cap of 2000 nodes keeps each run short in spaces of this size; the test asks that
        // the curve be complete, not what its rows say.
        std::vector<std::string> curva = {"--curva", "--csv", "--ate", "4", "--max-nos", "2000"};
        curva.insert(curva.end(), problema.begin(), problema.end());
        const Execucao execucao = Compara(curva);
        EXPECT_EQ(execucao.status, 0) << execucao.erros;
        // The header and one row for each limit from 0 to 4, whether or not a run was stopped.
        EXPECT_EQ(Divide(execucao.saida, '\n').size(), 6u);
    }
}

TEST(DesenhoDoGrafo, EdgesBothWaysAreOneLineAndCostsAndHStandWhereTheyDiffer) {
    // Reads a graph from its text and returns its drawing. The expectation inside makes a mistake
    // in the test's own text show as such, instead of as a wrong drawing further on.
    const auto desenho = [](const std::string& texto) {
        std::istringstream entrada(texto);
        std::vector<TGrafo::TFalha> falhas;
        const TGrafo grafo = TGrafo::Le(entrada, falhas);
        EXPECT_TRUE(falhas.empty());
        std::ostringstream dot;
        EscreveDotDoGrafo(dot, grafo, Catalogo(TIdioma::Portugues));
        return dot.str();
    };
    // A backslash in a name is written as Graphviz reads it back.
    const std::string comCustos =
        desenho("inicio \"S \\x\"\nobjetivo G\n\"S \\x\" A 2\nA -> G 5\nG A 5\nh A 3\n");
    // The name holds one backslash; the drawing must have two, because Graphviz takes a single one
    // as the start of an escape. The file gives an h to A alone, and the start and the goal are
    // then shown with h = 0.
    EXPECT_THAT(comCustos, ::testing::HasSubstr("n0 [label=\"S \\\\x\", xlabel=\"h = 0\", penwidth=2.5];"));
    EXPECT_THAT(comCustos, ::testing::HasSubstr("n2 [label=\"G\", xlabel=\"h = 0\", shape=doublecircle];"));
    // A line without an arrow joins the two nodes both ways, and is drawn once, without a head.
    EXPECT_THAT(comCustos, ::testing::HasSubstr("n0 -> n1 [dir=none, label=\"2\"];"));
    // "A -> G 5" and "G A 5" together lead both ways at the same cost, so they become one line as
    // well.
    EXPECT_THAT(comCustos, ::testing::HasSubstr("n1 -> n2 [dir=none, label=\"5\"];"));
    EXPECT_EQ(comCustos.find("n1 -> n0"), std::string::npos) << comCustos;
    EXPECT_EQ(comCustos.find("n2 -> n1"), std::string::npos) << comCustos;

    // Unit costs and no h: neither is written; a one-way edge keeps its arrow.
    const std::string simples = desenho("inicio A\nobjetivo B\nA -> B\n");
    // The empty brackets are the point: a cost of 1 everywhere adds no label, and an edge that
    // goes one way needs no attribute to keep its arrow.
    EXPECT_THAT(simples, ::testing::HasSubstr("n0 -> n1 [];"));
    EXPECT_EQ(simples.find("xlabel"), std::string::npos);
    EXPECT_EQ(simples.find("label=\"1\""), std::string::npos);
}

TEST(TravessiaCompara, AGraphFileWithBadLinesNamesTheFirstAndCountsTheOthers) {
    struct Caso {
        std::string texto;
        const char* falha;
    };
    // The cases add one bad line at a time: the first alone, then with one more and with two more.
    // Between them they cover the message without a count, the count in the singular and the count
    // in the plural.
    const Caso casos[] = {
        {"inicio A\nobjetivo B\nA B -3\n", "linha 3: custo negativo -3\n"},
        {"inicio A\nobjetivo B\nA B -3\nA C x\n", "linha 3: custo negativo -3 (e mais 1 linha com erro)\n"},
        {"inicio A\nobjetivo B\nA B -3\nA C x\nh A -1\n",
         "linha 3: custo negativo -3 (e mais 2 linhas com erro)\n"},
    };
    const std::filesystem::path arquivo =
        std::filesystem::temp_directory_path() / "travessia_grafo_com_erros.txt";
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before Compara opens the file. Opening it again in the next round empties it first.
        std::ofstream(arquivo) << caso.texto;
        const Execucao execucao = Compara({"--problema", "grafo", "--arquivo", arquivo.string()});
        EXPECT_EQ(execucao.status, 2);
        EXPECT_THAT(execucao.erros, ::testing::HasSubstr(arquivo.string() + ", " + caso.falha));
    }
    // Uses the file left by the last case, the one with three bad lines, so it must be removed
    // after this check and not before.
    EXPECT_THAT(Compara({"--problema", "grafo", "--arquivo", arquivo.string()}, TIdioma::Ingles).erros,
                ::testing::HasSubstr("line 3: negative cost -3 (and 2 more bad lines)\n"));
    std::filesystem::remove(arquivo);
}

TEST(TravessiaCompara, EstrategiasPickTheCurvesColumnsAndTheScalesRows) {
    // The curve with IDA* alone, under a heuristic of its own: the rows of the whole curve under that
    // heuristic, without iterative deepening's totals.
    const std::vector<std::string> todas =
        Divide(Compara({"--curva", "--csv", "--ate", "12", "--heuristica", "zero"}).saida, '\n');
    const std::vector<std::string> soIda =
        Divide(Compara({"--curva", "--csv", "--ate", "12", "--estrategias", "E/zero"}).saida, '\n');
    ASSERT_EQ(soIda.size(), todas.size());
    // The header itself must lose the two columns, not just leave them blank.
    EXPECT_EQ(soIda[0],
              "limite,solucao,profundidade,visitados,gerados,max_nos_memoria,nos_na_arvore,"
              "visitados_ida_estrela,gerados_ida_estrela");
    for (std::size_t i = 1; i < todas.size(); ++i) {
        std::vector<std::string> esperados = Divide(todas[i], ',');
        // Positions 7 and 8 are the two columns of iterative deepening. Taking them out of the
        // whole curve's row must leave exactly the row of the curve with IDA* alone.
        esperados.erase(esperados.begin() + 7, esperados.begin() + 9);
        EXPECT_EQ(Divide(soIda[i], ','), esperados) << "limite " << i - 1;
    }
    EXPECT_THAT(Compara({"--curva", "--csv", "--ate", "2", "--estrategias", "I"}).saida,
                ::testing::StartsWith("limite,solucao,profundidade,visitados,gerados,max_nos_memoria,"
                                      "nos_na_arvore,visitados_iterativa,gerados_iterativa\n"));

    // The scale's rows for each n, in the order asked, a heuristic ending the name of its row; the
    // figures those of the whole scale under that heuristic (all but the time).
    const auto semTempo = [](const std::string& linha) { return linha.substr(0, linha.rfind(',')); };
    // The header and two rows for each of two values of n. The order in which the strategies were
    // asked for, A* before breadth-first, is the reverse of the menu's.
    const std::vector<std::string> escala =
        Divide(Compara({"--escala", "--csv", "--ate", "2", "--estrategias", "A/zero,L"}).saida, '\n');
    const std::vector<std::string> inteira =
        Divide(Compara({"--escala", "--csv", "--ate", "2", "--heuristica", "zero"}).saida, '\n');
    ASSERT_EQ(escala.size(), 5u);
    // Pairs each row with its place in the whole scale, which has eleven rows for each n in menu
    // order: breadth-first stands first and A* fifth. For the first n these are rows 1 and 5; for
    // the second, eleven further on, 12 and 16.
    for (const auto& [linha, daInteira, nome] :
         {std::tuple{1, 5, "A*/zero"}, std::tuple{2, 1, "largura"}, std::tuple{3, 16, "A*/zero"},
          std::tuple{4, 12, "largura"}}) {
        std::string esperada = semTempo(inteira[static_cast<std::size_t>(daInteira)]);
        // Puts the expected name in place of the strategy's in field 4. The first occurrence is
        // the right one, as the fields before it are numbers. Everything else must then match,
        // which shows that "A/zero" and "--heuristica zero" run the same search.
        esperada.replace(esperada.find(Divide(esperada, ',')[4]), Divide(esperada, ',')[4].size(), nome);
        EXPECT_EQ(semTempo(escala[static_cast<std::size_t>(linha)]), esperada);
    }
}

namespace {

// The blocks of a trace: each "#k" line with the lines under it, up to the blank line.
std::vector<std::vector<std::string>> Blocos(const std::string& trilha) {
    std::vector<std::vector<std::string>> blocos;
    for (const std::string& linha : Divide(trilha, '\n')) {
        // What comes before the first "#" line, such as the heading, belongs to no block and is
        // dropped. So are the closing lines, which are not indented.
        if (linha.rfind('#', 0) == 0) {
            blocos.push_back({linha});
        } else if (!blocos.empty() && linha.rfind("  ", 0) == 0) {
            blocos.back().push_back(linha);
        }
    }
    return blocos;
}

}  // namespace

TEST(TravessiaCompara, TraceHasOneBlockPerNodeTakenWithTheRecordsFigures) {
    struct Caso {
        std::vector<std::string> argumentos;
        std::size_t blocos;
        const char* fim;
    };
    // The steps shown and the steps said to be missing must add up to the whole search: 100 + 4406
    // = 4506 with limit 11, 200 + 11678 = 11878 for breadth-first, 20 + 18517 = 18537 for
    // iterative deepening. Breadth-first gives no --max-passos, so its 200 is the default. The
    // case with 0 steps has no block at all, and its last line is all that is tested.
    const Caso casos[] = {
        {{"--passos", "A"}, 18, "objetivo alcançado no passo 18"},
        {{"--passos", "P"}, 12, "objetivo alcançado no passo 12"},
        {{"--passos", "B", "--limite", "11", "--max-passos", "100"}, 100, "... faltam 4406 passos"},
        {{"--passos", "B", "--limite", "2"}, 9, "fim da busca sem solução no passo 9"},
        {{"--passos", "L"}, 200, "... faltam 11678 passos"},
        // Every run of iterative deepening, one after the other: 18,537 steps in all.
        {{"--passos", "I", "--max-passos", "0"}, 0, "... faltam 18537 passos"},
        {{"--passos", "I", "--max-passos", "20"}, 20, "... faltam 18517 passos"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.argumentos[1]);
        const Execucao execucao = Compara(caso.argumentos);
        ASSERT_EQ(execucao.status, 0);
        const std::vector<std::vector<std::string>> blocos = Blocos(execucao.saida);
        ASSERT_EQ(blocos.size(), caso.blocos);
        // The last line says how the trace ended: the goal reached, no solution within the limit,
        // or steps left out.
        EXPECT_EQ(Divide(execucao.saida, '\n').back(), caso.fim);

        // Every block against the record of the same search.
        const char letra = caso.argumentos[1][0];
        // Runs the same search again with its record. The limit matters to depth-limited search,
        // whose case gives it as the fourth argument; for the other letters the 11 is a filler.
        const TBuscaRegistrada busca(*EstrategiaDaLetra(letra), ProblemaClassico(),
                                     {.limite = letra == 'B' ? std::stoi(caso.argumentos[3]) : 11});
        // Counts from 1 because the steps do, both in the text and in DepoisDoPasso; the vector of
        // blocks needs k - 1.
        for (std::size_t k = 1; k <= blocos.size(); ++k) {
            const std::vector<std::string>& bloco = blocos[k - 1];
            const TFronteiraRegistrada& depois = busca.registro.DepoisDoPasso(static_cast<int>(k));
            EXPECT_THAT(bloco.front(), ::testing::StartsWith("#" + std::to_string(k) + " ("));
            // The block closes with the figures after the step. As one node is taken at each step,
            // the number visited is the number of the step itself.
            EXPECT_EQ(bloco.back(), "  visitados " + std::to_string(k) + ", entraram " +
                                        std::to_string(depois.entraram) + ", nós em memória " +
                                        std::to_string(depois.nosEmMemoria));
            // The frontier stands on the line before the last. Just its size is compared here,
            // since the states listed after it may be shortened.
            EXPECT_THAT(bloco[bloco.size() - 2],
                        ::testing::StartsWith("  fronteira (" + std::to_string(depois.tamanho) + ")"));
            if (letra == 'I') {
                // Run 1 (limit 1) takes 4 nodes, run 2 (limit 2) 9, run 3 the rest shown.
                const int limite = k <= 4 ? 1 : k <= 13 ? 2 : 3;
                // The number of steps goes on from one run to the next, so the limit at the end of
                // the line is what tells the runs apart.
                EXPECT_THAT(bloco.front(), ::testing::EndsWith(" limite " + std::to_string(limite)));
            }
        }
    }
    EXPECT_THAT(Compara({"--passos", "L"}).saida, ::testing::HasSubstr("mostrando os primeiros 200"));
}

TEST(TravessiaCompara, TraceOfAStarShowsKeysFatesAndAShortenedFrontier) {
    const std::vector<std::vector<std::string>> blocos = Blocos(Compara({"--passos", "A"}).saida);
    // The key is the depth plus the missionaries on the starting bank, so the root has 0 + 3 = 3.
    // The children stand in the order in which they are generated, but the frontier is ordered by
    // key: (2, 2, 0) has 1 + 2 = 3 and comes first, while the other two have 1 + 3 = 4 and keep
    // the order in which they entered. (2, 3, 0) and (1, 3, 0) are invalid because cannibals
    // outnumber missionaries there.
    EXPECT_EQ(blocos[0], (std::vector<std::string>{
                             "#1 (3, 3, 1) profundidade 0 chave 3",
                             "  filho (2, 3, 0) inválido",
                             "  filho (3, 2, 0) entrou",
                             "  filho (1, 3, 0) inválido",
                             "  filho (3, 1, 0) entrou",
                             "  filho (2, 2, 0) entrou",
                             "  fronteira (3): (2, 2, 0) (3, 2, 0) (3, 1, 0)",
                             "  visitados 1, entraram 4, nós em memória 4",
                         }));
    // The second step takes (2, 2, 0). Its fifth child sends back the same crew of one and one,
    // which gives the start again.
    EXPECT_EQ(blocos[1][5], "  filho (3, 3, 1) repetido");
    // Breadth-first's frontier grows past a dozen: the rest is counted.
    const std::vector<std::vector<std::string>> largura =
        Blocos(Compara({"--passos", "L", "--max-passos", "40"}).saida);
    // Twelve states are written out and the rest is given as a number. The line is the last but
    // one of its block, as in the test before.
    EXPECT_THAT(
        largura.back()[largura.back().size() - 2],
        ::testing::MatchesRegex("  fronteira \\([0-9]+\\):( \\([0-9, -]+\\)){12} \\.\\.\\. e mais [0-9]+"));
    EXPECT_THAT(Compara({"--passos", "B", "--limite", "1"}).saida, ::testing::HasSubstr("além do limite"));
}

// One of a thing is said in the singular, in every view that counts.
TEST(TravessiaCompara, OneOfAThingIsSingular) {
    struct Caso {
        std::vector<std::string> argumentos;
        const char* texto;
    };
    // Each puzzle is small enough for one of its counts to be exactly 1. With nobody to carry
    // across, the start is already the goal and a single node is taken. With one missionary and
    // one cannibal, one crossing is enough: iterative deepening needs one run, and breadth-first
    // takes four nodes, of which three are shown.
    const Caso casos[] = {
        {{"--missionarios", "1", "--canibais", "1"}, "1 missionário, 1 canibal, barco para 2\n"},
        {{"--passos", "A", "--missionarios", "0", "--canibais", "0"}, "): 1 nó tomado\n"},
        {{"--passos", "L", "--max-passos", "3", "--missionarios", "1", "--canibais", "1"},
         "... falta 1 passo\n"},
        {{"--arvore", "A", "--missionarios", "0", "--canibais", "0"},
         ": 1 nó entrou na fronteira, 1 tomado, 5 filhos"},
        {{"--passos", "I", "--missionarios", "1", "--canibais", "1"}, "(1 rodada, limite 1)"},
    };
    for (const Caso& caso : casos) {
        EXPECT_THAT(Compara(caso.argumentos).saida, ::testing::HasSubstr(caso.texto)) << caso.texto;
    }
}

// The root's key follows the same rule as every other node's: depth 0 plus h, or h alone for greedy
// search.
TEST(TravessiaCompara, TraceGivesTheRootItsKeyByTheRule) {
    struct Caso {
        std::vector<std::string> argumentos;
        const char* texto;
        const char* json;
    };
    // At depth 0 the key is just h at the root, so one number checks each heuristic: 3 for the
    // missionaries, 11 for the exact distance, 9 for the trips and 0 for zero. Each is looked for
    // both in the text and in the JSON.
    const Caso casos[] = {
        {{"--passos", "A"}, "#1 (3, 3, 1) profundidade 0 chave 3\n", "\"chave\": 3,"},
        {{"--passos", "A", "--heuristica", "exata"},
         "#1 (3, 3, 1) profundidade 0 chave 11\n",
         "\"chave\": 11,"},
        {{"--passos", "G", "--heuristica", "viagens"},
         "#1 (3, 3, 1) profundidade 0 chave 9\n",
         "\"chave\": 9,"},
        {{"--passos", "A", "--heuristica", "zero"}, "#1 (3, 3, 1) profundidade 0 chave 0\n", "\"chave\": 0,"},
        // IDA*'s key is the f its bound is held against.
        {{"--passos", "E", "--heuristica", "exata"},
         "#1 (3, 3, 1) profundidade 0 chave 11 limite 11\n",
         "\"chave\": 11,"},
    };
    for (const Caso& caso : casos) {
        EXPECT_THAT(Compara(caso.argumentos).saida, ::testing::HasSubstr(caso.texto));
        std::vector<std::string> json = caso.argumentos;
        json.push_back("--json");
        const std::string documento = Compara(json).saida;
        // The comma after the 1 keeps the search from stopping at step 10 or later.
        const std::size_t primeiro = documento.find("\"passo\": 1,");
        ASSERT_NE(primeiro, std::string::npos);
        // Both searches start at the first step. When they land on the same place, the first key
        // written after it is the expected one; finding the expected text somewhere further on
        // would not be enough.
        EXPECT_EQ(documento.find(caso.json, primeiro), documento.find("\"chave\":", primeiro)) << caso.json;
    }
}

TEST(TravessiaCompara, ReplayPageIsOneFileThatCarriesItsOwnStyleScriptAndTree) {
    const Execucao pagina = Compara({"--html", "A"});
    // The page needs Graphviz for its graph of states. Without the program the test fails with
    // what to do about it, instead of with a status that explains nothing.
    if (pagina.status == 1 && pagina.erros.find("Graphviz") != std::string::npos) {
        FAIL() << "Graphviz (dot) is not installed: run 'bash tools/prepara.sh'";
    }
    ASSERT_EQ(pagina.status, 0) << pagina.erros;
    EXPECT_THAT(pagina.saida, ::testing::StartsWith("<!DOCTYPE html>"));
    EXPECT_THAT(pagina.saida,
                ::testing::HasSubstr("<title>Busca A* (heurística missionários), passo a passo</title>"));
    EXPECT_THAT(pagina.saida, ::testing::HasSubstr("<meta charset=\"utf-8\">"));
    EXPECT_THAT(pagina.saida, ::testing::HasSubstr("3 missionários"));
    EXPECT_THAT(pagina.saida, ::testing::HasSubstr("id=\"contadores\""));
    EXPECT_THAT(pagina.saida, ::testing::HasSubstr("g.node.fronteira"));     // the style
    EXPECT_THAT(pagina.saida, ::testing::HasSubstr("function classeDoNo"));  // the script
    EXPECT_THAT(pagina.saida, ::testing::HasSubstr("<svg"));
    // The places in the page's template where its parts are put in. One that is left over means
    // that a part was not inserted.
    for (const char* marca :
         {"/*TITULO*/", "/*ESTILO*/", "/*SCRIPT*/", "/*DADOS*/", "/*PROBLEMA*/", "<!--LADOS-->"}) {
        EXPECT_EQ(pagina.saida.find(marca), std::string::npos) << marca;
    }
    // Nothing from the network (the page's scripts name the SVG namespace and their own home page in
    // comments, which loads nothing).
    for (const char* deFora : {"src=\"http", "href=\"http", "url(http", "@import"}) {
        EXPECT_EQ(pagina.saida.find(deFora), std::string::npos) << deFora;
    }
    // No element may load anything by a src, not even from a file next to the page.
    EXPECT_EQ(pagina.saida.find(" src="), std::string::npos);

    // The page lays its trees out itself, a step at a time: no tree is too large for it.
    const Execucao grande = Compara({"--html", "L,P"});
    EXPECT_EQ(grande.status, 0) << grande.erros;
    // The whole breadth-first search, 11878 steps, is carried by the page, although --arvore
    // refuses to draw the same tree.
    EXPECT_THAT(grande.saida, ::testing::HasSubstr("\"passos\":11878,\"total\":11878,"));
}

// The tree and the state graph name a state as the problem writes it: the page's data carries the
// crossing's counts, and every other problem's own text.
TEST(TravessiaCompara, ReplayPageCarriesEachStateInItsProblemsText) {
    const std::filesystem::path arquivo =
        std::filesystem::temp_directory_path() / "travessia_grafo_da_pagina.txt";
    std::ofstream(arquivo) << "inicio Sibiu\nobjetivo Bucareste\nSibiu Fagaras 99\nFagaras Bucareste 211\n";
    struct Caso {
        std::vector<std::string> argumentos;
        const char* nos;
    };
    // The texts under "e" follow the order in which the nodes were recorded, discarded ones
    // included: (2, 3, 0) is unsafe and still comes second, and Sibiu comes back as a child of
    // Fagaras because the road runs both ways. The tiles are written row by row, with "_" for the
    // gap.
    const Caso casos[] = {
        {{"--html", "L"}, "\"e\":[\"3,3,1\",\"2,3,0\","},
        {{"--html", "L", "--problema", "grafo", "--arquivo", arquivo.string()},
         "\"e\":[\"Sibiu\",\"Fagaras\",\"Sibiu\",\"Bucareste\","},
        {{"--html", "L", "--problema", "jarros"}, "\"e\":[\"(0, 0)\",\"(3, 0)\","},
        {{"--html", "A", "--problema", "deslizante", "--max-passos", "1"}, "\"e\":[\"7 2 4/5 _ 6/8 3 1\","},
    };
    for (const Caso& caso : casos) {
        const Execucao pagina = Compara(caso.argumentos);
        if (pagina.status == 1 && pagina.erros.find("Graphviz") != std::string::npos) {
            FAIL() << "Graphviz (dot) is not installed: run 'bash tools/prepara.sh'";
        }
        ASSERT_EQ(pagina.status, 0) << pagina.erros;
        EXPECT_THAT(pagina.saida, ::testing::HasSubstr(caso.nos)) << caso.argumentos.back();
    }
    std::filesystem::remove(arquivo);
}

// A page carries the first --max-passos steps of a search (20000 without it), whatever the cut, and
// says how many the search took: its size stays small however long the search.
TEST(TravessiaCompara, ReplayPageCarriesAtMostItsStepsAndSaysHowManyTheSearchTook) {
    struct Caso {
        std::vector<std::string> argumentos;
        const char* passos;
        std::size_t corridas;  // runs on the page
    };
    // In the first case the cut at depth 1 affects the drawing and not the steps: 50 are carried
    // out of 11878. In the second the limit is the default of 20000, below the 21117 steps of the
    // search. The last two show both ends for A*: none of its 18 steps, and all of them.
    const Caso casos[] = {
        {{"--html", "L", "--profundidade", "1", "--max-passos", "50"}, "\"passos\":50,\"total\":11878,", 1},
        // A search that ends under the page's own cap of nodes, in more steps than the page carries.
        {{"--html", "L", "--missionarios", "6", "--canibais", "6", "--barco", "5", "--profundidade", "1"},
         "\"passos\":20000,\"total\":21117,",
         1},
        // Iterative deepening on 2, 2 and 2 runs limits 1 to 5; 20 steps reach into its third run.
        {{"--html", "I", "--missionarios", "2", "--canibais", "2", "--max-passos", "20"},
         "\"passos\":20,\"total\":163,",
         3},
        {{"--html", "A", "--max-passos", "0"}, "\"passos\":0,\"total\":18,", 1},
        {{"--html", "A"}, "\"passos\":18,\"total\":18,", 1},
    };
    for (const Caso& caso : casos) {
        const Execucao pagina = Compara(caso.argumentos);
        if (pagina.status == 1 && pagina.erros.find("Graphviz") != std::string::npos) {
            FAIL() << "Graphviz (dot) is not installed: run 'bash tools/prepara.sh'";
        }
        ASSERT_EQ(pagina.status, 0) << pagina.erros;
        EXPECT_THAT(pagina.saida, ::testing::HasSubstr(caso.passos));
        // At most 4 MiB (4 << 20 bytes), the same ceiling for a search of 18 steps and for one of
        // more than twenty thousand.
        EXPECT_LT(pagina.saida.size(), std::size_t{4} << 20);
        std::size_t corridas = 0;
        // Every run on the page opens with its limit, so counting those openings counts the runs.
        // Runs that begin after the last step carried must not be there.
        for (auto i = pagina.saida.find("{\"limite\":"); i != std::string::npos;
             i = pagina.saida.find("{\"limite\":", i + 1)) {
            ++corridas;
        }
        EXPECT_EQ(corridas, caso.corridas) << caso.passos;
        // Cut short, the page does not claim the search found its goal.
        const bool cortada = std::string(caso.passos).find("\"passos\":18,") == std::string::npos;
        // In these cases, the page that carries 18 steps out of 18 is the one that reaches the
        // goal; the others stop short of it.
        EXPECT_EQ(pagina.saida.find("\"achou\":true") != std::string::npos, !cortada) << caso.passos;
    }
}

TEST(TravessiaCompara, ReplayPageWithoutGraphvizSaysSo) {
    const Execucao pagina = [] {
        // With this PATH no dot can be found, whatever the machine has installed. The guard ends
        // with the lambda, before the checks.
        const TGuardaAmbiente semGraphviz("PATH", "/caminho/sem/graphviz");
        return Compara({"--html", "P"});
    }();
    // Status 1 and not 2: the command line is right, and it is the machine that lacks something.
    EXPECT_EQ(pagina.status, 1);
    EXPECT_EQ(pagina.saida, "");
    EXPECT_THAT(pagina.erros, ::testing::HasSubstr("Graphviz não foi encontrado"));
}

// The scale's fewest crossings and every strategy's figures, against a walk over the puzzle's states
// written for the tests, for each boat from 2 to 5 and each n up to 10.
TEST(TravessiaCompara, ScaleMatchesTheFewestCrossingsOfEveryPuzzleUpToTen) {
    for (int barco = 2; barco <= 5; ++barco) {
        // The cap of 20000 nodes keeps the larger puzzles quick. Searches that it stops are
        // neither "sim" nor "nao", and the checks below ask nothing of them.
        const Execucao escala = Compara({"--escala", "--de", "0", "--ate", "10", "--barco",
                                         std::to_string(barco), "--csv", "--max-nos", "20000"});
        ASSERT_EQ(escala.status, 0) << escala.erros;
        const std::vector<std::string> linhas = Divide(escala.saida, '\n');
        // Eleven values of n, from 0 to 10, with a row for each strategy, and the header.
        ASSERT_EQ(linhas.size(), 1u + 11 * Estrategias().size());
        EXPECT_EQ(linhas[0],
                  "n,estados,travessias_minimas,custo_minimo,estrategia,solucao,profundidade,custo,visitados,"
                  "gerados,max_nos_memoria,tempo_ms");
        for (std::size_t i = 1; i < linhas.size(); ++i) {
            const std::vector<std::string> campos = Divide(linhas[i], ',');
            ASSERT_EQ(campos.size(), 12u) << linhas[i];
            const int n = std::stoi(campos[0]);
            const std::string& estrategia = campos[4];
            SCOPED_TRACE(std::to_string(n) + "/" + std::to_string(n) + "/" + std::to_string(barco) + " " +
                         estrategia);
            // Worked out by a breadth-first walk that shares no code with the program, so a
            // mistake in the program's rules cannot hide in the yardstick.
            const std::optional<int> minimas = TravessiasMinimas(n, n, barco);
            EXPECT_EQ(campos[2], minimas ? std::to_string(*minimas) : "-");
            EXPECT_EQ(campos[3], campos[2]) << "every crossing costs 1";
            if (campos[5] == "sim") {
                ASSERT_TRUE(minimas);
                // A plan may be longer than the shortest one, as depth-first search's often is,
                // but a shorter one would have broken the rules.
                EXPECT_GE(std::stoi(campos[6]), *minimas);
                EXPECT_EQ(campos[7], campos[6]) << "every crossing costs 1";
                // These three guarantee the fewest crossings when every crossing costs 1, so for
                // them the depth must be equal and not just no smaller.
                if (estrategia == "largura" || estrategia == "uniforme" || estrategia == "bidirecional") {
                    EXPECT_EQ(std::stoi(campos[6]), *minimas);
                }
            } else if (campos[5] == "nao" && estrategia != "limitada(11)") {
                EXPECT_FALSE(minimas) << "every strategy but the depth-limited sees every reachable state";
            }
        }
    }
    // One fixed point to stand beside the computed ones: four of each with a boat for three have
    // 22 states and need 9 crossings, at a cost of 9. The other two fragments show that the range
    // has a row for each n.
    EXPECT_THAT(Compara({"--escala", "--barco", "3", "--csv", "--de", "4", "--ate", "6"}).saida,
                ::testing::AllOf(::testing::HasSubstr("\n4,22,9,9,largura,sim,9,9,"),
                                 ::testing::HasSubstr("\n5,"), ::testing::HasSubstr("\n6,")));
}

// Every view runs on the largest puzzle, within the cap and the memory budget.
TEST(TravessiaCompara, TheLargestPuzzleStaysWithinTheCap) {
    // 64 MiB (64 << 20 bytes), held for the whole test, so that both the table and the trace run
    // under it.
    const TGuardaOrcamento orcamento(std::size_t{64} << 20);
    const Execucao tabela = Compara(
        {"--missionarios", "100", "--canibais", "100", "--barco", "20", "--max-nos", "50000", "--csv"});
    ASSERT_EQ(tabela.status, 0);
    for (const std::string& linha : Divide(tabela.saida, '\n')) {
        EXPECT_THAT(linha, ::testing::Not(::testing::HasSubstr("sem memoria")));
    }
    // Breadth-first is stopped by the cap of 50000 nodes. The outcome takes the place of "sim" or
    // "nao", and the figures of the plan become "-".
    EXPECT_THAT(tabela.saida, ::testing::HasSubstr("\nlargura,interrompida,-,"));
    const Execucao passos = Compara({"--passos", "L", "--missionarios", "100", "--canibais", "100", "--barco",
                                     "20", "--max-nos", "50000"});
    // In the table the stopped search is one row and the status is 0; in a view of that search
    // alone it is a failure, and the message names the option that would let it go further.
    EXPECT_EQ(passos.status, 1);
    EXPECT_EQ(passos.erros,
              "travessia-compara: a busca foi interrompida: mais de 50000 nós entraram na fronteira (aumente "
              "--max-nos N)\n");
}

// The heuristic lab's CSV: one row per heuristic, every field of its column's kind.
TEST(TravessiaCompara, HeuristicLabIsWellFormedCsv) {
    // The puzzle of three with the default boat, and a larger one that also has a solution, so no
    // figure has to be "-".
    for (const std::vector<std::string>& problema :
         {std::vector<std::string>{}, {"--missionarios", "10", "--canibais", "10", "--barco", "4"}}) {
        std::vector<std::string> argumentos = {"--heuristicas", "--csv"};
        argumentos.insert(argumentos.end(), problema.begin(), problema.end());
        const Execucao lab = Compara(argumentos);
        ASSERT_EQ(lab.status, 0) << lab.erros;
        const std::vector<std::string> linhas = Divide(lab.saida, '\n');
        ASSERT_EQ(linhas.size(), 6u);
        EXPECT_EQ(
            linhas[0],
            "heuristica,admissivel,superestimados,consistente,arestas_inconsistentes,solucao,"
            "profundidade,custo,otima,otima_fechados,visitados,gerados,fator_ramificacao,gulosa_solucao,"
            "gulosa_profundidade,gulosa_visitados,gulosa_gerados");
        const char* nomes[] = {"zero", "missionarios", "pessoas", "viagens", "exata"};
        // One pattern for each of the seventeen columns, in the header's order. MatchesRegex wants
        // the whole field to match, so an empty field, a "-" or a sign would fail.
        const char* padroes[] = {"[a-z]+",
                                 "sim|nao",
                                 "[0-9]+",
                                 "sim|nao",
                                 "[0-9]+",
                                 "sim|nao",
                                 "[0-9]+",
                                 "[0-9]+",
                                 "sim|nao",
                                 "sim|nao",
                                 "[0-9]+",
                                 "[0-9]+",
                                 "[0-9]+\\.[0-9][0-9]",
                                 "sim|nao",
                                 "[0-9]+",
                                 "[0-9]+",
                                 "[0-9]+"};
        for (std::size_t i = 1; i < linhas.size(); ++i) {
            const std::vector<std::string> campos = Divide(linhas[i], ',');
            ASSERT_EQ(campos.size(), 17u) << linhas[i];
            EXPECT_EQ(campos[0], nomes[i - 1]);
            for (std::size_t k = 0; k < campos.size(); ++k) {
                EXPECT_THAT(campos[k], ::testing::MatchesRegex(padroes[k])) << linhas[i];
            }
            EXPECT_EQ(campos[7], campos[6]) << "every crossing costs 1";
            // A consistent heuristic leads the lab's A*, under the check of the expanded states, to the
            // cheapest plan on any puzzle; an admissible one does here, as graph search too.
            if (campos[3] == "sim") {
                // Field 3 is consistente, 8 is otima and 9 is otima_fechados. The implications are
                // tested in one direction: a heuristic that is not consistent may still lead to
                // the cheapest plan.
                EXPECT_EQ(campos[8], "sim") << linhas[i];
            }
            if (campos[1] == "sim") {
                EXPECT_EQ(campos[9], "sim") << linhas[i];
            }
        }
    }
    // Counting the missionaries fails for a simple reason: a crossing from (3, 1, 1) to (1, 1, 0)
    // takes two of them and costs 1, so h falls from 3 to 1, more than the step costs.
    const Execucao alinhado = Compara({"--heuristicas"});
    EXPECT_THAT(alinhado.saida,
                ::testing::HasSubstr(
                    "missionários não é consistente: (3, 1, 1) -> (1, 1, 0): h cai 2 numa travessia"));
}

// The lab on graphs: Romania's straight-line distance is consistent, and A* under the check the lab
// names finds the 418 km the step-by-step view shows (as graph search it pays 450). A heuristic that is
// admissible but drops by 4 along an edge costing 1 leads it to 6 instead of 5. An edge is told as one.
TEST(TravessiaCompara, HeuristicLabJudgesAGraphByItsEdgesCosts) {
    const std::string pequeno = ::testing::TempDir() + "/lab_inconsistente.txt";
    // The cheapest way is S, A, C, G at 1 + 1 + 3 = 5, and h(A) = 4 is exactly what is left from
    // A, so it does not overestimate. But A then has f = 1 + 4 = 5, while C, reached directly, has
    // f = 3 and is expanded first. When A offers C at cost 2 it is too late, and the plan found is
    // S, C, G at 3 + 3 = 6. The edges A to S and A to C both cost 1, which makes two inconsistent
    // ones.
    std::ofstream(pequeno) << "inicio S\nobjetivo G\nS A 1\nA C 1\nS C 3\nC G 3\nh A 4\n";
    const std::string romenia = std::string(TRAVESSIA_FONTES) + "/docs/exemplos/romenia.txt";
    struct Caso {
        std::string arquivo;
        std::vector<std::string> linhas;  // heuristica..otima_fechados
    };
    const Caso casos[] = {
        {romenia, {"arquivo,sim,0,sim,0,sim,4,418,sim,nao,", "exata,sim,0,sim,0,sim,4,418,sim,sim,"}},
        {pequeno, {"arquivo,sim,0,nao,2,sim,2,6,nao,nao,", "exata,sim,0,sim,0,sim,3,5,sim,nao,"}},
    };
    for (const Caso& caso : casos) {
        const Execucao csv =
            Compara({"--heuristicas", "--problema", "grafo", "--arquivo", caso.arquivo, "--csv"});
        ASSERT_EQ(csv.status, 0) << csv.erros;
        for (const std::string& linha : caso.linhas) {
            // The newline in front ties the text to the start of a row, so "exata" cannot match in
            // the middle of another line.
            EXPECT_THAT(csv.saida, ::testing::HasSubstr("\n" + linha)) << caso.arquivo;
        }
    }
    const Execucao texto = Compara({"--heuristicas", "--problema", "grafo", "--arquivo", pequeno});
    ASSERT_EQ(texto.status, 0) << texto.erros;
    // The lab has to name the check that A* ran under, since the result depends on it.
    EXPECT_THAT(texto.saida, ::testing::HasSubstr("A* com --repetidos expandidos"));
    EXPECT_THAT(texto.saida,
                ::testing::HasSubstr("do arquivo não é consistente: A -> S: h cai 4 numa aresta de custo 1"));
    // The wording follows the problem: on a graph a step is an edge, and no word of the river
    // puzzle may be left in the text.
    EXPECT_THAT(texto.saida, ::testing::Not(::testing::HasSubstr("travessia")));
}

// A dot that fails is not one that is missing: each failure says what happened, and dot's own words
// follow on a line of their own.
TEST(TravessiaCompara, ReplayPageTellsHowGraphvizFailed) {
    struct Caso {
        const char* script;
        const char* mensagem;
    };
    // Each script stands for one way of failing: ending with a status of its own after writing an
    // error, being killed by a signal (SEGV is 11), and ending well without writing anything. The
    // last one reads all of its input first, so that the program can finish sending the graph.
    const Caso casos[] = {
        {"echo 'Error: <stdin>: syntax error in line 1' >&2; exit 3",
         "travessia-compara: o Graphviz (dot) terminou com o status 3 sem desenhar o grafo de estados\n"
         "Error: <stdin>: syntax error in line 1\n"},
        {"kill -SEGV $$", "travessia-compara: o Graphviz (dot) foi encerrado pelo sinal 11"},
        {"cat > /dev/null",
         "travessia-compara: o Graphviz (dot) terminou sem erro, mas não escreveu desenho algum\n"},
    };
    const std::string pasta = ::testing::TempDir() + "/dot-falso";
    std::filesystem::create_directories(pasta);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.script);
        // The temporary stream closes at the end of the statement; the script must be complete on
        // disk before it is run.
        std::ofstream(pasta + "/dot") << "#!/bin/sh\n" << caso.script << "\n";
        // A file just written cannot be executed, so the owner is given that right.
        std::filesystem::permissions(pasta + "/dot", std::filesystem::perms::owner_all);
        // The false dot stands in the first folder and is found before any real one. The system
        // folders stay in the PATH because one of the scripts needs cat. The guard ends with each
        // round, so the PATHs do not pile up.
        const TGuardaAmbiente soOFalso("PATH", pasta + ":/usr/bin:/bin");
        const Execucao pagina = Compara({"--html", "A"});
        EXPECT_EQ(pagina.status, 1);
        EXPECT_EQ(pagina.saida, "");
        // The beginning is enough: after a signal, for example, the rest of the message is left
        // open.
        EXPECT_THAT(pagina.erros, ::testing::StartsWith(caso.mensagem));
    }
    std::filesystem::remove_all(pasta);
}

// Every view of one search runs each new strategy under each cost model, and the JSON trace ends with
// the plan the table found: the start first, the goal last, each state with its g.
TEST(TravessiaCompara, EveryViewOfASearchRunsTheStrategiesOfStepCosts) {
    for (const char* custo : {"travessia", "remo:3:1", "carga"}) {
        for (const char* letra : {"U", "W", "E", "R", "D"}) {
            SCOPED_TRACE(std::string(letra) + " " + custo);
            for (const char* vista : {"--arvore", "--grafo", "--html"}) {
                // --forca is given to the three views alike, so that a tree too large to draw is
                // not refused; here the strategy and the cost model are what is being tried.
                const Execucao execucao = Compara({vista, letra, "--custo", custo, "--forca"});
                EXPECT_EQ(execucao.status, 0) << vista << execucao.erros;
            }
            const Execucao passos = Compara({"--passos", letra, "--custo", custo, "--json"});
            ASSERT_EQ(passos.status, 0) << passos.erros;
            // The table for the same cost model gives the plan's cost, against which the JSON is
            // checked.
            const std::string tabela = Compara({"--csv", "--custo", custo}).saida;
            const std::string nome = EstrategiaDaLetra(letra[0])->nome;
            const std::vector<std::string> linhas = Divide(tabela, '\n');
            // The row is found by the strategy's own name, with the comma to end it, so the test
            // does not depend on its place in the table.
            const auto daEstrategia = std::find_if(linhas.begin(), linhas.end(), [&](const std::string& l) {
                return l.rfind(nome + ",", 0) == 0;
            });
            ASSERT_NE(daEstrategia, linhas.end());
            const std::vector<std::string> linha = Divide(*daEstrategia, ',');
            EXPECT_THAT(passos.saida,
                        ::testing::HasSubstr("\"caminho\": [\n    {\"estado\": [3,3,1], \"custo\": 0},"));
            // Field 3 of the row is the cost. The text goes on to the closing brackets, so the
            // goal must be the last state of the path and the path the last thing in the document.
            EXPECT_THAT(passos.saida,
                        ::testing::HasSubstr("{\"estado\": [0,0,0], \"custo\": " + linha[3] + "}\n  ]\n}\n"));
            // Bidirectional search's steps say their side, and the trace where the two searches met.
            const bool bidirecional = letra[0] == 'D';
            // The marks must be there for bidirectional search and missing for the others, so one
            // comparison covers both.
            EXPECT_EQ(passos.saida.find("\"lado\": \"volta\"") != std::string::npos, bidirecional);
            EXPECT_EQ(passos.saida.find("\"encontro\": [") != std::string::npos, bidirecional);
            EXPECT_EQ(Compara({"--passos", letra, "--custo", custo})
                              .saida.find("as duas buscas se encontraram em (") != std::string::npos,
                      bidirecional);
        }
    }
}
