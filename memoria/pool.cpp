#include "memoria/pool.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "memoria/sistema/memoria.h"
#include "memoria/verificadores.h"

// A pool takes this much at a time: a few thousand blocks.
constexpr std::size_t kFatia = std::size_t{64} << 10;
// And puts this many of them on its free list at a time.
constexpr std::size_t kBlocosPorVez = 256;
// One huge page, the cheapest memory to touch: faulted in at once for about 0.15 ms, where the same
// pages one by one cost about 1 ms a MiB. Breadth-first search fits in it.
constexpr std::size_t kPrimeiraRegiao = kGraoDeRegiao;
// The regions grow with what the pools hold, each at most this large.
constexpr std::size_t kMaiorRegiao = std::size_t{64} << 20;

namespace {

// The budget every thread's regions and every charge keep to, all together: the bytes taken, and the
// most that may be.
class TOrcamento {
public:
    std::size_t Limite() {
        if (limite.load(std::memory_order_acquire) == kNaoLido) {
            std::call_once(lido, [this] {
                std::size_t esperado = kNaoLido;
                limite.compare_exchange_strong(esperado, std::min(OrcamentoDoSistema(), kNaoLido - 1));
            });
        }
        return limite.load(std::memory_order_acquire);
    }
    void DefineLimite(std::size_t bytes) {
        limite.store(std::min(bytes, kNaoLido - 1), std::memory_order_release);
    }

    // Takes `bytes`, or as many whole `grao`s of them as are left, and says how many it took: 0 when
    // not one `grao` is left.
    std::size_t Toma(std::size_t bytes, std::size_t grao) {
        std::size_t ocupado = tomado.load(std::memory_order_relaxed);
        for (;;) {
            const std::size_t quanto = std::min(bytes, Sobra(ocupado) / grao * grao);
            if (quanto == 0) {
                return 0;
            }
            if (tomado.compare_exchange_weak(ocupado, ocupado + quanto, std::memory_order_relaxed)) {
                return quanto;
            }
        }
    }
    void Devolve(std::size_t bytes) noexcept { tomado.fetch_sub(bytes, std::memory_order_relaxed); }

private:
    static constexpr std::size_t kNaoLido = static_cast<std::size_t>(-1);

    std::size_t Sobra(std::size_t ocupado) {
        const std::size_t maximo = Limite();
        return maximo > ocupado ? maximo - ocupado : 0;
    }

    std::atomic<std::size_t> tomado{0};
    std::atomic<std::size_t> limite{kNaoLido};  // read from the system when first needed, unless set
    std::once_flag lido;
};

// Constant-initialised and with nothing to undo at exit, so that it outlives the program's regions.
constinit TOrcamento orcamentoDoProcesso;

TOrcamento& Orcamento() {
    return orcamentoDoProcesso;
}

}  // namespace

// The regions a thread's pools take their slices from.
class TRegioesDosPools {
public:
    TRegioesDosPools() = default;
    TRegioesDosPools(const TRegioesDosPools&) = delete;
    TRegioesDosPools& operator=(const TRegioesDosPools&) = delete;

    // Regions are given back at exit, unless a block is still in use: then they are left, with no
    // pointer of the pools into them, for the leak checkers to find.
    ~TRegioesDosPools() {
        const bool nadaEmUso = NadaEmUso();
        for (TPoolDeBlocos* pool : pools) {
            pool->Esquece();
            pool->registrado = false;
        }
        if (nadaEmUso) {
            LiberaRegioes();
        }
        regioes.clear();
        proxima = fimDaRegiao = nullptr;
    }

    std::byte* Fatia(TPoolDeBlocos& pool) {
        if (!pool.registrado) {
            pools.push_back(&pool);
            pool.registrado = true;
        }
        if (proxima == fimDaRegiao) {
            if (regiaoAtual + 1 < regioes.size()) {
                CortaDe(++regiaoAtual);
            } else {
                NovaRegiao();
            }
        }
        std::byte* fatia = proxima;
        proxima += kFatia;
        return fatia;
    }

    std::size_t Total() const { return total; }

    void Desregistra(TPoolDeBlocos& pool) {
        std::erase(pools, &pool);
        pool.Esquece();
        pool.registrado = false;
    }

    void RecomecaSeOciosa() {
        if (NadaEmUso() && !regioes.empty()) {
            for (TPoolDeBlocos* pool : pools) {
                pool->Esquece();
            }
            regiaoAtual = 0;
            CortaDe(0);
        }
    }

    void DevolveSeOciosa() {
        if (NadaEmUso()) {
            for (TPoolDeBlocos* pool : pools) {
                pool->Esquece();
            }
            LiberaRegioes();
        }
    }

private:
    struct Regiao {
        std::byte* inicio;
        std::size_t tamanho;
    };

    // Each region after the first is as large as all before it together, in whole huge pages, so that
    // few are needed. None goes past the budget.
    void NovaRegiao() {
        const std::size_t desejado =
            total == 0 ? kPrimeiraRegiao
                       : std::clamp(total, kGraoDeRegiao, kMaiorRegiao) / kGraoDeRegiao * kGraoDeRegiao;
        if (regioes.size() == regioes.capacity()) {
            regioes.reserve(regioes.size() * 2 + 8);  // first, so that a region is never left unlisted
        }
        const std::size_t tamanho = Orcamento().Toma(desejado, kFatia);
        if (tamanho == 0) {
            throw std::bad_alloc();
        }
        auto* inicio = static_cast<std::byte*>(ReservaRegiao(tamanho));
        if (inicio == nullptr) {
            Orcamento().Devolve(tamanho);
            throw std::bad_alloc();
        }
        regioes.push_back({inicio, tamanho});
        total += tamanho;
        regiaoAtual = regioes.size() - 1;
        CortaDe(regiaoAtual);
    }

