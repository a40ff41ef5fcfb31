/*
 * Turns the searches a family's descriptor lists into the strategy and heuristic pairs the views
 * run; the table's rows fall back to all strategies when that list is empty, the side-by-side ones
 * do not.
 */
#include "tools/compara/vistas/padroes.h"

#include <optional>
#include <string>

namespace {

TEstrategiaPedida Pedida(const TBuscaPadrao& busca) {
    // A null heuristic has to become nullopt here, because a std::string cannot be built from a
    // null pointer.
    return {EstrategiaDaLetra(busca.estrategia),
            busca.heuristica ? std::optional<std::string>(busca.heuristica) : std::nullopt};
}

}  // namespace

std::vector<TEstrategiaPedida> LinhasPadrao(TFamilia familia) {
    std::vector<TEstrategiaPedida> linhas;
    for (const TBuscaPadrao& busca : Descritor(familia).tabela) {
        linhas.push_back(Pedida(busca));
    }
    if (linhas.empty()) {
        for (const TEstrategia& estrategia : Estrategias()) {
            linhas.push_back({&estrategia, std::nullopt});
        }
    }
    return linhas;
}

std::vector<TEstrategiaPedida> LadosPadrao(TFamilia familia) {
    std::vector<TEstrategiaPedida> lados;
    for (const TBuscaPadrao& busca : Descritor(familia).ladoALado) {
        lados.push_back(Pedida(busca));
    }
    return lados;
}
