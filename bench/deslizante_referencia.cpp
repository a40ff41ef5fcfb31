// A tight IDA* with Manhattan distance for the sliding-tile puzzle on a 3 x 3, 4 x 4 or 5 x 5 board:
// the fastest plain way to do the engine's job, the yardstick its rate is measured against. The goal
// is 0, 1, ..., N*N - 1, the blank first. On one core, with nothing allocated per node: the board is
// a fixed array, the blank's moves come from a table by square, a child's distance is its parent's
// plus one lookup by tile, square left and square entered, and the only check against repeated states
// is that the blank never moves straight back. Children are taken up, down, left, right; the goal is
// h == 0 when a node is taken. It counts as the engine does: a child whose f passes the bound is
// weighed, not generated; every child generated is taken at once, so the two counts agree.
//   deslizante_referencia 13,5,4,10,9,12,8,14,2,3,7,1,0,15,11,6
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TContagem {
    std::uint64_t gerados = 0;
    std::uint64_t tomados = 0;
};

struct TFim {
    int custo = -1;
    int rodadas = 0;
    TContagem contagem;
};

template <int kLado>
class TBusca {
public:
    static constexpr int kCasas = kLado * kLado;
    using TTabuleiro = std::array<std::uint8_t, kCasas>;

    explicit TBusca(const TTabuleiro& inicio) : tabuleiro(inicio) {}

    TFim Resolve() {
        int branco = 0;
        int h = 0;
        for (int casa = 0; casa < kCasas; ++casa) {
            const int peca = tabuleiro[static_cast<std::size_t>(casa)];
            if (peca == 0) {
                branco = casa;
            } else {
                h += Distancia(peca, casa);
            }
        }
        TFim fim;
        for (limite = h;; limite = proximo) {
            ++fim.rodadas;
            ++contagem.gerados;  // the root
            proximo = std::numeric_limits<int>::max();
            if (Toma(branco, -1, 0, h)) {
                fim.custo = limite;
                break;
            }
        }
        fim.contagem = contagem;
        return fim;
    }

private:
    struct TVizinhas {
        int quantas = 0;
        std::array<std::int8_t, 4> casas{};  // up, down, left, right, those on the board
    };

    static constexpr int Distancia(int peca, int casa) {
        const int linhas = peca / kLado - casa / kLado;
        const int colunas = peca % kLado - casa % kLado;
        return (linhas < 0 ? -linhas : linhas) + (colunas < 0 ? -colunas : colunas);
    }

    static constexpr std::array<TVizinhas, kCasas> FazVizinhas() {
        std::array<TVizinhas, kCasas> vizinhas{};
        for (int casa = 0; casa < kCasas; ++casa) {
            const int linha = casa / kLado;
            const int coluna = casa % kLado;
            TVizinhas& v = vizinhas[static_cast<std::size_t>(casa)];
            const auto poe = [&v](int destino) {
                v.casas[static_cast<std::size_t>(v.quantas++)] = static_cast<std::int8_t>(destino);
            };
            if (linha > 0) {
                poe(casa - kLado);
            }
            if (linha < kLado - 1) {
                poe(casa + kLado);
            }
            if (coluna > 0) {
                poe(casa - 1);
            }
            if (coluna < kLado - 1) {
                poe(casa + 1);
            }
        }
        return vizinhas;
    }

    // By tile, the square it leaves and the square it enters: the change in its distance.
    using TVariacao = std::array<std::array<std::array<std::int8_t, kCasas>, kCasas>, kCasas>;
    static constexpr TVariacao FazVariacao() {
        TVariacao variacao{};
        for (int peca = 1; peca < kCasas; ++peca) {
            for (int de = 0; de < kCasas; ++de) {
                for (int para = 0; para < kCasas; ++para) {
                    variacao[static_cast<std::size_t>(peca)][static_cast<std::size_t>(de)]
                            [static_cast<std::size_t>(para)] =
                                static_cast<std::int8_t>(Distancia(peca, para) - Distancia(peca, de));
                }
            }
        }
        return variacao;
    }

    static constexpr std::array<TVizinhas, kCasas> kVizinhas = FazVizinhas();
    static constexpr TVariacao kVariacao = FazVariacao();

