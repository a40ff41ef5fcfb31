/*
 * Turns a board into the three numbers of a state and back, and answers from that form what a
 * search asks: goal distances, numbering and text. Boards of side up to 4 are packed four bits a
 * square, and side 5 goes through the permutation rank, so both forms give equal states for equal
 * boards. The constructor fills the neighbour, goal-square and distance tables once, and later
 * calls only read them. Verifica must accept a board before Soluvel or the constructor sees it,
 * since both divide by the side and index by tile.
 */
#include "problemas/deslizante/deslizante.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The board's tiles as a number: the rank of their permutation, each square's digit the tiles after
// it that are smaller, in the mixed radix of the squares left. 25! needs 84 bits.
__extension__ using TGrande = unsigned __int128;

// The board 1 0 2 3 has digits 1, 0, 0, 0, so the rank grows 1, 3, 6, 6: one smaller tile after
// the first square is worth 3! = 6.
TGrande Posto(const TDeslizante::TTabuleiro& tabuleiro, int casas) {
    TGrande posto = 0;
    for (int i = 0; i < casas; ++i) {
        int menores = 0;
        for (int j = i + 1; j < casas; ++j) {
            menores +=
                tabuleiro[static_cast<std::size_t>(j)] < tabuleiro[static_cast<std::size_t>(i)] ? 1 : 0;
        }
        posto = posto * static_cast<unsigned>(casas - i) + static_cast<unsigned>(menores);
    }
    return posto;
}

// Undoes Posto. The last square's digit was added last, so the digits come off from the end: 6
// gives 0, 0, 0 and then 1 for square 0.
TDeslizante::TTabuleiro DoPosto(TGrande posto, int casas) {
    std::array<int, TDeslizante::kMaisCasas> digitos{};
    for (int i = casas - 1; i >= 0; --i) {
        const auto base = static_cast<unsigned>(casas - i);
        digitos[static_cast<std::size_t>(i)] = static_cast<int>(posto % base);
        posto /= base;
    }
    std::vector<std::uint8_t> livres;
    for (int peca = 0; peca < casas; ++peca) {
        livres.push_back(static_cast<std::uint8_t>(peca));
    }
    TDeslizante::TTabuleiro tabuleiro{};
    for (int i = 0; i < casas; ++i) {
        // The unused tiles stay in ascending order, so a digit, the count of smaller tiles still
        // to come, is also the index of its tile.
        const auto it = livres.begin() + digitos[static_cast<std::size_t>(i)];
        tabuleiro[static_cast<std::size_t>(i)] = *it;
        livres.erase(it);
    }
    return tabuleiro;
}

// Gives 0 when the count is not the square of an accepted side, which Verifica reports as a size
// fault.
int LadoDe(std::size_t casas) {
    for (int lado = TDeslizante::kMenorLado; lado <= TDeslizante::kMaiorLado; ++lado) {
        if (static_cast<std::size_t>(lado * lado) == casas) {
            return lado;
        }
    }
    return 0;
}

}  // namespace

std::vector<int> TDeslizante::ObjetivoPadrao(std::size_t casas) {
    std::vector<int> objetivo(casas);
    for (std::size_t i = 0; i < casas; ++i) {
        objetivo[i] = static_cast<int>(i);
    }
    return objetivo;
}

std::optional<TDeslizante::TFalhaDoTabuleiro> TDeslizante::Verifica(const std::vector<int>& tabuleiro) {
    if (LadoDe(tabuleiro.size()) == 0) {
        return TFalhaDoTabuleiro{TFalha::Tamanho};
    }
    std::vector<bool> visto(tabuleiro.size(), false);
    for (const int peca : tabuleiro) {
        // The range test comes before the tile is used as an index. With as many tiles as squares,
        // all in range and none repeated, the board is a full permutation, blank included.
        if (peca < 0 || static_cast<std::size_t>(peca) >= tabuleiro.size()) {
            return TFalhaDoTabuleiro{TFalha::ForaDaFaixa};
        }
        if (visto[static_cast<std::size_t>(peca)]) {
            return TFalhaDoTabuleiro{TFalha::Repetida, peca};
        }
        visto[static_cast<std::size_t>(peca)] = true;
    }
    return std::nullopt;
}

