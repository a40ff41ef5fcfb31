#include <iostream>

#include "console/comandos.h"

int main() {
    // Standard streams of their own rather than C's: a read that fails (standard input a directory,
    // a device error) then reaches std::cin as an error, not as the end of the input.
    std::ios::sync_with_stdio(false);
    return ExecutaComandos(std::cin, std::cout, std::cerr);
}
