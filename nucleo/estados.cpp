/*
 * Walks the graph of permitted states breadth first, twice: out from the initial state to learn
 * what can be reached, and out from (0, 0, 0) to learn distances to the goal. Both results are
 * tables indexed by a state's number. Alcance builds the map and reads its answer from those
 * tables.
 */
#include "nucleo/estados.h"

#include <deque>

TMapaDeEstados::TMapaDeEstados(const TProblema& problema) : problema(problema) {
    const std::size_t quantos = (static_cast<std::size_t>(problema.Missionarios()) + 1) *
                                (static_cast<std::size_t>(problema.Canibais()) + 1) * 2;
    // DistanciasDe sizes its own table from this one, so it must be filled before the first walk.
    alcancavel.assign(quantos, false);
    const std::vector<int> doInicio = DistanciasDe(problema.Inicial(), &emOrdem);
    for (std::size_t n = 0; n < quantos; ++n) {
        alcancavel[n] = doInicio[n] >= 0;
        alcancaveis += alcancavel[n] ? 1 : 0;
    }
    // A distance walked out from the goal equals the distance to it only where steps can be
    // undone.
    distanciaAoObjetivo = DistanciasDe(TEstado(0, 0, 0));
}

// The boat is the lowest digit: with 3 cannibals in total, (2, 1, 1) is (2 * 4 + 1) * 2 + 1 = 19.
// Counts must lie within the totals.
std::size_t TMapaDeEstados::Numero(TEstado estado) const {
    return (static_cast<std::size_t>(estado.Missionarios()) *
                (static_cast<std::size_t>(problema.Canibais()) + 1) +
            static_cast<std::size_t>(estado.Canibais())) *
               2 +
           static_cast<std::size_t>(estado.Barco());
}

// Inverse of Numero: with 3 cannibals, 19 splits as 19 / 8 = 2, 19 % 8 / 2 = 1 and 19 % 2 = 1.
TEstado TMapaDeEstados::Estado(std::size_t numero) const {
    const std::size_t porM = (static_cast<std::size_t>(problema.Canibais()) + 1) * 2;
    return TEstado(static_cast<int>(numero / porM), static_cast<int>(numero % porM / 2),
                   static_cast<int>(numero % 2));
}

std::optional<int> TMapaDeEstados::Distancia(TEstado estado) const {
    const int distancia = distanciaAoObjetivo[Numero(estado)];
    return distancia < 0 ? std::nullopt : std::optional(distancia);
}

std::vector<TEstado> TMapaDeEstados::Vizinhos(TEstado estado) const {
    std::vector<TEstado> vizinhos;
    for (const TMovimento deslocamento : problema.Deslocamentos(estado.Barco())) {
        const TEstado vizinho(estado.Missionarios() + deslocamento.missionarios,
                              estado.Canibais() + deslocamento.canibais, 1 - estado.Barco());
        if (problema.Permitido(vizinho)) {
            vizinhos.push_back(vizinho);
        }
    }
    return vizinhos;
}

std::vector<int> TMapaDeEstados::DistanciasDe(TEstado origem, std::vector<TEstado>* ordem) const {
    std::vector<int> distancia(alcancavel.size(), -1);
    if (!problema.Permitido(origem)) {
        return distancia;
    }
    std::deque<TEstado> fila = {origem};
    distancia[Numero(origem)] = 0;
    while (!fila.empty()) {
        const TEstado estado = fila.front();
        fila.pop_front();
        if (ordem != nullptr) {
            ordem->push_back(estado);
        }
        for (const TEstado vizinho : Vizinhos(estado)) {
            if (distancia[Numero(vizinho)] < 0) {
                // Set on queueing, not on taking, so no state enters the queue twice.
                distancia[Numero(vizinho)] = distancia[Numero(estado)] + 1;
                fila.push_back(vizinho);
            }
        }
    }
    return distancia;
}

TAlcance Alcance(const TProblema& problema) {
    const TMapaDeEstados mapa(problema);
    const TEstado inicial = problema.Inicial();
    return {mapa.Alcancaveis(), mapa.Alcancavel(TEstado(0, 0, 0)) ? mapa.Distancia(inicial) : std::nullopt};
}
