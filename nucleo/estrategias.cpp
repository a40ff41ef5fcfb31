#include "nucleo/estrategias.h"

#include <algorithm>

#include "search/busca.h"
#include "search/busca_a_estrela.h"
#include "search/busca_iterativa.h"

namespace {

// Where the path of a run ends: the depth-first strategies return the current path, the node taken
// last first; the others every node taken, the node taken last last.
enum class TFinal { NaFrente, NoFim };

// The result of `busca`, which fills the figures and returns its list of nodes.
template <typename Busca>
TResultado Resultado(TFinal final, Busca&& busca) {
    TEstatisticas figuras;
    TListaNos nos = busca(figuras);
    const TNo* noFinal = final == TFinal::NoFim ? nos.back() : nos.front();
    TResultado resultado(std::move(nos), noFinal);
    resultado.figuras = figuras;
    return resultado;
}

TResultado Largura(const TProblema& problema, const TParametrosBusca&, const TControleBusca& controle) {
    return Resultado(TFinal::NoFim,
                     [&](TEstatisticas& figuras) { return BuscaEmLargura(problema, figuras, controle); });
}

TResultado Profundidade(const TProblema& problema, const TParametrosBusca&, const TControleBusca& controle) {
    return Resultado(TFinal::NaFrente, [&](TEstatisticas& figuras) {
        return BuscaEmProfundidade(problema, figuras, controle);
    });
}

TResultado Limitada(const TProblema& problema, const TParametrosBusca& parametros,
                    const TControleBusca& controle) {
    return Resultado(TFinal::NaFrente, [&](TEstatisticas& figuras) {
        // `B -1` asks for no limit: depth-first search with the check against the current path.
        return parametros.limite == -1 ? BuscaEmProfundidade(problema, figuras, controle)
                                       : BuscaLimitada(problema, parametros.limite, figuras, controle);
    });
}

TResultado Iterativa(const TProblema& problema, const TParametrosBusca&, const TControleBusca& controle) {
    TTotaisIterativa totais;
    int proximoLimite = 0;
    TResultado resultado = Resultado(TFinal::NaFrente, [&](TEstatisticas& figuras) {
        TListaNos solucao;
        BuscaIterativa(problema, solucao, proximoLimite, figuras, totais, controle);
        return solucao;
    });
    resultado.totais = totais;
    resultado.limiteDaUltimaRodada = proximoLimite - 1;
    return resultado;
}

TResultado AEstrela(const TProblema& problema, const TParametrosBusca& parametros,
                    const TControleBusca& controle) {
    return Resultado(TFinal::NoFim, [&](TEstatisticas& figuras) {
        return BuscaAEstrela(problema, figuras, controle, parametros.heuristica);
    });
}

TResultado Gulosa(const TProblema& problema, const TParametrosBusca& parametros,
                  const TControleBusca& controle) {
    return Resultado(TFinal::NoFim, [&](TEstatisticas& figuras) {
        return BuscaGulosa(problema, figuras, controle, parametros.heuristica);
    });
}

// clang-format off
constexpr TEstrategia kEstrategias[] = {
    {.letra = 'L', .titulo = "-------------- Resultado Busca em Largura ------------- ",
     .nome = "largura", .descricao = "Busca em largura",
     .regra = "uma fila: sai o que entrou primeiro; os filhos entram na ordem dos movimentos",
     .verificaObjetivo = false, .pedeLimite = false, .somaRodadas = false, .usaHeuristica = false, .interativa = true, .busca = Largura},
    {.letra = 'P', .titulo = "------------- Resultado Busca Profundidade ------------ ",
     .nome = "profundidade", .descricao = "Busca em profundidade",
     .regra = "uma pilha: sai o que entrou por último; os filhos entram na ordem dos movimentos, "
              "então o do último movimento sai primeiro",
     .verificaObjetivo = false, .pedeLimite = false, .somaRodadas = false, .usaHeuristica = false, .interativa = true, .busca = Profundidade},
    {.letra = 'B', .titulo = "------- Resultado Busca Limitada Profundidade --------- ",
     .nome = "limitada", .descricao = "Busca em profundidade limitada",
     .regra = "uma pilha: sai o que entrou por último; os filhos entram na ordem dos movimentos, "
              "então o do último movimento sai primeiro",
     .verificaObjetivo = true, .pedeLimite = true, .somaRodadas = false, .usaHeuristica = false, .interativa = true, .busca = Limitada},
    {.letra = 'I', .titulo = "-------- Resultado Busca Profundidade Iterativa ------- ",
     .nome = "iterativa", .descricao = "Busca em profundidade iterativa",
     .regra = "uma pilha em cada rodada: sai o que entrou por último; os filhos entram na ordem dos "
              "movimentos, então o do último movimento sai primeiro",
     .verificaObjetivo = false, .pedeLimite = false, .somaRodadas = true, .usaHeuristica = false, .interativa = true, .busca = Iterativa},
    {.letra = 'A', .titulo = "----------------- Resultado Busca A* ------------------ ",
     .nome = "A*", .descricao = "Busca A*",
     .regra = "a menor chave (profundidade + h); empates: o primeiro a entrar",
     .verificaObjetivo = false, .pedeLimite = false, .somaRodadas = false, .usaHeuristica = true, .interativa = true, .busca = AEstrela},
    {.letra = 'G', .titulo = "-------------- Resultado Busca Gulosa ----------------- ",
     .nome = "gulosa", .descricao = "Busca gulosa pela melhor escolha",
     .regra = "a menor chave (h); empates: o primeiro a entrar",
     .verificaObjetivo = false, .pedeLimite = false, .somaRodadas = false, .usaHeuristica = true, .interativa = false,
     .busca = Gulosa},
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
