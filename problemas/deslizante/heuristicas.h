#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "model/estado.h"
#include "problemas/deslizante/de_lado.h"
#include "problemas/deslizante/deslizante.h"

// The board's heuristics by id.
enum class THeuristicaDeslizante {
    ForaDoLugar,  // the tiles not in their goal square, the blank left out
    Manhattan,    // the rows and columns between each tile and its goal square, summed over the tiles
};

// One of them as the views hold a heuristic: a function of the state in three numbers. A search that
// knows the board's side finds out which one it is and measures each child from its parent instead.
struct THeuristicaDoTabuleiro {
    THeuristicaDeslizante qual;
    std::shared_ptr<const TDeslizante> tabuleiro;

    int operator()(TEstado estado) const {
        return qual == THeuristicaDeslizante::Manhattan ? tabuleiro->Manhattan(estado)
                                                        : tabuleiro->ForaDoLugar(estado);
    }
};

// Either of them on a board of side `kLado`: a sum over the tiles of what each adds in its square, so
// that a move changes it by what the tile that slid adds in its new square less in its old one.
template <int kLado>
class TSomaPorPeca {
public:
    using TProblema = TDeslizanteDeLado<kLado>;
    static constexpr int kCasas = TProblema::kCasas;

    TSomaPorPeca(const TProblema& problema, THeuristicaDeslizante qual) {
        for (int peca = 1; peca < kCasas; ++peca) {
            const int alvo = problema.CasaNoObjetivo(peca);
            for (int casa = 0; casa < kCasas; ++casa) {
                const int valor =
                    qual == THeuristicaDeslizante::Manhattan
                        ? std::abs(alvo / kLado - casa / kLado) + std::abs(alvo % kLado - casa % kLado)
                        : (casa != alvo ? 1 : 0);
                daPeca[static_cast<std::size_t>(peca)][static_cast<std::size_t>(casa)] =
                    static_cast<std::int8_t>(valor);
            }
        }
    }

    int operator()(const typename TProblema::Estado& estado) const {
        int soma = 0;
        for (int casa = 0; casa < kCasas; ++casa) {
            soma += daPeca[static_cast<std::size_t>(TProblema::Peca(estado, casa))]
                          [static_cast<std::size_t>(casa)];
        }
        return soma;
    }
    int DoFilho(int doPai, const typename TProblema::Movimento& movimento) const {
        const auto& peca = daPeca[movimento.peca];
        return doPai + peca[movimento.para] - peca[movimento.de];
    }
    // The same, as local search asks it of a neighbour.
    int Depois(const typename TProblema::Estado&, int doPai,
               const typename TProblema::Movimento& movimento) const {
        return DoFilho(doPai, movimento);
    }

private:
    // By tile and square; the blank's row stays 0.
    std::array<std::array<std::int8_t, kCasas>, kCasas> daPeca{};
};
