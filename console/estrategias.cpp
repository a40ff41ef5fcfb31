/*
 * Binds each search command letter to a function that runs its search on the puzzle of three and
 * three. A caller finds a row by letter, then calls its `executa`, which leaves the solution and
 * the counters in the TCorrida passed in. The flags of the same row tell the caller how to read
 * that result, so a row's flags and its function have to change together.
 */
#include "console/estrategias.h"

#include <algorithm>

#include "console/textos.h"
#include "search/busca.h"
#include "search/busca_a_estrela.h"
#include "search/busca_iterativa.h"

namespace {

// These reach Busca and BuscaAEstrela as arguments. BuscaProfundidadeIterativa takes no such
// counts, so a change here alone is not passed on to `I`.
constexpr int kTotalMissionarios = 3;
constexpr int kTotalCanibais = 3;

void ExecutaLargura(TCorrida& corrida, TRegistroBusca* registro) {
    corrida.solucao =
        Busca(kLargura, kSemLimite, kTotalMissionarios, kTotalCanibais, corrida.contadores, registro);
}

void ExecutaProfundidade(TCorrida& corrida, TRegistroBusca* registro) {
    corrida.solucao =
        Busca(kProfundidade, kSemLimite, kTotalMissionarios, kTotalCanibais, corrida.contadores, registro);
}

// Same search as ExecutaProfundidade, but cut at `corrida.limite`, which the caller must set
// before the call.
void ExecutaLimitada(TCorrida& corrida, TRegistroBusca* registro) {
    corrida.solucao = Busca(kProfundidade, corrida.limite, kTotalMissionarios, kTotalCanibais,
                            corrida.contadores, registro);
}

void ExecutaIterativa(TCorrida& corrida, TRegistroBusca* registro) {
    int proximoLimite = 0;
    BuscaProfundidadeIterativa(corrida.solucao, proximoLimite, corrida.contadores, corrida.totais, registro);
    // The search leaves in `proximoLimite` the limit a further run would have had, one past the
    // last: 12 here means the last run's limit was 11.
    corrida.limiteDaUltimaRodada = proximoLimite - 1;
}

void ExecutaAEstrela(TCorrida& corrida, TRegistroBusca* registro) {
    corrida.solucao = BuscaAEstrela(kTotalMissionarios, kTotalCanibais, corrida.contadores, registro);
}

// clang-format off
constexpr TEstrategia kEstrategias[] = {
    {.letra = 'L', .titulo = kTituloLargura, .nome = "largura", .descricao = "Busca em largura",
     .noFinalNoFim = true, .verificaObjetivo = false, .pedeLimite = false, .somaRodadas = false,
     .executa = ExecutaLargura},
    {.letra = 'P', .titulo = kTituloProfundidade, .nome = "profundidade", .descricao = "Busca em profundidade",
     .noFinalNoFim = false, .verificaObjetivo = false, .pedeLimite = false, .somaRodadas = false,
     .executa = ExecutaProfundidade},
    {.letra = 'B', .titulo = kTituloLimitada, .nome = "limitada",
     .descricao = "Busca em profundidade limitada",
     .noFinalNoFim = false, .verificaObjetivo = true, .pedeLimite = true, .somaRodadas = false,
     .executa = ExecutaLimitada},
    {.letra = 'I', .titulo = kTituloIterativa, .nome = "iterativa",
     .descricao = "Busca em profundidade iterativa",
     .noFinalNoFim = false, .verificaObjetivo = false, .pedeLimite = false, .somaRodadas = true,
     .executa = ExecutaIterativa},
    {.letra = 'A', .titulo = kTituloAEstrela, .nome = "A*", .descricao = "Busca A*",
     .noFinalNoFim = true, .verificaObjetivo = false, .pedeLimite = false, .somaRodadas = false,
     .executa = ExecutaAEstrela},
};
// clang-format on

}  // namespace

std::span<const TEstrategia> Estrategias() {
    return kEstrategias;
}

// The letter is folded before the comparison, so 'b' and 'B' find the same row; a row whose
// `letra` were lower case would never match.
const TEstrategia* EstrategiaDaLetra(char letra) {
    const char comando = Maiuscula(letra);
    const auto it = std::find_if(std::begin(kEstrategias), std::end(kEstrategias),
                                 [&](const TEstrategia& e) { return e.letra == comando; });
    return it == std::end(kEstrategias) ? nullptr : &*it;
}
