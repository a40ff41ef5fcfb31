// Under AddressSanitizer, over the regions the system maps: a pool poisons the blocks it holds free, and
// a region it gives back to the system must carry none of those marks, for the system may map the same
// pages again as anything at all. A worker thread's stack did come back there, and the next thread's
// first allocation read its own pool as poisoned.

#include <gtest/gtest.h>
#include <sanitizer/asan_interface.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <thread>

#include "memoria/pool.h"

TEST(RegioesDevolvidas, APageGivenBackToTheSystemComesBackWithoutThePoolsPoison) {
    const auto pagina = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    std::uintptr_t onde = 0;
    // A thread's pools on regions of its own, which go back to the system as the thread ends.
    std::thread([&] {
        const TMemoriaDaThread memoria;
        TPoolDeBlocos pool(48);
        void* bloco = pool.Reserva();
        onde = reinterpret_cast<std::uintptr_t>(bloco) / pagina * pagina;
        pool.Devolve(bloco);
        DesligaDasRegioes(pool);
    }).join();

    void* deNovo = mmap(reinterpret_cast<void*>(onde), pagina, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    ASSERT_EQ(deNovo, reinterpret_cast<void*>(onde)) << "the region was not given back to the system";
    EXPECT_EQ(__asan_region_is_poisoned(deNovo, pagina), nullptr);
    munmap(deNovo, pagina);
}
