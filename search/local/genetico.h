#pragma once

#include <algorithm>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "search/local/local.h"

// A family whose states are strings of genes, each a whole number from 0 to below ValoresDoGene(), and
// whose h is at most MaiorH(): what the genetic algorithm breeds. A state's fitness is MaiorH() - h.
template <typename P>
concept ProblemaGenetico = ProblemaLocal<P> &&
    requires(const P& problema, typename P::Estado& estado, int i) {
    { problema.Genes() } -> std::convertible_to<int>;
    { problema.ValoresDoGene() } -> std::convertible_to<int>;
    { problema.MaiorH() } -> std::convertible_to<int>;
    { P::Gene(estado, i) } -> std::convertible_to<int>;
    P::DefineGene(estado, i, i);
};

// How the genetic algorithm breeds.
struct TCriacao {
    int populacao = 100;   // states in each generation
    int geracoes = 1000;   // the most generations it breeds
    double mutacao = 0.1;  // the chance that a child has one gene changed at random
};

// The genetic algorithm: a population of random states (`inicio` the first), and each generation
// made of as many children, each of two parents drawn in proportion to their fitness, joined at a point
// drawn at random (the first parent's genes before it, the second's from it on), and changed by a
// mutation with its chance. It stops after the first generation that holds a goal, or after the last
// generation; every child of a generation is bred and measured. Its steps are the generations; its
// result is the fittest state it bred; the trace shows, generation by generation, the fittest so far.
template <ProblemaGenetico P, typename H, typename Observador = TSemObservador>
TResultadoLocal<P> Genetico(const P& problema, const H& h, typename P::Estado inicio, TCriacao criacao,
                            TSorteio& sorteio, Observador&& observador = {}) {
    assert(criacao.populacao >= 1 && criacao.geracoes >= 0 && problema.Genes() >= 2);
    using Estado = typename P::Estado;
    const auto tamanho = static_cast<std::size_t>(criacao.populacao);
    std::vector<Estado> populacao{inicio};
    while (populacao.size() < tamanho) {
        populacao.push_back(problema.Aleatorio(sorteio));
    }
    std::vector<int> hs(tamanho);
    TResultadoLocal<P> resultado{inicio, h(inicio)};
    for (std::size_t i = 0; i < tamanho; ++i) {
        hs[i] = i == 0 ? resultado.h : h(populacao[i]);
        if (hs[i] < resultado.h) {
            resultado.estado = populacao[i];
            resultado.h = hs[i];
        }
    }
    resultado.avaliacoes = tamanho;
    std::vector<std::uint64_t> acumulada(tamanho);  // of the fitnesses, in the population's order
    std::vector<Estado> filhos(tamanho);
    for (int geracao = 0;; ++geracao) {
        TPassoLocal<P> passo(resultado.estado, resultado.h);
        passo.populacao = populacao;
        passo.hsDaPopulacao = hs;
        if (problema.Objetivo(resultado.estado) || geracao == criacao.geracoes) {
            resultado.resolvido = problema.Objetivo(resultado.estado);
            observador.Passo(passo);
            return resultado;
        }
        observador.Passo(passo);
        std::uint64_t soma = 0;
        for (std::size_t i = 0; i < tamanho; ++i) {
            soma += static_cast<std::uint64_t>(problema.MaiorH() - hs[i]);
            acumulada[i] = soma;
        }
        const auto pai = [&]() -> const Estado& {
            if (soma == 0) {
                return populacao[sorteio.Inteiro(static_cast<std::uint32_t>(tamanho))];
            }
            const std::uint64_t ponto =
                static_cast<std::uint64_t>(sorteio.Real() * static_cast<double>(soma));
            return populacao[static_cast<std::size_t>(
                std::upper_bound(acumulada.begin(), acumulada.end(), ponto) - acumulada.begin())];
        };
        for (std::size_t i = 0; i < tamanho; ++i) {
            const Estado& x = pai();
            const Estado& y = pai();
            const auto corte =
                1 + static_cast<int>(sorteio.Inteiro(static_cast<std::uint32_t>(problema.Genes() - 1)));
            Estado filho = x;
            for (int gene = corte; gene < problema.Genes(); ++gene) {
                P::DefineGene(filho, gene, P::Gene(y, gene));
            }
            if (sorteio.Real() < criacao.mutacao) {
                const auto gene =
                    static_cast<int>(sorteio.Inteiro(static_cast<std::uint32_t>(problema.Genes())));
                P::DefineGene(
                    filho, gene,
                    static_cast<int>(sorteio.Inteiro(static_cast<std::uint32_t>(problema.ValoresDoGene()))));
            }
            filhos[i] = filho;
            hs[i] = h(filho);
            ++resultado.avaliacoes;
            if (hs[i] < resultado.h) {
                resultado.estado = filho;
                resultado.h = hs[i];
            }
        }
        populacao.swap(filhos);
        ++resultado.passos;
    }
}
