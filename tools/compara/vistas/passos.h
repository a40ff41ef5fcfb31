#pragma once

#include <optional>
#include <ostream>
#include <vector>

#include "tools/compara/vistas/busca_registrada.h"

// With no --max-passos, a search of more steps than this shows only this many.
inline constexpr int kPassosSemPedido = 200;

// What a trace shows: at most `maxPassos` steps (kPassosSemPedido when not given, for a search of more
// steps), as text or as JSON.
struct TPassosPedidos {
    std::optional<int> maxPassos;
    bool json = false;
};

// One step of a recorded search: the node taken, what became of its children, the frontier after it.
struct TPasso {
    int numero;               // from 1, over all runs
    int tomado;               // the node's id (its index in the record)
    std::vector<int> filhos;  // ids of its children, in move order, entered or turned away
    const TFronteiraRegistrada& depois;
    std::optional<TCusto> limite;  // the run's bound: a depth limit, or IDA*'s bound on f
    // Recursive best-first search: the calls that returned after the step, each leaving its node a
    // backed-up f.
    std::vector<const TRecuoRegistrado*> recuos;
};

// The steps of `busca` whose details its record kept, in order.
std::vector<TPasso> PassosDe(const TBuscaRegistrada& busca);

// The problem as the JSON trace gives it: the crossing's counts and cost model; another family's name
// ("familia") and what it was given.
void EscreveProblemaJson(std::ostream& saida, const TProblema& problema);

// The search step by step, as plain text: one block for each node taken, in order. Its first line is
// "#k", the node's state and depth (and the key of A* or greedy search, and for iterative deepening
// the run's limit); then each child in move order with its fate ("entrou", "invalido", "repetido",
// "alem do limite"); then the frontier after the step, in the order it will be taken, cut after a
// dozen nodes ("... e mais N"); then the figures so far: visited, entered, nodes in memory. At most
// `pedidos.maxPassos` blocks, and a line that says how many steps were left out. With `pedidos.json`,
// the same steps as one JSON document (its shape is described in docs/passos-json.md).
void ImprimePassos(std::ostream& saida, const TBuscaRegistrada& busca, const TPassosPedidos& pedidos);
