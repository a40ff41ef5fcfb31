#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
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
#include "tools/compara/opcoes/vistas.h"

namespace {

// The help's entry of an option: from its line to the next option's.
std::string EntradaNaAjuda(const std::string& ajuda, const std::string& opcao) {
    // The line break and indent tie the match to the start of an entry, and the space after the
    // name keeps "--heuristica" from finding "--heuristicas".
    const std::size_t inicio = ajuda.find("\n  " + opcao + " ");
    // Starting one character later skips the entry's own "\n  --". For the last option nothing is
    // found, and the huge length that results makes substr run to the end of the help.
    const std::size_t fim = ajuda.find("\n  --", inicio + 1);
    // An absent option gives an empty string, which callers test for; substr from npos would
    // throw.
    return inicio == std::string::npos ? "" : ajuda.substr(inicio, fim - inicio);
}

// Its text as one line, without the breaks and the indent of the help's columns.
std::string NumaLinha(const std::string& texto) {
    return std::regex_replace(texto, std::regex("\\s+"), " ");
}

// What a request asks for, field by field, with the view that reads it: two command lines that ask
// for the same give the same text.
std::string Resumo(const TLeituraOpcoes& leitura) {
    const TPedido& p = *leitura.pedido;
    std::ostringstream resumo;
    const auto talvez = [](const auto& valor) {
        return valor ? testing::PrintToString(*valor) : std::string("-");
    };
    resumo << leitura.vista->id << " " << NomeDaFamilia(p.familia) << " "
           << testing::PrintToString(p.tabuleiro) << testing::PrintToString(p.objetivo)
           << testing::PrintToString(p.jarros) << " " << p.alvo << " " << p.custoEmLitros << " " << p.arquivo
           << " " << p.ordemAlfabetica << " " << p.missionarios << " " << p.canibais << " "
           << p.lugaresNoBarco << " " << talvez(p.limite) << " " << p.maxNos << " "
           << static_cast<int>(p.custos.modelo) << ":" << p.custos.remoDoMissionario << ":"
           << p.custos.remoDoCanibal << " " << talvez(p.peso) << " " << talvez(p.heuristica) << " "
           << (p.repetidos ? static_cast<int>(*p.repetidos) : -1) << " " << p.csv << p.estadosDistintos << " "
           << talvez(p.corte.profundidade) << p.corte.semDescartes << p.corte.forca << " "
           << talvez(p.passos.maxPassos) << p.passos.json << " " << p.de << ".." << p.ate << " " << p.amostras
           << " " << p.semente << " " << talvez(p.tarefas) << " " << CodigoDoIdioma(p.idioma) << " |";
    for (std::size_t lado = 0; lado < p.estrategias.size(); ++lado) {
        resumo << " " << p.estrategias[lado]->letra << "/" << p.NomeDaHeuristica(lado);
    }
    resumo << " |";
    for (const TEstrategiaPedida& pedida : p.estrategiasPedidas) {
        resumo << " " << pedida.estrategia->letra << "/" << pedida.heuristica.value_or("-");
    }
    const TParametrosLocais& locais = p.parametrosLocais;
    resumo << " | " << p.rainhas << testing::PrintToString(p.linhasDasRainhas) << " " << locais.laterais
           << " " << locais.reiniciosMax << " " << locais.resfriamento.inicial << " "
           << locais.resfriamento.fator << " " << locais.feixe << " " << locais.criacao.populacao << " "
           << locais.criacao.geracoes << " " << locais.criacao.mutacao << " " << p.ensaios << " |";
    for (const TEstrategiaLocal* local : p.estrategiasLocais) {
        resumo << " " << local->nome;
    }
    return resumo.str();
}

}  // namespace

