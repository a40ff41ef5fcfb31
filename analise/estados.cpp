#include "analise/estados.h"

#include <deque>
#include <functional>
#include <queue>
#include <utility>

TMapaDeEstados::TMapaDeEstados(const TProblema& problema) : problema(problema) {
    const std::size_t quantos = problema.EstadosNumerados();
    alcancavel.assign(quantos, false);
    doInicio = DistanciasDe(problema.Inicial(), &emOrdem);
    for (std::size_t n = 0; n < quantos; ++n) {
        alcancavel[n] = doInicio[n] >= 0;
        alcancaveis += alcancavel[n] ? 1 : 0;
    }
    distanciaAoObjetivo = DistanciasDe(TEstado(0, 0, 0), &doObjetivo);
    if (problema.Custos().Unitarios()) {
        custoAoObjetivo = distanciaAoObjetivo;
        return;
    }
    // Dijkstra's algorithm back from the goal: a crossing undone costs what it costs forwards.
    custoAoObjetivo.assign(quantos, -1);
    using TNaFila = std::pair<int, std::size_t>;  // cost so far, state number
    std::priority_queue<TNaFila, std::vector<TNaFila>, std::greater<>> fila;
    std::vector<TEstado> estadoDoNumero(quantos);
    const TEstado objetivo(0, 0, 0);
    if (problema.Permitido(objetivo)) {
        fila.emplace(0, problema.NumeroDoEstado(objetivo));
        estadoDoNumero[problema.NumeroDoEstado(objetivo)] = objetivo;
    }
    while (!fila.empty()) {
        const auto [custo, numero] = fila.top();
        fila.pop();
        if (custoAoObjetivo[numero] >= 0) {
            continue;
        }
        custoAoObjetivo[numero] = custo;
        const TEstado estado = estadoDoNumero[numero];
        for (const TEstado vizinho : Vizinhos(estado)) {
            const std::size_t n = problema.NumeroDoEstado(vizinho);
            if (custoAoObjetivo[n] < 0) {
                estadoDoNumero[n] = vizinho;
                fila.emplace(custo + problema.CustoDaTravessia(estado, vizinho), n);
            }
        }
    }
}

std::optional<int> TMapaDeEstados::Custo(TEstado estado) const {
    const int custo = custoAoObjetivo[problema.NumeroDoEstado(estado)];
    return custo < 0 ? std::nullopt : std::optional(custo);
}

std::optional<int> TMapaDeEstados::Distancia(TEstado estado) const {
    const int distancia = distanciaAoObjetivo[problema.NumeroDoEstado(estado)];
    return distancia < 0 ? std::nullopt : std::optional(distancia);
}

std::optional<int> TMapaDeEstados::DistanciaDoInicio(TEstado estado) const {
    const int distancia = doInicio[problema.NumeroDoEstado(estado)];
    return distancia < 0 ? std::nullopt : std::optional(distancia);
}

std::vector<TEstado> TMapaDeEstados::Vizinhos(TEstado estado) const {
    std::vector<TEstado> vizinhos;
    for (const TMovimento deslocamento : problema.Deslocamentos(estado.Barco())) {
        const TEstado vizinho = Atravessa(estado, deslocamento);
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
    distancia[problema.NumeroDoEstado(origem)] = 0;
    while (!fila.empty()) {
        const TEstado estado = fila.front();
        fila.pop_front();
        if (ordem != nullptr) {
            ordem->push_back(estado);
        }
        for (const TEstado vizinho : Vizinhos(estado)) {
            if (distancia[problema.NumeroDoEstado(vizinho)] < 0) {
                distancia[problema.NumeroDoEstado(vizinho)] = distancia[problema.NumeroDoEstado(estado)] + 1;
                fila.push_back(vizinho);
            }
        }
    }
    return distancia;
}

TAlcance Alcance(const TMapaDeEstados& mapa) {
    const TEstado objetivo(0, 0, 0);
    const bool alcancado = mapa.Alcancavel(objetivo);
    return {mapa.Alcancaveis(), alcancado ? mapa.Distancia(mapa.Problema().Inicial()) : std::nullopt,
            alcancado ? mapa.Custo(mapa.Problema().Inicial()) : std::nullopt};
}

TAlcance Alcance(const TProblema& problema) {
    return Alcance(TMapaDeEstados(problema));
}
