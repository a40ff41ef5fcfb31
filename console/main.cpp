#include <iostream>

#include "console/comandos.h"

int main() {
    return ExecutaComandos(std::cin, std::cout, std::cerr);
}
