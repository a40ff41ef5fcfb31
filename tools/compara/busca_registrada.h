#pragma once

#include <string>
#include <vector>

#include "console/estrategias.h"
#include "console/relatorio.h"
#include "search/registro_busca.h"

// One run of a strategy with a record of how its tree grew: what the views of the comparison tool
// (the tree picture, the step trace, the replay page) are drawn from. For iterative deepening, the
// record of its last run. Throws std::bad_alloc when the search runs out of memory.
struct TBuscaRegistrada {
    TBuscaRegistrada(const TEstrategia& estrategia, int limite);

    const TEstrategia& estrategia;
    TCorrida corrida;
    TRegistroBusca registro;
    TResumo resumo;
    std::vector<bool> noCaminho;  // for each node of the record: on the path to the goal

    // "Busca em profundidade limitada (limite 11)" and the like.
    std::string Titulo() const;
};

// Why a child was turned away, in words: "invalido", "repetido", "alem do limite".
const char* NomeDoDescarte(TDescarte motivo);
