#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tools/compara/compara.h"
#include "tools/compara/opcoes/ajuda.h"
#include "tools/compara/opcoes/descricao.h"
#include "tools/compara/opcoes/escolhas.h"
#include "tools/compara/opcoes/linhas_de_opcoes.h"
#include "tools/compara/opcoes/opcoes.h"

namespace {

// The help's entry of an option: from its line to the next option's.
std::string EntradaNaAjuda(const std::string& ajuda, const std::string& opcao) {
    const std::size_t inicio = ajuda.find("\n  " + opcao + " ");
    const std::size_t fim = ajuda.find("\n  --", inicio + 1);
    return inicio == std::string::npos ? "" : ajuda.substr(inicio, fim - inicio);
}

// Its text as one line, without the breaks and the indent of the help's columns.
std::string NumaLinha(const std::string& texto) {
    return std::regex_replace(texto, std::regex("\\s+"), " ");
}

}  // namespace

// Each row sets its own field of the request: a row that sets another, or sets it wrong, is caught here.
TEST(TabelaDeOpcoes, EachRowSetsItsFieldOfTheRequest) {
    struct Caso {
        std::vector<std::string> argumentos;
        bool (*confere)(const TPedido& pedido);
    };
    const Caso casos[] = {
        {{"--missionarios", "4", "--canibais", "3", "--barco", "3"},
         [](const TPedido& p) { return p.missionarios == 4 && p.canibais == 3 && p.lugaresNoBarco == 3; }},
        {{"--peso", "1.25"}, [](const TPedido& p) { return p.peso == 1.25; }},
        {{"--peso", "10.00"}, [](const TPedido& p) { return p.peso == 10.0; }},
        {{"--max-nos", "2000000000"}, [](const TPedido& p) { return p.maxNos == 2000000000; }},
        {{"--limite", "-1"}, [](const TPedido& p) { return p.limite == -1; }},
        {{"--arvore", "A", "--profundidade", "0", "--sem-descartes", "--forca"},
         [](const TPedido& p) { return p.corte.profundidade == 0 && p.corte.semDescartes && p.corte.forca; }},
        {{"--passos", "L", "--max-passos", "7", "--json"},
         [](const TPedido& p) { return p.passos.maxPassos == 7 && p.passos.json; }},
        {{"--estrategias", "A", "--estados-distintos"}, [](const TPedido& p) { return p.estadosDistintos; }},
        {{"--curva", "--de", "3", "--ate", "4", "--tarefas", "256", "--csv"},
         [](const TPedido& p) { return p.de == 3 && p.ate == 4 && p.tarefas == 256u && p.csv; }},
        {{"--escala", "--problema", "deslizante", "--amostras", "9", "--semente", "2147483647"},
         [](const TPedido& p) { return p.amostras == 9 && p.semente == 2147483647u; }},
        {{"--problema", "jarros", "--jarros", "4,9", "--alvo", "6", "--custo", "litros"},
         [](const TPedido& p) {
             return p.jarros == std::vector<int>{4, 9} && p.alvo == 6 && p.custoEmLitros;
         }},
        {{"--custo", "remo:3:2"},
         [](const TPedido& p) {
             return p.custos.modelo == TModeloDeCusto::Remo && p.custos.remoDoMissionario == 3 &&
                    p.custos.remoDoCanibal == 2;
         }},
        {{"--repetidos", "fechados", "--heuristica", "viagens", "--idioma", "en"},
         [](const TPedido& p) {
             return p.repetidos == TRepetidos::Fechados && p.heuristica == "viagens" &&
                    p.idioma == TIdioma::Ingles;
         }},
    };
    for (const Caso& caso : casos) {
        const std::string linha = testing::PrintToString(caso.argumentos);
        const TLeituraOpcoes leitura = LeOpcoes(caso.argumentos);
        ASSERT_TRUE(leitura.pedido.has_value()) << linha << ": " << leitura.falha->codigo;
        EXPECT_TRUE(caso.confere(*leitura.pedido)) << linha;
    }
}

