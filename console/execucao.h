#pragma once

#include <cstdint>

#include "nucleo/estrategias.h"
#include "nucleo/resultado.h"

// One search command's run on three missionaries, three cannibals and a boat for two: releases the
// result held in `resultado`, runs `estrategia` (with `limite` where it takes one) into it, and returns
// the elapsed wall-clock milliseconds, a whole number. The old result is released before the clock
// starts. A run that runs out of memory leaves `resultado` SemMemoria.
double ExecutaBusca(const TEstrategia& estrategia, int limite, TResultado& resultado);

// A cap on the nodes each command's search may admit, for a harness that must keep every command
// cheap (the fuzzer); the program itself sets none. A search past it comes back Interrompida.
void DefineTetoDasBuscas(std::uint64_t maxNos);
