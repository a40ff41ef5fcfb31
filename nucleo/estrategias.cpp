#include "nucleo/estrategias.h"

#include <algorithm>

#include "search/busca.h"
#include "search/busca_a_estrela.h"
#include "search/busca_iterativa.h"

namespace {

// The depth-first strategies return the current path, the node taken last first; the others every
// node taken, the node taken last last.
TResultado NoFinalNaFrente(TListaNos nos) {
    const TNo* noFinal = nos.front();
    return TResultado(std::move(nos), noFinal);
}

TResultado NoFinalNoFim(TListaNos nos) {
    const TNo* noFinal = nos.back();
    return TResultado(std::move(nos), noFinal);
}

TResultado Largura(const TProblema& problema, const TParametrosBusca&, const TControleBusca& controle) {
    TEstatisticas figuras;
    TResultado resultado = NoFinalNoFim(BuscaEmLargura(problema, figuras, controle));
    resultado.figuras = figuras;
    return resultado;
}

TResultado Profundidade(const TProblema& problema, const TParametrosBusca&, const TControleBusca& controle) {
    TEstatisticas figuras;
    TResultado resultado = NoFinalNaFrente(BuscaEmProfundidade(problema, figuras, controle));
    resultado.figuras = figuras;
    return resultado;
}

TResultado Limitada(const TProblema& problema, const TParametrosBusca& parametros,
                    const TControleBusca& controle) {
    TEstatisticas figuras;
    // `B -1` asks for no limit: depth-first search with the check against the current path.
    TResultado resultado = NoFinalNaFrente(
        parametros.limite == -1 ? BuscaEmProfundidade(problema, figuras, controle)
                                : BuscaLimitada(problema, parametros.limite, figuras, controle));
    resultado.figuras = figuras;
    return resultado;
}

TResultado Iterativa(const TProblema& problema, const TParametrosBusca&, const TControleBusca& controle) {
    TListaNos solucao;
    int proximoLimite = 0;
    TEstatisticas figuras;
    TTotaisIterativa totais;
    BuscaIterativa(problema, solucao, proximoLimite, figuras, totais, controle);
    TResultado resultado = NoFinalNaFrente(std::move(solucao));
    resultado.figuras = figuras;
    resultado.totais = totais;
    resultado.limiteDaUltimaRodada = proximoLimite - 1;
    return resultado;
}

TResultado AEstrela(const TProblema& problema, const TParametrosBusca&, const TControleBusca& controle) {
    TEstatisticas figuras;
    TResultado resultado = NoFinalNoFim(BuscaAEstrela(problema, figuras, controle));
    resultado.figuras = figuras;
    return resultado;
}

// clang-format off
constexpr TEstrategia kEstrategias[] = {
    {.letra = 'L', .titulo = "-------------- Resultado Busca em Largura ------------- ",
     .nome = "largura", .descricao = "Busca em largura",
     .verificaObjetivo = false, .pedeLimite = false, .somaRodadas = false, .busca = Largura},
    {.letra = 'P', .titulo = "------------- Resultado Busca Profundidade ------------ ",
     .nome = "profundidade", .descricao = "Busca em profundidade",
     .verificaObjetivo = false, .pedeLimite = false, .somaRodadas = false, .busca = Profundidade},
    {.letra = 'B', .titulo = "------- Resultado Busca Limitada Profundidade --------- ",
     .nome = "limitada", .descricao = "Busca em profundidade limitada",
     .verificaObjetivo = true, .pedeLimite = true, .somaRodadas = false, .busca = Limitada},
    {.letra = 'I', .titulo = "-------- Resultado Busca Profundidade Iterativa ------- ",
     .nome = "iterativa", .descricao = "Busca em profundidade iterativa",
     .verificaObjetivo = false, .pedeLimite = false, .somaRodadas = true, .busca = Iterativa},
    {.letra = 'A', .titulo = "----------------- Resultado Busca A* ------------------ ",
     .nome = "A*", .descricao = "Busca A*",
     .verificaObjetivo = false, .pedeLimite = false, .somaRodadas = false, .busca = AEstrela},
};
// clang-format on

}  // namespace

std::span<const TEstrategia> Estrategias() {
    return kEstrategias;
}

const TEstrategia* EstrategiaDaLetra(char letra) {
    const char comando = Maiuscula(letra);
    const auto it = std::find_if(std::begin(kEstrategias), std::end(kEstrategias),
                                 [&](const TEstrategia& e) { return e.letra == comando; });
    return it == std::end(kEstrategias) ? nullptr : &*it;
}
