#include "analise/metricas.h"

#include <cmath>

namespace {

// 1 + b + b^2 + ... + b^d.
double NosDaArvoreUniforme(double b, int d) {
    if (b == 1.0) {
        return d + 1.0;
    }
    return (std::pow(b, d + 1.0) - 1.0) / (b - 1.0);
}

}  // namespace

std::optional<double> FatorDeRamificacao(double gerados, int profundidade) {
    if (profundidade <= 0 || !(gerados > 0)) {
        return std::nullopt;
    }
    const double alvo = gerados;  // N + 1, with N = gerados - 1
    // The sum grows with b: at b = 0 it is 1, at b = N + 1 more than N + 1.
    double baixo = 0.0;
    double alto = alvo;
    for (int i = 0; i < 200 && alto - baixo > 1e-12; ++i) {
        const double meio = (baixo + alto) / 2;
        (NosDaArvoreUniforme(meio, profundidade) < alvo ? baixo : alto) = meio;
    }
    return (baixo + alto) / 2;
}

std::optional<double> Penetrancia(int profundidade, std::uint64_t gerados) {
    if (profundidade <= 0 || gerados == 0) {
        return std::nullopt;
    }
    return profundidade / static_cast<double>(gerados);
}