// On 3 x 3 with the default goal, swapping 0 and 1 gives one swap and blank distance 1, an even
// sum, so it is solvable. Swapping 1 and 2 gives one swap and distance 0, odd, so it is not.
bool TDeslizante::Soluvel(const std::vector<int>& inicio, const std::vector<int>& objetivo) {
    const int lado = LadoDe(inicio.size());
    const auto brancoDe = [&](const std::vector<int>& t) {
        return static_cast<int>(std::find(t.begin(), t.end(), 0) - t.begin());
    };
    const int a = brancoDe(inicio);
    const int b = brancoDe(objetivo);
    const int distancia = std::abs(a / lado - b / lado) + std::abs(a % lado - b % lado);
    // Counting the cycles of the permutation that maps each square's tile in the start to its square
    // in the goal: n squares in k cycles are n - k swaps.
    std::vector<int> casaNoObjetivo(objetivo.size());
    for (std::size_t i = 0; i < objetivo.size(); ++i) {
        casaNoObjetivo[static_cast<std::size_t>(objetivo[i])] = static_cast<int>(i);
    }
    std::vector<bool> visto(inicio.size(), false);
    int ciclos = 0;
    for (std::size_t i = 0; i < inicio.size(); ++i) {
        if (visto[i]) {
            continue;
        }
        ++ciclos;
        // Both boards hold the same tiles once each, so following a tile to its goal square
        // returns to square i and closes exactly one cycle.
        for (std::size_t j = i; !visto[j];
             j = static_cast<std::size_t>(casaNoObjetivo[static_cast<std::size_t>(inicio[j])])) {
            visto[j] = true;
        }
    }
    const int trocas = static_cast<int>(inicio.size()) - ciclos;
    return (trocas + distancia) % 2 == 0;
}

TDeslizante::TDeslizante(const std::vector<int>& inicio, const std::vector<int>& alvo)
    : lado(LadoDe(inicio.size())), casas(static_cast<int>(inicio.size())) {
    const std::vector<int> objetivoDado = alvo.empty() ? ObjetivoPadrao(inicio.size()) : alvo;
    for (int casa = 0; casa < casas; ++casa) {
        const int linha = casa / lado;
        const int coluna = casa % lado;
        // Filhos walks these in order, so this order fixes the order of the children.
        vizinhas[static_cast<std::size_t>(casa)] = {
            linha > 0 ? casa - lado : -1, linha < lado - 1 ? casa + lado : -1, coluna > 0 ? casa - 1 : -1,
            coluna < lado - 1 ? casa + 1 : -1};
    }
    TTabuleiro tabuleiro{};
    for (int casa = 0; casa < casas; ++casa) {
        tabuleiro[static_cast<std::size_t>(casa)] =
            static_cast<std::uint8_t>(objetivoDado[static_cast<std::size_t>(casa)]);
        casaNoObjetivo[static_cast<std::size_t>(objetivoDado[static_cast<std::size_t>(casa)])] = casa;
    }
    objetivo = EstadoDoTabuleiro(tabuleiro);
    // Starts at tile 1 so that the blank's row stays 0, which lets Manhattan add every square
    // without testing for it.
    for (int peca = 1; peca < casas; ++peca) {
        const int alvo = casaNoObjetivo[static_cast<std::size_t>(peca)];
        for (int casa = 0; casa < casas; ++casa) {
            distancia[static_cast<std::size_t>(peca)][static_cast<std::size_t>(casa)] =
                static_cast<std::uint8_t>(std::abs(alvo / lado - casa / lado) +
                                          std::abs(alvo % lado - casa % lado));
        }
    }
    for (int casa = 0; casa < casas; ++casa) {
        tabuleiro[static_cast<std::size_t>(casa)] =
            static_cast<std::uint8_t>(inicio[static_cast<std::size_t>(casa)]);
    }
    inicial = EstadoDoTabuleiro(tabuleiro);
    if (lado <= 3) {
        // The factorial of the squares: 24 for side 2, 362880 for side 3.
        numerados = 1;
        for (int i = 2; i <= casas; ++i) {
            numerados *= static_cast<std::size_t>(i);
        }
    }
}

int TDeslizante::PosicaoDoBranco(const TTabuleiro& tabuleiro) const {
    return static_cast<int>(std::find(tabuleiro.begin(), tabuleiro.begin() + casas, 0) - tabuleiro.begin());
}