// Each option, view and value has an English name beside its Portuguese one, and both read the same
// whatever the language of the texts, mixed in one command line too. Every row's English name is
// read in some case here: a row whose English name reads as nothing, or as another row, is caught.
TEST(TabelaDeOpcoes, EnglishNamesReadAsThePortugueseOnes) {
    const std::string romenia = std::string(TRAVESSIA_FONTES) + "/docs/exemplos/romenia.txt";
    struct Caso {
        std::vector<std::string> portugues;
        std::vector<std::string> ingles;
    };
    const Caso casos[] = {
        {{"--missionarios", "4", "--canibais", "3", "--barco", "3", "--custo", "remo:3:2", "--max-nos",
          "5000", "--passos", "U", "--max-passos", "4", "--json", "--idioma", "en"},
         {"--missionaries", "4", "--cannibals", "3", "--boat", "3", "--cost", "rowing:3:2", "--max-nodes",
          "5000", "--steps", "U", "--max-steps", "4", "--json", "--language", "en"}},
        {{"--problema", "deslizante", "--tabuleiro", "1,2,5,3,4,0,6,7,8", "--objetivo", "0,1,2,3,4,5,6,7,8",
          "--estrategias", "A/fora-do-lugar,I", "--heuristica", "manhattan", "--estados-distintos", "--csv"},
         {"--problem", "sliding", "--board", "1,2,5,3,4,0,6,7,8", "--goal", "0,1,2,3,4,5,6,7,8",
          "--strategies", "A/misplaced,I", "--heuristic", "manhattan", "--distinct-states", "--csv"}},
        {{"--problema", "jarros", "--jarros", "4,9", "--alvo", "6", "--custo", "litros", "--arvore", "A",
          "--heuristica", "exata", "--profundidade", "2", "--sem-descartes", "--forca"},
         {"--problem", "jugs", "--jugs", "4,9", "--target", "6", "--cost", "litres", "--tree", "A",
          "--heuristic", "exact", "--depth", "2", "--no-rejected", "--force"}},
        {{"--problema", "grafo", "--arquivo", romenia, "--ordem", "alfabetica", "--grafo", "B", "--limite",
          "3", "--repetidos", "caminho"},
         {"--problem", "graph", "--file", romenia, "--order", "alphabetical", "--graph", "B", "--limit", "3",
          "--repeated", "path"}},
        {{"--problema", "deslizante", "--escala", "--de", "2", "--ate", "4", "--amostras", "3", "--semente",
          "9", "--tarefas", "2"},
         {"--problem", "sliding", "--scale", "--from", "2", "--to", "4", "--samples", "3", "--seed", "9",
          "--jobs", "2"}},
        {{"--curva", "--de", "1", "--ate", "3", "--repetidos", "fechados", "-j", "1"},
         {"--curve", "--from", "1", "--to", "3", "--repeated", "generated", "-j", "1"}},
        {{"--html", "W,U", "--peso", "1.5", "--repetidos", "expandidos"},
         {"--html", "W,U", "--weight", "1.5", "--repeated", "expanded"}},
        {{"--heuristicas", "--problema", "travessia", "--custo", "carga"},
         {"--heuristics", "--problem", "crossing", "--cost", "load"}},
        {{"--descreve"}, {"--describe"}},
        {{"--problema",      "rainhas",
          "--rainhas",       "6",
          "--tabuleiro",     "1,2,3,4,5,6",
          "--ensaios",       "20",
          "--estrategias",   "C,tempera,K,N",
          "--laterais",      "3",
          "--reinicios-max", "7",
          "--temperatura",   "1.5",
          "--resfriamento",  "0.99",
          "--feixe",         "4",
          "--populacao",     "30",
          "--geracoes",      "50",
          "--mutacao",       "0.25"},
         {"--problem",      "queens",
          "--queens",       "6",
          "--board",        "1,2,3,4,5,6",
          "--trials",       "20",
          "--strategies",   "C,tempera,K,N",
          "--sideways",     "3",
          "--max-restarts", "7",
          "--temperature",  "1.5",
          "--cooling",      "0.99",
          "--beam",         "4",
          "--population",   "30",
          "--generations",  "50",
          "--mutation",     "0.25"}},
        // Mixed: an option of one language, its value or the next option of the other; and "=".
        {{"--problema", "deslizante", "--heuristica", "fora-do-lugar", "--estrategias", "A/manhattan"},
         {"--problema=sliding", "--heuristic", "fora-do-lugar", "--estrategias=A/manhattan"}},
        {{"--ordem", "arquivo", "--problema", "grafo", "--arquivo", romenia, "--heuristica", "arquivo"},
         {"--order", "file", "--problem", "grafo", "--arquivo", romenia, "--heuristic", "file"}},
        {{"--custo", "remo", "--repetidos", "nenhum"}, {"--cost=rowing", "--repeated=none"}},
    };
    std::vector<std::string> lidos;
    for (const Caso& caso : casos) {
        const TLeituraOpcoes portugues = LeOpcoes(caso.portugues);
        const TLeituraOpcoes ingles = LeOpcoes(caso.ingles);
        ASSERT_TRUE(portugues.pedido.has_value())
            << testing::PrintToString(caso.portugues) << ": " << portugues.falha->codigo;
        ASSERT_TRUE(ingles.pedido.has_value())
            << testing::PrintToString(caso.ingles) << ": " << ingles.falha->codigo;
        EXPECT_EQ(Resumo(ingles), Resumo(portugues)) << testing::PrintToString(caso.ingles);
        lidos.insert(lidos.end(), caso.ingles.begin(), caso.ingles.end());
    }
    const auto lido = [&](const std::string& nome) {
        return std::any_of(lidos.begin(), lidos.end(), [&](const std::string& argumento) {
            return argumento == nome || argumento.starts_with(nome + "=");
        });
    };
    for (const TOpcao& opcao : Opcoes()) {
        ASSERT_NE(opcao.ingles, nullptr) << opcao.nome;
        EXPECT_TRUE(opcao.PedeAjuda() || lido(opcao.ingles)) << opcao.ingles;
    }
    for (const TVista& vista : Vistas()) {
        ASSERT_NE(vista.ingles, nullptr) << vista.nome;
        EXPECT_TRUE(&vista == &Vistas().front() || lido(vista.ingles)) << vista.ingles;
    }
}

