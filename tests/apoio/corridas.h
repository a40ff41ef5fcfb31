#pragma once

// One finished search run, holding its result and figures and releasing its nodes at the end.

#include <string>

#include "search/estatisticas.h"
#include "tests/apoio/interface_interativa.h"

class Corrida {
public:
    Corrida(const Corrida&) = delete;
    Corrida& operator=(const Corrida&) = delete;
    ~Corrida() { LiberaNos(resultado); }

    static Corrida Uninformada(const std::string& estrategia, int limite, int missionarios = 3,
                               int canibais = 3) {
        return Corrida([&](TEstatisticas& c) {
            return Busca(estrategia, limite, missionarios, canibais, c.maxNosMemoria, c.nosGerados,
                         c.nosVisitados, c.nosNaArvore, c.profundidadeMaxima);
        });
    }

    static Corrida AEstrela(int missionarios = 3, int canibais = 3) {
        return Corrida([&](TEstatisticas& c) {
            return BuscaAEstrela(missionarios, canibais, c.maxNosMemoria, c.nosGerados, c.nosVisitados,
                                 c.nosNaArvore, c.profundidadeMaxima);
        });
    }

    TEstatisticas contadores;
    TListaNos resultado;

private:
    template <typename Busca>
    explicit Corrida(Busca&& busca) {
        // Counters start from garbage: every search must set all five.
        contadores = {777, 777, 777, 777, 777};
        resultado = busca(contadores);
    }
};
