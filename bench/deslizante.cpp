// The engine's IDA* with Manhattan distance on one sliding-tile board (2 x 2 to 5 x 5, the goal
// 0, 1, ..., N*N - 1), run once through the same code as every view: its counts, and nodes generated
// per second, to set beside deslizante_referencia's.
//   deslizante 13,5,4,10,9,12,8,14,2,3,7,1,0,15,11,6
#include <chrono>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analise/heuristicas.h"
#include "nucleo/estrategias.h"
#include "nucleo/execucao.h"

int main(int argc, char** argv) {
    const std::string lista = argc > 1 ? argv[1] : "13,5,4,10,9,12,8,14,2,3,7,1,0,15,11,6";
    std::vector<int> pecas;
    std::stringstream texto(lista);
    for (std::string parte; std::getline(texto, parte, ',');) {
        pecas.push_back(std::stoi(parte));
    }
    if (TDeslizante::Verifica(pecas)) {
        std::fprintf(stderr, "deslizante: not a board\n");
        return 2;
    }
    if (!TDeslizante::Soluvel(pecas, TDeslizante::ObjetivoPadrao(pecas.size()))) {
        std::fprintf(stderr, "deslizante: the goal cannot be reached from this board\n");
        return 2;
    }
    const TProblema problema(std::make_shared<const TDeslizante>(pecas, std::vector<int>{}));
    const auto comeco = std::chrono::steady_clock::now();
    const TResultado resultado =
        Executa(*EstrategiaDaLetra('E'), problema, {.heuristica = *HeuristicaDoNome("manhattan", problema)});
    const std::chrono::duration<double> segundos = std::chrono::steady_clock::now() - comeco;
    const TResumo resumo = Resume(resultado);
    std::printf("custo %lld rodadas %d gerados %u tomados %u segundos %.3f gerados_por_segundo %.0f\n",
                static_cast<long long>(resumo.achou ? resumo.custoSolucao : -1),
                resultado.Rodadas() ? resultado.Rodadas()->quantas : 1, resumo.nosGerados,
                resumo.nosVisitados, segundos.count(),
                static_cast<double>(resumo.nosGerados) / segundos.count());
    return resumo.achou ? 0 : 1;
}
