#pragma once

#include <vector>

#include "nucleo/estrategias.h"
#include "problemas/familias.h"

// A family's defaults (its descriptor's `tabela` and `ladoALado`) as the views run them: each search
// by its strategy and, where the descriptor names one, its heuristic.

// The rows of the table of a problem of `familia` when none are named: the descriptor's, or every
// strategy in menu order when it names none.
std::vector<TEstrategiaPedida> LinhasPadrao(TFamilia familia);

// The two searches the step-by-step view of `familia` sets side by side when none are named.
std::vector<TEstrategiaPedida> LadosPadrao(TFamilia familia);