    // Slices are cut from this region next.
    void CortaDe(std::size_t regiao) {
        proxima = regioes[regiao].inicio;
        fimDaRegiao = proxima + regioes[regiao].tamanho;
    }

    bool NadaEmUso() const {
        return std::all_of(pools.begin(), pools.end(),
                           [](const TPoolDeBlocos* p) { return p->BlocosEmUso() == 0; });
    }

    void LiberaRegioes() {
        for (const Regiao& regiao : regioes) {
            // The checkers' marks go with the pages: the system may map them again as anything at all,
            // a thread's stack among them, and AddressSanitizer does not clear what a region held when
            // it is unmapped.
            TRAVESSIA_DESENVENENA(regiao.inicio, regiao.tamanho);
            LiberaRegiao(regiao.inicio, regiao.tamanho);
        }
        Orcamento().Devolve(total);
        regioes.clear();
        total = 0;
        regiaoAtual = 0;
        proxima = fimDaRegiao = nullptr;
    }

    std::vector<Regiao> regioes;
    std::size_t regiaoAtual = 0;
    std::vector<TPoolDeBlocos*> pools;
    std::byte* proxima = nullptr;
    std::byte* fimDaRegiao = nullptr;
    std::size_t total = 0;
};

namespace {

// The regions of a thread that has its own (TMemoriaDaThread), or else those of the program.
thread_local TRegioesDosPools* regioesDaThread = nullptr;

TRegioesDosPools& Regioes() {
    static TRegioesDosPools regioes;
    return regioesDaThread != nullptr ? *regioesDaThread : regioes;
}

// Memcheck answers this request, and nothing else does: callgrind and a native run see false.
bool SobMemcheck() {
    char lido = 0;
    char bits = 0;
    return VALGRIND_GET_VBITS(&lido, &bits, 1) == 1;
}

}  // namespace

const bool TPoolDeBlocos::sobMemcheck = SobMemcheck();

void* TPoolDeBlocos::ReservaDevagar() {
    Livre*& lista = sobMemcheck ? livresAnunciados : livres;
    if (lista == nullptr) {
        if (restoDaFatia == fimDaFatia) {
            restoDaFatia = Regioes().Fatia(*this);
            fimDaFatia = restoDaFatia + kFatia / tamanho * tamanho;
            TRAVESSIA_ENVENENA(restoDaFatia, kFatia);
            VALGRIND_MAKE_MEM_NOACCESS(restoDaFatia, kFatia);
        }
        // A few hundred blocks of the slice at a time, threaded back to front so that they are handed
        // out in address order: a search that needs few blocks does not pay for the whole slice.
        std::byte* fim = std::min(fimDaFatia, restoDaFatia + kBlocosPorVez * tamanho);
        const auto bytes = static_cast<std::size_t>(fim - restoDaFatia);
        TRAVESSIA_DESENVENENA(restoDaFatia, bytes);
        VALGRIND_MAKE_MEM_UNDEFINED(restoDaFatia, bytes);
        for (std::byte* bloco = fim; bloco != restoDaFatia;) {
            bloco -= tamanho;
            lista = new (bloco) Livre{lista};
        }
        TRAVESSIA_ENVENENA(restoDaFatia, bytes);
        VALGRIND_MAKE_MEM_NOACCESS(restoDaFatia, bytes);
        restoDaFatia = fim;
    }
    Livre* bloco = lista;
    TRAVESSIA_DESENVENENA(bloco, tamanho);
    VALGRIND_MAKE_MEM_DEFINED(bloco, sizeof(Livre));
    lista = bloco->proximo;
    ++emUso;
    VALGRIND_MALLOCLIKE_BLOCK(bloco, tamanho, 0, 0);
    return bloco;
}

void TPoolDeBlocos::DevolveAnunciada(void* bloco) noexcept {
    VALGRIND_FREELIKE_BLOCK(bloco, 0);
    VALGRIND_MAKE_MEM_UNDEFINED(bloco, sizeof(Livre));
    livresAnunciados = new (bloco) Livre{livresAnunciados};
    VALGRIND_MAKE_MEM_NOACCESS(bloco, tamanho);
    --emUso;
}

std::size_t OrcamentoDeMemoria() {
    return Orcamento().Limite();
}

void DefineOrcamentoDeMemoria(std::size_t bytes) {
    Orcamento().DefineLimite(bytes);
}

std::size_t MemoriaDosPools() {
    return Regioes().Total();
}

void CobraDoOrcamento(std::size_t bytes) {
    // All of it, or nothing: taken in one grain of its whole size.
    if (bytes > 0 && Orcamento().Toma(bytes, bytes) == 0) {
        throw std::bad_alloc();
    }
}

void DevolveAoOrcamento(std::size_t bytes) noexcept {
    Orcamento().Devolve(bytes);
}

void RecomecaMemoriaOciosa() {
    Regioes().RecomecaSeOciosa();
}

void DevolveMemoriaOciosa() {
    Regioes().DevolveSeOciosa();
}

void DesligaDasRegioes(TPoolDeBlocos& pool) {
    Regioes().Desregistra(pool);
}

TMemoriaDaThread::TMemoriaDaThread()
    : regioes(std::make_unique<TRegioesDosPools>()), anteriores(regioesDaThread) {
    regioesDaThread = regioes.get();
}

TMemoriaDaThread::~TMemoriaDaThread() {
    regioes.reset();
    regioesDaThread = anteriores;
}
