// A tight IDA* for the 15-puzzle, written for this one puzzle: the yardstick the general engine's
// rate is measured against. It searches the same tree as the engine's IDA* with its own check: the
// blank moves up, down, left, right; children are taken in the reverse of that order, as a stack
// takes them; a child whose board is on the current path is refused; a child whose f passes the bound
// is refused and its f kept for the next bound; the goal is tested when a node is taken. Its counts
// (nodes generated, the root included, and taken, over all runs) are the engine's, which shows that
// both searched the same tree.
//   quinze_referencia 13,5,4,10,9,12,8,14,2,3,7,1,0,15,11,6
#include <algorithm>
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

using Tabuleiro = std::uint64_t;  // 16 four-bit tiles, square 0 lowest

constexpr int kLado = 4;
constexpr int kCasas = 16;
std::array<std::array<int, 4>, kCasas> vizinhas;        // up, down, left, right; -1 off the board
std::array<std::array<int, kCasas>, kCasas> distancia;  // tile, square -> rows and columns to its goal

struct Contagem {
    std::uint64_t gerados = 0;
    std::uint64_t tomados = 0;
};

int Peca(Tabuleiro t, int casa) {
    return static_cast<int>((t >> (4 * casa)) & 0xF);
}

struct Busca {
    std::vector<Tabuleiro> caminho;
    Contagem contagem;
    int limite = 0;
    int proximo = std::numeric_limits<int>::max();

    // The node of board `t`, blank at `branco`, path cost `g` and heuristic `h`, just taken.
    bool Toma(Tabuleiro t, int branco, int g, int h) {
        ++contagem.tomados;
        if (h == 0) {
            return true;
        }
        struct Filho {
            Tabuleiro t;
            int branco;
            int h;
        };
        std::array<Filho, 4> filhos;
        int quantos = 0;
        for (const int destino : vizinhas[static_cast<std::size_t>(branco)]) {
            if (destino < 0) {
                continue;
            }
            const int peca = Peca(t, destino);
            const Tabuleiro novo =
                (t & ~(Tabuleiro{0xF} << (4 * destino))) | (static_cast<Tabuleiro>(peca) << (4 * branco));
            if (std::find(caminho.begin(), caminho.end(), novo) != caminho.end()) {
                continue;
            }
            const int hFilho = h -
                               distancia[static_cast<std::size_t>(peca)][static_cast<std::size_t>(destino)] +
                               distancia[static_cast<std::size_t>(peca)][static_cast<std::size_t>(branco)];
            const int f = g + 1 + hFilho;
            if (f > limite) {
                proximo = std::min(proximo, f);
                continue;
            }
            filhos[static_cast<std::size_t>(quantos++)] = {novo, destino, hFilho};
            ++contagem.gerados;
        }
        for (int i = quantos - 1; i >= 0; --i) {
            const Filho& filho = filhos[static_cast<std::size_t>(i)];
            caminho.push_back(filho.t);
            if (Toma(filho.t, filho.branco, g + 1, filho.h)) {
                return true;
            }
            caminho.pop_back();
        }
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const std::string lista = argc > 1 ? argv[1] : "13,5,4,10,9,12,8,14,2,3,7,1,0,15,11,6";
    std::vector<int> pecas;
    std::stringstream texto(lista);
    for (std::string parte; std::getline(texto, parte, ',');) {
        pecas.push_back(std::atoi(parte.c_str()));
    }
    if (pecas.size() != kCasas) {
        std::fprintf(stderr, "quinze_referencia: 16 tiles, comma-separated\n");
        return 2;
    }
    for (int casa = 0; casa < kCasas; ++casa) {
        const int linha = casa / kLado;
        const int coluna = casa % kLado;
        vizinhas[static_cast<std::size_t>(casa)] = {
            linha > 0 ? casa - kLado : -1, linha < kLado - 1 ? casa + kLado : -1, coluna > 0 ? casa - 1 : -1,
            coluna < kLado - 1 ? casa + 1 : -1};
        for (int peca = 1; peca < kCasas; ++peca) {
            distancia[static_cast<std::size_t>(peca)][static_cast<std::size_t>(casa)] =
                std::abs(peca / kLado - linha) + std::abs(peca % kLado - coluna);
        }
    }
    Tabuleiro inicio = 0;
    int branco = 0;
    int h = 0;
    for (int casa = 0; casa < kCasas; ++casa) {
        inicio |= static_cast<Tabuleiro>(pecas[static_cast<std::size_t>(casa)]) << (4 * casa);
        if (pecas[static_cast<std::size_t>(casa)] == 0) {
            branco = casa;
        } else {
            h += distancia[static_cast<std::size_t>(pecas[static_cast<std::size_t>(casa)])]
                          [static_cast<std::size_t>(casa)];
        }
    }

    const auto comeco = std::chrono::steady_clock::now();
    Busca busca;
    busca.limite = h;
    int rodadas = 0;
    bool achou = false;
    while (!achou && busca.limite < std::numeric_limits<int>::max()) {
        ++rodadas;
        ++busca.contagem.gerados;  // the root
        busca.proximo = std::numeric_limits<int>::max();
        busca.caminho = {inicio};
        achou = busca.Toma(inicio, branco, 0, h);
        if (!achou) {
            busca.limite = busca.proximo;
        }
    }
    const std::chrono::duration<double> segundos = std::chrono::steady_clock::now() - comeco;
    std::printf("custo %d rodadas %d gerados %llu tomados %llu segundos %.3f gerados_por_segundo %.0f\n",
                achou ? busca.limite : -1, rodadas, static_cast<unsigned long long>(busca.contagem.gerados),
                static_cast<unsigned long long>(busca.contagem.tomados), segundos.count(),
                static_cast<double>(busca.contagem.gerados) / segundos.count());
    return achou ? 0 : 1;
}
