#pragma once

#include <cstddef>
#include <functional>

#include "search/controle_busca.h"
#include "tools/compara/saida/progresso.h"

// The machine's cores: how many threads the long views use unless told otherwise.
unsigned NucleosDaMaquina();

// Works out the `quantas` independent pieces of a view, `calcula(i, acompanhamento)` for each i from
// 0, on up to `tarefas` threads, and hands each to `entrega(i)` on the calling thread in order of i,
// as soon as it and every piece before it are done.
// - Each thread runs its pieces on memory of its own under the one budget, so a piece must keep
//   nothing of its nodes: it leaves values behind, never a result that owns nodes.
// - `calcula` tells `acompanhamento` what its searches generate and says what it does through its
//   Etapa; with several threads the progress line shows what the piece the rows wait for said last,
//   with the nodes all threads have generated.
// - With one thread, or one piece, all runs on the calling thread and `acompanhamento` is `progresso`;
//   so it does when the system gives no thread, and with fewer where it gives fewer.
// - A piece that throws ends the work: no piece starts after it, and what it threw reaches the caller
//   once the pieces before it are handed over. So does what `entrega` throws.
void CalculaEmOrdem(std::size_t quantas, unsigned tarefas, TProgresso& progresso,
                    const std::function<void(std::size_t i, TAcompanhamento& acompanhamento)>& calcula,
                    const std::function<void(std::size_t i)>& entrega);
