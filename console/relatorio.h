#pragma once

#include <ostream>

#include "nucleo/estrategias.h"
#include "nucleo/resultado.h"

// The path from the root to `no`, one "(m, c, b)" line per node, the root first, left in the stream's
// buffer. Nothing for null.
void ImprimeCaminho(std::ostream& saida, const TNo* no);

// The report of a finished search command, ending with the prompt for the next command.
void ImprimeResultado(std::ostream& saida, const TEstrategia& estrategia, const TResultado& resultado,
                      double tempoMs);

// What a search command prints instead of its report when it did not conclude (it ran out of memory,
// or passed a cap on its nodes): the report's title block, one line that says why, and the report's
// closing lines and prompt.
void ImprimeBuscaInterrompida(std::ostream& saida, const TEstrategia& estrategia, TDesfecho desfecho);