// A problem's option left out is its row's default, the one the help and the description give: the same
// request as with that default written out.
TEST(TabelaDeOpcoes, AProblemsOptionLeftOutIsItsRowsDefault) {
    const std::string romenia = std::string(TRAVESSIA_FONTES) + "/docs/exemplos/romenia.txt";
    for (const TFamilia familia : kFamilias) {
        std::vector<std::string> doProblema = {"--problema", NomeDaFamilia(familia)};
        if (familia == TFamilia::Grafo) {
            doProblema.insert(doProblema.end(), {"--arquivo", romenia});
        }
        const TLeituraOpcoes semElas = LeOpcoes(doProblema);
        ASSERT_TRUE(semElas.pedido.has_value()) << NomeDaFamilia(familia) << ": " << semElas.falha->codigo;
        std::vector<TIdDaOpcao> doProblemaEDaTravessia(OpcoesDosProblemas().begin(),
                                                       OpcoesDosProblemas().end());
        doProblemaEDaTravessia.insert(doProblemaEDaTravessia.end(), OpcoesDaTravessia().begin(),
                                      OpcoesDaTravessia().end());
        for (const TIdDaOpcao id : doProblemaEDaTravessia) {
            const TOpcao& opcao = Opcao(id);
            const std::optional<std::string> padrao = opcao.padrao ? opcao.padrao() : std::nullopt;
            // A default of another problem's list is the help's to tell (the jugs' cost). A local family's
            // board left out is drawn from the seed: the row's default board is the sliding puzzle's.
            if (id == TIdDaOpcao::Problema || !padrao || !opcao.De(familia) ||
                (FamiliaLocal(familia) &&
                 (id == TIdDaOpcao::Tabuleiro || !Vistas().front().Aceita(id, familia))) ||
                (opcao.Escolha() && !ListaDeEscolhas(opcao.Escolha()->lista).DoNome(*padrao, familia))) {
                continue;
            }
            std::vector<std::string> comEla = doProblema;
            comEla.insert(comEla.end(), {opcao.nome, *padrao});
            const TLeituraOpcoes leitura = LeOpcoes(comEla);
            ASSERT_TRUE(leitura.pedido.has_value())
                << testing::PrintToString(comEla) << ": " << leitura.falha->codigo;
            EXPECT_EQ(Resumo(leitura), Resumo(semElas)) << testing::PrintToString(comEla);
        }
    }
}

