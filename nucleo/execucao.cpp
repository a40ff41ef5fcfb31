#include "nucleo/execucao.h"

#include <new>
#include <utility>

#include "memoria/pool.h"

TResultado Executa(const TEstrategia& estrategia, const TProblema& problema,
                   const TParametrosBusca& parametros, TRegistroBusca* registro) {
    RecomecaMemoriaOciosa();
    try {
        TResultadoBusca busca = estrategia.busca(
            problema, parametros,
            {.registro = registro,
             .maxNos = parametros.maxNos,
             // A check it cannot take leaves it its own.
             .repetidos = parametros.repetidos && estrategia.AceitaChecagem(*parametros.repetidos)
                              ? parametros.repetidos
                              : std::nullopt,
             .acompanhamento = parametros.acompanhamento});
        const bool achou = busca.noFinal != nullptr && problema.Objetivo(busca.noFinal->Estado());
        return TResultado(std::move(busca), achou);
    } catch (const TBuscaInterrompida&) {
        return TResultado(TDesfecho::Interrompida);
    } catch (const std::bad_alloc&) {
        DevolveMemoriaOciosa();  // every node of the run is gone: the memory it took goes back too
        return TResultado(TDesfecho::SemMemoria);
    }
}