    // The node with the blank at `branco`, reached by the blank from `anterior` (-1 at the root), at
    // path cost `g` and distance `h`, just taken. The blank's own square of the board is never read,
    // so it is never written.
    bool Toma(int branco, int anterior, int g, int h) {
        ++contagem.tomados;
        if (h == 0) {
            return true;
        }
        const TVizinhas& vizinhas = kVizinhas[static_cast<std::size_t>(branco)];
        for (int i = 0; i < vizinhas.quantas; ++i) {
            const int destino = vizinhas.casas[static_cast<std::size_t>(i)];
            if (destino == anterior) {
                continue;
            }
            const int peca = tabuleiro[static_cast<std::size_t>(destino)];
            const int hFilho = h +
                               kVariacao[static_cast<std::size_t>(peca)][static_cast<std::size_t>(destino)]
                                        [static_cast<std::size_t>(branco)];
            const int f = g + 1 + hFilho;
            if (f > limite) {
                if (f < proximo) {
                    proximo = f;
                }
                continue;
            }
            ++contagem.gerados;
            tabuleiro[static_cast<std::size_t>(branco)] = static_cast<std::uint8_t>(peca);
            if (Toma(destino, branco, g + 1, hFilho)) {
                return true;
            }
            tabuleiro[static_cast<std::size_t>(destino)] = static_cast<std::uint8_t>(peca);
        }
        return false;
    }

    TTabuleiro tabuleiro;
    TContagem contagem;
    int limite = 0;
    int proximo = 0;
};

template <int kLado>
TFim Resolve(const std::vector<int>& pecas) {
    typename TBusca<kLado>::TTabuleiro inicio{};
    for (std::size_t casa = 0; casa < inicio.size(); ++casa) {
        inicio[casa] = static_cast<std::uint8_t>(pecas[casa]);
    }
    return TBusca<kLado>(inicio).Resolve();
}

// Whether `pecas` is 0 .. N*N - 1 in some order, and the goal can be reached from it: a move is a
// transposition of two squares and moves the blank one square, so the permutation's parity and that
// of the blank's rows and columns from its goal square change together.
bool Soluvel(const std::vector<int>& pecas, int lado) {
    const auto casas = static_cast<int>(pecas.size());
    std::vector<bool> vista(pecas.size(), false);
    for (const int peca : pecas) {
        if (peca < 0 || peca >= casas || vista[static_cast<std::size_t>(peca)]) {
            return false;
        }
        vista[static_cast<std::size_t>(peca)] = true;
    }
    int paridade = 0;
    for (int i = 0; i < casas; ++i) {
        for (int j = i + 1; j < casas; ++j) {
            paridade ^= pecas[static_cast<std::size_t>(i)] > pecas[static_cast<std::size_t>(j)] ? 1 : 0;
        }
        if (pecas[static_cast<std::size_t>(i)] == 0) {
            paridade ^= (i / lado + i % lado) & 1;
        }
    }
    return paridade == 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string lista = argc > 1 ? argv[1] : "13,5,4,10,9,12,8,14,2,3,7,1,0,15,11,6";
    std::vector<int> pecas;
    std::stringstream texto(lista);
    for (std::string parte; std::getline(texto, parte, ',');) {
        pecas.push_back(std::atoi(parte.c_str()));
    }
    int lado = 0;
    for (const int candidato : {3, 4, 5}) {
        if (pecas.size() == static_cast<std::size_t>(candidato * candidato)) {
            lado = candidato;
        }
    }
    if (lado == 0 || !Soluvel(pecas, lado)) {
        std::fprintf(stderr,
                     "deslizante_referencia: 9, 16 or 25 tiles, comma-separated, 0 the blank, from which "
                     "0, 1, 2, ... can be reached\n");
        return 2;
    }

    const auto comeco = std::chrono::steady_clock::now();
    const TFim fim = lado == 3 ? Resolve<3>(pecas) : lado == 4 ? Resolve<4>(pecas) : Resolve<5>(pecas);
    const std::chrono::duration<double> segundos = std::chrono::steady_clock::now() - comeco;
    std::printf("custo %d rodadas %d gerados %llu tomados %llu segundos %.3f gerados_por_segundo %.0f\n",
                fim.custo, fim.rodadas, static_cast<unsigned long long>(fim.contagem.gerados),
                static_cast<unsigned long long>(fim.contagem.tomados), segundos.count(),
                static_cast<double>(fim.contagem.gerados) / segundos.count());
    return 0;
}
