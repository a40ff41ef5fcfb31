#include <sys/mman.h>

#include <cstddef>
#include <cstdint>

#include "memoria/sistema/memoria.h"

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

// A fresh page costs a fault on its first touch, and faults are dear on virtual machines. A small
// region is filled in by mmap itself. A large one is mapped on a huge-page boundary, advised for huge
// pages and faulted in whole, 2 MiB at a time, by one call; where that call is missing (kernels before
// 5.14), it is mapped again, filled in by mmap.
void* ReservaRegiao(std::size_t tamanho) {
    constexpr int kProtecao = PROT_READ | PROT_WRITE;
    constexpr int kAnonima = MAP_PRIVATE | MAP_ANONYMOUS;
    if (tamanho % kGraoDeRegiao != 0) {
        void* regiao = mmap(nullptr, tamanho, kProtecao, kAnonima | MAP_POPULATE, -1, 0);
        return regiao == MAP_FAILED ? nullptr : regiao;
    }
    const std::size_t comFolga = tamanho + kGraoDeRegiao;
    void* mapeado = mmap(nullptr, comFolga, kProtecao, kAnonima, -1, 0);
    if (mapeado == MAP_FAILED) {
        return nullptr;
    }
    auto* inicio = static_cast<std::byte*>(mapeado);
    const auto endereco = reinterpret_cast<std::uintptr_t>(inicio);
    const std::size_t antes = (kGraoDeRegiao - endereco % kGraoDeRegiao) % kGraoDeRegiao;
    std::byte* regiao = inicio + antes;
    if (antes > 0) {
        munmap(inicio, antes);
    }
    munmap(regiao + tamanho, comFolga - antes - tamanho);

    madvise(regiao, tamanho, MADV_HUGEPAGE);
    if (madvise(regiao, tamanho, MADV_POPULATE_WRITE) != 0 &&
        mmap(regiao, tamanho, kProtecao, kAnonima | MAP_FIXED | MAP_POPULATE, -1, 0) == MAP_FAILED) {
        munmap(regiao, tamanho);
        return nullptr;
    }
    return regiao;
}

void LiberaRegiao(void* regiao, std::size_t tamanho) {
    munmap(regiao, tamanho);
}
