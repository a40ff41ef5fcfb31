#include "model/pool.h"

#include <algorithm>

namespace {

constexpr std::size_t kMaxBlocosPorTrecho = 64 * 1024;

}  // namespace

TPoolDeBlocos::~TPoolDeBlocos() {
    if (emUso != 0) {
        for (auto& trecho : trechos) {
            (void)trecho.release();  // left for the leak checker to find
        }
    }
}

void TPoolDeBlocos::NovoTrecho() {
    auto trecho = std::make_unique_for_overwrite<std::byte[]>(tamanho * blocosPorTrecho);
    // Threaded back to front, so that blocks are handed out in address order.
    for (std::size_t i = blocosPorTrecho; i-- > 0;) {
        livres = new (trecho.get() + i * tamanho) Livre{livres};
    }
    trechos.push_back(std::move(trecho));
    blocosPorTrecho = std::min(blocosPorTrecho * 2, kMaxBlocosPorTrecho);
}
