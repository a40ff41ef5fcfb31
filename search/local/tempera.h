#pragma once

#include <cassert>
#include <cmath>
#include <vector>

#include "search/local/local.h"

// How simulated annealing cools: the temperature at step k is T0 * r^k, and the run ends once it falls
// below kTemperaturaFinal.
struct TResfriamento {
    static constexpr double kTemperaturaFinal = 0.001;
    double inicial = 2.0;  // T0
    double fator = 0.999;  // r, from above 0 to below 1
};

// Simulated annealing: at each step it weighs one neighbour drawn at random, and moves to it if its h is
// no higher than h now, or else with probability e^(-dh/T), where dh is how much higher it is and T the
// temperature: at first almost any move, at the end almost only moves down. It stops at a goal, or when
// the temperature has fallen below the final one. Its steps are the moves made; every neighbour weighed
// is a step of its trace.
template <ProblemaLocal P, typename H, typename Observador = TSemObservador>
TResultadoLocal<P> Tempera(const P& problema, const H& h, typename P::Estado inicio,
                           TResfriamento resfriamento, TSorteio& sorteio, Observador&& observador = {}) {
    assert(resfriamento.inicial > 0 && resfriamento.fator > 0 && resfriamento.fator < 1);
    TResultadoLocal<P> resultado{inicio, h(inicio)};
    std::vector<typename P::Movimento> rascunho;
    for (double temperatura = resfriamento.inicial;; temperatura *= resfriamento.fator) {
        TPassoLocal<P> passo(resultado.estado, resultado.h);
        if (problema.Objetivo(resultado.estado)) {
            resultado.resolvido = true;
            observador.Passo(passo);
            return resultado;
        }
        if (temperatura < TResfriamento::kTemperaturaFinal) {
            observador.Passo(passo);
            return resultado;
        }
        const typename P::Movimento movimento =
            MovimentoAleatorio(problema, resultado.estado, sorteio, rascunho);
        const int valor = HDepois(problema, h, resultado.estado, resultado.h, movimento);
        ++resultado.avaliacoes;
        const int subida = valor - resultado.h;
        const double probabilidade = subida <= 0 ? 1.0 : std::exp(-subida / temperatura);
        passo.movimento = movimento;
        passo.sorteado = valor;
        passo.lateral = subida == 0;
        passo.temperatura = temperatura;
        passo.probabilidade = probabilidade;
        passo.aceito = subida <= 0 || sorteio.Real() < probabilidade;
        observador.Passo(passo);
        if (passo.aceito) {
            resultado.estado = problema.Aplica(resultado.estado, movimento);
            resultado.h = valor;
            ++resultado.passos;
        }
    }
}
