/*
 * Checks, converts, hashes and prints N queens boards, and counts attacking pairs in two ways. The
 * full count tallies queens by row and diagonal in one pass; the change from a single move
 * compares the moving queen with each other one, without tallies. Verifica must pass a board
 * before DasLinhas shifts its rows to count from 0; Texto shifts them back.
 */
#include "problemas/rainhas/rainhas.h"

#include <cassert>

std::size_t TRainhas::HashDoEstado::operator()(const Estado& estado) const noexcept {
    std::uint64_t h = 0;
    for (const std::uint8_t linha : estado.linhas) {
        h = (h ^ linha) * 0x100000001B3ULL;
    }
    // Multiplying carries differences only towards the high bits; the shift brings some of them
    // down to the low ones.
    return static_cast<std::size_t>(h ^ (h >> 29));
}

std::optional<TRainhas::TFalha> TRainhas::Verifica(const std::vector<int>& linhas, int n) {
    if (linhas.size() != static_cast<std::size_t>(n)) {
        return TFalha::Tamanho;
    }
    for (const int linha : linhas) {
        if (linha < 1 || linha > n) {
            return TFalha::ForaDaFaixa;
        }
    }
    return std::nullopt;
}

TRainhas::Estado TRainhas::DasLinhas(const std::vector<int>& linhas) const {
    assert(!Verifica(linhas, n));
    // Columns past N stay 0, since equality and the hash read the whole array.
    Estado estado;
    for (std::size_t coluna = 0; coluna < linhas.size(); ++coluna) {
        estado.linhas[coluna] = static_cast<std::uint8_t>(linhas[coluna] - 1);
    }
    return estado;
}

int TRainhas::ParesEmAtaque(const Estado& estado) const {
    return TAtaquesDoTabuleiro(*this, estado).Pares();
}

std::string TRainhas::Texto(const Estado& estado) const {
    std::string texto;
    for (int coluna = 0; coluna < n; ++coluna) {
        if (coluna > 0) {
            texto += ',';
        }
        texto += std::to_string(estado.linhas[static_cast<std::size_t>(coluna)] + 1);
    }
    return texto;
}

TAtaquesDoTabuleiro::TAtaquesDoTabuleiro(const TRainhas& rainhas, const TRainhas::Estado& estado)
    : estado(estado), n(rainhas.N()) {
    for (int coluna = 0; coluna < n; ++coluna) {
        const int linha = estado.linhas[At(coluna)];
        // A queen joining a line attacks every queen already on it.
        pares += porLinha[At(linha)]++;
        pares += porSoma[At(linha + coluna)]++;
        // Row - column runs from -(n - 1) to n - 1, so the offset keeps the index from 0 to 2n -
        // 2: for n = 8, row 0 in column 7 gives 0.
        pares += porDiferenca[At(linha - coluna + n - 1)]++;
    }
}

int TParesEmAtaque::Mudanca(const TRainhas::Estado& estado, TRainhas::Movimento movimento) const {
    const int coluna = movimento.coluna;
    const int de = estado.linhas[movimento.coluna];
    const int para = movimento.linha;
    // Two squares share one line at most, so each other queen makes one pair with the moving queen, or
    // none, on each of its two squares.
    int mudanca = 0;
    for (int outra = 0; outra < rainhas.N(); ++outra) {
        if (outra == coluna) {
            continue;
        }
        const int linha = estado.linhas[static_cast<std::size_t>(outra)];
        const int distancia = outra - coluna;
        // Moving column 2's queen from row 3 to 5, with another at column 4, row 5: distancia is
        // 2, so the old diagonal loses a pair, the new row gains one, and the net is 0.
        mudanca -= linha == de || linha - de == distancia || linha - de == -distancia ? 1 : 0;
        mudanca += linha == para || linha - para == distancia || linha - para == -distancia ? 1 : 0;
    }
    return mudanca;
}
