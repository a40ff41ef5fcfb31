/*
 * Holds the table of views that the command line can ask for, and answers questions about it:
 * which options a view takes on which problem, over what range it runs, and what to call it.
 * VistaDaOpcao turns an option's name into a row. The row's lists, joined by the Opcoes overloads,
 * decide what Aceita lets through, and its `mostra` takes a request and the output streams, calls
 * the drawing code and returns an exit status. TNomes identifies views by their address in this
 * table, so code passes the rows on by pointer or reference.
 */
#include "tools/compara/opcoes/vistas.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "tools/compara/opcoes/escolhas.h"
#include "tools/compara/pagina/pagina.h"
#include "tools/compara/vistas/arvore.h"
#include "tools/compara/vistas/busca_registrada.h"
#include "tools/compara/vistas/curva.h"
#include "tools/compara/vistas/escala_da_travessia.h"
#include "tools/compara/vistas/escala_por_profundidade.h"
#include "tools/compara/vistas/grafo_de_estados.h"
#include "tools/compara/vistas/laboratorio.h"
#include "tools/compara/vistas/paralelo.h"
#include "tools/compara/vistas/passos.h"
#include "tools/compara/vistas/tabela.h"

namespace {

// The ranges of the curve (its limits) and of the scale (its n).
constexpr int kCurvaDe = 0;
// The four bounds are defaults, used twice: in the view's TFaixa and, through AjudaComFaixa, in
// its help, so the two agree. The largest --ate accepted is a separate field of TFaixa.
constexpr int kCurvaAte = 30;
constexpr int kEscalaDe = 1;
constexpr int kEscalaAte = 10;

// The options of each view besides those of the problem.
constexpr TIdDaOpcao kDaTabela[] = {
    TIdDaOpcao::Limite, TIdDaOpcao::Heuristica, TIdDaOpcao::Peso,        TIdDaOpcao::Csv,
    TIdDaOpcao::Json,   TIdDaOpcao::Repetidos,  TIdDaOpcao::Estrategias, TIdDaOpcao::EstadosDistintos};
// Limite and Peso are left out because Curva passes neither to MostraCurva: the limits are what
// the curve runs over, from De to Ate.
constexpr TIdDaOpcao kDaCurva[] = {TIdDaOpcao::Heuristica, TIdDaOpcao::De,         TIdDaOpcao::Ate,
                                   TIdDaOpcao::Csv,        TIdDaOpcao::Json,       TIdDaOpcao::Repetidos,
                                   TIdDaOpcao::Tarefas,    TIdDaOpcao::Estrategias};
// The scale runs over n missionaries and n cannibals: of the crossing, it takes the boat alone.
constexpr TIdDaOpcao kDaEscala[] = {
    TIdDaOpcao::Barco,      TIdDaOpcao::Custo,    TIdDaOpcao::MaxNos,    TIdDaOpcao::Limite,
    TIdDaOpcao::Heuristica, TIdDaOpcao::Peso,     TIdDaOpcao::De,        TIdDaOpcao::Ate,
    TIdDaOpcao::Csv,        TIdDaOpcao::Json,     TIdDaOpcao::Repetidos, TIdDaOpcao::Tarefas,
    TIdDaOpcao::Problema,   TIdDaOpcao::Amostras, TIdDaOpcao::Semente,   TIdDaOpcao::Estrategias};
// No Estrategias or Heuristica: Laboratorio passes on only the problem, the cap, the threads and
// the format.
constexpr TIdDaOpcao kDoLaboratorio[] = {TIdDaOpcao::Csv, TIdDaOpcao::Json, TIdDaOpcao::Tarefas};
constexpr TIdDaOpcao kDaArvore[] = {TIdDaOpcao::Limite,       TIdDaOpcao::Heuristica,   TIdDaOpcao::Peso,
                                    TIdDaOpcao::Profundidade, TIdDaOpcao::SemDescartes, TIdDaOpcao::Forca,
                                    TIdDaOpcao::Repetidos};
constexpr TIdDaOpcao kDosPassos[] = {TIdDaOpcao::Limite,    TIdDaOpcao::Heuristica, TIdDaOpcao::Peso,
                                     TIdDaOpcao::MaxPassos, TIdDaOpcao::Json,       TIdDaOpcao::Repetidos};
constexpr TIdDaOpcao kDoGrafoDeEstados[] = {TIdDaOpcao::Limite,    TIdDaOpcao::Heuristica, TIdDaOpcao::Peso,
                                            TIdDaOpcao::Repetidos, TIdDaOpcao::Csv,        TIdDaOpcao::Forca};
// These are the tree's options and the steps' together, less Json, since Pagina takes both a cut
// and a number of steps. An option added to either of those views may belong here as well.
constexpr TIdDaOpcao kDaPagina[] = {TIdDaOpcao::Limite,       TIdDaOpcao::Heuristica,   TIdDaOpcao::Peso,
                                    TIdDaOpcao::Profundidade, TIdDaOpcao::SemDescartes, TIdDaOpcao::Forca,
                                    TIdDaOpcao::MaxPassos,    TIdDaOpcao::Repetidos};

// What every view of local search takes, besides --problema: the queens' board and the draw, and the
// local strategies' parameters. Each view adds its own.
constexpr TIdDaOpcao kDaBuscaLocal[] = {
    TIdDaOpcao::Rainhas,      TIdDaOpcao::Tabuleiro,   TIdDaOpcao::Semente,      TIdDaOpcao::Laterais,
    TIdDaOpcao::ReiniciosMax, TIdDaOpcao::Temperatura, TIdDaOpcao::Resfriamento, TIdDaOpcao::Feixe,
    TIdDaOpcao::Populacao,    TIdDaOpcao::Geracoes,    TIdDaOpcao::Mutacao};
// Opcoes(familia, local) appends these after kDaBuscaLocal without looking for duplicates, so an
// id should stand in only one of the two lists.
constexpr TIdDaOpcao kDaTabelaLocal[] = {TIdDaOpcao::Estrategias, TIdDaOpcao::Csv, TIdDaOpcao::Json};
constexpr TIdDaOpcao kDosPassosLocais[] = {TIdDaOpcao::MaxPassos, TIdDaOpcao::Json};
constexpr TIdDaOpcao kDosEnsaios[] = {TIdDaOpcao::Estrategias, TIdDaOpcao::Csv, TIdDaOpcao::Json,
                                      TIdDaOpcao::Tarefas};

// The search of each strategy the view names, with a record of its first `passos` steps (all of them
// when not given).
std::vector<std::unique_ptr<TBuscaRegistrada>> Buscas(const TPedido& pedido, TSaidas& saidas,
                                                      std::optional<int> passos = std::nullopt) {
    const TProblema problema = pedido.Problema();
    std::vector<std::unique_ptr<TBuscaRegistrada>> buscas;
    // `lado` picks the strategy, its parameters and its heuristic's name alike, so the three must
    // be asked for with the same index. For "--html X,Y", X is side 0 and Y is side 1, and the
    // result keeps that order.
    for (std::size_t lado = 0; lado < pedido.estrategias.size(); ++lado) {
        buscas.push_back(std::make_unique<TBuscaRegistrada>(
            *pedido.estrategias[lado], problema, pedido.ParametrosPara(problema, &saidas.progresso, lado),
            pedido.NomeDaHeuristica(lado), passos, false, pedido.Textos()));
    }
    return buscas;
}

// A local request leaves before Problema() and ParametrosPara are used, as its strategies are
// described by PedidoLocal() instead. Both branches return 0.
int Tabela(const TPedido& pedido, TSaidas& saidas) {
    if (pedido.Local()) {
        MostraLocais(saidas.saida, pedido.PedidoLocal(), pedido.Textos());
        return 0;
    }
    const TProblema problema = pedido.Problema();
    TMedicao medicao;
    // Without the option, `medicao` keeps its own default for when to count distinct states; the
    // option replaces it with kSempreComEstados.
    if (pedido.estadosDistintos) {
        medicao.geradosComEstados = kSempreComEstados;
    }
    MostraTabela(saidas.saida, saidas.progresso, problema, pedido.ParametrosPara(problema),
                 pedido.FormatoDaGrade(), pedido.Textos(), pedido.estrategiasPedidas, medicao);
    return 0;
}

// The threads the long views run their searches on.
unsigned Tarefas(const TPedido& pedido) {
    // Without --tarefas the count comes from NucleosDaMaquina(). Curva, Escala, Laboratorio and
    // Ensaios all ask here, so they share one default.
    return pedido.tarefas.value_or(NucleosDaMaquina());
}

int Curva(const TPedido& pedido, TSaidas& saidas) {
    MostraCurva(saidas.saida, saidas.progresso,
                {.problema = pedido.Problema(),
                 .de = pedido.de,
                 .ate = pedido.ate,
                 .maxNos = pedido.maxNos,
                 .heuristica = pedido.NomeDaHeuristica(),
                 .repetidos = pedido.repetidos,
                 .tarefas = Tarefas(pedido),
                 .colunas = pedido.estrategiasPedidas},
                pedido.FormatoDaGrade(), pedido.Textos());
    return 0;
}

// The view's row admits two families, so whatever is not the sliding puzzle is taken for the
// crossing. The branches read different parts of the request: `amostras` and `semente` matter only
// to the puzzle, while the boat, costs, limit, heuristic, weight and repeated-state setting matter
// only to the crossing.
int Escala(const TPedido& pedido, TSaidas& saidas) {
    if (pedido.familia == TFamilia::Deslizante) {
        TEscalaPorProfundidade pedida{.de = pedido.de,
                                      .ate = pedido.ate,
                                      .amostras = pedido.amostras,
                                      .semente = pedido.semente,
                                      .estrategias = pedido.estrategiasPedidas,
                                      .maxNos = pedido.maxNos,
                                      .tarefas = Tarefas(pedido)};
        // With no strategies asked for, the puzzle's scale compares three columns: I, which gets
        // no heuristic, and A twice, once with each heuristic. The crossing has no such step: it
        // hands its list on even when empty.
        if (pedida.estrategias.empty()) {
            pedida.estrategias = {{EstrategiaDaLetra('I'), std::nullopt},
                                  {EstrategiaDaLetra('A'), "fora-do-lugar"},
                                  {EstrategiaDaLetra('A'), "manhattan"}};
        }
        MostraEscalaPorProfundidade(saidas.saida, saidas.progresso, pedida, pedido.FormatoDaGrade(),
                                    pedido.Textos());
        return 0;
    }
    // The braces fill the crossing's request by position, without field names, so their order must
    // follow that type's own. Several neighbours are numbers, and two of them swapped could still
    // compile. A limit or weight not given becomes its default here.
    MostraEscalaDaTravessia(
        saidas.saida, saidas.progresso,
        {pedido.de, pedido.ate, pedido.lugaresNoBarco, pedido.custos, pedido.limite.value_or(kLimitePadrao),
         pedido.maxNos, pedido.NomeDaHeuristica(), pedido.peso.value_or(kPesoPadrao), pedido.repetidos,
         Tarefas(pedido), pedido.estrategiasPedidas},
        pedido.FormatoDaGrade(), pedido.Textos());
    return 0;
}

int Laboratorio(const TPedido& pedido, TSaidas& saidas) {
    MostraLaboratorio(saidas.saida, saidas.progresso, pedido.Problema(), pedido.maxNos, Tarefas(pedido),
                      pedido.FormatoDaGrade(), pedido.Textos());
    return 0;
}

// All steps are recorded, since no count is passed to Buscas. front() needs at least one strategy,
// which the view's row asks for with `estrategias` = 1. The vector is a temporary that lives until
// ImprimeArvore returns, so no reference to the search may be kept after that. The exit status is
// the drawing's own.
int Arvore(const TPedido& pedido, TSaidas& saidas) {
    return ImprimeArvore(saidas.saida, saidas.erros, *Buscas(pedido, saidas).front(), pedido.corte);
}

int Passos(const TPedido& pedido, TSaidas& saidas) {
    if (pedido.Local()) {
        MostraPassosLocais(saidas.saida, pedido.PedidoLocal(), pedido.passos.json, pedido.Textos());
        return 0;
    }
    // The record keeps the details of the steps the trace shows, and counts the others.
    const auto buscas = Buscas(pedido, saidas, pedido.passos.maxPassos.value_or(kPassosSemPedido));
    // This comes before any printing, so a search that did not conclude leaves the output without
    // a trace and gives status 1.
    if (DizSeNaoConcluiu(*buscas.front(), saidas.erros)) {
        return 1;
    }
    ImprimePassos(saidas.saida, *buscas.front(), pedido.passos);
    return 0;
}

// Builds its search directly rather than through Buscas, because it records the details of 0 steps
// and sets the flag that Buscas leaves false. Only the first strategy is used. `corte.forca`
// reaches the drawing alone; the CSV form does not receive it.
int GrafoDeEstados(const TPedido& pedido, TSaidas& saidas) {
    const TProblema problema = pedido.Problema();
    const TBuscaRegistrada busca(*pedido.estrategias.front(), problema,
                                 pedido.ParametrosPara(problema, &saidas.progresso),
                                 pedido.NomeDaHeuristica(0), 0, true, pedido.Textos());
    return pedido.csv ? ImprimeGrafoDeEstadosCsv(saidas.saida, saidas.erros, busca)
                      : ImprimeGrafoDeEstados(saidas.saida, saidas.erros, busca, pedido.corte.forca);
}

// Its searches stop at the page's own cap too (NosDaPagina).
int Pagina(const TPedido& pedido, TSaidas& saidas) {
    // The request is const and Buscas takes its searches' parameters from the request it is given,
    // so the lowered cap goes into a copy, and must be there before Buscas runs.
    TPedido daPagina = pedido;
    daPagina.maxNos = NosDaPagina(pedido.maxNos);
    const auto buscas = Buscas(daPagina, saidas, pedido.passos.maxPassos.value_or(kPassosDaPagina));
    // These pointers own nothing: `buscas` holds the searches and has to outlive the call to
    // ImprimePagina. There is one for "X" and two for "X,Y", in that order.
    std::vector<const TBuscaRegistrada*> lados;
    for (const auto& busca : buscas) {
        lados.push_back(busca.get());
    }
    return ImprimePagina(saidas.saida, saidas.erros, lados, pedido.corte);
}

// The row takes no path options and is marked `local`, so PedidoLocal() is used without a test of
// Local(). `ensaios` is the option's own value, which the row's TNumero puts in the request within
// 1 and kMaisEnsaios.
int Ensaios(const TPedido& pedido, TSaidas& saidas) {
    MostraEnsaios(saidas.saida, saidas.progresso, pedido.PedidoLocal(), pedido.ensaios, Tarefas(pedido),
                  pedido.Textos());
    return 0;
}

// What the help says of a view, with its range's defaults.
template <int kDe, int kAte>
std::string AjudaComFaixa(const TCatalogo& textos, const char* chave) {
    // The text has places named {de} and {ate}: the curve's help puts 0 and 30 there, the scale's
    // 1 and 10.
    return textos(chave, {{"de", std::to_string(kDe)}, {"ate", std::to_string(kAte)}});
}

// clang-format off
const TVista kVistas[] = {
    {.id = "tabela", .nome = "tabela", .ingles = "tabela", .valor = nullptr, .estrategias = 0, .opcoes = kDaTabela,
     .qualquerProblema = true, .faixa = std::nullopt, .aba = "tabela",
     .ajuda = [](const TCatalogo& t) { return t["vista.tabela.ajuda"]; },
     .mostra = Tabela, .local = true, .opcoesLocais = kDaTabelaLocal},
    {.id = "curva", .nome = "--curva", .ingles = "--curve", .valor = nullptr, .estrategias = 0, .opcoes = kDaCurva,
     .qualquerProblema = true,
     .faixa = TFaixa{kCurvaDe, kCurvaAte, kMaiorLimiteDaCurva, "curva_de", "curva_ate"}, .aba = "curva",
     .ajuda = [](const TCatalogo& t) { return AjudaComFaixa<kCurvaDe, kCurvaAte>(t, "vista.curva.ajuda"); },
     // It sets beside its rows the totals of the strategies that run it again and again.
     .mostra = Curva, .daLista = NaCurva},
    {.id = "escala", .nome = "--escala", .ingles = "--scale", .valor = nullptr, .estrategias = 0, .opcoes = kDaEscala,
     .qualquerProblema = false,
     .faixa = TFaixa{kEscalaDe, kEscalaAte, kMaisPessoas, "escala_de", "escala_ate",
                     TFaixaDoProblema{TFamilia::Deslizante, kProfundidadeDe, kProfundidadeAte,
                                      kMaiorProfundidadeDoOito}},
     .aba = "escala",
     .ajuda = [](const TCatalogo& t) { return AjudaComFaixa<kEscalaDe, kEscalaAte>(t, "vista.escala.ajuda"); },
     .mostra = Escala, .familias = {TFamilia::Travessia, TFamilia::Deslizante}},
    {.id = "heuristicas", .nome = "--heuristicas", .ingles = "--heuristics", .valor = nullptr, .estrategias = 0, .opcoes = kDoLaboratorio,
     .qualquerProblema = true, .faixa = std::nullopt, .aba = "heuristicas",
     .ajuda = [](const TCatalogo& t) { return t["vista.heuristicas.ajuda"]; },
     .mostra = Laboratorio, .numerados = true},
    {.id = "arvore", .nome = "--arvore", .ingles = "--tree", .valor = "X", .estrategias = 1, .opcoes = kDaArvore,
     .qualquerProblema = true, .faixa = std::nullopt, .aba = nullptr,
     .ajuda = [](const TCatalogo& t) { return t["vista.arvore.ajuda"]; },
     .mostra = Arvore},
    {.id = "passos", .nome = "--passos", .ingles = "--steps", .valor = "X", .estrategias = 1, .opcoes = kDosPassos,
     .qualquerProblema = true, .faixa = std::nullopt, .aba = nullptr,
     .ajuda = [](const TCatalogo& t) { return t["vista.passos.ajuda"]; },
     .mostra = Passos, .local = true, .opcoesLocais = kDosPassosLocais},
    {.id = "grafo", .nome = "--grafo", .ingles = "--graph", .valor = "X", .estrategias = 1, .opcoes = kDoGrafoDeEstados,
     .qualquerProblema = true, .faixa = std::nullopt, .aba = nullptr,
     .ajuda = [](const TCatalogo& t) { return t["vista.grafo.ajuda"]; },
     .mostra = GrafoDeEstados, .numerados = true},
    // Its tab keeps the name the explorer's links have always had. It draws the states' graph.
    {.id = "html", .nome = "--html", .ingles = "--html", .valor = "X[,Y]", .estrategias = 2, .opcoes = kDaPagina,
     .qualquerProblema = true, .faixa = std::nullopt, .aba = "passos",
     .ajuda = [](const TCatalogo& t) { return t("vista.html.ajuda", {{"nos", std::to_string(kNosDaPagina)}}); },
     .mostra = Pagina, .numerados = true},
    {.id = "ensaios", .nome = "--ensaios", .ingles = "--trials", .valor = "N", .estrategias = 0, .opcoes = {},
     .qualquerProblema = false, .faixa = std::nullopt, .aba = nullptr,
     .ajuda = [](const TCatalogo& t) { return t("vista.ensaios.ajuda", {{"maior", std::to_string(kMaisEnsaios)}}); },
     .mostra = Ensaios, .familias = {TFamilia::Rainhas, TFamilia::Deslizante}, .local = true, .opcoesLocais = kDosEnsaios,
     .numero = TNumero{.menor = 1, .maior = kMaisEnsaios, .poe = [](TPedido& p, double n) { p.ensaios = static_cast<std::uint64_t>(n); }, .falha = "ensaios_invalidos"}},
    // The description names every option and view: the command line's reader, above this table, writes it.
    {.id = "descreve", .nome = "--descreve", .ingles = "--describe", .valor = nullptr, .estrategias = 0, .opcoes = {},
     .qualquerProblema = false, .faixa = std::nullopt, .aba = nullptr,
     .ajuda = [](const TCatalogo& t) { return t["vista.descreve.ajuda"]; },
     .mostra = nullptr},
};
// clang-format on

}  // namespace

