/*
 * Maps the options of the command line to the views they ask for, and runs each view from a parsed
 * request. A table holds, for each view, its name, the options that apply to it, its range if it
 * has one, its help text and the function that shows it. Callers look a view up by its option,
 * check other options against it and call its function, whose result is the exit status. The views
 * of a single search or a pair first run and record the searches through a common helper, or
 * directly for the state graph, and then hand the records to the code that draws them.
 */
#include "tools/compara/vistas.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "tools/compara/arvore.h"
#include "tools/compara/busca_registrada.h"
#include "tools/compara/curva.h"
#include "tools/compara/descricao.h"
#include "tools/compara/escala.h"
#include "tools/compara/grafo.h"
#include "tools/compara/laboratorio.h"
#include "tools/compara/pagina.h"
#include "tools/compara/paralelo.h"
#include "tools/compara/passos.h"
#include "tools/compara/tabela.h"

namespace {

using namespace std::string_literals;

// The ranges of the curve (its limits) and of the scale (its n).
constexpr int kCurvaDe = 0;
// Defaults only: the largest --ate a user may ask for is the third number of the view's TFaixa,
// kMaiorLimiteDaCurva here and kMaisPessoas for the scale.
constexpr int kCurvaAte = 30;
constexpr int kEscalaDe = 1;
constexpr int kEscalaAte = 10;

// The options of each view, the puzzle's first.
constexpr const char* kDaTabela[] = {"--missionarios", "--canibais",   "--barco", "--max-nos",
                                     "--limite",       "--heuristica", "--csv",   "--repetidos"};
// There is no --limite here, since the limits are what the curve runs over: --de and --ate give
// them.
constexpr const char* kDaCurva[] = {"--missionarios", "--canibais", "--barco",     "--max-nos", "--de",
                                    "--ate",          "--csv",      "--repetidos", "--tarefas"};
// Missionaries and cannibals are left out because n sets both: n = 3 is the puzzle with three of
// each.
constexpr const char* kDaEscala[] = {"--barco", "--max-nos", "--limite",    "--heuristica", "--de",
                                     "--ate",   "--csv",     "--repetidos", "--tarefas"};
// Neither --heuristica nor --repetidos applies: the view goes through the heuristics itself, under
// the one check its help names.
constexpr const char* kDoLaboratorio[] = {"--missionarios", "--canibais", "--barco",
                                          "--max-nos",      "--csv",      "--tarefas"};
constexpr const char* kDaArvore[] = {"--missionarios", "--canibais",   "--barco",        "--max-nos",
                                     "--limite",       "--heuristica", "--profundidade", "--sem-descartes",
                                     "--forca",        "--repetidos"};
// --max-passos bounds the steps recorded as well as those shown, because Passos passes it to
// Buscas.
constexpr const char* kDosPassos[] = {"--missionarios", "--canibais",   "--barco", "--max-nos",  "--limite",
                                      "--heuristica",   "--max-passos", "--json",  "--repetidos"};
// --csv and --forca belong to different forms of the view: Grafo passes forca on only when it
// draws.
constexpr const char* kDoGrafo[] = {"--missionarios", "--canibais",  "--barco", "--max-nos", "--limite",
                                    "--heuristica",   "--repetidos", "--csv",   "--forca"};
// The options of the tree and of --max-passos together, since the page replays steps over a drawn
// tree.
constexpr const char* kDaPagina[] = {"--missionarios", "--canibais",   "--barco",        "--max-nos",
                                     "--limite",       "--heuristica", "--profundidade", "--sem-descartes",
                                     "--forca",        "--max-passos", "--repetidos"};

// The request is left unnamed because the description depends on none of it; the parameter is
// there to fit the signature of TVista::mostra.
int Descricao(const TPedido&, TSaidas& saidas) {
    EscreveDescricao(saidas.saida);
    return 0;
}

// The search of each strategy the view names, with a record of its first `passos` steps (all of them
// when not given).
std::vector<std::unique_ptr<TBuscaRegistrada>> Buscas(const TPedido& pedido, TSaidas& saidas,
                                                      std::optional<int> passos = std::nullopt) {
    // One puzzle is built for the whole list, so that two searches shown side by side start from
    // the same one.
    const TProblema problema = pedido.Problema();
    std::vector<std::unique_ptr<TBuscaRegistrada>> buscas;
    for (const TEstrategia* estrategia : pedido.estrategias) {
        // Each search is held by pointer, so its address stays the same when the vector grows. The
        // parameters are made anew for each search, with the progress line as the one that follows
        // it.
        buscas.push_back(std::make_unique<TBuscaRegistrada>(
            *estrategia, problema, pedido.ParametrosPara(problema, &saidas.progresso),
            pedido.NomeDaHeuristica(), passos));
    }
    return buscas;
}

// Passes the progress line to MostraTabela alone: the parameters are made without it, unlike those
// of Buscas.
int Tabela(const TPedido& pedido, TSaidas& saidas) {
    const TProblema problema = pedido.Problema();
    MostraTabela(saidas.saida, saidas.progresso, problema, pedido.ParametrosPara(problema), pedido.csv);
    return 0;
}

// The threads the long views run their searches on.
unsigned Tarefas(const TPedido& pedido) {
    // An explicit --tarefas wins; without it, the machine's number of cores decides.
    return pedido.tarefas.value_or(NucleosDaMaquina());
}

// Passes --max-nos and the check against repeated states one by one, not as search parameters: the
// limit changes along the curve, so there is no single set to build here.
int Curva(const TPedido& pedido, TSaidas& saidas) {
    MostraCurva(saidas.saida, saidas.progresso, pedido.Problema(), pedido.de, pedido.ate, pedido.maxNos,
                pedido.repetidos, Tarefas(pedido), pedido.csv);
    return 0;
}

int Escala(const TPedido& pedido, TSaidas& saidas) {
    // The braces fill the parameters by position, so their order has to follow the fields of the
    // type MostraEscala takes. No puzzle is built here, as there is one for each n.
    MostraEscala(saidas.saida, saidas.progresso,
                 {pedido.de, pedido.ate, pedido.lugaresNoBarco, pedido.limite.value_or(kLimitePadrao),
                  pedido.maxNos, pedido.NomeDaHeuristica(), pedido.repetidos, Tarefas(pedido)},
                 pedido.csv);
    return 0;
}

int Laboratorio(const TPedido& pedido, TSaidas& saidas) {
    MostraLaboratorio(saidas.saida, saidas.progresso, pedido.Problema(), pedido.maxNos, Tarefas(pedido),
                      pedido.csv);
    return 0;
}

int Arvore(const TPedido& pedido, TSaidas& saidas) {
    // The vector returned by Buscas is a temporary that lives until the end of this full
    // expression, so the search outlasts the drawing. front() needs the request to name at least
    // one strategy, and so do the other views that take an X.
    return ImprimeArvore(saidas.saida, saidas.erros, *Buscas(pedido, saidas).front(), pedido.corte);
}

int Passos(const TPedido& pedido, TSaidas& saidas) {
    // The record keeps the details of the steps the trace shows, and counts the others.
    const auto buscas = Buscas(pedido, saidas, pedido.passos.maxPassos.value_or(kPassosSemPedido));
    // Asked before anything goes to the output, so that a search that did not conclude leaves only
    // its message on the error stream and status 1.
    if (DizSeNaoConcluiu(*buscas.front(), saidas.erros)) {
        return 1;
    }
    ImprimePassos(saidas.saida, *buscas.front(), pedido.passos);
    return 0;
}

int Grafo(const TPedido& pedido, TSaidas& saidas) {
    const TProblema problema = pedido.Problema();
    // The 0 asks for a record without the details of any step, since the graph is drawn from the
    // states and not from a trace.
    const TBuscaRegistrada busca(*pedido.estrategias.front(), problema,
                                 pedido.ParametrosPara(problema, &saidas.progresso),
                                 pedido.NomeDaHeuristica(), 0, true);
    return pedido.csv ? ImprimeGrafoCsv(saidas.saida, saidas.erros, busca)
                      : ImprimeGrafo(saidas.saida, saidas.erros, busca, pedido.corte.forca);
}

// Draws one search or two, in the order the request names them. The default number of recorded
// steps is the page's own, not the one the text trace uses.
int Pagina(const TPedido& pedido, TSaidas& saidas) {
    const auto buscas = Buscas(pedido, saidas, pedido.passos.maxPassos.value_or(kPassosDaPagina));
    std::vector<const TBuscaRegistrada*> lados;
    // The page gets borrowed pointers: buscas keeps ownership and has to stay alive until
    // ImprimePagina returns.
    for (const auto& busca : buscas) {
        lados.push_back(busca.get());
    }
    return ImprimePagina(saidas.saida, saidas.erros, lados, pedido.corte);
}

// clang-format off
const TVista kVistas[] = {
    {"tabela", nullptr, 0, kDaTabela, std::nullopt,
     [] { return std::string("as estrategias lado a lado (sem opcao de vista)"); },
     Tabela},
    {"--curva", nullptr, 0, kDaCurva, TFaixa{kCurvaDe, kCurvaAte, kMaiorLimiteDaCurva, "a curva", "um limite"},
     [] { return "a busca limitada limite a limite, de --de (padrao: " + std::to_string(kCurvaDe) + ") ate --ate "
                 "(padrao: " + std::to_string(kCurvaAte) + "),\ncom os totais que a iterativa teria depois das "
                 "rodadas 1 a n, somadas contra --max-nos"; },
     Curva},
    {"--escala", nullptr, 0, kDaEscala, TFaixa{kEscalaDe, kEscalaAte, kMaisPessoas, "a escala", "um n"},
     [] { return "as estrategias nos problemas de n missionarios e n canibais, de n = --de\n(padrao: " +
                 std::to_string(kEscalaDe) + ") a --ate (padrao: " + std::to_string(kEscalaAte) + "), com o barco de "
                 "--barco: estados alcancaveis,\nmenor numero de travessias e, por estrategia, solucao, profundidade, "
                 "visitados,\ngerados, memoria e tempo"; },
     Escala},
    {"--heuristicas", nullptr, 0, kDoLaboratorio, std::nullopt,
     [] { return "o laboratorio de heuristicas: cada uma conferida com o custo exato de cada estado\n"
                 "(admissivel? consistente?) e o A* e a busca gulosa com ela, em busca em grafo\n"
                 "(--repetidos fechados: cada estado entra na fronteira uma vez no maximo)"s; },
     Laboratorio},
    {"--arvore", "X", 1, kDaArvore, std::nullopt,
     [] { return "escreve em formato Graphviz (dot) a arvore de busca da estrategia X (da iterativa,\n"
                 "a ultima rodada)"s; },
     Arvore},
    {"--passos", "X", 1, kDosPassos, std::nullopt,
     [] { return "a busca da estrategia X passo a passo, em texto: cada no tomado, o destino de\n"
                 "cada filho, a fronteira depois do passo e os numeros ate ali"s; },
     Passos},
    {"--grafo", "X", 1, kDoGrafo, std::nullopt,
     [] { return "os estados alcancaveis do problema em formato Graphviz, cada um com a distancia ao\n"
                 "objetivo e os nos da busca da estrategia X que pararam nele (gerados e tomados),\n"
                 "em tons; as travessias como arestas, a solucao em negrito; com --csv, uma linha\n"
                 "por estado: estado, distancia_ao_inicio, distancia_ao_objetivo, gerados, tomados"s; },
     Grafo},
    {"--html", "X[,Y]", 2, kDaPagina, std::nullopt,
     [] { return "uma pagina HTML, sem nada da rede, que reproduz a busca da estrategia X passo a\n"
                 "passo sobre a arvore e, sob ela, o grafo de estados (precisa do Graphviz); X,Y poe\n"
                 "duas buscas lado a lado; abra-a com #passo=k no fim do endereco para comecar no passo k"s; },
     Pagina},
    {"--descreve", nullptr, 0, {}, std::nullopt,
     [] { return "o que o programa oferece, em JSON: as estrategias, as heuristicas e as checagens de\n"
                 "estados repetidos, cada uma com seu identificador e seu nome (a forma: docs/descricao-json.md)"s; },
     Descricao},
};
// clang-format on

}  // namespace

// Compares the text and not the pointers, as a string_view stands on one side. A view with an
// empty list, such as --descreve, accepts nothing.
bool TVista::Aceita(std::string_view opcao) const {
    return std::find(opcoes.begin(), opcoes.end(), opcao) != opcoes.end();
}

// The span refers to a static table, so it and pointers into it stay valid while the program runs.
std::span<const TVista> Vistas() {
    return kVistas;
}

const TVista* VistaDaOpcao(std::string_view nome) {
    // The search starts after the first entry, the default view, whose name is not an option:
    // typing "tabela" finds nothing and gives null.
    const auto it = std::find_if(std::begin(kVistas) + 1, std::end(kVistas),
                                 [&](const TVista& vista) { return nome == vista.nome; });
    return it == std::end(kVistas) ? nullptr : &*it;
}
