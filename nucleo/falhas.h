#pragma once

#include <ostream>
#include <string>
#include <string_view>

// What the programs say when their standard streams fail, or memory runs out outside a search.

// The reason for a failed read or write, in Portuguese for the common cases (a full disk, a closed
// pipe, a closed descriptor, no permission, a directory), in the system's words otherwise.
std::string RazaoDaFalha(int erro);

// Whether something written to `saida` was lost (a full disk, a closed pipe). When it was, says so on
// `erros` in one line that names `programa` and the reason.
bool EscritaFalhou(std::ostream& saida, std::ostream& erros, std::string_view programa);

// Says on `erros`, in one line that names `programa`, that standard output could not be written, and
// why when `erro` (an errno value) is not 0.
void DizQueAEscritaFalhou(std::ostream& erros, std::string_view programa, int erro);

// Says on `erros`, in one line that names `programa`, that standard input could not be read, and why
// when `erro` (an errno value) is not 0.
void DizQueALeituraFalhou(std::ostream& erros, std::string_view programa, int erro = 0);

// Says on `erros`, in one line that names `programa`, that memory ran out.
void DizQueAMemoriaAcabou(std::ostream& erros, std::string_view programa);
