#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/estado.h"
#include "problemas/deslizante/deslizante.h"

// The sliding-tile puzzle on a board whose side is known when the search is compiled, each board a
// state of its own: its tiles packed in one integer, square 0 in the lowest bits (4 bits a square up
// to 4 x 4, 5 bits on 5 x 5), and the blank's square. Made from the puzzle's description, whose start,
// goal and order of moves it keeps.
template <int kLado>
class TDeslizanteDeLado {
public:
    static_assert(kLado >= TDeslizante::kMenorLado && kLado <= TDeslizante::kMaiorLado);
    static constexpr int kCasas = kLado * kLado;
    static constexpr int kBits = kCasas <= 16 ? 4 : 5;
    __extension__ using TCodigo = std::conditional_t<kCasas <= 16, std::uint64_t, unsigned __int128>;
    static constexpr std::size_t kMaisFilhos = 4;

    struct Estado {
        TCodigo pecas = 0;
        std::uint8_t branco = 0;
        friend bool operator==(const Estado&, const Estado&) = default;
    };
    // The tile that slid, from its square into the blank's.
    struct Movimento {
        std::uint8_t peca;
        std::uint8_t de;
        std::uint8_t para;
    };
    struct HashDoEstado {
        std::size_t operator()(const Estado& estado) const noexcept {
            std::uint64_t h = static_cast<std::uint64_t>(estado.pecas);
            if constexpr (sizeof(TCodigo) > sizeof(std::uint64_t)) {
                h ^= static_cast<std::uint64_t>(estado.pecas >> 64) * 0xC2B2AE3D27D4EB4FULL;
            }
            h *= 0x9E3779B97F4A7C15ULL;
            return static_cast<std::size_t>(h ^ (h >> 32));
        }
    };

    explicit TDeslizanteDeLado(const TDeslizante& descricao)
        : descricao(descricao),
          inicial(DoTabuleiro(descricao.Tabuleiro(descricao.Inicial()))),
          objetivo(DoTabuleiro(descricao.Tabuleiro(descricao.EstadoObjetivo()))) {
        for (int casa = 0; casa < kCasas; ++casa) {
            const int linha = casa / kLado;
            const int coluna = casa % kLado;
            // Up, down, left, right: the order of the puzzle's description.
            const int vizinhas[] = {linha > 0 ? casa - kLado : -1, linha < kLado - 1 ? casa + kLado : -1,
                                    coluna > 0 ? casa - 1 : -1, coluna < kLado - 1 ? casa + 1 : -1};
            auto& destinos = destinosDoBranco[static_cast<std::size_t>(casa)];
            for (const int vizinha : vizinhas) {
                if (vizinha >= 0) {
                    destinos.casas[destinos.quantas++] = static_cast<std::uint8_t>(vizinha);
                }
            }
        }
        for (int casa = 0; casa < kCasas; ++casa) {
            casaNoObjetivo[Peca(objetivo, casa)] = static_cast<std::uint8_t>(casa);
        }
    }

    Estado Inicial() const { return inicial; }
    bool Objetivo(const Estado& estado) const { return estado.pecas == objetivo.pecas; }
    int CasaNoObjetivo(int peca) const { return casaNoObjetivo[static_cast<std::size_t>(peca)]; }

    // The blank moving up, down, left and right where it can, each move costing 1.
    template <typename Filho>
    void Filhos(const Estado& estado, Filho&& filho) const {
        const auto& destinos = destinosDoBranco[estado.branco];
        for (std::uint8_t i = 0; i < destinos.quantas; ++i) {
            const std::uint8_t destino = destinos.casas[i];
            const TCodigo peca = (estado.pecas >> (kBits * destino)) & kMascara;
            const Estado novo{
                (estado.pecas & ~(kMascara << (kBits * destino))) | (peca << (kBits * estado.branco)),
                destino};
            filho(novo, 1, Movimento{static_cast<std::uint8_t>(peca), destino, estado.branco});
        }
    }

    // The board after `movimento`: its tile slides into the blank's square. Local search climbs by it.
    Estado Aplica(const Estado& estado, const Movimento& movimento) const {
        const TCodigo peca = static_cast<TCodigo>(movimento.peca);
        return {(estado.pecas & ~(kMascara << (kBits * movimento.de))) | (peca << (kBits * movimento.para)),
                movimento.de};
    }
    // A board drawn at random, each of those that reach the goal as likely: the tiles shuffled, and two
    // of them swapped back where that shuffle could not reach it.
    template <typename Sorteio>
    Estado Aleatorio(Sorteio& sorteio) const {
        std::vector<int> pecas(kCasas);
        for (int i = 0; i < kCasas; ++i) {
            pecas[static_cast<std::size_t>(i)] = i;
        }
        for (std::size_t i = pecas.size() - 1; i > 0; --i) {
            std::swap(pecas[i], pecas[sorteio.Inteiro(static_cast<std::uint32_t>(i + 1))]);
        }
        std::vector<int> meta(kCasas);
        for (int casa = 0; casa < kCasas; ++casa) {
            meta[static_cast<std::size_t>(casa)] = Peca(objetivo, casa);
        }
        if (!TDeslizante::Soluvel(pecas, meta)) {
            const std::size_t a = pecas[0] == 0 ? 2 : 0;
            const std::size_t b = pecas[1] == 0 ? 2 : 1;
            std::swap(pecas[a], pecas[b]);
        }
        TDeslizante::TTabuleiro tabuleiro{};
        for (std::size_t casa = 0; casa < pecas.size(); ++casa) {
            tabuleiro[casa] = static_cast<std::uint8_t>(pecas[casa]);
        }
        return DoTabuleiro(tabuleiro);
    }
    // The board of `tabuleiro`, its tiles square by square.
    static Estado DeTabuleiro(const TDeslizante::TTabuleiro& tabuleiro) { return DoTabuleiro(tabuleiro); }

    static int Peca(const Estado& estado, int casa) {
        return static_cast<int>((estado.pecas >> (kBits * casa)) & kMascara);
    }

    std::string Texto(const Estado& estado) const { return descricao.Texto(EmTresNumeros(estado)); }

    // The state as the views that read three numbers keep it, and back.
    TEstado EmTresNumeros(const Estado& estado) const {
        TDeslizante::TTabuleiro tabuleiro{};
        for (int casa = 0; casa < kCasas; ++casa) {
            tabuleiro[static_cast<std::size_t>(casa)] = static_cast<std::uint8_t>(Peca(estado, casa));
        }
        return descricao.EstadoDoTabuleiro(tabuleiro);
    }

private:
    static constexpr TCodigo kMascara = (TCodigo{1} << kBits) - 1;

    static Estado DoTabuleiro(const TDeslizante::TTabuleiro& tabuleiro) {
        Estado estado;
        for (int casa = 0; casa < kCasas; ++casa) {
            const std::uint8_t peca = tabuleiro[static_cast<std::size_t>(casa)];
            estado.pecas |= static_cast<TCodigo>(peca) << (kBits * casa);
            if (peca == 0) {
                estado.branco = static_cast<std::uint8_t>(casa);
            }
        }
        return estado;
    }

    struct TDestinos {
        std::array<std::uint8_t, 4> casas{};
        std::uint8_t quantas = 0;
    };

    const TDeslizante& descricao;
    Estado inicial;
    Estado objetivo;
    std::array<TDestinos, kCasas> destinosDoBranco{};
    std::array<std::uint8_t, kCasas> casaNoObjetivo{};
};
