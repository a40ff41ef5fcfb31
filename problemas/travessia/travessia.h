#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/custos.h"
#include "model/estado.h"
#include "model/movimento.h"
#include "model/validade.h"
#include "problemas/conceito.h"

// The crossing rule: the state after the boat crosses, which adds `deslocamento` to the start bank's
// counts (negative when people leave it) and takes the boat to the other side. Nothing is checked: the
// result may hold negative counts or counts above the totals.
inline TEstado Atravessa(TEstado estado, TMovimento deslocamento) {
    return TEstado(estado.Missionarios() + deslocamento.missionarios,
                   estado.Canibais() + deslocamento.canibais, (estado.Barco() + 1) % 2);
}

// What `movimento` adds to the start bank's counts from `estado`: the people who cross leave the start
// bank when the boat is there, and arrive at it when the boat is at the far bank.
inline TMovimento DeslocamentoDe(TEstado estado, TMovimento movimento) {
    return estado.Barco() != 0 ? TMovimento{-movimento.missionarios, -movimento.canibais} : movimento;
}

// The crossings a boat for `capacidade` people can make, in the order every search tries them: for
// each number n of people from 1 to `capacidade`, n missionaries, n cannibals, then the mixed crews
// with missionaries descending (n-1 and 1, n-2 and 2, ...), leaving out a crew with more cannibals
// than missionaries. For a boat of two: one missionary, one cannibal, two missionaries, two cannibals,
// one of each.
inline std::vector<TMovimento> MovimentosDoBarco(int capacidade) {
    std::vector<TMovimento> movimentos;
    for (int n = 1; n <= capacidade; ++n) {
        movimentos.push_back({n, 0});
        movimentos.push_back({0, n});
        for (int missionarios = n - 1; missionarios >= 1 && n - missionarios <= missionarios;
             --missionarios) {
            movimentos.push_back({missionarios, n - missionarios});
        }
    }
    return movimentos;
}

// The river crossing: how many missionaries and cannibals start on the first bank with the boat, how
// many people the boat carries, and what a crossing costs. Its children are every crossing of the boat,
// in the order of MovimentosDoBarco, those that break its rule (Permitido) included, so that a search
// can show them turned away.
class TTravessia {
public:
    using Estado = TEstado;
    using Movimento = TMovimento;  // what the crossing adds to the start bank's counts
    using HashDoEstado = THashDoEstado;

    TTravessia(int missionarios, int canibais, int lugares, TCustos custos = {})
        : missionarios(missionarios),
          canibais(canibais),
          lugares(lugares),
          custos(custos),
          movimentos(MovimentosDoBarco(lugares)) {
        saidas.reserve(movimentos.size());
        custosDosMovimentos.reserve(movimentos.size());
        for (const TMovimento movimento : movimentos) {
            saidas.push_back(DeslocamentoDe(Inicial(), movimento));
            custosDosMovimentos.push_back(custos.DaTravessia(movimento));
        }
        if (std::max(missionarios, canibais) <= kMaisPessoasNaTabela) {
            for (int m = 0; m <= std::max(missionarios, 0); ++m) {
                for (int c = 0; c <= std::max(canibais, 0); ++c) {
                    permitidos.push_back(EstadoValido(TEstado(m, c, 1), missionarios, canibais) ? 1 : 0);
                }
            }
        }
    }

    // Everybody and the boat on the start bank; the goal, nobody and the boat on the far bank.
    TEstado Inicial() const { return TEstado(missionarios, canibais, 1); }
    bool Objetivo(TEstado estado) const { return EstadoObjetivo(estado); }

    template <typename Filho>
    [[gnu::always_inline]] void Filhos(TEstado estado, Filho&& filho) const {
        const int* custo = custosDosMovimentos.data();
        for (const TMovimento deslocamento : Deslocamentos(estado.Barco())) {
            EntregaFilho(filho, Atravessa(estado, deslocamento), *custo++, deslocamento);
        }
    }

    // "(3, 3, 1)".
    std::string Texto(TEstado estado) const {
        return "(" + std::to_string(estado.Missionarios()) + ", " + std::to_string(estado.Canibais()) + ", " +
               std::to_string(estado.Barco()) + ")";
    }

    int Missionarios() const { return missionarios; }
    int Canibais() const { return canibais; }
    int LugaresNoBarco() const { return lugares; }

    const std::vector<TMovimento>& Movimentos() const { return movimentos; }
    const TCustos& Custos() const { return custos; }
    bool CustosUnitarios() const { return custos.Unitarios(); }
    // The cost of each crossing, in the order of Movimentos() (the same from either bank).
    const std::vector<int>& CustosDosMovimentos() const { return custosDosMovimentos; }
    // The cost of the crossing that takes `de` to `para`, one crossing apart.
    int CustoDaTravessia(TEstado de, TEstado para) const {
        return custos.DaTravessia(
            {std::abs(para.Missionarios() - de.Missionarios()), std::abs(para.Canibais() - de.Canibais())});
    }
    // What each crossing adds to the start bank's counts from a state with the boat on side `barco`, in
    // the same order (DeslocamentoDe, made once for each side).
    const std::vector<TMovimento>& Deslocamentos(int barco) const { return barco != 0 ? saidas : movimentos; }

    // EstadoValido for this puzzle's totals, read from a table made once: every child of every search
    // goes through it.
    bool Permitido(TEstado estado) const {
        // A negative count becomes a huge one, outside the table like a count above the totals.
        const auto m = static_cast<unsigned>(estado.Missionarios());
        const auto c = static_cast<unsigned>(estado.Canibais());
        if (m > maiorM || c > maiorC) {
            return false;
        }
        return permitidos.empty() ? EstadoValido(estado, missionarios, canibais)
                                  : permitidos[m * (maiorC + 1) + c] != 0;
    }

    // The states (m, c, b) with 0 <= m <= M, 0 <= c <= C and b 0 or 1, numbered from 0, for tables
    // over them: how many there are, or 0 on a puzzle too large to tabulate; and the number of one.
    std::size_t EstadosNumerados() const { return permitidos.empty() ? 0 : permitidos.size() * 2; }
    std::size_t NumeroDoEstado(TEstado estado) const {
        return (static_cast<std::size_t>(estado.Missionarios()) * (maiorC + 1) +
                static_cast<std::size_t>(estado.Canibais())) *
                   2 +
               (estado.Barco() != 0 ? 1 : 0);
    }

    // The largest totals whose states get a table of their own.
    static constexpr int kMaisPessoasNaTabela = 4096;

private:
    int missionarios;
    int canibais;
    int lugares;
    TCustos custos;
    std::vector<TMovimento> movimentos;
    std::vector<int> custosDosMovimentos;
    std::vector<TMovimento> saidas;
    std::vector<unsigned char> permitidos;  // by (m, c), missionaries first
    // The counts a state may hold: the totals, or 0 for a negative total (whose states are all refused).
    unsigned maiorM = static_cast<unsigned>(std::max(missionarios, 0));
    unsigned maiorC = static_cast<unsigned>(std::max(canibais, 0));
};
static_assert(ProblemaNumerado<TTravessia>);