TDeslizante::TTabuleiro TDeslizante::Tabuleiro(TEstado estado) const {
    if (lado <= 4) {
        TTabuleiro tabuleiro{};
        const std::uint64_t codigo = Codigo(estado);
        for (int casa = 0; casa < casas; ++casa) {
            // Square 5, for instance, sits in bits 20 to 23.
            tabuleiro[static_cast<std::size_t>(casa)] =
                static_cast<std::uint8_t>((codigo >> (4 * casa)) & 0xF);
        }
        return tabuleiro;
    }
    // Each field passes through an unsigned 32-bit type first: a negative one widened directly
    // would fill the higher bits with ones.
    const TGrande posto = static_cast<std::uint32_t>(estado.Missionarios()) |
                          (static_cast<TGrande>(static_cast<std::uint32_t>(estado.Canibais())) << 32) |
                          (static_cast<TGrande>(static_cast<std::uint32_t>(estado.Barco())) << 64);
    return DoPosto(posto, casas);
}

TEstado TDeslizante::EstadoDoTabuleiro(const TTabuleiro& tabuleiro) const {
    if (lado <= 4) {
        std::uint64_t codigo = 0;
        for (int casa = 0; casa < casas; ++casa) {
            codigo |= static_cast<std::uint64_t>(tabuleiro[static_cast<std::size_t>(casa)]) << (4 * casa);
        }
        // The blank's square goes along because Filhos reads it from the third field. In the rank
        // form below, that field holds the rank's top bits instead.
        return DoCodigo(codigo, PosicaoDoBranco(tabuleiro));
    }
    const TGrande posto = Posto(tabuleiro, casas);
    return TEstado(static_cast<int>(static_cast<std::uint32_t>(posto)),
                   static_cast<int>(static_cast<std::uint32_t>(posto >> 32)),
                   static_cast<int>(static_cast<std::uint32_t>(posto >> 64)));
}

int TDeslizante::ForaDoLugar(TEstado estado) const {
    const TTabuleiro tabuleiro = Tabuleiro(estado);
    int fora = 0;
    for (int casa = 0; casa < casas; ++casa) {
        const std::uint8_t peca = tabuleiro[static_cast<std::size_t>(casa)];
        // Counting the blank would overestimate: one move from the goal, a tile and the blank are
        // both displaced, yet the cost left is 1.
        fora += peca != 0 && casaNoObjetivo[peca] != casa ? 1 : 0;
    }
    return fora;
}

int TDeslizante::Manhattan(TEstado estado) const {
    int soma = 0;
    if (lado <= 4) {
        std::uint64_t codigo = Codigo(estado);
        // Reads the packed code directly, without unpacking a board; each shift brings the next
        // square's tile to the low bits.
        for (std::size_t casa = 0; casa < static_cast<std::size_t>(casas); ++casa, codigo >>= 4) {
            soma += distancia[static_cast<std::size_t>(codigo & 0xF)][casa];
        }
        return soma;
    }
    const TTabuleiro tabuleiro = Tabuleiro(estado);
    for (std::size_t casa = 0; casa < static_cast<std::size_t>(casas); ++casa) {
        soma += distancia[tabuleiro[casa]][casa];
    }
    return soma;
}

// The rank fits because numbered boards have at most 9 squares, so it stays below 362880.
std::size_t TDeslizante::NumeroDoEstado(TEstado estado) const {
    return static_cast<std::size_t>(Posto(Tabuleiro(estado), casas));
}

// Number 0 is the board in ascending order, blank first. Numbers run up to the factorial of the
// squares less one.
TEstado TDeslizante::EstadoDoNumero(std::size_t numero) const {
    return EstadoDoTabuleiro(DoPosto(numero, casas));
}

std::string TDeslizante::Texto(TEstado estado) const {
    const TTabuleiro tabuleiro = Tabuleiro(estado);
    std::string texto;
    for (int casa = 0; casa < casas; ++casa) {
        if (casa > 0) {
            texto += casa % lado == 0 ? '/' : ' ';
        }
        const std::uint8_t peca = tabuleiro[static_cast<std::size_t>(casa)];
        // The conversion writes the tile as digits; appended directly, the byte would become a
        // character.
        texto += peca == 0 ? std::string("_") : std::to_string(peca);
    }
    return texto;
}
