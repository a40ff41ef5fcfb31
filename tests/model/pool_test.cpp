/*
 * Checks the block pools and the memory budget they share. The fixture has a pool of its own and
 * records the blocks it reserves, so that the end of each test can return them and expect none in
 * use. The last test gives threads their own regions and shows that one budget covers them all.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <new>
#include <set>
#include <thread>
#include <vector>

#include "memoria/pool.h"
#include "tests/apoio/guardas.h"

namespace {

// A pool of its own, with blocks of an odd size, so that the program's pools are left alone.
class PoolTest : public ::testing::Test {
protected:
    // Returns whatever the test still holds. A test that returns a recorded block itself must also
    // take it out of reservados, or the block would be returned twice here.
    void TearDown() override {
        for (void* bloco : reservados) {
            pool.Devolve(bloco);
        }
        EXPECT_EQ(pool.BlocosEmUso(), 0u);
        DesligaDasRegioes(pool);
    }

    // The pool runs before the vector grows, so when it throws, nothing is recorded and the list
    // holds only blocks that were handed out.
    void* Reserva() { return reservados.emplace_back(pool.Reserva()); }

    TPoolDeBlocos pool{40};
    std::vector<void*> reservados;
};

}  // namespace

TEST_F(PoolTest, BlocksAreDistinctAlignedAndDoNotOverlap) {
    // The block size is rounded up to the alignment: where that is 16, a request for 40 bytes
    // needs blocks of at least 48.
    EXPECT_EQ(pool.TamanhoDoBloco() % alignof(std::max_align_t), 0u);
    EXPECT_GE(pool.TamanhoDoBloco(), 40u);
    // Enough blocks to need several slices of the shared regions.
    std::set<std::uintptr_t> enderecos;
    for (int i = 0; i < 5000; ++i) {
        const auto endereco = reinterpret_cast<std::uintptr_t>(Reserva());
        EXPECT_EQ(endereco % alignof(std::max_align_t), 0u);
        enderecos.insert(endereco);
    }
    // The set drops duplicates, so a full count means that no address came out twice. It is also
    // sorted, so comparing neighbours below is enough to rule out an overlap.
    ASSERT_EQ(enderecos.size(), 5000u);
    EXPECT_EQ(pool.BlocosEmUso(), 5000u);
    for (auto it = enderecos.begin(); std::next(it) != enderecos.end(); ++it) {
        ASSERT_GE(*std::next(it) - *it, pool.TamanhoDoBloco()) << "blocks overlap";
    }
    // Every block can hold its whole size.
    for (void* bloco : reservados) {
        std::fill_n(static_cast<unsigned char*>(bloco), 40, 0xAB);
    }
}

TEST_F(PoolTest, AReleasedBlockIsHandedOutAgain) {
    void* primeiro = Reserva();
    Reserva();
    pool.Devolve(primeiro);
    reservados.erase(reservados.begin());
    EXPECT_EQ(Reserva(), primeiro);
    EXPECT_EQ(pool.BlocosEmUso(), 2u);
}

TEST_F(PoolTest, PastTheBudgetAnAllocationFailsAndIdleMemoryGoesBack) {
    {
        // The budget is set 4 MiB above what the pools already hold. A million blocks of 40 bytes
        // or more need over 38 MiB, so the loop has to run into the limit.
        const TGuardaOrcamento orcamento(MemoriaDosPools() + (std::size_t{4} << 20));
        bool esgotou = false;
        try {
            for (int i = 0; i < 1000000; ++i) {
                Reserva();
            }
        } catch (const std::bad_alloc&) {
            esgotou = true;
        }
        EXPECT_TRUE(esgotou);
        EXPECT_LE(MemoriaDosPools(), OrcamentoDeMemoria());
    }

    DevolveMemoriaOciosa();
    EXPECT_GT(MemoriaDosPools(), 0u) << "blocks are still in use: nothing may go back";
    for (void* bloco : reservados) {
        pool.Devolve(bloco);
    }
    reservados.clear();
    DevolveMemoriaOciosa();
    // The figure covers all the pools, so blocks that another test left in use would also keep it
    // above zero.
    EXPECT_EQ(MemoriaDosPools(), 0u);
    EXPECT_NE(Reserva(), nullptr) << "the pools start afresh";
}

TEST_F(PoolTest, IdlePoolsStartAgainInAddressOrder) {
    // Given back in the order they were taken, the blocks would come out again last first.
    std::vector<void*> primeiros;
    for (int i = 0; i < 1000; ++i) {
        // Taken from the pool directly and not through the fixture, because the test returns these
        // blocks itself and they must not be returned again at the end.
        primeiros.push_back(pool.Reserva());
    }
    for (void* bloco : primeiros) {
        pool.Devolve(bloco);
    }
    RecomecaMemoriaOciosa();
    const std::size_t antes = MemoriaDosPools();
    for (int i = 0; i < 1000; ++i) {
        Reserva();
    }
    for (std::size_t i = 1; i < reservados.size(); ++i) {
        ASSERT_LT(reservados[i - 1], reservados[i]) << "block " << i;
    }
    EXPECT_EQ(MemoriaDosPools(), antes) << "the same memory, taken again";
}

// Threads with regions of their own keep to one budget: what one holds, another cannot have, until the
// first ends and gives its regions back.
TEST(MemoriaDasThreads, ThreadsShareOneBudget) {
    // The limit is relative to the memory already held, which leaves 8 MiB for the threads
    // whatever ran before.
    const TGuardaOrcamento orcamento(MemoriaDosPools() + (std::size_t{8} << 20));
    std::mutex trava;
    std::condition_variable mudou;
    bool cheia = false;
    bool podeSair = false;
    std::size_t tomadosPelaPrimeira = 0;
    std::thread primeira([&] {
        // Declared before any block is taken and destroyed last, once the blocks are back in the
        // pool.
        const TMemoriaDaThread memoria;
        std::vector<void*> blocos;
        try {
            for (;;) {
                blocos.push_back(poolDoTamanho<4096>.Reserva());
            }
        } catch (const std::bad_alloc&) {
        }
        // The count is written under the lock and read after a wait on the same mutex, so the two
        // threads do not race. The wait then frees the mutex while the blocks stay held.
        std::unique_lock espera(trava);
        tomadosPelaPrimeira = blocos.size();
        cheia = true;
        mudou.notify_all();
        mudou.wait(espera, [&] { return podeSair; });
        for (void* bloco : blocos) {
            poolDoTamanho<4096>.Devolve(bloco);
        }
    });
    {
        std::unique_lock espera(trava);
        mudou.wait(espera, [&] { return cheia; });
    }
    // 8 MiB is 2048 blocks of 4 KiB, so the bar is about half. A failed ASSERT would return with
    // the thread still joinable, which ends the program; EXPECT goes on to the join.
    EXPECT_GT(tomadosPelaPrimeira, 1000u) << "most of 8 MiB in blocks of 4 KiB";

    // Tries a single block in a fresh thread. The result is read only after join, so it needs no
    // lock.
    const auto umBlocoNumaThreadNova = [] {
        bool conseguiu = true;
        std::thread([&] {
            const TMemoriaDaThread memoria;
            try {
                poolDoTamanho<4096>.Devolve(poolDoTamanho<4096>.Reserva());
            } catch (const std::bad_alloc&) {
                conseguiu = false;
            }
        }).join();
        return conseguiu;
    };
    EXPECT_FALSE(umBlocoNumaThreadNova()) << "the first thread holds the budget";
    {
        // Setting the flag under the lock keeps the notification from falling between the waiter's
        // check and its sleep, where it would be lost.
        const std::lock_guard guarda(trava);
        podeSair = true;
    }
    mudou.notify_all();
    primeira.join();
    EXPECT_TRUE(umBlocoNumaThreadNova()) << "the first thread's regions went back with it";
}