// Each name, in either language, is one row's or one item's: an English name that were another's
// Portuguese one would read as the other. The lists' items all have an English name.
TEST(TabelaDeOpcoes, EachNameInEitherLanguageIsOneRowsOrOneItems) {
    std::map<std::string, std::string> donos;
    const auto poe = [&](const std::string& nome, const std::string& dono) {
        const auto [onde, novo] = donos.emplace(nome, dono);
        EXPECT_TRUE(novo || onde->second == dono) << nome << ": " << onde->second << " and " << dono;
    };
    for (const TOpcao& opcao : Opcoes()) {
        for (const char* nome : {opcao.nome, opcao.NomeEm(TIdioma::Ingles), opcao.curta}) {
            if (nome != nullptr) {
                poe(nome, opcao.nome);
            }
        }
    }
    for (const TVista& vista : Vistas()) {
        poe(vista.nome, vista.nome);
        poe(vista.NomeEm(TIdioma::Ingles), vista.nome);
    }
    for (const TListaDeEscolhas& lista : ListasDeEscolhas()) {
        donos.clear();
        for (const TEscolha& item : lista.itens()) {
            EXPECT_FALSE(item.ingles.empty()) << lista.id << " " << item.id;
            poe(item.id, item.id);
            poe(item.ingles, item.id);
            EXPECT_EQ(lista.DoId(item.id).ingles, item.ingles);
        }
    }
}

