/*
 * Holds the single constant table of local strategies and finds a row in it by name or letter;
 * callers get a view or a pointer into that static table, so they free nothing and it stays valid
 * for the whole run.
 */
#include "nucleo/estrategias_locais.h"

#include <algorithm>

#include "nucleo/estrategias.h"

namespace {

// Letters must be upper case here, because the lookup folds only the caller's text. A flag left
// out of a row stays false.
constexpr TEstrategiaLocal kEstrategiasLocais[] = {
    {.id = TIdLocal::Subida, .letra = 'H', .nome = "subida", .usaLaterais = true},
    {.id = TIdLocal::PrimeiraEscolha, .letra = 'F', .nome = "primeira-escolha"},
    {.id = TIdLocal::Reinicios, .letra = 'C', .nome = "reinicios", .usaLaterais = true, .usaReinicios = true},
    {.id = TIdLocal::Tempera, .letra = 'T', .nome = "tempera", .usaResfriamento = true},
    {.id = TIdLocal::Feixe, .letra = 'K', .nome = "feixe", .usaFeixe = true},
    {.id = TIdLocal::Genetico, .letra = 'N', .nome = "genetico", .usaCriacao = true, .pedeGenes = true},
};

}  // namespace

std::span<const TEstrategiaLocal> EstrategiasLocais() {
    return kEstrategiasLocais;
}

const TEstrategiaLocal* EstrategiaLocal(std::string_view nomeOuLetra) {
    const auto* achada =
        std::find_if(std::begin(kEstrategiasLocais), std::end(kEstrategiasLocais),
                     [&](const TEstrategiaLocal& estrategia) {
                         // The size test guards the index against empty text. "h" folds to 'H' and
                         // finds "subida", but "Subida" finds nothing, as names match exactly.
                         return nomeOuLetra == estrategia.nome ||
                                (nomeOuLetra.size() == 1 && Maiuscula(nomeOuLetra[0]) == estrategia.letra);
                     });
    return achada == std::end(kEstrategiasLocais) ? nullptr : achada;
}
