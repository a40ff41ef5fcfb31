#pragma once

#include "problemas/familia.h"

inline constexpr THeuristicaNomeada kHeuristicasDoDeslizante[] = {
    {"zero"}, {"fora-do-lugar"}, {"manhattan"}, {"exata"}};
// What a better heuristic saves: A* under misplaced tiles, then under Manhattan distance, which is
// never below it, in the table and side by side.
inline constexpr TBuscaPadrao kTabelaDoDeslizante[] = {{'A', "fora-do-lugar"}, {'A', "manhattan"}};
inline constexpr TDescritorDaFamilia kDescritorDoDeslizante{
    .familia = TFamilia::Deslizante,
    .nome = "deslizante",
    .heuristicas = kHeuristicasDoDeslizante,
    .heuristicaPadrao = "manhattan",
    .tabela = kTabelaDoDeslizante,
    .ladoALado = {{{'A', "fora-do-lugar"}, {'A', "manhattan"}}},
    .comBuscaLocal = true};