// A fault names each option and view as the command line gave it, and those it did not give, and
// the values, in the language of the names it gave: a line in English meets English names even in a
// Portuguese text, and a line in Portuguese keeps its own names in an English one. The faults' fields
// stay the options' identifiers, which the explorer finds its controls by.
TEST(LeituraDeOpcoes, FaultsNameOptionsAsTheLineGaveThem) {
    struct Caso {
        std::vector<std::string> argumentos;
        const char* codigo;
        std::vector<std::string> campos;
        const char* texto;  // in the catalogue of `idioma`
        TIdioma idioma = TIdioma::Ingles;
    };
    const std::string quinze = "1,0,2,3,4,5,6,7,8,9,10,11,12,13,14,15";
    const Caso casos[] = {
        {{"--problem", "jugs", "--board", "1,0,2,3"},
         "opcao_de_outro_problema",
         {"--tabuleiro"},
         "--board does not apply to the problem jugs (it applies to sliding, queens)"},
        {{"--jugs", "3,5"},
         "opcao_de_outro_problema",
         {"--jarros"},
         "the problem crossing (it applies to jugs)"},
        {{"--problem", "queens", "--queens", "2"},
         "rainhas_invalidas",
         {"--rainhas"},
         "invalid number of queens for --queens: '2' (use 4 to 64; 2 and 3 queens have no solution"},
        {{"--problem", "queens", "--board", "1,2,3,4,5,6,7,8", "--trials", "5", "--strategies", "T", "--beam",
          "2"},
         "nao_se_aplica_a_estrategia",
         {"--feixe"},
         "--beam does not apply to strategy tempera (it does to feixe)"},
        {{"--problem", "queens", "--tree", "A"},
         "vista_sem_busca_local",
         {"--arvore"},
         "--tree does not apply to the problem queens, which runs the local strategies alone (it applies to "
         "the "
         "table, --steps, --trials)"},
        {{"--problem", "jugs", "--jugs", "0"},
         "jarros_invalidos",
         {"--jarros"},
         "invalid jugs for --jugs: '0'"},
        {{"--problem", "sliding", "--heuristic", "foo"},
         "nome_desconhecido",
         {"--heuristica"},
         "unknown value for --heuristic: 'foo' (use zero, misplaced, manhattan, exact)"},
        {{"--problema", "deslizante", "--heuristica", "foo"},
         "nome_desconhecido",
         {"--heuristica"},
         "unknown value for --heuristica: 'foo' (use zero, fora-do-lugar, manhattan, exata)"},
        {{"--problem", "sliding", "--strategies", "A/foo"},
         "nome_desconhecido",
         {"--estrategias"},
         "for --strategies: 'foo' (use zero, misplaced, manhattan, exact)"},
        {{"--strategies", "L/zero"}, "heuristica_sem_uso", {"--estrategias"}, "--strategies: 'L/zero'"},
        {{"--strategies", "A,A"}, "repetida", {"--estrategias"}, "--strategies A given twice"},
        {{"--cost", "rowing:0:1"},
         "custo_invalido",
         {"--custo"},
         "invalid cost for --cost: 'rowing:0:1' (use crossing, load, rowing or rowing:M:C"},
        {{"--problem", "jugs", "--cost", "actions:2"},
         "nome_desconhecido",
         {"--custo"},
         "unknown value for --cost: 'actions:2' (use actions, litres)"},
        {{"--problem", "sliding", "--board", "1,1,2,0"},
         "tabuleiro_com_peca_repetida",
         {"--tabuleiro"},
         "for --board"},
        {{"--problem", "sliding", "--board", "1,0,2,3", "--goal", "0,1,2,3,4,5,6,7,8"},
         "objetivo_de_outro_tamanho",
         {"--objetivo"},
         "--goal has another number of tiles than --board"},
        {{"--problem", "graph"}, "falta_arquivo", {"--arquivo"}, "the problem graph needs --file"},
        {{"--problema", "grafo", "--idioma", "en"},
         "falta_arquivo",
         {"--arquivo"},
         "the problem grafo needs --arquivo"},
        {{"--problem", "jugs", "--scale"},
         "escala_do_problema",
         {"--problema"},
         "the problem jugs (it applies to crossing and sliding)"},
        {{"--problem", "sliding", "--scale", "--from", "3", "--to", "3"},
         "escala_sem_profundidade_par",
         {"--de", "--ate"},
         "on sliding, --scale runs over the even solution depths alone, as the textbook's table does, and "
         "from "
         "--from 3 to --to 3 there is none"},
        {{"--scale", "--to", "101"}, "faixa_invalida", {"--ate"}, "the range of --scale runs from --from"},
        {{"--curve", "--strategies", "A"},
         "estrategia_fora_da_curva",
         {"--estrategias"},
         "--curve sets the totals of I and E beside its rows; --strategies cannot name A there"},
        {{"--tree", "A", "--csv"},
         "nao_se_aplica",
         {"--csv"},
         "--csv does not apply to --tree (it does to the table, --curve, --scale, --heuristics, --graph)"},
        {{"--steps", "L", "--heuristic", "zero"},
         "nao_se_aplica_a_estrategia",
         {"--heuristica"},
         "--heuristic does not apply to strategy L"},
        {{"--steps", "E", "--repeated", "generated"},
         "nao_se_aplica_a_estrategia",
         {"--repetidos"},
         "--repeated generated does not apply to strategy E"},
        {{"--curve", "-j", "0"}, "numero_invalido", {"--tarefas"}, "invalid number for --jobs: '0'"},
        {{"--steps"}, "falta_valor", {"--passos"}, "--steps needs a value"},
        {{"--csv=1", "--boat", "2"}, "nao_leva_valor", {"--csv"}, "--csv takes no value"},
        {{"--boat", "2", "--barco", "3"}, "repetida", {"--barco"}, "--barco given twice"},
        {{"--describe", "--curve"},
         "vistas_juntas",
         {"--descreve", "--curva"},
         "--describe and --curve do not go together"},
        {{"--problem", "sliding", "--board", quinze, "--html", "A"},
         "espaco_grande",
         {"--html"},
         "--html needs"},
        {{"--problem", "sliding", "--board", quinze, "--heuristic", "exact"},
         "espaco_grande",
         {"--heuristica"},
         "--heuristic exact needs"},
        {{"--tree", "X"}, "estrategia_invalida", {"--arvore"}, "invalid strategy for --tree: 'X'"},
        // A line in English is told in English names, in a text of either language.
        {{"--problem", "graph"},
         "falta_arquivo",
         {"--arquivo"},
         "o problema graph pede --file",
         TIdioma::Portugues},
    };
    for (const Caso& caso : casos) {
        const std::string linha = testing::PrintToString(caso.argumentos);
        const TLeituraOpcoes leitura = LeOpcoes(caso.argumentos);
        ASSERT_TRUE(leitura.falha.has_value()) << linha;
        EXPECT_EQ(leitura.falha->codigo, caso.codigo) << linha;
        EXPECT_EQ(leitura.falha->campos, caso.campos) << linha;
        EXPECT_THAT(TextoDaFalha(*leitura.falha, Catalogo(caso.idioma)), testing::HasSubstr(caso.texto))
            << linha;
    }
}

