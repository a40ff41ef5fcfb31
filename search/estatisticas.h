#pragma once

#include <cstdint>

// The five figures that every search run sets.
struct TEstatisticas {
    std::uint32_t maxNosMemoria = 0;  // most nodes held by frontier and closed list, sampled before each take
    std::uint32_t nosGerados = 0;     // nodes that entered the frontier, the root included
    std::uint32_t nosVisitados = 0;   // nodes taken from the frontier, the goal included
    std::uint32_t nosNaArvore = 0;    // nodes held when the search ended
    std::int32_t profundidadeMaxima = 0;  // greatest depth of a node taken
};

// What iterative deepening adds up over the runs of one command.
struct TTotaisIterativa {
    std::uint32_t totalNosVisitados = 0;
    std::uint32_t totalNosGerados = 0;
    std::uint32_t maxNosMemoriaTotal = 0;
    std::uint32_t maxNosNaArvore = 0;
};
