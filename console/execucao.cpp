#include "console/execucao.h"

#include "console/relogio.h"
#include "model/pool.h"

double ExecutaBusca(const TEstrategia& estrategia, TCorrida& corrida, TRegistroBusca* registro) {
    LiberaNos(corrida.solucao);
    RecomecaMemoriaOciosa();
    const std::int64_t inicio = LeRelogioMs();
    estrategia.executa(corrida, registro);
    const std::int64_t fim = LeRelogioMs();
    return static_cast<double>(fim - inicio);
}
