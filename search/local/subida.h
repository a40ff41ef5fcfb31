#pragma once

#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "search/local/local.h"

// Hill climbing, bringing h down: steepest ascent, first choice, and random restarts of the first.

// Steepest ascent: measures every neighbour and moves to one of the lowest h, drawn at random among
// those tied, while that is lower than h now. With `laterais` > 0 it also moves to a neighbour of the
// same h, up to that many times in a row: a way across a plateau. It stops at a goal, or when the best
// neighbour is higher, or level once the sideways moves are spent. `reinicio` numbers the climb in the
// trace.
template <ProblemaLocal P, typename H, typename Observador = TSemObservador>
TResultadoLocal<P> Subida(const P& problema, const H& h, typename P::Estado inicio, int laterais,
                          TSorteio& sorteio, Observador&& observador = {}, std::uint32_t reinicio = 0) {
    TResultadoLocal<P> resultado{inicio, h(inicio)};
    std::vector<typename P::Movimento> melhores;
    int lateraisSeguidas = 0;
    while (true) {
        TPassoLocal<P> passo(resultado.estado, resultado.h, reinicio);
        if (problema.Objetivo(resultado.estado)) {
            resultado.resolvido = true;
            observador.Passo(passo);
            return resultado;
        }
        int melhor = INT_MAX;
        melhores.clear();
        AvaliaVizinhos(problema, h, resultado.estado, [&](const typename P::Movimento& movimento, int valor) {
            ++resultado.avaliacoes;
            if (valor < melhor) {
                melhor = valor;
                melhores.clear();
            }
            if (valor == melhor) {
                melhores.push_back(movimento);
            }
        });
        if (!melhores.empty()) {
            passo.melhorVizinho = melhor;
        }
        const bool lateral = melhor == resultado.h;
        if (melhores.empty() || melhor > resultado.h || (lateral && lateraisSeguidas >= laterais)) {
            observador.Passo(passo);
            return resultado;
        }
        lateraisSeguidas = lateral ? lateraisSeguidas + 1 : 0;
        passo.movimento = melhores[sorteio.Inteiro(static_cast<std::uint32_t>(melhores.size()))];
        passo.lateral = lateral;
        observador.Passo(passo);
        resultado.estado = problema.Aplica(resultado.estado, *passo.movimento);
        resultado.h = melhor;
        ++resultado.passos;
    }
}

// First-choice hill climbing: draws neighbours at random, each once at most, and moves to the first
// whose h is lower than h now. It stops at a goal, or when every neighbour has been drawn and none is
// lower.
template <ProblemaLocal P, typename H, typename Observador = TSemObservador>
TResultadoLocal<P> PrimeiraEscolha(const P& problema, const H& h, typename P::Estado inicio,
                                   TSorteio& sorteio, Observador&& observador = {}) {
    TResultadoLocal<P> resultado{inicio, h(inicio)};
    std::vector<typename P::Movimento> movimentos;
    while (true) {
        TPassoLocal<P> passo(resultado.estado, resultado.h);
        if (problema.Objetivo(resultado.estado)) {
            resultado.resolvido = true;
            observador.Passo(passo);
            return resultado;
        }
        ListaMovimentos(problema, resultado.estado, movimentos);
        int hDoEscolhido = resultado.h;
        // The moves not drawn yet stay at the end, shuffled one draw at a time (Fisher and Yates).
        for (std::size_t i = 0; i < movimentos.size() && !passo.movimento; ++i) {
            const std::size_t j = i + sorteio.Inteiro(static_cast<std::uint32_t>(movimentos.size() - i));
            std::swap(movimentos[i], movimentos[j]);
            const int valor = HDepois(problema, h, resultado.estado, resultado.h, movimentos[i]);
            ++resultado.avaliacoes;
            if (!passo.melhorVizinho || valor < *passo.melhorVizinho) {
                passo.melhorVizinho = valor;
            }
            if (valor < resultado.h) {
                passo.movimento = movimentos[i];
                hDoEscolhido = valor;
            }
        }
        observador.Passo(passo);
        if (!passo.movimento) {
            return resultado;
        }
        resultado.estado = problema.Aplica(resultado.estado, *passo.movimento);
        resultado.h = hDoEscolhido;
        ++resultado.passos;
    }
}

// Random-restart hill climbing: steepest ascent from `inicio`, then from random states, until a climb
// reaches a goal or `reiniciosMax` restarts have been made. Its figures add up every climb's.
template <ProblemaLocal P, typename H, typename Observador = TSemObservador>
TResultadoLocal<P> ComReinicios(const P& problema, const H& h, typename P::Estado inicio, int laterais,
                                std::uint32_t reiniciosMax, TSorteio& sorteio, Observador&& observador = {}) {
    TResultadoLocal<P> total;
    for (std::uint32_t reinicio = 0;; ++reinicio) {
        const TResultadoLocal<P> subida =
            Subida(problema, h, reinicio == 0 ? inicio : problema.Aleatorio(sorteio), laterais, sorteio,
                   observador, reinicio);
        total.passos += subida.passos;
        total.avaliacoes += subida.avaliacoes;
        total.reinicios = reinicio;
        if (reinicio == 0 || subida.h < total.h || subida.resolvido) {
            total.estado = subida.estado;
            total.h = subida.h;
        }
        if (subida.resolvido || reinicio == reiniciosMax) {
            total.resolvido = subida.resolvido;
            return total;
        }
    }
}
