/*
 * Binds each search to a command letter in one constant table, so that callers pick and run a
 * strategy through data instead of a switch. A row pairs the facts a caller needs beforehand, such
 * as whether a limit, a heuristic or a weight must be supplied, with a captureless lambda that
 * gives every search the same call shape: problem, parameters, control. The lambda passes on just
 * the parameters its search takes, so a limit set for `L` has no effect. Control enters by listing
 * the rows or by looking one up by letter, and then goes through the row's `busca`. The
 * bidirectional row also carries a test of the problem, `seAplicaA`, because its search needs
 * reversible moves and numbered states.
 */
#include "nucleo/estrategias.h"

#include <algorithm>

#include "search/busca.h"
#include "search/busca_a_estrela.h"
#include "search/busca_bidirecional.h"
#include "search/busca_iterativa.h"
#include "search/busca_recursiva.h"

namespace {

// Short names for the rows' one-line calls of their searches.
using P = TProblema;
using Par = TParametrosBusca;
using C = TControleBusca;

// clang-format off
constexpr TEstrategia kEstrategias[] = {
    {.letra = 'L', .nome = "largura",
     .pedeLimite = false, .usaHeuristica = false, .interativa = true, .repetidos = TRepetidos::Nenhum,
     .busca = [](const P& p, const Par&, const C& c) { return BuscaEmLargura(p, c); }},
    {.letra = 'P', .nome = "profundidade",
     .pedeLimite = false, .usaHeuristica = false, .interativa = true, .repetidos = TRepetidos::Caminho,
     .busca = [](const P& p, const Par&, const C& c) { return BuscaEmProfundidade(p, c); }},
    {.letra = 'B', .nome = "limitada",
     .pedeLimite = true, .usaHeuristica = false, .interativa = true, .repetidos = TRepetidos::Nenhum,
     // `B -1` asks for no limit: depth-first search with the check against the current path.
     .busca = [](const P& p, const Par& par, const C& c) { return par.limite == -1 ? BuscaEmProfundidade(p, c) : BuscaLimitada(p, par.limite, c); }},
    {.letra = 'I', .nome = "iterativa",
     .pedeLimite = false, .usaHeuristica = false, .interativa = true, .repetidos = TRepetidos::Nenhum,
     .busca = [](const P& p, const Par&, const C& c) { return BuscaIterativa(p, c); }},
    {.letra = 'A', .nome = "A*",
     .pedeLimite = false, .usaHeuristica = true, .interativa = true, .numerosNoNo = "g,h,f", .repetidos = std::nullopt,
     .busca = [](const P& p, const Par& par, const C& c) { return BuscaAEstrela(p, par.heuristica, c); }},
    {.letra = 'G', .nome = "gulosa",
     .pedeLimite = false, .usaHeuristica = true, .interativa = false, .numerosNoNo = "h", .repetidos = std::nullopt,
     .busca = [](const P& p, const Par& par, const C& c) { return BuscaGulosa(p, par.heuristica, c); }},
    {.letra = 'U', .nome = "uniforme",
     .pedeLimite = false, .usaHeuristica = false, .interativa = false, .numerosNoNo = "g", .repetidos = TRepetidos::Expandidos,
     .busca = [](const P& p, const Par&, const C& c) { return BuscaDeCustoUniforme(p, c); }},
    {.letra = 'W', .nome = "ponderada",
     .pedeLimite = false, .usaHeuristica = true, .interativa = false, .usaPeso = true, .numerosNoNo = "g,h,f", .repetidos = std::nullopt,
     .busca = [](const P& p, const Par& par, const C& c) { return BuscaAEstrelaPonderada(p, par.heuristica, par.peso, c); }},
    {.letra = 'E', .nome = "IDA*",
     .pedeLimite = false, .usaHeuristica = true, .interativa = false, .numerosNoNo = "f,limite", .checagens = kChecagensDoCaminho, .repetidos = TRepetidos::Caminho,
     .busca = [](const P& p, const Par& par, const C& c) { return BuscaIdaEstrela(p, par.heuristica, c); }},
    {.letra = 'R', .nome = "recursiva",
     .pedeLimite = false, .usaHeuristica = true, .interativa = false, .numerosNoNo = "f", .checagens = kChecagensDoCaminho, .repetidos = TRepetidos::Caminho,
     .busca = [](const P& p, const Par& par, const C& c) { return BuscaRecursivaPelaMelhor(p, par.heuristica, c); }},
    {.letra = 'D', .nome = "bidirecional",
     .pedeLimite = false, .usaHeuristica = false, .interativa = false, .numerosNoNo = "g", .checagens = {}, .repetidos = TRepetidos::Expandidos,
     .seAplicaA = [](const P& p) { return p.Reversivel() && p.EstadosNumerados() > 0; },
     .busca = [](const P& p, const Par&, const C& c) { return BuscaBidirecional(p, c); }},
};
// clang-format on

}  // namespace

// The rows come in table order, `L` first and `D` last. The view copies nothing and stays valid
// for the whole run, since the table has static storage.
std::span<const TEstrategia> Estrategias() {
    // The span takes its length from the array's type, so a new row needs no count updated here.
    return kEstrategias;
}

// Gives null for a letter that no row has, so the result must be tested before use. Otherwise it
// points into the table itself: the caller must not delete it.
const TEstrategia* EstrategiaDaLetra(char letra) {
    // The table holds capitals and the comparison below is exact, so the letter is converted once,
    // before the walk.
    const char comando = Maiuscula(letra);
    const auto it = std::find_if(std::begin(kEstrategias), std::end(kEstrategias),
                                 [&](const TEstrategia& e) { return e.letra == comando; });
    // The end is tested first because there is no row there to take the address of.
    return it == std::end(kEstrategias) ? nullptr : &*it;
}