namespace {

// The options of the problem: the crossing's, the cap, and every problem's own.
constexpr TIdDaOpcao kDaTravessia[] = {TIdDaOpcao::Missionarios, TIdDaOpcao::Canibais, TIdDaOpcao::Barco,
                                       TIdDaOpcao::Custo, TIdDaOpcao::MaxNos};
// Views with `qualquerProblema` get this list and the crossing's added to their own. The others
// must name what they take themselves, which is why kDaEscala holds Problema, Barco, Custo and
// MaxNos. Tabuleiro and Objetivo can also come with a local request, so Opcoes() has to drop
// duplicates.
constexpr TIdDaOpcao kDosProblemas[] = {TIdDaOpcao::Problema, TIdDaOpcao::Tabuleiro, TIdDaOpcao::Objetivo,
                                        TIdDaOpcao::Jarros,   TIdDaOpcao::Alvo,      TIdDaOpcao::Arquivo,
                                        TIdDaOpcao::Ordem};

}  // namespace

// This span and those of the two functions below view constant arrays that last as long as the
// program, so callers may keep them.
std::span<const TIdDaOpcao> OpcoesDaTravessia() {
    return kDaTravessia;
}

std::span<const TIdDaOpcao> OpcoesDosProblemas() {
    return kDosProblemas;
}

