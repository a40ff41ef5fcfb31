#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "memoria/sistema/memoria.h"

// Committed at once: Windows backs committed pages with its page file, and zeroes them on first touch.
void* ReservaRegiao(std::size_t tamanho) {
    return VirtualAlloc(nullptr, tamanho, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
}

void LiberaRegiao(void* regiao, std::size_t) {
    VirtualFree(regiao, 0, MEM_RELEASE);
}
