#pragma once

#include <ostream>
#include <string>
#include <vector>

// The whole of travessia-compara: reads the options, writes the table or the tree to `saida` and any
// complaint to `erros`. Returns the exit status: 0; 1 when the output could not be written or a tree's
// search ran out of memory; 2 for options it cannot use.
int ExecutaCompara(const std::vector<std::string>& argumentos, std::ostream& saida, std::ostream& erros);