// Every item of an option's list is taken for each problem it belongs to, and a name that is none of
// them is refused with that problem's items alone.
TEST(TabelaDeOpcoes, EveryChoiceIsTakenForItsProblemsAndAnUnknownOneNamesThem) {
    for (const TOpcao& opcao : Opcoes()) {
        const TEscolhaDaLista* escolha = opcao.Escolha();
        if (escolha == nullptr) {
            continue;
        }
        const TListaDeEscolhas& lista = ListaDeEscolhas(escolha->lista);
        for (const TFamilia familia : kFamilias) {
            if (!opcao.De(familia) || std::string_view(opcao.nome) == "--problema") {
                continue;
            }
            const std::vector<std::string> doProblema = {"--problema", NomeDaFamilia(familia)};
            std::string validas;
            for (const TEscolha& item : lista.Itens(familia)) {
                std::vector<std::string> argumentos = doProblema;
                argumentos.insert(argumentos.end(), {opcao.nome, item.id});
                const TLeituraOpcoes leitura = LeOpcoes(argumentos);
                // A graph without its file, or a problem too large for a heuristic, fails later, for
                // that reason.
                EXPECT_TRUE(!leitura.falha || leitura.falha->campos != std::vector<std::string>{opcao.nome})
                    << testing::PrintToString(argumentos) << ": " << leitura.falha->codigo;
                validas += (validas.empty() ? "" : ", ") + item.id;
            }
            std::vector<std::string> argumentos = doProblema;
            argumentos.insert(argumentos.end(), {opcao.nome, "nenhuma-dessas"});
            const TLeituraOpcoes leitura = LeOpcoes(argumentos);
            ASSERT_TRUE(leitura.falha.has_value()) << testing::PrintToString(argumentos);
            EXPECT_EQ(leitura.falha->codigo, "nome_desconhecido");
            EXPECT_THAT(leitura.falha->valores, testing::Contains(TValorNoTexto{"validas", validas}))
                << testing::PrintToString(argumentos);
        }
    }
}

// The help lists every item of every list under its option, naming the problems of those that belong
// to fewer than the option; and its lines on strategies follow the table of strategies.
TEST(AjudaDasOpcoes, ListsEveryChoiceAndEveryStrategyWhereItsLinesNameThem) {
    for (const TIdioma idioma : {TIdioma::Portugues, TIdioma::Ingles}) {
        const TCatalogo& textos = Catalogo(idioma);
        const std::string ajuda = TextoDeAjuda(textos);
        for (const TOpcao& opcao : Opcoes()) {
            const std::string entrada = EntradaNaAjuda(ajuda, opcao.nome);
            ASSERT_FALSE(entrada.empty()) << opcao.nome;
            const TEscolhaDaLista* escolha = opcao.Escolha();
            if (escolha == nullptr || ListaDeEscolhas(escolha->lista).prefixo == nullptr) {
                continue;
            }
            for (const TEscolha& item : ListaDeEscolhas(escolha->lista).itens()) {
                const bool deTodas = item.familias.empty() || item.familias.size() == std::size(kFamilias) ||
                                     item.familias == opcao.familias;
                const std::string linha = item.id + " ";
                EXPECT_THAT(entrada, testing::HasSubstr("  " + linha)) << opcao.nome;
                if (!deTodas) {
                    EXPECT_THAT(entrada, testing::ContainsRegex("  " + item.id + " +" +
                                                                NomeDaFamilia(item.familias.front()) + ": "))
                        << opcao.nome << " " << item.id;
                }
            }
        }
        const std::string heuristica = NumaLinha(EntradaNaAjuda(ajuda, "--heuristica"));
        const std::string repetidos = NumaLinha(EntradaNaAjuda(ajuda, "--repetidos"));
        for (const TEstrategia& estrategia : Estrategias()) {
            if (estrategia.usaHeuristica) {
                EXPECT_THAT(heuristica, testing::HasSubstr(
                                            textos[std::string("estrategia.") + estrategia.letra + ".nome"]));
            }
            EXPECT_THAT(repetidos, testing::ContainsRegex(std::string("[ (]") + estrategia.letra + "[,: ]"))
                << estrategia.letra;
        }
    }
}

// Both manual pages name every choice of every list, each on a bold line (".B manhattan", ".BR \"--custo
// acoes\"").
TEST(AjudaDasOpcoes, ManualPagesNameEveryChoice) {
    for (const char* caminho : {"/docs/man/travessia-compara.1", "/docs/man/en/travessia-compara.1"}) {
        std::ifstream arquivo(std::string(TRAVESSIA_FONTES) + caminho);
        const std::string manual = std::regex_replace(
            std::string(std::istreambuf_iterator<char>(arquivo), {}), std::regex("\\\\-"), "-");
        ASSERT_FALSE(manual.empty()) << caminho;
        for (const TListaDeEscolhas& lista : ListasDeEscolhas()) {
            for (const TEscolha& item : lista.itens()) {
                EXPECT_TRUE(
                    std::regex_search(manual, std::regex("\\n\\.B[IR]?[^\\n]*[ \"|]" + item.id + "\\b")))
                    << caminho << ": " << lista.id << " " << item.id;
            }
        }
    }
}

