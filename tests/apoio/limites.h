/*
 * Tabulates, as compile-time constants, what one depth-limited run is expected to return and count
 * for each limit from -2 to 13. Tests pick the row they need and compare its fields with the
 * counters of a run of their own. The rows are not sorted by limit: -1 comes first, then -2, and
 * from 0 on the row of limit n stands at index n + 2. Being inline, the array can be included by
 * several test sources without a duplicate definition.
 */
#pragma once

// The figures of the depth-limited search for each limit, shared by the tests of the depth-limited
// search and of iterative deepening (whose runs are the limits 1 to 11).

#include <cstdint>

struct FigurasDoLimite {
    // Negative limits are cases too, and they differ: -1 finds the goal at depth 11, while -2
    // stops at the root just as 0 does.
    int limite;
    bool achou;
    int profundidadeFinal;  // of the first node of the result, where the caller looks for the goal
    // Equal to gerados in the rows without a solution, where the frontier was emptied. With limit
    // 11 the goal stops the run early: 4506 visited of 4515 generated.
    std::uint32_t visitados;
    std::uint32_t gerados;
    std::uint32_t maxNosMemoria;
    // In the failing rows from 0 to 10 this is the limit plus one.
    std::uint32_t nosNaArvore;
    // Can exceed profundidadeFinal: limit 12 reached depth 12, yet its solution lies at 11.
    std::int32_t profundidadeMaxima;
};

// clang-format off
inline constexpr FigurasDoLimite kFigurasPorLimite[] = {
    {.limite = -1, .achou = true, .profundidadeFinal = 11, .visitados = 12, .gerados = 16,
     .maxNosMemoria = 16, .nosNaArvore = 16, .profundidadeMaxima = 11},
    {.limite = -2, .achou = false, .profundidadeFinal = 0, .visitados = 1, .gerados = 1,
     .maxNosMemoria = 1, .nosNaArvore = 1, .profundidadeMaxima = 0},
    {.limite = 0, .achou = false, .profundidadeFinal = 0, .visitados = 1, .gerados = 1,
     .maxNosMemoria = 1, .nosNaArvore = 1, .profundidadeMaxima = 0},
    {.limite = 1, .achou = false, .profundidadeFinal = 1, .visitados = 4, .gerados = 4,
     .maxNosMemoria = 4, .nosNaArvore = 2, .profundidadeMaxima = 1},
    {.limite = 2, .achou = false, .profundidadeFinal = 2, .visitados = 9, .gerados = 9,
     .maxNosMemoria = 6, .nosNaArvore = 3, .profundidadeMaxima = 2},
    {.limite = 3, .achou = false, .profundidadeFinal = 3, .visitados = 24, .gerados = 24,
     .maxNosMemoria = 9, .nosNaArvore = 4, .profundidadeMaxima = 3},
    {.limite = 4, .achou = false, .profundidadeFinal = 4, .visitados = 51, .gerados = 51,
     .maxNosMemoria = 11, .nosNaArvore = 5, .profundidadeMaxima = 4},
    {.limite = 5, .achou = false, .profundidadeFinal = 5, .visitados = 130, .gerados = 130,
     .maxNosMemoria = 14, .nosNaArvore = 6, .profundidadeMaxima = 5},
    {.limite = 6, .achou = false, .profundidadeFinal = 6, .visitados = 275, .gerados = 275,
     .maxNosMemoria = 16, .nosNaArvore = 7, .profundidadeMaxima = 6},
    {.limite = 7, .achou = false, .profundidadeFinal = 7, .visitados = 692, .gerados = 692,
     .maxNosMemoria = 19, .nosNaArvore = 8, .profundidadeMaxima = 7},
    {.limite = 8, .achou = false, .profundidadeFinal = 8, .visitados = 1463, .gerados = 1463,
     .maxNosMemoria = 21, .nosNaArvore = 9, .profundidadeMaxima = 8},
    {.limite = 9, .achou = false, .profundidadeFinal = 9, .visitados = 3656, .gerados = 3656,
     .maxNosMemoria = 24, .nosNaArvore = 10, .profundidadeMaxima = 9},
    {.limite = 10, .achou = false, .profundidadeFinal = 10, .visitados = 7727, .gerados = 7727,
     .maxNosMemoria = 26, .nosNaArvore = 11, .profundidadeMaxima = 10},
    {.limite = 11, .achou = true, .profundidadeFinal = 11, .visitados = 4506, .gerados = 4515,
     .maxNosMemoria = 29, .nosNaArvore = 21, .profundidadeMaxima = 11},
    {.limite = 12, .achou = true, .profundidadeFinal = 11, .visitados = 9513, .gerados = 9522,
     .maxNosMemoria = 31, .nosNaArvore = 21, .profundidadeMaxima = 12},
    {.limite = 13, .achou = true, .profundidadeFinal = 13, .visitados = 4508, .gerados = 4520,
     .maxNosMemoria = 34, .nosNaArvore = 26, .profundidadeMaxima = 13},
};
// clang-format on
