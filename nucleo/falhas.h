#pragma once

#include <ostream>
#include <string>
#include <string_view>

// What the programs say when their standard streams fail, or memory runs out outside a search.

// The words of those messages: the interactive program's, plain Portuguese, unless a caller gives
// its own (the comparison tool's, from its catalogue).
struct TPalavrasDasFalhas {
    std::string escrita = "nao foi possivel escrever na saida padrao";
    std::string leitura = "nao foi possivel ler a entrada padrao";
    std::string discoCheio = "disco cheio";
    std::string canoFechado = "o programa do outro lado do cano fechou-o";
    std::string descritorFechado = "descritor fechado";
    std::string semPermissao = "sem permissao";
    std::string diretorio = "e um diretorio";
};

// The reason for a failed read or write, in `palavras` for the common cases (a full disk, a closed
// pipe, a closed descriptor, no permission, a directory), in the system's words otherwise.
std::string RazaoDaFalha(int erro, const TPalavrasDasFalhas& palavras = {});

// Whether something written to `saida` was lost (a full disk, a closed pipe). When it was, says so on
// `erros` in one line that names `programa` and the reason.
bool EscritaFalhou(std::ostream& saida, std::ostream& erros, std::string_view programa,
                   const TPalavrasDasFalhas& palavras = {});

// Says on `erros`, in one line that names `programa`, that standard output could not be written, and
// why when `erro` (an errno value) is not 0.
void DizQueAEscritaFalhou(std::ostream& erros, std::string_view programa, int erro,
                          const TPalavrasDasFalhas& palavras = {});

// Says on `erros`, in one line that names `programa`, that standard input could not be read, and why
// when `erro` (an errno value) is not 0.
void DizQueALeituraFalhou(std::ostream& erros, std::string_view programa, int erro = 0);

// Says on `erros`, in one line that names `programa`, that memory ran out, in `palavras` (which it takes
// as they are: no memory is asked for to say so).
void DizQueAMemoriaAcabou(std::ostream& erros, std::string_view programa,
                          std::string_view palavras = "memoria insuficiente");