// The sliding puzzle's scale runs over solution depth, at most 31, and has rows for the even depths
// alone: a range past 31, or one that holds no even depth, is refused in either language, with status 2
// and no output; the crossing's scale keeps its own range, odd n and all.
TEST(PedidoValido, TheSlidingScaleTakesDepthsUpTo31AndARangeThatHoldsAnEvenOne) {
    struct Caso {
        std::vector<std::string> argumentos;
        const char* codigo;  // null: taken
        const char* pt = "";
        const char* en = "";
    };
    const char* const semPar = "escala_sem_profundidade_par";
    const Caso casos[] = {
        {{"--problema", "deslizante", "--escala", "--de", "3", "--ate", "3"},
         semPar,
         "de --de 3 a --ate 3 não há nenhuma",
         "from --de 3 to --ate 3 there is none"},
        {{"--problema", "deslizante", "--escala", "--de", "31", "--ate", "31"},
         semPar,
         "de --de 31 a --ate 31 não há nenhuma",
         "from --de 31 to --ate 31 there is none"},
        {{"--problema", "deslizante", "--escala", "--ate", "32"},
         "faixa_invalida",
         "no máximo 31",
         "at most 31"},
        {{"--problema", "deslizante", "--escala", "--ate", "150"},
         "faixa_invalida",
         "no máximo 31",
         "at most 31"},
        {{"--problema", "deslizante", "--escala", "--de", "25"},
         "faixa_invalida",
         "no máximo 31",
         "at most 31"},
        {{"--problema", "deslizante", "--escala", "--de", "3", "--ate", "4"}, nullptr},
        {{"--problema", "deslizante", "--escala", "--de", "0", "--ate", "31"}, nullptr},
        {{"--escala", "--de", "3", "--ate", "3"}, nullptr},
        {{"--escala", "--ate", "100"}, nullptr},
        {{"--escala", "--ate", "101"}, "faixa_invalida", "no máximo 100", "at most 100"},
    };
    for (const Caso& caso : casos) {
        const std::string linha = testing::PrintToString(caso.argumentos);
        const TLeituraOpcoes leitura = LeOpcoes(caso.argumentos);
        if (caso.codigo == nullptr) {
            EXPECT_TRUE(leitura.pedido.has_value()) << linha << ": " << leitura.falha->codigo;
            continue;
        }
        if (!leitura.falha) {
            ADD_FAILURE() << linha << " was taken";
            continue;
        }
        EXPECT_EQ(leitura.falha->codigo, caso.codigo) << linha;
        EXPECT_THAT(TextoDaFalha(*leitura.falha, Catalogo(TIdioma::Portugues)), testing::HasSubstr(caso.pt))
            << linha;
        EXPECT_THAT(TextoDaFalha(*leitura.falha, Catalogo(TIdioma::Ingles)), testing::HasSubstr(caso.en))
            << linha;
        std::ostringstream saida;
        std::ostringstream erros;
        EXPECT_EQ(ExecutaCompara(caso.argumentos, saida, erros), 2) << linha;
        EXPECT_EQ(saida.str(), "") << linha;
        EXPECT_THAT(erros.str(), testing::HasSubstr(caso.pt)) << linha;
    }
}