// Each strategy a view names takes its own heuristic as --estrategias writes it, "A/fora-do-lugar", by
// either language's name and one of the problem's, wherever --problema stands; --heuristica is the
// heuristic of a side that names none, and a strategy that takes no heuristic refuses one.
TEST(LeituraDeOpcoes, EachSideOfAViewTakesItsOwnHeuristic) {
    struct Caso {
        std::vector<std::string> argumentos;
        std::vector<std::string> heuristicas;  // of each side, as the searches run them
        std::string falha = "";                // or the fault's code, about the view
    };
    const std::vector<Caso> casos = {
        {{"--problema", "deslizante", "--html", "A/fora-do-lugar,A/manhattan"},
         {"fora-do-lugar", "manhattan"}},
        {{"--problem", "sliding", "--html", "A/misplaced,A"}, {"fora-do-lugar", "manhattan"}},
        {{"--html", "A/manhattan,A", "--problema", "deslizante", "--heuristica", "fora-do-lugar"},
         {"manhattan", "fora-do-lugar"}},
        {{"--problema", "deslizante", "--heuristica", "zero", "--html", "A,G/manhattan"},
         {"zero", "manhattan"}},
        {{"--problema", "deslizante", "--html", "L,A/fora-do-lugar"}, {"manhattan", "fora-do-lugar"}},
        {{"--problema", "deslizante", "--arvore", "A/fora-do-lugar"}, {"fora-do-lugar"}},
        {{"--html", "A/viagens,W/pessoas"}, {"viagens", "pessoas"}},
        {{"--problema", "deslizante", "--html", "L/manhattan,A"}, {}, "heuristica_sem_uso"},
        {{"--problema", "deslizante", "--html", "A,A/nenhuma"}, {}, "nome_desconhecido"},
        {{"--html", "A/manhattan"}, {}, "nome_desconhecido"},
        {{"--problema", "deslizante", "--arvore", "A/zero,A"}, {}, "nome_desconhecido"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::PrintToString(caso.argumentos));
        const TLeituraOpcoes leitura = LeOpcoes(caso.argumentos);
        if (!caso.falha.empty()) {
            ASSERT_TRUE(leitura.falha.has_value());
            EXPECT_EQ(leitura.falha->codigo, caso.falha);
            EXPECT_EQ(leitura.falha->campos,
                      std::vector<std::string>{caso.argumentos[caso.argumentos.size() - 2]})
                << "the fault is the view's";
            continue;
        }
        ASSERT_FALSE(leitura.falha.has_value()) << leitura.falha->codigo;
        const TPedido& pedido = *leitura.pedido;
        ASSERT_EQ(pedido.estrategias.size(), caso.heuristicas.size());
        for (std::size_t lado = 0; lado < caso.heuristicas.size(); ++lado) {
            EXPECT_EQ(pedido.NomeDaHeuristica(lado), caso.heuristicas[lado]) << "side " << lado;
            const TProblema problema = pedido.Problema();
            const THeuristica esperada = *HeuristicaDoNome(caso.heuristicas[lado], problema);
            EXPECT_EQ(pedido.ParametrosPara(problema, nullptr, lado).heuristica(problema.Inicial()),
                      esperada(problema.Inicial()));
        }
    }
}