std::span<const TIdDaOpcao> OpcoesDaBuscaLocal() {
    return kDaBuscaLocal;
}

// Starts from the path options and, for a view with local search, adds what each family able to
// run it brings and the list lacks. For the table, Problema, Heuristica and Tabuleiro are already
// there, so the first addition is Rainhas. For "ensaios" the path list is empty, and everything
// comes from the loop. The view's `familias` is not consulted.
std::vector<TIdDaOpcao> TVista::Opcoes() const {
    std::vector<TIdDaOpcao> todas = OpcoesDosCaminhos();
    for (const TDescritorDaFamilia* descritor : kDescritores) {
        if (local && (descritor->local || descritor->comBuscaLocal)) {
            // The `true` asks for the local list even on a family of paths, which would otherwise
            // give its path options again.
            for (const TIdDaOpcao id : Opcoes(descritor->familia, true)) {
                if (std::find(todas.begin(), todas.end(), id) == todas.end()) {
                    todas.push_back(id);
                }
            }
        }
    }
    return todas;
}

// Nothing here removes duplicates, so a view with `qualquerProblema` must not repeat in `opcoes`
// an id of kDaTravessia or kDosProblemas. The order of the three steps is the order the options
// come out in.
std::vector<TIdDaOpcao> TVista::OpcoesDosCaminhos() const {
    std::vector<TIdDaOpcao> todas;
    // One by one: g++ 12 takes a range inserted into a vector of one-byte ids for an overflow.
    const auto junta = [&](std::span<const TIdDaOpcao> lista) {
        for (const TIdDaOpcao id : lista) {
            todas.push_back(id);
        }
    };
    if (qualquerProblema) {
        junta(kDaTravessia);
    }
    junta(opcoes);
    if (qualquerProblema) {
        junta(kDosProblemas);
    }
    return todas;
}

