/*
 * Counts the combinations of jug levels once, at construction, and maps a state to an index below
 * that count, for tables over the states.
 */
#include "problemas/jarros/jarros.h"

#include <algorithm>
#include <numeric>

TJarros::TJarros(std::vector<int> capacidades, int alvo, bool custoEmLitros)
    : capacidades(std::move(capacidades)), alvo(alvo), custoEmLitros(custoEmLitros) {
    std::size_t combinacoes = 1;
    // The parameter of the same name has been moved from, so the loop must read the member.
    for (const int capacidade : this->capacidades) {
        combinacoes *= static_cast<std::size_t>(capacidade + 1);
        if (combinacoes > kMaisNumerados) {
            return;
        }
    }
    numerados = combinacoes;
}

bool TJarros::AlvoPossivel(const std::vector<int>& capacidades, int alvo) {
    // gcd(0, x) is x; with no jugs it stays 0, and the test below stops before the modulo.
    int divisor = 0;
    for (const int capacidade : capacidades) {
        divisor = std::gcd(divisor, capacidade);
    }
    const int maior = capacidades.empty() ? 0 : *std::max_element(capacidades.begin(), capacidades.end());
    return alvo >= 1 && alvo <= maior && divisor > 0 && alvo % divisor == 0;
}

std::size_t TJarros::NumeroDoEstado(TEstado estado) const {
    const std::uint64_t codigo = Codigo(estado);
    std::size_t numero = 0;
    // Jug 1 is the lowest digit: jugs of 3 and 5 at (2, 4) give 4, then 4 * 4 + 2 = 18, of 24.
    for (std::size_t i = capacidades.size(); i-- > 0;) {
        numero = numero * static_cast<std::size_t>(capacidades[i] + 1) +
                 static_cast<std::size_t>(Nivel(codigo, i));
    }
    return numero;
}

std::string TJarros::Texto(TEstado estado) const {
    const std::uint64_t codigo = Codigo(estado);
    std::string texto = "(";
    for (std::size_t i = 0; i < capacidades.size(); ++i) {
        texto += (i > 0 ? ", " : "") + std::to_string(Nivel(codigo, i));
    }
    return texto + ")";
}
