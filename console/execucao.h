#pragma once

#include "console/estrategias.h"
#include "search/registro_busca.h"

// Runs the search of `estrategia` (with `corrida.limite` where it takes a limit), replacing the result
// held in `corrida`, and returns the elapsed wall-clock milliseconds, a whole number. The old result is
// released before the clock starts. A `registro`, when given, is told how the tree grew. When node
// memory runs out, `corrida.solucao` is left empty, the pools' idle memory goes back to the system,
// and std::bad_alloc passes on.
double ExecutaBusca(const TEstrategia& estrategia, TCorrida& corrida, TRegistroBusca* registro = nullptr);