// A local family counts as a local request whatever `pedidoLocal` says; only a path family without
// it gets the path options. The list depends on the family's kind, not on whether `familias`
// includes it.
std::vector<TIdDaOpcao> TVista::Opcoes(TFamilia familia, bool pedidoLocal) const {
    if (!FamiliaLocal(familia) && !pedidoLocal) {
        return OpcoesDosCaminhos();
    }
    std::vector<TIdDaOpcao> todas;
    // A view without local search takes nothing on such a request, not even Problema, so Aceita
    // answers false for every option.
    if (!local) {
        return todas;
    }
    // On a family of paths, its own board and goal, and the heuristic its strategies bring down.
    // One by one, as above.
    todas.push_back(TIdDaOpcao::Problema);
    todas.push_back(TIdDaOpcao::Heuristica);
    if (!FamiliaLocal(familia)) {
        todas.push_back(TIdDaOpcao::Objetivo);
    }
    for (const TIdDaOpcao id : OpcoesDaBuscaLocal()) {
        todas.push_back(id);
    }
    for (const TIdDaOpcao id : opcoesLocais) {
        todas.push_back(id);
    }
    return todas;
}

// True if at least one kind of problem lets the view take the option. It does not say that the
// option suits the problem asked for; the overload with a family does.
bool TVista::Aceita(TIdDaOpcao opcao) const {
    const auto todas = Opcoes();
    return std::find(todas.begin(), todas.end(), opcao) != todas.end();
}

