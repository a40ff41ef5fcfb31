#include <cerrno>
#include <cstdio>
#include <iostream>
#include <new>

#include "console/comandos.h"
#include "nucleo/falhas.h"

int main() {
    try {
        errno = 0;
        const int status = ExecutaComandos(std::cin, std::cout, std::cerr);
        // Beneath std::cin, C's stdin reads the bytes; a read that fails (standard input a directory, a
        // device error) looks to the stream like the end of the input, and only stdin tells them apart.
        if (status == 0 && std::ferror(stdin)) {
            DizQueALeituraFalhou(std::cerr, "travessia", errno);
            return 1;
        }
        return status;
    } catch (const std::bad_alloc&) {
        // The searches stop on the memory budget and say so; this is memory that ran out elsewhere.
        DizQueAMemoriaAcabou(std::cerr, "travessia");
        return 1;
    }
}
