#pragma once

#include "nucleo/estrategias.h"
#include "nucleo/resultado.h"
#include "problemas/problema.h"
#include "search/registro_busca.h"

// Runs `estrategia` on `problema`. A run that passes `parametros.maxNos` comes back Interrompida, one
// that runs out of node memory SemMemoria, with every node released and the pools' idle memory given
// back to the system. A `registro`, when given, is told how the tree grew.
// Release the result of the last run first: when no node is alive, the pools start again from the
// beginning of their memory and the search takes its blocks in address order.
TResultado Executa(const TEstrategia& estrategia, const TProblema& problema,
                   const TParametrosBusca& parametros, TRegistroBusca* registro = nullptr);
