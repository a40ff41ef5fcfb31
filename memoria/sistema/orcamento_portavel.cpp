#include "memoria/sistema/memoria.h"

// Nothing to ask the system: a budget that any machine this program runs on can hold.
std::size_t OrcamentoDoSistema() {
    return std::size_t{1} << 30;
}
