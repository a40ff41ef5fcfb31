#pragma once

#include <string>
#include <vector>

#include "tools/compara/opcoes/falha_de_opcoes.h"
#include "tools/compara/opcoes/pedido.h"
#include "tools/compara/opcoes/vistas.h"

// What is wrong with a request whose options each read well, or nothing: options the view or the
// strategies chosen do not take, a range beyond the view's, a problem that cannot be posed (an unsafe
// bank, a board that cannot be solved, a target no jug holds, a graph's file with faults), a strategy
// its problem cannot run. On the way it gives the view's range, and the problem's own options, their
// defaults where the command line (`dadas`: the options it gave) did not, the latter read by their
// rows, and reads the graph's file into the request. Its faults name options, views and values by
// `nomes`.
TFalhou ConfereOPedido(const TVista& vista, TPedido& pedido, const std::vector<TIdDaOpcao>& dadas,
                       const TNomes& nomes);
