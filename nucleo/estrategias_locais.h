#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "search/local/feixe.h"
#include "search/local/genetico.h"
#include "search/local/subida.h"
#include "search/local/tempera.h"

// The local strategies: they keep a state (or a few) and move it to its neighbours, bringing h down,
// rather than build a path.
enum class TIdLocal { Subida, PrimeiraEscolha, Reinicios, Tempera, Feixe, Genetico };

// What a local strategy may be given besides the problem and its start. Each takes only its own.
struct TParametrosLocais {
    int laterais = 0;                   // sideways moves in a row (steepest ascent, and its restarts)
    std::uint32_t reiniciosMax = 1000;  // restarts
    TResfriamento resfriamento;         // annealing
    int feixe = 10;                     // states of the beam
    TCriacao criacao;                   // the genetic algorithm
};

// One local strategy, as the views and the options know it.
struct TEstrategiaLocal {
    TIdLocal id;
    char letra;        // its letter, which no other strategy and no command of the console uses
    const char* nome;  // its id in options, CSV and JSON
    // The parameters it takes.
    bool usaLaterais = false;
    bool usaReinicios = false;
    bool usaResfriamento = false;
    bool usaFeixe = false;
    bool usaCriacao = false;
    bool pedeGenes = false;  // runs only where a state is a string of genes
};

// In the order the textbook teaches them.
std::span<const TEstrategiaLocal> EstrategiasLocais();
// By its id, or by its letter in either case; null for none.
const TEstrategiaLocal* EstrategiaLocal(std::string_view nomeOuLetra);

// Runs `estrategia` on `problema` from `inicio`, with `h` the value it brings down, its steps told to
// `observador`. A strategy that asks for genes (the genetic algorithm) runs only on a family that has
// them: elsewhere the result is empty.
template <ProblemaLocal P, typename H, typename Observador = TSemObservador>
std::optional<TResultadoLocal<P>> CorreLocal(const TEstrategiaLocal& estrategia, const P& problema,
                                             const H& h, const typename P::Estado& inicio,
                                             const TParametrosLocais& parametros, TSorteio& sorteio,
                                             Observador&& observador = {}) {
    switch (estrategia.id) {
        case TIdLocal::Subida:
            return Subida(problema, h, inicio, parametros.laterais, sorteio, observador);
        case TIdLocal::PrimeiraEscolha:
            return PrimeiraEscolha(problema, h, inicio, sorteio, observador);
        case TIdLocal::Reinicios:
            return ComReinicios(problema, h, inicio, parametros.laterais, parametros.reiniciosMax, sorteio,
                                observador);
        case TIdLocal::Tempera:
            return Tempera(problema, h, inicio, parametros.resfriamento, sorteio, observador);
        case TIdLocal::Feixe:
            return Feixe(problema, h, inicio, parametros.feixe, sorteio, observador);
        case TIdLocal::Genetico:
            if constexpr (ProblemaGenetico<P>) {
                return Genetico(problema, h, inicio, parametros.criacao, sorteio, observador);
            } else {
                return std::nullopt;
            }
    }
    return std::nullopt;
}
