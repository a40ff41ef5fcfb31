#include "console/execucao.h"

#include "console/relogio.h"
#include "nucleo/execucao.h"

namespace {

std::uint64_t tetoDasBuscas = kSemTeto;

}  // namespace

void DefineTetoDasBuscas(std::uint64_t maxNos) {
    tetoDasBuscas = maxNos;
}

double ExecutaBusca(const TEstrategia& estrategia, int limite, TResultado& resultado) {
    static const TProblema kTresTresEBarcoParaDois;
    resultado = TResultado();
    const std::int64_t inicio = LeRelogioMs();
    resultado = Executa(estrategia, kTresTresEBarcoParaDois, {.limite = limite, .maxNos = tetoDasBuscas});
    const std::int64_t fim = LeRelogioMs();
    return static_cast<double>(fim - inicio);
}
