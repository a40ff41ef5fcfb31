#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "nucleo/falhas.h"
#include "tools/compara/compara.h"

int main(int argc, char** argv) {
    try {
        return ExecutaCompara(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        DizQueAMemoriaAcabou(std::cerr, "travessia-compara");
        return 1;
    }
}
