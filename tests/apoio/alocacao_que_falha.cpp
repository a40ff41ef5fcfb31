/*
 * Replaces the global allocation operators of the test program so that one chosen allocation on
 * the calling thread fails. FalhaNaChamada arms a per-thread countdown, each operator new spends
 * it through Aloca, and Falhou disarms it and reports whether the failure came.
 */
#include "tests/apoio/alocacao_que_falha.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// The calls left before the one that fails, on this thread; negative when none is to fail.
thread_local long chamadasAteAFalha = -1;
thread_local bool falhou = false;

void* Aloca(std::size_t bytes, std::align_val_t alinhamento = std::align_val_t{alignof(std::max_align_t)}) {
    // With n = 1, the first call sees 1 and leaves 0; the second sees 0, fails and leaves -1, so
    // later calls succeed again.
    if (chamadasAteAFalha >= 0 && chamadasAteAFalha-- == 0) {
        falhou = true;
        return nullptr;
    }
    const auto alinhado = static_cast<std::size_t>(alinhamento);
    // std::aligned_alloc wants a multiple of the alignment, so the size is rounded up: 17 bytes at
    // alignment 16 become 32. A request for 0 bytes counts as 1 and gets a block of its own.
    return std::aligned_alloc(alinhado,
                              (std::max<std::size_t>(bytes, 1) + alinhado - 1) / alinhado * alinhado);
}

}  // namespace

void FalhaNaChamada(long n) {
    chamadasAteAFalha = n;
    falhou = false;
}

bool Falhou() {
    chamadasAteAFalha = -1;
    return falhou;
}

void* operator new(std::size_t bytes) {
    if (void* p = Aloca(bytes)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new(std::size_t bytes, std::align_val_t alinhamento) {
    if (void* p = Aloca(bytes, alinhamento)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return Aloca(bytes);
}
void* operator new(std::size_t bytes, std::align_val_t alinhamento, const std::nothrow_t&) noexcept {
    return Aloca(bytes, alinhamento);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