// The parameter `local` hides the member of that name: it tells whether the request is local,
// while the member, whether the view can run local search, is read inside Opcoes.
bool TVista::Aceita(TIdDaOpcao opcao, TFamilia familia, bool local) const {
    const auto todas = Opcoes(familia, local);
    return std::find(todas.begin(), todas.end(), opcao) != todas.end();
}

// Three things must hold: the view has a range, that range has one for a single problem, and that
// problem is `familia`. Only the scale's row sets one, for the sliding puzzle; on the crossing the
// answer is null and the view's own 1 to 10 stands. The pointer leads into this view, so it lasts
// as long as the view does.
const TFaixaDoProblema* TVista::FaixaDoProblema(TFamilia familia) const {
    return faixa && faixa->porProblema && faixa->porProblema->familia == familia ? &*faixa->porProblema
                                                                                 : nullptr;
}

std::span<const TVista> Vistas() {
    return kVistas;
}

std::span<const char* const> VistasDoExplorador() {
    // These are values of `id`, not of `aba`: "html" is the view whose tab is called "passos". A
    // view given a tab in the table has to be added here too, as this order is kept by hand.
    static constexpr const char* kAbas[] = {"html", "tabela", "heuristicas", "escala", "curva"};
    return kAbas;
}

const TVista* VistaDaOpcao(std::string_view nome) {
    // The search starts at the second row because the first, "tabela", is what runs without an
    // option, and its name must not match as one. The table's row must therefore stay first.
    // NomeEm falls back to the Portuguese name where a view has no English one, and the match is
    // exact.
    const auto it = std::find_if(std::begin(kVistas) + 1, std::end(kVistas), [&](const TVista& vista) {
        return nome == vista.nome || nome == vista.NomeEm(TIdioma::Ingles);
    });
    return it == std::end(kVistas) ? nullptr : &*it;
}

