#pragma once

#include <ostream>
#include <string_view>

// Whether something written to `saida` was lost (a full disk, a closed pipe). When it was, says so on
// `erros` in one line that names `programa`.
bool EscritaFalhou(std::ostream& saida, std::ostream& erros, std::string_view programa);
