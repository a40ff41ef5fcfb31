#include "nucleo/estados.h"

#include <deque>
#include <vector>

TAlcance Alcance(const TProblema& problema) {
    const int m = problema.Missionarios();
    const int c = problema.Canibais();
    // States (m, c, b) numbered by their counts and side, each with its distance from the start.
    const auto numero = [&](TEstado estado) {
        return (static_cast<std::size_t>(estado.Missionarios()) * static_cast<std::size_t>(c + 1) +
                static_cast<std::size_t>(estado.Canibais())) *
                   2 +
               static_cast<std::size_t>(estado.Barco());
    };
    std::vector<int> distancia(static_cast<std::size_t>(m + 1) * static_cast<std::size_t>(c + 1) * 2, -1);
    TAlcance alcance;
    const TEstado inicial = problema.Inicial();
    std::deque<TEstado> fila = {inicial};
    distancia[numero(inicial)] = 0;
    while (!fila.empty()) {
        const TEstado estado = fila.front();
        fila.pop_front();
        ++alcance.estados;
        if (EstadoObjetivo(estado) && !alcance.travessiasMinimas) {
            alcance.travessiasMinimas = distancia[numero(estado)];
        }
        for (const TMovimento deslocamento : problema.Deslocamentos(estado.Barco())) {
            const TEstado proximo(estado.Missionarios() + deslocamento.missionarios,
                                  estado.Canibais() + deslocamento.canibais, 1 - estado.Barco());
            if (problema.Permitido(proximo) && distancia[numero(proximo)] < 0) {
                distancia[numero(proximo)] = distancia[numero(estado)] + 1;
                fila.push_back(proximo);
            }
        }
    }
    return alcance;
}
