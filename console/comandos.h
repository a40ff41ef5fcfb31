#pragma once

#include <istream>
#include <ostream>

// The whole interactive session: prints the menu, then reads one-letter commands from `entrada` and
// answers on `saida` until `S` or the end of the input. Returns the exit status, always 0.
int ExecutaComandos(std::istream& entrada, std::ostream& saida);
