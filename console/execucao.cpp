#include "console/execucao.h"

#include <new>

#include "console/relogio.h"
#include "model/pool.h"

double ExecutaBusca(const TEstrategia& estrategia, TCorrida& corrida, TRegistroBusca* registro) {
    LiberaNos(corrida.solucao);
    RecomecaMemoriaOciosa();
    const std::int64_t inicio = LeRelogioMs();
    try {
        estrategia.executa(corrida, registro);
    } catch (const std::bad_alloc&) {
        DevolveMemoriaOciosa();  // every node of the run is gone: the memory it took goes back too
        throw;
    }
    const std::int64_t fim = LeRelogioMs();
    return static_cast<double>(fim - inicio);
}
