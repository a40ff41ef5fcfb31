#include <cstdio>
#include <iostream>

#include "console/comandos.h"
#include "nucleo/falhas.h"

int main() {
    const int status = ExecutaComandos(std::cin, std::cout, std::cerr);
    // Beneath std::cin, C's stdin reads the bytes; a read that fails (standard input a directory, a
    // device error) looks to the stream like the end of the input, and only stdin tells them apart.
    if (status == 0 && std::ferror(stdin)) {
        DizQueALeituraFalhou(std::cerr, "travessia");
        return 1;
    }
    return status;
}
