#include "console/execucao.h"

#include "console/relogio.h"
#include "nucleo/execucao.h"

double ExecutaBusca(const TEstrategia& estrategia, int limite, TResultado& resultado) {
    static const TProblema kTresTresEBarcoParaDois;
    resultado = TResultado();
    const std::int64_t inicio = LeRelogioMs();
    resultado = Executa(estrategia, kTresTresEBarcoParaDois, {.limite = limite});
    const std::int64_t fim = LeRelogioMs();
    return static_cast<double>(fim - inicio);
}
