#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define TRAVESSIA_POOL_DESLIGADO 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRAVESSIA_POOL_DESLIGADO 1
#endif
#endif

// Fixed-size blocks for the many small, short-lived objects of a search: nodes and list cells. Freed
// blocks are kept on a free list and handed out again, so a long session reuses the same memory and
// an allocation costs a few instructions instead of a trip through malloc.
//
// One thread only, like the rest of the program. Built with AddressSanitizer, every block comes from
// the global allocator instead, so the sanitizer sees each object's own lifetime. A pool that still
// has blocks in use when the program ends keeps its chunks, so that a leak checker reports them.
class TPoolDeBlocos {
public:
    constexpr explicit TPoolDeBlocos(std::size_t tamanhoDoBloco)
        : tamanho((std::max(tamanhoDoBloco, sizeof(Livre)) + kAlinhamento - 1) / kAlinhamento *
                  kAlinhamento) {}
    ~TPoolDeBlocos();
    TPoolDeBlocos(const TPoolDeBlocos&) = delete;
    TPoolDeBlocos& operator=(const TPoolDeBlocos&) = delete;

    void* Reserva() {
        ++emUso;
#ifdef TRAVESSIA_POOL_DESLIGADO
        return ::operator new(tamanho);
#else
        if (livres == nullptr) {
            NovoTrecho();
        }
        Livre* bloco = livres;
        livres = bloco->proximo;
        return bloco;
#endif
    }

    void Devolve(void* bloco) noexcept {
        --emUso;
#ifdef TRAVESSIA_POOL_DESLIGADO
        ::operator delete(bloco);
#else
        livres = new (bloco) Livre{livres};
#endif
    }

private:
    struct Livre {
        Livre* proximo;
    };
    static constexpr std::size_t kAlinhamento = alignof(std::max_align_t);

    // Puts the blocks of a new chunk on the free list.
    void NovoTrecho();

    std::size_t tamanho;
    std::size_t blocosPorTrecho = 256;
    Livre* livres = nullptr;
    std::size_t emUso = 0;
    std::vector<std::unique_ptr<std::byte[]>> trechos;
};

// The pool for blocks of `Tamanho` bytes, shared by everything of that size. Constant-initialised, so
// it is ready before any other code of the program runs.
template <std::size_t Tamanho>
inline constinit TPoolDeBlocos poolDoTamanho{Tamanho};

// Standard allocator over the pools, for the containers of node pointers. Single objects come from
// the pool of their size; arrays, which these containers never ask for, from the global allocator.
template <typename T>
struct TAlocadorDePool {
    using value_type = T;

    TAlocadorDePool() = default;
    template <typename U>
    TAlocadorDePool(const TAlocadorDePool<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n == 1) {
            return static_cast<T*>(poolDoTamanho<sizeof(T)>.Reserva());
        }
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n == 1) {
            poolDoTamanho<sizeof(T)>.Devolve(p);
        } else {
            std::allocator<T>().deallocate(p, n);
        }
    }

    friend bool operator==(const TAlocadorDePool&, const TAlocadorDePool&) { return true; }
};
