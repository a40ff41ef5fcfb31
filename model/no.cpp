/*
 * Routes the creation and release of nodes through the pool of their size.
 */
#include "model/no.h"

#include "model/pool.h"

void* TNo::operator new(std::size_t) {
    return poolDoTamanho<sizeof(TNo)>.Reserva();
}

void TNo::operator delete(void* no) noexcept {
    poolDoTamanho<sizeof(TNo)>.Devolve(no);
}
