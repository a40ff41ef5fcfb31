#include "tools/compara/opcoes/vistas.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "tools/compara/pagina/pagina.h"
#include "tools/compara/vistas/arvore.h"
#include "tools/compara/vistas/busca_registrada.h"
#include "tools/compara/vistas/curva.h"
#include "tools/compara/vistas/escala_da_travessia.h"
#include "tools/compara/vistas/grafo_de_estados.h"
#include "tools/compara/vistas/laboratorio.h"
#include "tools/compara/vistas/paralelo.h"
#include "tools/compara/vistas/passos.h"
#include "tools/compara/vistas/tabela.h"

namespace {

// The ranges of the curve (its limits) and of the scale (its n).
constexpr int kCurvaDe = 0;
constexpr int kCurvaAte = 30;
constexpr int kEscalaDe = 1;
constexpr int kEscalaAte = 10;

// The options of each view besides those of the problem.
constexpr const char* kDaTabela[] = {"--limite",      "--heuristica",       "--peso", "--csv", "--repetidos",
                                     "--estrategias", "--estados-distintos"};
constexpr const char* kDaCurva[] = {"--heuristica", "--de",      "--ate",        "--csv",
                                    "--repetidos",  "--tarefas", "--estrategias"};
// The scale runs over n missionaries and n cannibals: of the crossing, it takes the boat alone.
constexpr const char* kDaEscala[] = {"--barco",   "--custo",    "--max-nos",  "--limite",  "--heuristica",
                                     "--peso",    "--de",       "--ate",      "--csv",     "--repetidos",
                                     "--tarefas", "--problema", "--amostras", "--semente", "--estrategias"};
constexpr const char* kDoLaboratorio[] = {"--csv", "--tarefas"};
constexpr const char* kDaArvore[] = {"--limite",        "--heuristica", "--peso",     "--profundidade",
                                     "--sem-descartes", "--forca",      "--repetidos"};
constexpr const char* kDosPassos[] = {"--limite",     "--heuristica", "--peso",
                                      "--max-passos", "--json",       "--repetidos"};
constexpr const char* kDoGrafoDeEstados[] = {"--limite",    "--heuristica", "--peso",
                                             "--repetidos", "--csv",        "--forca"};
constexpr const char* kDaPagina[] = {"--limite",        "--heuristica", "--peso",       "--profundidade",
                                     "--sem-descartes", "--forca",      "--max-passos", "--repetidos"};

// The search of each strategy the view names, with a record of its first `passos` steps (all of them
// when not given).
std::vector<std::unique_ptr<TBuscaRegistrada>> Buscas(const TPedido& pedido, TSaidas& saidas,
                                                      std::optional<int> passos = std::nullopt) {
    const TProblema problema = pedido.Problema();
    std::vector<std::unique_ptr<TBuscaRegistrada>> buscas;
    for (const TEstrategia* estrategia : pedido.estrategias) {
        buscas.push_back(std::make_unique<TBuscaRegistrada>(
            *estrategia, problema, pedido.ParametrosPara(problema, &saidas.progresso),
            pedido.NomeDaHeuristica(), passos, false, pedido.Textos()));
    }
    return buscas;
}

int Tabela(const TPedido& pedido, TSaidas& saidas) {
    const TProblema problema = pedido.Problema();
    TMedicao medicao;
    if (pedido.estadosDistintos) {
        medicao.geradosComEstados = kSempreComEstados;
    }
    MostraTabela(saidas.saida, saidas.progresso, problema, pedido.ParametrosPara(problema), pedido.csv,
                 pedido.Textos(), pedido.estrategiasPedidas, medicao);
    return 0;
}

// The threads the long views run their searches on.
unsigned Tarefas(const TPedido& pedido) {
    return pedido.tarefas.value_or(NucleosDaMaquina());
}

int Curva(const TPedido& pedido, TSaidas& saidas) {
    MostraCurva(saidas.saida, saidas.progresso, pedido.Problema(), pedido.de, pedido.ate, pedido.maxNos,
                pedido.NomeDaHeuristica(), pedido.repetidos, Tarefas(pedido), pedido.csv, pedido.Textos(),
                pedido.estrategiasPedidas);
    return 0;
}

int Escala(const TPedido& pedido, TSaidas& saidas) {
    if (pedido.familia == TFamilia::Deslizante) {
        TEscalaPorProfundidade pedida{.de = pedido.de,
                                      .ate = pedido.ate,
                                      .amostras = pedido.amostras,
                                      .semente = pedido.semente,
                                      .estrategias = pedido.estrategiasPedidas,
                                      .maxNos = pedido.maxNos,
                                      .tarefas = Tarefas(pedido)};
        if (pedida.estrategias.empty()) {
            pedida.estrategias = {{EstrategiaDaLetra('I'), std::nullopt},
                                  {EstrategiaDaLetra('A'), "fora-do-lugar"},
                                  {EstrategiaDaLetra('A'), "manhattan"}};
        }
        MostraEscalaPorProfundidade(saidas.saida, saidas.progresso, pedida, pedido.csv, pedido.Textos());
        return 0;
    }
    MostraEscalaDaTravessia(
        saidas.saida, saidas.progresso,
        {pedido.de, pedido.ate, pedido.lugaresNoBarco, pedido.custos, pedido.limite.value_or(kLimitePadrao),
         pedido.maxNos, pedido.NomeDaHeuristica(), pedido.peso.value_or(1.0), pedido.repetidos,
         Tarefas(pedido), pedido.estrategiasPedidas},
        pedido.csv, pedido.Textos());
    return 0;
}

int Laboratorio(const TPedido& pedido, TSaidas& saidas) {
    MostraLaboratorio(saidas.saida, saidas.progresso, pedido.Problema(), pedido.maxNos, Tarefas(pedido),
                      pedido.csv, pedido.Textos());
    return 0;
}

int Arvore(const TPedido& pedido, TSaidas& saidas) {
    return ImprimeArvore(saidas.saida, saidas.erros, *Buscas(pedido, saidas).front(), pedido.corte);
}

int Passos(const TPedido& pedido, TSaidas& saidas) {
    // The record keeps the details of the steps the trace shows, and counts the others.
    const auto buscas = Buscas(pedido, saidas, pedido.passos.maxPassos.value_or(kPassosSemPedido));
    if (DizSeNaoConcluiu(*buscas.front(), saidas.erros)) {
        return 1;
    }
    ImprimePassos(saidas.saida, *buscas.front(), pedido.passos);
    return 0;
}

int GrafoDeEstados(const TPedido& pedido, TSaidas& saidas) {
    const TProblema problema = pedido.Problema();
    const TBuscaRegistrada busca(*pedido.estrategias.front(), problema,
                                 pedido.ParametrosPara(problema, &saidas.progresso),
                                 pedido.NomeDaHeuristica(), 0, true, pedido.Textos());
    return pedido.csv ? ImprimeGrafoDeEstadosCsv(saidas.saida, saidas.erros, busca)
                      : ImprimeGrafoDeEstados(saidas.saida, saidas.erros, busca, pedido.corte.forca);
}

int Pagina(const TPedido& pedido, TSaidas& saidas) {
    const auto buscas = Buscas(pedido, saidas, pedido.passos.maxPassos.value_or(kPassosDaPagina));
    std::vector<const TBuscaRegistrada*> lados;
    for (const auto& busca : buscas) {
        lados.push_back(busca.get());
    }
    return ImprimePagina(saidas.saida, saidas.erros, lados, pedido.corte);
}

// What the help says of a view, with its range's defaults.
template <int kDe, int kAte>
std::string AjudaComFaixa(const TCatalogo& textos, const char* chave) {
    return textos(chave, {{"de", std::to_string(kDe)}, {"ate", std::to_string(kAte)}});
}

// clang-format off
const TVista kVistas[] = {
    {"tabela", "tabela", nullptr, 0, kDaTabela, true, std::nullopt, "tabela",
     [](const TCatalogo& t) { return t["vista.tabela.ajuda"]; },
     Tabela},
    {"curva", "--curva", nullptr, 0, kDaCurva, true, TFaixa{kCurvaDe, kCurvaAte, kMaiorLimiteDaCurva, "curva_de", "curva_ate"}, "curva",
     [](const TCatalogo& t) { return AjudaComFaixa<kCurvaDe, kCurvaAte>(t, "vista.curva.ajuda"); },
     Curva},
    {"escala", "--escala", nullptr, 0, kDaEscala, false, TFaixa{kEscalaDe, kEscalaAte, kMaisPessoas, "escala_de", "escala_ate"}, "escala",
     [](const TCatalogo& t) { return AjudaComFaixa<kEscalaDe, kEscalaAte>(t, "vista.escala.ajuda"); },
     Escala},
    {"heuristicas", "--heuristicas", nullptr, 0, kDoLaboratorio, true, std::nullopt, "heuristicas",
     [](const TCatalogo& t) { return t["vista.heuristicas.ajuda"]; },
     Laboratorio},
    {"arvore", "--arvore", "X", 1, kDaArvore, true, std::nullopt, nullptr,
     [](const TCatalogo& t) { return t["vista.arvore.ajuda"]; },
     Arvore},
    {"passos", "--passos", "X", 1, kDosPassos, true, std::nullopt, nullptr,
     [](const TCatalogo& t) { return t["vista.passos.ajuda"]; },
     Passos},
    {"grafo", "--grafo", "X", 1, kDoGrafoDeEstados, true, std::nullopt, nullptr,
     [](const TCatalogo& t) { return t["vista.grafo.ajuda"]; },
     GrafoDeEstados},
    // Its tab keeps the name the explorer's links have always had.
    {"html", "--html", "X[,Y]", 2, kDaPagina, true, std::nullopt, "passos",
     [](const TCatalogo& t) { return t["vista.html.ajuda"]; },
     Pagina},
    // The description names every option and view: the command line's reader, above this table, writes it.
    {"descreve", "--descreve", nullptr, 0, {}, false, std::nullopt, nullptr,
     [](const TCatalogo& t) { return t["vista.descreve.ajuda"]; },
     nullptr},
};
// clang-format on

}  // namespace

