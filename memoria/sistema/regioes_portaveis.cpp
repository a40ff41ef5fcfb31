/*
 * Takes regions from the global allocator, aligned to 4096 bytes, with null on failure instead of
 * an exception.
 */
#include <new>

#include "memoria/sistema/memoria.h"

namespace {

constexpr std::align_val_t kAlinhamentoPortavel{4096};

}  // namespace

void* ReservaRegiao(std::size_t tamanho) {
    return ::operator new(tamanho, kAlinhamentoPortavel, std::nothrow);
}

// Must pass the same alignment the region was allocated with.
void LiberaRegiao(void* regiao, std::size_t) {
    ::operator delete(regiao, kAlinhamentoPortavel);
}
