/*
 * Passes the arguments, without the program's name, to ExecutaCompara and returns its result as
 * the exit status; when memory runs out, says so on the error stream and returns 1.
 */
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "nucleo/falhas.h"
#include "tools/compara/compara.h"
#include "tools/compara/saida/terminal.h"

int main(int argc, char** argv) {
    try {
        return ExecutaCompara(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                              ErrosNumTerminal() ? &std::cerr : nullptr, std::chrono::milliseconds(500),
                              nullptr, IdiomaDoAmbiente());
    } catch (const std::bad_alloc&) {
        DizQueAMemoriaAcabou(std::cerr, "travessia-compara", PalavrasDaMemoria(IdiomaDoAmbiente()));
        return 1;
    }
}
