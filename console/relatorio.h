#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "console/estrategias.h"
#include "model/lista_nos.h"

// A state as the reports print it, "(3, 3, 1)", with no line end.
void EscreveEstado(std::ostream& saida, TEstado estado);
std::string TextoDoEstado(TEstado estado);

// The path from the root to `no`, one "(m, c, b)" line per node, the root first. Nothing for null.
void ImprimeCaminho(std::ostream& saida, const TNo* no);

// The memory a node count stands for, at 24 bytes per node.
std::uint64_t BytesDosNos(std::uint32_t nos);

// A node count as memory at 24 bytes per node: "1008 Bytes" up to 1024 bytes, whole kilobytes
// rounded down above ("1 KB").
std::string MemoriaUtilizada(std::uint32_t nos);

// The node where the path of a strategy's report ends: the last or the first element of the solution.
const TNo* NoFinal(const TEstrategia& estrategia, const TListaNos& solucao);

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

// The figures of the report of a finished run. For a strategy of several runs the visited and generated
// counts and the two memory amounts come from the totals, the other figures from the last run's.
TResumo ResumeCorrida(const TEstrategia& estrategia, const TCorrida& corrida);

// The report of a finished search command, ending with the prompt for the next command.
void ImprimeResultado(std::ostream& saida, const TEstrategia& estrategia, const TCorrida& corrida,
                      double tempoMs);

// What a search command prints instead of its report when it ran out of memory: the report's title
// block, one line that says so, and the report's closing lines and prompt.
void ImprimeMemoriaInsuficiente(std::ostream& saida, const TEstrategia& estrategia);
