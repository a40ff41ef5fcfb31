/*
 * Walks the numbered states of a puzzle breadth first from the start and back from the goal, so
 * that later questions become table look-ups. The constructor handles the crossing itself and
 * hands the other families to MapeiaOutra, which records predecessors to find its way back. Both
 * fill the same vectors, indexed by state number, and both size alcancavel before the first walk,
 * as DistanciasDe takes its length from it. Alcance sums up a finished map or, for another family,
 * gets the same figures without building one.
 */
#include "analise/estados.h"

#include <deque>
#include <functional>
#include <queue>
#include <stdexcept>
#include <utility>

TMapaDeEstados::TMapaDeEstados(const TProblema& problema) : problema(problema) {
    if (problema.EstadosNumerados() == 0) {
        throw std::invalid_argument("the states of this problem are too many to map");
    }
    if (!problema.EATravessia()) {
        MapeiaOutra();
        return;
    }
    const std::size_t quantos = problema.EstadosNumerados();
    alcancavel.assign(quantos, false);
    doInicio = DistanciasDe(problema.Inicial(), &emOrdem);
    // The start is at distance 0, so the test is >= 0 and counts it too.
    for (std::size_t n = 0; n < quantos; ++n) {
        alcancavel[n] = doInicio[n] >= 0;
        alcancaveis += alcancavel[n] ? 1 : 0;
    }
    // The same forward walk serves from the goal because a crossing can be undone. If the goal is
    // not a permitted state, every distance stays -1 and doObjetivo stays empty.
    distanciaAoObjetivo = DistanciasDe(TEstado(0, 0, 0), &doObjetivo);
    // With every crossing at 1, the cheapest cost is the number of crossings, so the -1 marks
    // carry over as well and no second walk is needed.
    if (problema.Custos().Unitarios()) {
        custoAoObjetivo.assign(distanciaAoObjetivo.begin(), distanciaAoObjetivo.end());
        return;
    }
    // Dijkstra's algorithm back from the goal: a crossing undone costs what it costs forwards.
    custoAoObjetivo.assign(quantos, -1);
    using TNaFila = std::pair<TCusto, std::size_t>;  // cost so far, state number
    std::priority_queue<TNaFila, std::vector<TNaFila>, std::greater<>> fila;
    // The queue orders plain numbers, so the state behind each one is kept here and is written
    // before its number is pushed.
    std::vector<TEstado> estadoDoNumero(quantos);
    const TEstado objetivo(0, 0, 0);
    if (problema.Permitido(objetivo)) {
        fila.emplace(0, problema.NumeroDoEstado(objetivo));
        estadoDoNumero[problema.NumeroDoEstado(objetivo)] = objetivo;
    }
    while (!fila.empty()) {
        const auto [custo, numero] = fila.top();
        fila.pop();
        // A state can be queued several times before it is settled. If it went in at 7 and later
        // at 5, the 5 comes out first and is recorded, and the 7 is dropped here. This relies on
        // costs not being negative.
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

// The -1 mark becomes an empty optional, while the 0 of a goal is a real answer. The state's
// number indexes the table unchecked, so it must belong to this problem.
std::optional<TCusto> TMapaDeEstados::Custo(TEstado estado) const {
    const TCusto custo = custoAoObjetivo[problema.NumeroDoEstado(estado)];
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

void TMapaDeEstados::MapeiaOutra() {
    // Forwards from the start, keeping each step backwards; then back from every goal reached, by
    // steps and by cost.
    const std::size_t quantos = problema.EstadosNumerados();
    alcancavel.assign(quantos, false);
    doInicio = DistanciasDe(problema.Inicial(), &emOrdem);
    std::vector<std::vector<std::pair<std::size_t, int>>> antes(quantos);  // number -> (predecessor, cost)
    std::vector<TEstado> estadoDoNumero(quantos);
    // Each reachable state is expanded once and files itself under each of its children. States
    // the start cannot reach get no predecessors, so the walks back do not touch them.
    for (const TEstado estado : emOrdem) {
        const std::size_t n = problema.NumeroDoEstado(estado);
        alcancavel[n] = true;
        ++alcancaveis;
        estadoDoNumero[n] = estado;
        problema.NaOutra([&](const auto& familia) {
            familia.Filhos(estado, [&](TEstado filho, int custo) {
                antes[problema.NumeroDoEstado(filho)].emplace_back(n, custo);
            });
        });
    }
    distanciaAoObjetivo.assign(quantos, -1);
    custoAoObjetivo.assign(quantos, -1);
    std::deque<std::size_t> fila;
    using TNaFila = std::pair<TCusto, std::size_t>;
    std::priority_queue<TNaFila, std::vector<TNaFila>, std::greater<>> porCusto;
    // All the reachable goals start at 0 together, so each state ends up with the figure of its
    // nearest or cheapest goal, not of one chosen goal.
    for (const TEstado estado : emOrdem) {
        if (problema.Objetivo(estado)) {
            const std::size_t n = problema.NumeroDoEstado(estado);
            distanciaAoObjetivo[n] = 0;
            fila.push_back(n);
            porCusto.emplace(0, n);
        }
    }
    while (!fila.empty()) {
        const std::size_t n = fila.front();
        fila.pop_front();
        doObjetivo.push_back(estadoDoNumero[n]);
        for (const auto& [anterior, custo] : antes[n]) {
            // A state gets its distance when it is queued, not when it is taken out, so it enters
            // the queue once even with several successors.
            if (distanciaAoObjetivo[anterior] < 0) {
                distanciaAoObjetivo[anterior] = distanciaAoObjetivo[n] + 1;
                fila.push_back(anterior);
            }
        }
    }
    while (!porCusto.empty()) {
        const auto [custo, n] = porCusto.top();
        porCusto.pop();
        if (custoAoObjetivo[n] >= 0) {
            continue;
        }
        custoAoObjetivo[n] = custo;
        // The step cost is that of the forward move from anterior to n, which may have no
        // counterpart the other way.
        for (const auto& [anterior, passo] : antes[n]) {
            if (custoAoObjetivo[anterior] < 0) {
                porCusto.emplace(custo + passo, anterior);
            }
        }
    }
}

std::vector<TEstado> TMapaDeEstados::Vizinhos(TEstado estado) const {
    std::vector<TEstado> vizinhos;
    // Here the family's own Filhos decides which steps exist, and its states are taken without a
    // further Permitido test. The crossing below tries each move for the boat's side and tests the
    // result.
    if (!problema.EATravessia()) {
        problema.NaOutra([&](const auto& familia) {
            familia.Filhos(estado, [&](TEstado filho, int) { vizinhos.push_back(filho); });
        });
        return vizinhos;
    }
    for (const TMovimento deslocamento : problema.Deslocamentos(estado.Barco())) {
        const TEstado vizinho = Atravessa(estado, deslocamento);
        if (problema.Permitido(vizinho)) {
            vizinhos.push_back(vizinho);
        }
    }
    return vizinhos;
}

// Breadth first, so the first distance a state gets is its least. The order is appended to `ordem`
// without clearing it, so the caller passes an empty vector.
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

// Without a way to the goal both figures are left empty, but the count of reachable states still
// stands.
TAlcance Alcance(const TMapaDeEstados& mapa) {
    const bool alcancado = mapa.Problema().EATravessia()
                               ? mapa.Alcancavel(TEstado(0, 0, 0))
                               : mapa.Distancia(mapa.Problema().Inicial()).has_value();
    return {mapa.Alcancaveis(), alcancado ? mapa.Distancia(mapa.Problema().Inicial()) : std::nullopt,
            alcancado ? mapa.Custo(mapa.Problema().Inicial()) : std::nullopt};
}

namespace {

// The same figures for a family other than the crossing, forwards from the start alone: by breadth
// first for the fewest steps, and by Dijkstra's algorithm for the cheapest plan where steps cost more
// than 1. The map's steps back from the goals, a list for every state, are not needed for them.
TAlcance AlcanceDeOutra(const TProblema& problema) {
    const std::size_t quantos = problema.EstadosNumerados();
    const auto filhosDe = [&](TEstado estado, const auto& faz) {
        problema.NaOutra([&](const auto& familia) { familia.Filhos(estado, faz); });
    };
    TAlcance alcance;
    std::vector<int> passos(quantos, -1);
    std::deque<TEstado> fila = {problema.Inicial()};
    passos[problema.NumeroDoEstado(problema.Inicial())] = 0;
    while (!fila.empty()) {
        const TEstado estado = fila.front();
        fila.pop_front();
        // States are marked when queued, so each is counted once. The walk goes on past the first
        // goal because this count needs the whole reachable space.
        ++alcance.estados;
        const int aqui = passos[problema.NumeroDoEstado(estado)];
        // States leave the queue in order of steps, so the first goal met has the fewest and later
        // ones must not replace it.
        if (!alcance.travessiasMinimas && problema.Objetivo(estado)) {
            alcance.travessiasMinimas = aqui;
        }
        filhosDe(estado, [&](TEstado filho, int) {
            int& visto = passos[problema.NumeroDoEstado(filho)];
            if (visto < 0) {
                visto = aqui + 1;
                fila.push_back(filho);
            }
        });
    }
    // Without a reachable goal there is no cost to look for, and the empty optional is copied;
    // with unit costs the steps are the cost.
    if (!alcance.travessiasMinimas || problema.CustosUnitarios()) {
        alcance.custoMinimo = alcance.travessiasMinimas;
        return alcance;
    }
    // The state travels with its cost, so no table from number to state is needed. Ties in cost
    // may come out in either order.
    struct TNaFila {
        TCusto custo;
        TEstado estado;
        bool operator>(const TNaFila& outro) const { return custo > outro.custo; }
    };
    std::vector<char> feito(quantos, 0);
    std::priority_queue<TNaFila, std::vector<TNaFila>, std::greater<>> porCusto;
    porCusto.push({0, problema.Inicial()});
    while (!porCusto.empty()) {
        const TNaFila atual = porCusto.top();
        porCusto.pop();
        char& jaFeito = feito[problema.NumeroDoEstado(atual.estado)];
        if (jaFeito != 0) {
            continue;
        }
        jaFeito = 1;
        // The goal is tested when taken out, not when queued. If it is queued at 9 by one way and
        // at 6 by another, the 6 comes out first and is the answer.
        if (problema.Objetivo(atual.estado)) {
            alcance.custoMinimo = atual.custo;
            break;
        }
        filhosDe(atual.estado, [&](TEstado filho, int custo) {
            if (feito[problema.NumeroDoEstado(filho)] == 0) {
                porCusto.push({atual.custo + custo, filho});
            }
        });
    }
    return alcance;
}

}  // namespace

// The result holds plain values, so the temporary map can go at once. For the crossing the map's
// constructor may throw.
TAlcance Alcance(const TProblema& problema) {
    if (!problema.EATravessia()) {
        return AlcanceDeOutra(problema);
    }
    return Alcance(TMapaDeEstados(problema));
}
