#pragma once

// The puzzle's states worked out here from the rules alone, as a yardstick for the program: plain
// breadth-first walks over (missionaries, cannibals, boat) on the start bank that use nothing of the
// code under test.

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <queue>
#include <tuple>
#include <utility>
#include <vector>

class EspacoDeTeste {
public:
    using Estado = std::tuple<int, int, int>;

    EspacoDeTeste(int missionarios, int canibais, int barco)
        : missionarios(missionarios), canibais(canibais) {
        // Every crew of 1 to `barco` people with no more cannibals than missionaries aboard, unless none.
        for (int m = 0; m <= barco; ++m) {
            for (int c = 0; m + c <= barco; ++c) {
                if (m + c > 0 && (m == 0 || c <= m)) {
                    tripulacoes.emplace_back(m, c);
                }
            }
        }
        doInicio = Distancias({missionarios, canibais, 1});
        ateOObjetivo = Distancias({0, 0, 0});
    }

    // Safe: on each bank, no more cannibals than missionaries unless there is no missionary there.
    bool Seguro(int m, int c) const {
        const int mOutro = missionarios - m;
        const int cOutro = canibais - c;
        return m >= 0 && c >= 0 && mOutro >= 0 && cOutro >= 0 && (m == 0 || c <= m) &&
               (mOutro == 0 || cOutro <= mOutro);
    }

    std::vector<Estado> Vizinhos(const Estado& estado) const {
        const auto [m, c, b] = estado;
        const int sinal = b == 1 ? -1 : 1;
        std::vector<Estado> vizinhos;
        for (const auto& [dm, dc] : tripulacoes) {
            if (Seguro(m + sinal * dm, c + sinal * dc)) {
                vizinhos.emplace_back(m + sinal * dm, c + sinal * dc, 1 - b);
            }
        }
        return vizinhos;
    }

    // The states reachable from the start, with their distance from it.
    const std::map<Estado, int>& Alcancaveis() const { return doInicio; }

    // The states reachable from the start or from the goal: those a search from both ends can meet.
    std::size_t AlcancaveisDeUmaPonta() const {
        std::size_t soDoObjetivo = 0;
        for (const auto& [estado, distancia] : ateOObjetivo) {
            soDoObjetivo += doInicio.count(estado) == 0 ? 1 : 0;
        }
        return doInicio.size() + soDoObjetivo;
    }

    // The fewest crossings from `estado` to the goal, or nothing.
    std::optional<int> AteOObjetivo(const Estado& estado) const {
        const auto it = ateOObjetivo.find(estado);
        return it == ateOObjetivo.end() ? std::nullopt : std::optional(it->second);
    }

private:
    std::map<Estado, int> Distancias(const Estado& origem) const {
        std::map<Estado, int> distancia;
        if (!Seguro(std::get<0>(origem), std::get<1>(origem))) {
            return distancia;
        }
        distancia[origem] = 0;
        std::queue<Estado> fila;
        fila.push(origem);
        while (!fila.empty()) {
            const Estado estado = fila.front();
            fila.pop();
            for (const Estado& vizinho : Vizinhos(estado)) {
                if (!distancia.count(vizinho)) {
                    distancia[vizinho] = distancia[estado] + 1;
                    fila.push(vizinho);
                }
            }
        }
        return distancia;
    }

    int missionarios;
    int canibais;
    std::vector<std::pair<int, int>> tripulacoes;
    std::map<Estado, int> doInicio;
    std::map<Estado, int> ateOObjetivo;
};

// The fewest crossings of a puzzle, or nothing when it has no solution.
inline std::optional<int> TravessiasMinimas(int missionarios, int canibais, int barco) {
    const EspacoDeTeste espaco(missionarios, canibais, barco);
    return espaco.Alcancaveis().count({0, 0, 0}) ? espaco.AteOObjetivo({missionarios, canibais, 1})
                                                 : std::nullopt;
}

// The cost of a crossing with `missionarios` and `canibais` aboard, as a test states it.
using CustoDaTripulacao = std::function<int(int missionarios, int canibais)>;

// The cheapest cost of a plan from `origem` to `destino`, one step apart, from the crew that crossed.
inline int CustoDoPasso(const EspacoDeTeste::Estado& origem, const EspacoDeTeste::Estado& destino,
                        const CustoDaTripulacao& custo) {
    return custo(std::abs(std::get<0>(destino) - std::get<0>(origem)),
                 std::abs(std::get<1>(destino) - std::get<1>(origem)));
}

// The cheapest plan's cost, by Dijkstra's algorithm from the start, or nothing without a solution.
inline std::optional<int> CustoMinimo(int missionarios, int canibais, int barco,
                                      const CustoDaTripulacao& custo) {
    const EspacoDeTeste espaco(missionarios, canibais, barco);
    using NaFila = std::pair<int, EspacoDeTeste::Estado>;
    std::priority_queue<NaFila, std::vector<NaFila>, std::greater<>> fila;
    std::map<EspacoDeTeste::Estado, int> feitos;
    if (espaco.Seguro(missionarios, canibais)) {
        fila.push({0, {missionarios, canibais, 1}});
    }
    while (!fila.empty()) {
        const auto [g, estado] = fila.top();
        fila.pop();
        if (!feitos.emplace(estado, g).second) {
            continue;
        }
        if (estado == EspacoDeTeste::Estado{0, 0, 0}) {
            return g;
        }
        for (const EspacoDeTeste::Estado& vizinho : espaco.Vizinhos(estado)) {
            if (!feitos.count(vizinho)) {
                fila.push({g + CustoDoPasso(estado, vizinho, custo), vizinho});
            }
        }
    }
    return std::nullopt;
}