// Each help names the options and values in its language alone, but for the one sentence that gives
// an example in the other; its usage names each problem with its own options, and the English help
// points to the English guide to the graphs.
TEST(AjudaDasOpcoes, EachLanguageNamesOptionsAndValuesInItsOwn) {
    struct Caso {
        TIdioma idioma;
        std::vector<std::string> uso;
        const char* guia;
    };
    const Caso casos[] = {
        {TIdioma::Ingles,
         {"--problem sliding [--board T] [--goal T] [--max-nodes N]",
          "--problem jugs [--jugs L] [--target N] [--cost NAME] [--max-nodes N]",
          "--problem graph --file F [--order NAME] [--max-nodes N]", "[--strategies LIST]",
          "--problem sliding is --problema deslizante",
          "--problem sliding --board 8,7,6,5,4,3,2,1,0 --strategies A --heuristic manhattan",
          "--problem jugs --jugs 3,5 --target 4"},
         "docs/graphs.md"},
        {TIdioma::Portugues,
         {"--problema deslizante [--tabuleiro T] [--objetivo T] [--max-nos N]",
          "--problema jarros [--jarros L] [--alvo N] [--custo NOME] [--max-nos N]",
          "--problema grafo --arquivo F [--ordem NOME] [--max-nos N]", "[--estrategias LISTA]",
          "--problema deslizante é --problem sliding"},
         "docs/grafos.md"},
    };
    for (const Caso& caso : casos) {
        const std::string ajuda = TextoDeAjuda(Catalogo(caso.idioma));
        const TIdioma outro = caso.idioma == TIdioma::Ingles ? TIdioma::Portugues : TIdioma::Ingles;
        for (const std::string& trecho : caso.uso) {
            EXPECT_THAT(ajuda, testing::HasSubstr(trecho)) << CodigoDoIdioma(caso.idioma);
        }
        EXPECT_THAT(ajuda, testing::HasSubstr(caso.guia));
        // The other language's names, where they are not this one's too: once, in the example sentence,
        // for --problema and its value; nowhere else.
        const auto vezes = [&](const std::string& nome) {
            const std::regex palavra("(^|[^a-z-])" + nome + "([^a-z-]|$)");
            return std::distance(std::sregex_iterator(ajuda.begin(), ajuda.end(), palavra),
                                 std::sregex_iterator());
        };
        for (const TOpcao& opcao : Opcoes()) {
            if (std::string_view(opcao.NomeEm(outro)) != opcao.NomeEm(caso.idioma)) {
                EXPECT_EQ(vezes(opcao.NomeEm(outro)), opcao.id == TIdDaOpcao::Problema ? 1 : 0)
                    << opcao.NomeEm(outro);
            }
        }
        for (const TVista& vista : Vistas()) {
            if (std::string_view(vista.NomeEm(outro)) != vista.NomeEm(caso.idioma)) {
                EXPECT_EQ(vezes(vista.NomeEm(outro)), 0) << vista.NomeEm(outro);
            }
        }
    }
}

// The reference's tables of names give every option, view and value by its English and its
// Portuguese name, as the rows have them.
TEST(AjudaDasOpcoes, TheReferenceGivesEveryNameInBothLanguages) {
    std::ifstream arquivo(std::string(TRAVESSIA_FONTES) + "/docs/reference.md");
    const std::string referencia(std::istreambuf_iterator<char>(arquivo), {});
    ASSERT_FALSE(referencia.empty());
    const auto par = [](std::string_view ingles, std::string_view portugues) {
        return "| `" + std::string(ingles) + "` | `" + std::string(portugues) + "` |";
    };
    for (const TOpcao& opcao : Opcoes()) {
        if (opcao.NomeEm(TIdioma::Ingles) != std::string_view(opcao.nome)) {
            EXPECT_THAT(referencia, testing::HasSubstr(par(opcao.NomeEm(TIdioma::Ingles), opcao.nome)));
        }
    }
    for (const TVista& vista : Vistas()) {
        if (vista.NomeEm(TIdioma::Ingles) != std::string_view(vista.nome)) {
            EXPECT_THAT(referencia, testing::HasSubstr(par(vista.NomeEm(TIdioma::Ingles), vista.nome)));
        }
    }
    for (const TListaDeEscolhas& lista : ListasDeEscolhas()) {
        for (const TEscolha& item : lista.itens()) {
            if (item.NomeEm(TIdioma::Ingles) != item.id) {
                EXPECT_THAT(referencia,
                            testing::HasSubstr("`" + item.NomeEm(TIdioma::Ingles) + "` `" + item.id + "`"))
                    << lista.id;
            }
        }
    }
}

