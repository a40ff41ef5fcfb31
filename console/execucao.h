#pragma once

#include <cstdint>

#include "nucleo/estrategias.h"
#include "nucleo/resultado.h"

// One search command's run on the interactive program's puzzle (three missionaries, three cannibals and
// a boat for two): releases the result held in `resultado`, runs `estrategia` (with `limite` where it
// takes one) into it, and returns the elapsed wall-clock milliseconds, a whole number. The old result
// is released before the clock starts. A run that runs out of memory leaves `resultado` SemMemoria;
// one that passes `maxNos` (a cap that only a harness sets, such as the fuzzer) Interrompida.
double ExecutaBusca(const TEstrategia& estrategia, int limite, TResultado& resultado,
                    std::uint64_t maxNos = kSemTeto);
