#include <iostream>
#include <string>
#include <vector>

#include "tools/compara/compara.h"

int main(int argc, char** argv) {
    return ExecutaCompara(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