// The example graphs have English twins, which say start and goal: each reads as its Portuguese one.
TEST(AjudaDasOpcoes, TheExampleGraphsReadTheSameInTheirEnglishTwins) {
    const std::string exemplos = std::string(TRAVESSIA_FONTES) + "/docs/exemplos/";
    const std::pair<const char*, const char*> gemeos[] = {{"romenia.txt", "romania.txt"},
                                                          {"prova-custos.txt", "exam-costs.txt"},
                                                          {"prova-ordem.txt", "exam-order.txt"}};
    for (const auto& [portugues, ingles] : gemeos) {
        std::ifstream arquivo(exemplos + ingles);
        const std::string texto(std::istreambuf_iterator<char>(arquivo), {});
        EXPECT_THAT(texto, testing::AllOf(testing::HasSubstr("\nstart "), testing::HasSubstr("\ngoal ")))
            << ingles;
        EXPECT_THAT(texto, testing::Not(testing::ContainsRegex("\n(inicio|objetivo) "))) << ingles;
        std::ostringstream dePortugues;
        std::ostringstream deIngles;
        std::ostringstream erros;
        ASSERT_EQ(ExecutaCompara({"--problema", "grafo", "--arquivo", exemplos + portugues, "--passos", "A"},
                                 dePortugues, erros),
                  0)
            << erros.str();
        ASSERT_EQ(ExecutaCompara({"--problem", "graph", "--file", exemplos + ingles, "--steps", "A"},
                                 deIngles, erros),
                  0)
            << erros.str();
        EXPECT_EQ(deIngles.str(), dePortugues.str()) << ingles;
    }
}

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
            // An option of the searches that build paths is refused on a local family, whatever its value.
            if (!opcao.De(familia) || std::string_view(opcao.nome) == "--problema" ||
                (FamiliaLocal(familia) && !Vistas().front().Aceita(opcao.id, familia))) {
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
        // Each by its name in the help's language.
        const auto nome = [&](const auto& linha) { return std::string(linha.NomeEm(idioma)); };
        for (const TOpcao& opcao : Opcoes()) {
            const std::string entrada = EntradaNaAjuda(ajuda, nome(opcao));
            ASSERT_FALSE(entrada.empty()) << nome(opcao);
            const TEscolhaDaLista* escolha = opcao.Escolha();
            if (escolha == nullptr || ListaDeEscolhas(escolha->lista).prefixo == nullptr) {
                continue;
            }
            for (const TEscolha& item : ListaDeEscolhas(escolha->lista).itens()) {
                // Of every problem the option is for; an option of every problem is not for a local one.
                const bool deTodas =
                    item.familias.empty() || item.familias == opcao.familias ||
                    std::all_of(std::begin(kFamilias), std::end(kFamilias), [&](TFamilia f) {
                        return !opcao.De(f) || (FamiliaLocal(f) && opcao.familias.empty()) || item.De(f);
                    });
                const std::string linha = nome(item) + " ";
                EXPECT_THAT(entrada, testing::HasSubstr("  " + linha)) << nome(opcao);
                if (!deTodas) {
                    const TEscolha familia =
                        ListaDeEscolhas("problemas").DoId(NomeDaFamilia(item.familias.front()));
                    EXPECT_THAT(entrada,
                                testing::ContainsRegex("  " + nome(item) + " +" + nome(familia) + ": "))
                        << nome(opcao) << " " << item.id;
                }
            }
        }
        const std::string heuristica = NumaLinha(EntradaNaAjuda(ajuda, nome(Opcao(TIdDaOpcao::Heuristica))));
        const std::string repetidos = NumaLinha(EntradaNaAjuda(ajuda, nome(Opcao(TIdDaOpcao::Repetidos))));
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
// acoes\""), each page by the names of its language.
TEST(AjudaDasOpcoes, ManualPagesNameEveryChoice) {
    for (const auto& [caminho, idioma] : {std::pair{"/docs/man/travessia-compara.1", TIdioma::Portugues},
                                          std::pair{"/docs/man/en/travessia-compara.1", TIdioma::Ingles}}) {
        std::ifstream arquivo(std::string(TRAVESSIA_FONTES) + caminho);
        const std::string manual = std::regex_replace(
            std::string(std::istreambuf_iterator<char>(arquivo), {}), std::regex("\\\\-"), "-");
        ASSERT_FALSE(manual.empty()) << caminho;
        for (const TListaDeEscolhas& lista : ListasDeEscolhas()) {
            for (const TEscolha& item : lista.itens()) {
                EXPECT_TRUE(std::regex_search(
                    manual, std::regex("\\n\\.B[IR]?[^\\n]*[ \"|]" + item.NomeEm(idioma) + "\\b")))
                    << caminho << ": " << lista.id << " " << item.NomeEm(idioma);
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
