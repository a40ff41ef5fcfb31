#pragma once

#include <cstdint>

#include "search/local/local.h"

// The figures of many runs of one local strategy, each from a random start, as the textbook reports
// them: the share solved, and the mean moves of the runs that succeeded and of those that got stuck.
// The sums are whole numbers, so that runs shared among threads add up to the same figures in any
// grouping.
struct TFigurasDosEnsaios {
    std::uint64_t ensaios = 0;
    std::uint64_t resolvidos = 0;
    std::uint64_t passosNoSucesso = 0;  // summed over the runs that succeeded
    std::uint64_t passosNaFalha = 0;    // and over the others
    std::uint64_t reinicios = 0;
    std::uint64_t avaliacoes = 0;

    template <typename P>
    void Conta(const TResultadoLocal<P>& resultado) {
        ++ensaios;
        resolvidos += resultado.resolvido ? 1 : 0;
        (resultado.resolvido ? passosNoSucesso : passosNaFalha) += resultado.passos;
        reinicios += resultado.reinicios;
        avaliacoes += resultado.avaliacoes;
    }
    void Soma(const TFigurasDosEnsaios& outras) {
        ensaios += outras.ensaios;
        resolvidos += outras.resolvidos;
        passosNoSucesso += outras.passosNoSucesso;
        passosNaFalha += outras.passosNaFalha;
        reinicios += outras.reinicios;
        avaliacoes += outras.avaliacoes;
    }

    double Taxa() const { return Media(resolvidos, ensaios); }
    double MediaNoSucesso() const { return Media(passosNoSucesso, resolvidos); }
    double MediaNaFalha() const { return Media(passosNaFalha, ensaios - resolvidos); }
    double MediaDeReinicios() const { return Media(reinicios, ensaios); }
    double MediaDeAvaliacoes() const { return Media(avaliacoes, ensaios); }

private:
    static double Media(std::uint64_t soma, std::uint64_t vezes) {
        return vezes == 0 ? 0.0 : static_cast<double>(soma) / static_cast<double>(vezes);
    }
};

// The seed of run `i` of trials seeded `semente` (SplitMix64's mixing of the two): each run draws from
// its own, so that its result does not depend on which thread runs it, or after which other runs.
inline std::uint64_t SementeDoEnsaio(std::uint64_t semente, std::uint64_t i) {
    std::uint64_t z = semente + (i + 1) * 0x9E3779B97F4A7C15ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Runs `corre(sorteio)` for the trials from `primeiro` to below `fim`, each with its own draws; `corre`
// draws its start and returns the run's TResultadoLocal.
template <typename Corre>
TFigurasDosEnsaios Ensaia(std::uint64_t semente, std::uint64_t primeiro, std::uint64_t fim, Corre&& corre) {
    TFigurasDosEnsaios figuras;
    for (std::uint64_t i = primeiro; i < fim; ++i) {
        TSorteio sorteio(SementeDoEnsaio(semente, i));
        figuras.Conta(corre(sorteio));
    }
    return figuras;
}
