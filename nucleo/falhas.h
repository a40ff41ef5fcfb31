#pragma once

#include <ostream>
#include <string_view>

// What the programs say when their standard streams fail.

// Whether something written to `saida` was lost (a full disk, a closed pipe). When it was, says so on
// `erros` in one line that names `programa`.
bool EscritaFalhou(std::ostream& saida, std::ostream& erros, std::string_view programa);

// Says on `erros`, in one line that names `programa`, that standard input could not be read.
void DizQueALeituraFalhou(std::ostream& erros, std::string_view programa);
