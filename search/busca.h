#pragma once

#include <cstdint>
#include <string>

#include "model/lista_nos.h"
#include "model/problema.h"
#include "search/controle_busca.h"
#include "search/estatisticas.h"

// Uninformed search from the start of `problema`. Each returns a list that is never empty and whose
// nodes the caller owns (release them with LiberaNos); every other node of the run has been released.
// The figures are overwritten with those of this run. A record in `controle`, when given, is told how
// the tree grew. When node memory runs out, every node of the run is released and std::bad_alloc
// passes on; when more nodes than `controle.maxNos` have entered, the same with TBuscaInterrompida.

// Breadth-first: returns every node taken, in the order taken, the goal (or the last node taken) last.
TListaNos BuscaEmLargura(const TProblema& problema, TEstatisticas& estatisticas,
                         const TControleBusca& controle = {});

// Depth-first, refusing a child whose state is on the current path. Returns the current path, the node
// taken last first and the root last.
TListaNos BuscaEmProfundidade(const TProblema& problema, TEstatisticas& estatisticas,
                              const TControleBusca& controle = {});

// Depth-first, admitting children down to depth `limite` (below 1, the root alone). Returns the current
// path, the node taken last first and the root last.
TListaNos BuscaLimitada(const TProblema& problema, int limite, TEstatisticas& estatisticas,
                        const TControleBusca& controle = {});

// The texts that choose the strategy of Busca, compared exactly.
inline constexpr char kLargura[] = "LARGURA";
inline constexpr char kProfundidade[] = "PROFUNDIDADE";

// The depth limit that means "no limit" (and switches the check against the current path on).
inline constexpr int kSemLimite = -1;

// The fixed entry point, on a boat for two from (totalMissionarios, totalCanibais, 1):
//  - "LARGURA": breadth-first;
//  - "PROFUNDIDADE" with `limite` -1: depth-first with the check against the current path;
//  - "PROFUNDIDADE" with any other `limite`: depth-limited;
//  - any other text: the root alone, taken and expanded, no child admitted.
TListaNos Busca(std::string estrategia, int limite, int totalMissionarios, int totalCanibais,
                std::uint32_t& maxNosMemoria, std::uint32_t& nosGerados, std::uint32_t& nosVisitados,
                std::uint32_t& nosNaArvore, std::int32_t& profundidadeMaxima);
