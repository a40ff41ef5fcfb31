#pragma once

#include "nucleo/estrategias.h"
#include "nucleo/resultado.h"

// One search command's run on three missionaries, three cannibals and a boat for two: releases the
// result held in `resultado`, runs `estrategia` (with `limite` where it takes one) into it, and returns
// the elapsed wall-clock milliseconds, a whole number. The old result is released before the clock
// starts. A run that runs out of memory leaves `resultado` SemMemoria.
double ExecutaBusca(const TEstrategia& estrategia, int limite, TResultado& resultado);