// Names are appended and looked up from the front, so if an option is recorded twice the first
// name stays in use.
void TNomes::ComoDada(TIdDaOpcao opcao, std::string nome) {
    opcoes.emplace_back(opcao, std::move(nome));
}

// Keeps the view's address, not a copy, and the lookup compares addresses: `vista` must be the
// table's own row, as Vistas() and VistaDaOpcao give it.
void TNomes::ComoDada(const TVista& vista, std::string nome) {
    vistas.emplace_back(&vista, std::move(nome));
}

std::string TNomes::operator()(TIdDaOpcao opcao) const {
    const auto dada =
        std::find_if(opcoes.begin(), opcoes.end(), [&](const auto& o) { return o.first == opcao; });
    return dada != opcoes.end() ? dada->second : Opcao(opcao).NomeEm(idioma);
}

std::string TNomes::operator()(const TVista& vista) const {
    const auto dada =
        std::find_if(vistas.begin(), vistas.end(), [&](const auto& v) { return v.first == &vista; });
    return dada != vistas.end() ? dada->second : vista.NomeEm(idioma);
}

// The family's name serves as the identifier of its item in the list "problemas", so the two must
// stay the same.
std::string TNomes::operator()(TFamilia familia) const {
    return Escolha("problemas", NomeDaFamilia(familia));
}

