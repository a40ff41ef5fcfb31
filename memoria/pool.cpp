#include "memoria/pool.h"

#include <optional>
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

// The regions every pool takes its slices from, and the budget they keep to.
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

    std::size_t Orcamento() {
        if (!orcamento) {
            orcamento = OrcamentoDoSistema();
        }
        return *orcamento;
    }
    void DefineOrcamento(std::size_t bytes) { orcamento = bytes; }

    void Desregistra(TPoolDeBlocos& pool) { std::erase(pools, &pool); }

    std::size_t Total() const { return total; }

    void Cobra(std::size_t bytes) {
        if (total + cobrado + bytes > Orcamento() || total + cobrado + bytes < bytes) {
            throw std::bad_alloc();
        }
        cobrado += bytes;
    }
    void Devolve(std::size_t bytes) noexcept { cobrado -= std::min(bytes, cobrado); }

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
        std::size_t tamanho =
            total == 0 ? kPrimeiraRegiao
                       : std::clamp(total, kGraoDeRegiao, kMaiorRegiao) / kGraoDeRegiao * kGraoDeRegiao;
        const std::size_t orcamentoAtual = Orcamento();
        const std::size_t ocupado = total + cobrado;
        const std::size_t sobra = orcamentoAtual > ocupado ? orcamentoAtual - ocupado : 0;
        tamanho = std::min(tamanho, sobra / kFatia * kFatia);
        if (tamanho == 0) {
            throw std::bad_alloc();
        }
        if (regioes.size() == regioes.capacity()) {
            regioes.reserve(regioes.size() * 2 + 8);  // first, so that a region is never left unlisted
        }
        auto* inicio = static_cast<std::byte*>(ReservaRegiao(tamanho));
        if (inicio == nullptr) {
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
            LiberaRegiao(regiao.inicio, regiao.tamanho);
        }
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
    std::size_t cobrado = 0;               // memory outside the pools charged to the same budget
    std::optional<std::size_t> orcamento;  // read from the system when first needed, unless set
};

namespace {

TRegioesDosPools& Regioes() {
    static TRegioesDosPools regioes;
    return regioes;
}

// Memcheck answers this request, and nothing else does: callgrind and a native run see false.
bool SobMemcheck() {
    char lido = 0;
    char bits = 0;
    return VALGRIND_GET_VBITS(&lido, &bits, 1) == 1;
}

}  // namespace

const bool TPoolDeBlocos::sobMemcheck = SobMemcheck();

TPoolDeBlocos::~TPoolDeBlocos() {
    if (registrado) {
        Regioes().Desregistra(*this);
    }
}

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
    return Regioes().Orcamento();
}

void DefineOrcamentoDeMemoria(std::size_t bytes) {
    Regioes().DefineOrcamento(bytes);
}

std::size_t MemoriaDosPools() {
    return Regioes().Total();
}

void CobraDoOrcamento(std::size_t bytes) {
    Regioes().Cobra(bytes);
}

void DevolveAoOrcamento(std::size_t bytes) noexcept {
    Regioes().Devolve(bytes);
}

void RecomecaMemoriaOciosa() {
    Regioes().RecomecaSeOciosa();
}

void DevolveMemoriaOciosa() {
    Regioes().DevolveSeOciosa();
}
