#pragma once

#include <optional>
#include <ostream>

#include "tools/compara/busca_registrada.h"

// With no --max-passos, a search of more steps than this shows only this many.
inline constexpr int kPassosSemPedido = 200;

// The search step by step, as plain text: one block for each node taken, in order. Its first line is
// "#k", the node's state and depth (and A*'s key); then each child in move order with its fate
// ("entrou", "invalido", "repetido", "alem do limite"); then the frontier after the step, in the order
// it will be taken, cut after a dozen nodes ("... e mais N"); then the figures so far: visited,
// entered, nodes in memory. At most `maxPassos` blocks (kPassosSemPedido when not given, for a
// search of more steps), and a line that says how many steps were left out.
void ImprimePassos(std::ostream& saida, const TBuscaRegistrada& busca, std::optional<int> maxPassos);