// A board with a tile twice names that tile, in either language; its other faults keep the message
// that says what a board is.
TEST(TabelaDeOpcoes, ABoardWithARepeatedTileNamesIt) {
    struct Caso {
        std::vector<std::string> argumentos;
        const char* codigo;
        const char* pt;
        const char* en;
    };
    const Caso casos[] = {
        {{"--problema", "deslizante", "--tabuleiro", "1,3,2,3,4,5,6,7,8"},
         "tabuleiro_com_peca_repetida",
         "'1,3,2,3,4,5,6,7,8': a peça 3 aparece duas vezes",
         "'1,3,2,3,4,5,6,7,8': the tile 3 appears twice"},
        {{"--problema", "deslizante", "--tabuleiro", "1,0,2,3", "--objetivo", "0,2,2,0"},
         "tabuleiro_com_peca_repetida",
         "para --objetivo: '0,2,2,0': a peça 2 aparece duas vezes",
         "for --objetivo: '0,2,2,0': the tile 2 appears twice"},
        {{"--problema", "deslizante", "--tabuleiro", "0,1,2"},
         "tabuleiro_invalido",
         "cada uma uma vez",
         "each once"},
        {{"--problema", "deslizante", "--tabuleiro", "1,1,30,0"},
         "tabuleiro_invalido",
         "cada uma uma vez",
         "each once"},
    };
    for (const Caso& caso : casos) {
        const std::string linha = testing::PrintToString(caso.argumentos);
        const TLeituraOpcoes leitura = LeOpcoes(caso.argumentos);
        ASSERT_TRUE(leitura.falha.has_value()) << linha;
        EXPECT_EQ(leitura.falha->codigo, caso.codigo) << linha;
        EXPECT_THAT(TextoDaFalha(*leitura.falha, Catalogo(TIdioma::Portugues)), testing::HasSubstr(caso.pt))
            << linha;
        EXPECT_THAT(TextoDaFalha(*leitura.falha, Catalogo(TIdioma::Ingles)), testing::HasSubstr(caso.en))
            << linha;
    }
}

// What `--descreve` says each family refuses is what the reader refuses: each listed refusal, asked of
// a problem in its case, fails with the code listed, and where the case is not always, the same
// request of a problem outside it is taken.
TEST(Recusas, WhatTheDescriptionListsIsWhatTheReaderRefuses) {
    const std::string romenia = std::string(TRAVESSIA_FONTES) + "/docs/exemplos/romenia.txt";
    const std::string maoUnica = ::testing::TempDir() + "/mao_unica.txt";
    std::ofstream(maoUnica) << "inicio S\nobjetivo G\nS -> A 1\nA G 1\n";
    struct TCasos {
        TFamilia familia;
        std::vector<std::string> sempre;  // a problem of the family: every refusal's case but the others
        std::vector<std::string> noCaso;  // one in the case the family's refusals other than `sempre` name
    };
    const std::vector<TCasos> familias = {
        {TFamilia::Deslizante,
         {"--problema", "deslizante", "--tabuleiro", "1,0,2,3,4,5,6,7,8"},
         {"--problema", "deslizante", "--tabuleiro", "1,0,2,3,4,5,6,7,8,9,10,11,12,13,14,15"}},
        {TFamilia::Jarros,
         {"--problema", "jarros"},
         {"--problema", "jarros", "--jarros", "999,998,997", "--alvo", "4"}},
        {TFamilia::Grafo,
         {"--problema", "grafo", "--arquivo", romenia},
         {"--problema", "grafo", "--arquivo", maoUnica}},
    };
    const auto pedidoDe = [](const TRecusa& recusa) -> std::vector<std::string> {
        const std::string_view campo = recusa.campo;
        if (campo == "estrategia") {
            return {"--passos", recusa.valor};
        }
        if (campo == "heuristica") {
            return {"--heuristica", recusa.valor};
        }
        if (std::string_view(recusa.valor) == "html" || std::string_view(recusa.valor) == "grafo") {
            return {std::string("--") + recusa.valor, "A"};
        }
        return {std::string("--") + recusa.valor};
    };
    EXPECT_TRUE(Recusas(TFamilia::Travessia).empty());
    for (const TCasos& casos : familias) {
        ASSERT_FALSE(Recusas(casos.familia).empty());
        for (const TRecusa& recusa : Recusas(casos.familia)) {
            const bool sempre = std::string_view(recusa.quando) == "sempre";
            std::vector<std::string> argumentos = sempre ? casos.sempre : casos.noCaso;
            const std::vector<std::string> pedido = pedidoDe(recusa);
            argumentos.insert(argumentos.begin(), pedido.begin(), pedido.end());
            const TLeituraOpcoes recusada = LeOpcoes(argumentos);
            ASSERT_TRUE(recusada.falha.has_value()) << ::testing::PrintToString(argumentos);
            EXPECT_EQ(recusada.falha->codigo, recusa.motivo) << ::testing::PrintToString(argumentos);
            if (!sempre) {
                std::vector<std::string> foraDoCaso = casos.sempre;
                foraDoCaso.insert(foraDoCaso.begin(), pedido.begin(), pedido.end());
                const TLeituraOpcoes aceita = LeOpcoes(foraDoCaso);
                EXPECT_FALSE(aceita.falha.has_value())
                    << ::testing::PrintToString(foraDoCaso) << ": " << aceita.falha->codigo;
            }
        }
    }
}
