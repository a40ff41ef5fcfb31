#pragma once

#include <cstdint>
#include <istream>
#include <ostream>

#include "search/controle_busca.h"

// The two commands that are not searches; no strategy may take their letters.
inline constexpr char kLetraMenu = 'M';
inline constexpr char kLetraSair = 'S';

// The whole interactive session: prints the menu, then reads one-letter commands from `entrada` and
// answers on `saida` until `S` or the end of the input. Returns the exit status: 0, or 1 when `saida`
// could not be written, which ends the session at once, or `entrada` could not be read; either is
// said in one line on `erros`. Each search stops once more than `maxNos` nodes have entered it, which
// only a harness asks for (the fuzzer); the program sets no cap.
int ExecutaComandos(std::istream& entrada, std::ostream& saida, std::ostream& erros,
                    std::uint64_t maxNos = kSemTeto);