namespace {

// The options of the problem: the crossing's, the cap, and every problem's own.
constexpr const char* kDaTravessia[] = {"--missionarios", "--canibais", "--barco", "--custo", "--max-nos"};
constexpr const char* kDosProblemas[] = {"--problema", "--tabuleiro", "--objetivo", "--jarros",
                                         "--alvo",     "--arquivo",   "--ordem"};

}  // namespace

std::span<const char* const> OpcoesDaTravessia() {
    return kDaTravessia;
}

std::vector<std::string_view> TVista::Opcoes() const {
    std::vector<std::string_view> todas;
    if (qualquerProblema) {
        todas.insert(todas.end(), std::begin(kDaTravessia), std::end(kDaTravessia));
    }
    todas.insert(todas.end(), opcoes.begin(), opcoes.end());
    if (qualquerProblema) {
        todas.insert(todas.end(), std::begin(kDosProblemas), std::end(kDosProblemas));
    }
    return todas;
}

bool TVista::Aceita(std::string_view opcao) const {
    const auto todas = Opcoes();
    return std::find(todas.begin(), todas.end(), opcao) != todas.end();
}

std::span<const TVista> Vistas() {
    return kVistas;
}

std::span<const char* const> VistasDoExplorador() {
    static constexpr const char* kAbas[] = {"html", "tabela", "heuristicas", "escala", "curva"};
    return kAbas;
}

const TVista* VistaDaOpcao(std::string_view nome) {
    const auto it = std::find_if(std::begin(kVistas) + 1, std::end(kVistas),
                                 [&](const TVista& vista) { return nome == vista.nome; });
    return it == std::end(kVistas) ? nullptr : &*it;
}