std::string TNomes::Escolha(std::string_view lista, std::string_view id) const {
    return ListaDeEscolhas(lista).DoId(id).NomeEm(idioma);
}

std::vector<TValorNoTexto> TNomes::NoTexto() const {
    // The keys the values are filed under live as long as the program.
    static const std::vector<std::string> kChavesDasEscolhas = [] {
        std::vector<std::string> chaves;
        for (const TListaDeEscolhas& lista : ListasDeEscolhas()) {
            for (const TEscolha& item : lista.itens()) {
                // Joins the list's and the item's identifiers with a dot, as in "custos.remo".
                chaves.push_back(std::string(lista.id) + "." + item.id);
            }
        }
        return chaves;
    }();
    std::vector<TValorNoTexto> valores;
    for (const TOpcao& opcao : ::Opcoes()) {
        // The key is the option's `nome` whatever the language, and the value is the name to show:
        // the one the command line gave, or else the one in `idioma`.
        valores.emplace_back(opcao.nome, (*this)(opcao.id));
    }
    for (const TVista& vista : kVistas) {
        if (vista.nome != vista.id) {
            valores.emplace_back(vista.nome, (*this)(vista));
        }
    }
    // `chave` counts through kChavesDasEscolhas, which was filled by the same two loops. Both must
    // visit the lists and items in the same order and skip none, or each later value would be
    // filed under another item's key.
    std::size_t chave = 0;
    for (const TListaDeEscolhas& lista : ListasDeEscolhas()) {
        for (const TEscolha& item : lista.itens()) {
            valores.emplace_back(kChavesDasEscolhas[chave++], item.NomeEm(idioma));
        }
    }
    return valores;
}

// The values are gathered afresh on each call, so names recorded by ComoDada since the last one
// are taken in.
std::string TNomes::Preenche(std::string_view texto) const {
    return PreencheTexto(texto, NoTexto());
}
