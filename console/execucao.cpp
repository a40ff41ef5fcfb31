/*
 * Times one search on the classic puzzle by reading a millisecond clock just before and just after
 * it.
 */
#include "console/execucao.h"

#include "console/relogio.h"
#include "nucleo/execucao.h"

double ExecutaBusca(const TEstrategia& estrategia, int limite, TResultado& resultado, std::uint64_t maxNos) {
    resultado = TResultado();
    const std::int64_t inicio = LeRelogioMs();
    resultado = Executa(estrategia, ProblemaClassico(), {.limite = limite, .maxNos = maxNos});
    const std::int64_t fim = LeRelogioMs();
    // A run that starts and ends within one tick gives 0.
    return static_cast<double>(fim - inicio);
}
