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

// The report of a finished search command (`L`, `P`, `B`, `I` or `A`), ending with the prompt for the
// next command. For `I` the visited and generated counts and the two memory amounts come from `totais`.
void ImprimeResultado(std::ostream& saida, char comando, const TListaNos& solucao,
                      const TEstatisticas& contadores, const TTotaisIterativa& totais, double tempoMs);
