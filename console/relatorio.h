#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "model/lista_nos.h"
#include "search/estatisticas.h"

// The path from the root to `no`, one "(m, c, b)" line per node, the root first. Nothing for null.
void ImprimeCaminho(std::ostream& saida, const TNo* no);

// A node count as memory at 24 bytes per node: "1008 Bytes" up to 1024 bytes, whole kilobytes
// rounded down above ("1 KB").
std::string MemoriaUtilizada(std::uint32_t nos);

// The node where the path of a command's report ends: the last element of the solution for `L` and `A`,
// the first for `P`, `B` and `I`.
const TNo* NoFinal(char comando, const TListaNos& solucao);

// The figures that the report of a finished search command shows.
struct TResumo {
    bool achou;  // whether the final node holds the goal
    std::uint32_t nosVisitados;
    std::uint32_t nosGerados;
    std::uint32_t maxNosMemoria;
    std::uint32_t nosNaArvore;
    std::uint32_t nosMemoriaMaxima;  // node counts behind the two memory amounts
    std::uint32_t nosMemoriaSolucao;
    std::int32_t profundidadeSolucao;
    std::int32_t profundidadeMaxima;
};

// The figures of the report of `comando`. For `I` the visited and generated counts and the two memory
// amounts come from `totais`, the other figures from the last run's counters.
TResumo ResumeCorrida(char comando, const TListaNos& solucao, const TEstatisticas& contadores,
                      const TTotaisIterativa& totais);

// The report of a finished search command (`L`, `P`, `B`, `I` or `A`), ending with the prompt for the
// next command.
void ImprimeResultado(std::ostream& saida, char comando, const TListaNos& solucao,
                      const TEstatisticas& contadores, const TTotaisIterativa& totais, double tempoMs);
