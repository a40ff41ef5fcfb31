#pragma once

// The fewest crossings of a puzzle, worked out here from the rules alone, as a yardstick for the
// program: a plain breadth-first walk over (missionaries, cannibals, boat) on the start bank that
// uses nothing of the code under test.

#include <map>
#include <optional>
#include <queue>
#include <tuple>
#include <vector>

inline std::optional<int> TravessiasMinimas(int missionarios, int canibais, int barco) {
    // Safe: on each bank, no more cannibals than missionaries unless there is no missionary there.
    const auto seguro = [&](int m, int c) {
        const int mOutro = missionarios - m;
        const int cOutro = canibais - c;
        return m >= 0 && c >= 0 && mOutro >= 0 && cOutro >= 0 && (m == 0 || c <= m) &&
               (mOutro == 0 || cOutro <= mOutro);
    };
    // Every crew of 1 to `barco` people with no more cannibals than missionaries aboard, unless none.
    std::vector<std::pair<int, int>> tripulacoes;
    for (int m = 0; m <= barco; ++m) {
        for (int c = 0; m + c <= barco; ++c) {
            if (m + c > 0 && (m == 0 || c <= m)) {
                tripulacoes.emplace_back(m, c);
            }
        }
    }
    using Estado = std::tuple<int, int, int>;
    std::map<Estado, int> distancia = {{{missionarios, canibais, 1}, 0}};
    std::queue<Estado> fila;
    fila.push({missionarios, canibais, 1});
    while (!fila.empty()) {
        const auto [m, c, b] = fila.front();
        fila.pop();
        if (m == 0 && c == 0 && b == 0) {
            return distancia[{m, c, b}];
        }
        for (const auto& [dm, dc] : tripulacoes) {
            const int sinal = b == 1 ? -1 : 1;
            const Estado proximo{m + sinal * dm, c + sinal * dc, 1 - b};
            if (seguro(std::get<0>(proximo), std::get<1>(proximo)) && !distancia.count(proximo)) {
                distancia[proximo] = distancia[{m, c, b}] + 1;
                fila.push(proximo);
            }
        }
    }
    return std::nullopt;
}
