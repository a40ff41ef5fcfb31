#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

#include "memoria/verificadores.h"

// Fixed-size blocks for the many small, short-lived objects of a search: nodes and list cells. Freed
// blocks are kept on a free list and handed out again, so a long session reuses the same memory and
// an allocation costs a few instructions instead of a trip through malloc. The blocks come in slices
// from regions that every pool shares (pool.cpp), and the regions hold the searches to a memory
// budget: past it, an allocation throws std::bad_alloc.
//
// The checkers see each block as an object of its own. Built with AddressSanitizer, a free block is
// poisoned, so touching a released node is reported. Run under valgrind's memcheck, every block handed
// out or back is announced with memcheck's client requests, so a leaked or reused node is reported with
// the stack that allocated it.
//
// Each thread has pools of its own, which only it may touch: a block goes back to the pool of the
// thread that took it. A thread other than the program's first takes its slices from regions of its
// own while a TMemoriaDaThread lives on it; all threads keep to one budget.
class TPoolDeBlocos {
public:
    constexpr explicit TPoolDeBlocos(std::size_t tamanhoDoBloco)
        : tamanho((std::max(tamanhoDoBloco, sizeof(Livre)) + kAlinhamento - 1) / kAlinhamento *
                  kAlinhamento) {}
    TPoolDeBlocos(const TPoolDeBlocos&) = delete;
    TPoolDeBlocos& operator=(const TPoolDeBlocos&) = delete;

    void* Reserva() {
        if (livres == nullptr) [[unlikely]] {
            return ReservaDevagar();  // a new slice, or memcheck, which keeps this list empty
        }
        Livre* bloco = livres;
        TRAVESSIA_DESENVENENA(bloco, tamanho);
        livres = bloco->proximo;
        ++emUso;
        return bloco;
    }

    void Devolve(void* bloco) noexcept {
        if (sobMemcheck) [[unlikely]] {
            DevolveAnunciada(bloco);
            return;
        }
        livres = new (bloco) Livre{livres};
        TRAVESSIA_ENVENENA(bloco, tamanho);
        --emUso;
    }

    std::size_t BlocosEmUso() const { return emUso; }
    std::size_t TamanhoDoBloco() const { return tamanho; }

    // Forgets every block: the regions they lie in are being given back, or the program is ending.
    void Esquece() {
        livres = livresAnunciados = nullptr;
        restoDaFatia = fimDaFatia = nullptr;
    }

private:
    struct Livre {
        Livre* proximo;
    };
    static constexpr std::size_t kAlinhamento = alignof(std::max_align_t);

    // Reserva when the free list is empty: the blocks of a new slice go on it. Under memcheck, which is
    // told of every block handed out or back, the free blocks wait on a list of their own instead.
    void* ReservaDevagar();
    void DevolveAnunciada(void* bloco) noexcept;

    static const bool sobMemcheck;

    std::size_t tamanho;
    Livre* livres = nullptr;
    Livre* livresAnunciados = nullptr;
    std::byte* restoDaFatia = nullptr;  // the part of the newest slice not yet on a free list
    std::byte* fimDaFatia = nullptr;
    std::size_t emUso = 0;
    bool registrado = false;  // known to the regions, which ask every pool whether it is idle

    friend class TRegioesDosPools;
};

// The calling thread's pool for blocks of `Tamanho` bytes, shared by everything of that size on it.
// Constant-initialised, with nothing to do when its thread ends (its regions forget it), so reaching
// it costs no more than reaching a global.
template <std::size_t Tamanho>
inline constinit thread_local TPoolDeBlocos poolDoTamanho{Tamanho};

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

// Forgets `pool` from the calling thread's regions, once every block it handed out is back: for a pool
// of its own that goes before its thread does (the pools above live as long as their thread).
void DesligaDasRegioes(TPoolDeBlocos& pool);

// Gives the thread it lives on regions of its own for that thread's pools, under the one budget, and
// gives them back to the system when it goes; every block the thread took must be back by then. For
// a thread that runs searches beside the program's first.
class TRegioesDosPools;
class TMemoriaDaThread {
public:
    TMemoriaDaThread();
    ~TMemoriaDaThread();
    TMemoriaDaThread(const TMemoriaDaThread&) = delete;
    TMemoriaDaThread& operator=(const TMemoriaDaThread&) = delete;

private:
    std::unique_ptr<TRegioesDosPools> regioes;
    TRegioesDosPools* anteriores;
};

// The most bytes of memory the pools of every thread and the charges may take from the system, all
// together. Read from the system (half the physical memory, or less where the process is held to
// less) unless set.
std::size_t OrcamentoDeMemoria();
void DefineOrcamentoDeMemoria(std::size_t bytes);

// The bytes the calling thread's pools hold now, in use or free.
std::size_t MemoriaDosPools();

// Memory that is not the pools' but counts against the same budget, such as what the comparison tool
// records of a search: charging it throws std::bad_alloc when the pools and the charges together would
// pass the budget; give it back when it is freed.
void CobraDoOrcamento(std::size_t bytes);
void DevolveAoOrcamento(std::size_t bytes) noexcept;

// The standard allocator, with each allocation charged to the memory budget.
template <typename T>
struct TAlocadorCobrado {
    using value_type = T;

    TAlocadorCobrado() = default;
    template <typename U>
    TAlocadorCobrado(const TAlocadorCobrado<U>&) noexcept {}

    T* allocate(std::size_t n) {
        CobraDoOrcamento(n * sizeof(T));
        try {
            return std::allocator<T>().allocate(n);
        } catch (...) {
            DevolveAoOrcamento(n * sizeof(T));
            throw;
        }
    }
    void deallocate(T* p, std::size_t n) noexcept {
        std::allocator<T>().deallocate(p, n);
        DevolveAoOrcamento(n * sizeof(T));
    }

    friend bool operator==(const TAlocadorCobrado&, const TAlocadorCobrado&) { return true; }
};

// When no block of any of the calling thread's pools is in use, they start again from the beginning
// of the memory they hold, so that the next search takes its blocks in address order, as from fresh
// memory, rather than in the scattered order the last one gave them back in (a deep search runs twice
// as fast for it).
void RecomecaMemoriaOciosa();

// Gives the calling thread's pools' memory back to the system when none of their blocks is in use, as
// after a search that ran out of memory.
void DevolveMemoriaOciosa();
