#pragma once

#include <ostream>

// The command menu, an empty line and the prompt for a command.
void MostraMenu(std::ostream& saida);
