#pragma once

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "model/custos.h"
#include "model/estado.h"
#include "model/movimento.h"
#include "model/validade.h"
#include "problemas/deslizante/deslizante.h"
#include "problemas/grafo.h"
#include "problemas/jarros.h"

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

// The families of problems the searches run on.
enum class TFamilia { Travessia, Deslizante, Jarros, Grafo };

// Each family's identifier, in options, links, CSV and JSON: "travessia", "deslizante", "jarros", "grafo".
inline const char* NomeDaFamilia(TFamilia familia) {
    switch (familia) {
        case TFamilia::Travessia:
            break;
        case TFamilia::Deslizante:
            return "deslizante";
        case TFamilia::Jarros:
            return "jarros";
        case TFamilia::Grafo:
            return "grafo";
    }
    return "travessia";
}
inline constexpr TFamilia kFamilias[] = {TFamilia::Travessia, TFamilia::Deslizante, TFamilia::Jarros,
                                         TFamilia::Grafo};
// Whether something that belongs to `familias` (none: to every family) belongs to `familia`.
inline bool DaFamilia(const std::vector<TFamilia>& familias, TFamilia familia) {
    return familias.empty() || std::find(familias.begin(), familias.end(), familia) != familias.end();
}
// The family of an identifier, or nothing.
inline std::optional<TFamilia> FamiliaDoNome(std::string_view nome) {
    for (const TFamilia familia : kFamilias) {
        if (nome == NomeDaFamilia(familia)) {
            return familia;
        }
    }
    return std::nullopt;
}

// A problem to search: the river crossing (how many missionaries and cannibals start on the first bank
// with the boat, how many people the boat carries, and what a crossing costs), or one of the other
// families, whose states fit in the crossing's three numbers. The crossing's own members answer
// for the crossing; the members every search uses answer for any family, choosing it once per call.
class TProblema {
public:
    using TOutra = std::variant<std::monostate, std::shared_ptr<const TDeslizante>,
                                std::shared_ptr<const TJarros>, std::shared_ptr<const TGrafo>>;

    TProblema(int missionarios, int canibais, int lugares, TCustos custos = {})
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

    template <typename Familia>
    explicit TProblema(std::shared_ptr<const Familia> descricao) : TProblema(0, 0, 1) {
        outra = std::move(descricao);
        familia = static_cast<TFamilia>(outra.index());
    }

    TFamilia Familia() const { return familia; }
    bool EATravessia() const { return familia == TFamilia::Travessia; }
    // The family's own description, or null for another family.
    template <typename Familia>
    const Familia* Da() const {
        const auto* familia = std::get_if<std::shared_ptr<const Familia>>(&outra);
        return familia == nullptr ? nullptr : familia->get();
    }
    // The same, shared, for what must outlive the problem (a heuristic).
    template <typename Familia>
    std::shared_ptr<const Familia> Partilhada() const {
        const auto* familia = std::get_if<std::shared_ptr<const Familia>>(&outra);
        return familia == nullptr ? nullptr : *familia;
    }
    // Calls `f` with the family other than the crossing (as a const reference); the crossing must not
    // be the problem.
    template <typename F>
    decltype(auto) NaOutra(F&& f) const {
        return std::visit(
            [&](const auto& familia) -> decltype(auto) {
                if constexpr (std::is_same_v<std::decay_t<decltype(familia)>, std::monostate>) {
                    return f(*std::get<1>(outra));  // never: the crossing answers for itself
                } else {
                    return f(*familia);
                }
            },
            outra);
    }

    // The goal test, of any family.
    bool Objetivo(TEstado estado) const {
        if (EATravessia()) [[likely]] {
            return EstadoObjetivo(estado);
        }
        return NaOutra([&](const auto& f) { return f.Objetivo(estado); });
    }
    // Whether every step costs 1.
    bool CustosUnitarios() const {
        if (EATravessia()) {
            return custos.Unitarios();
        }
        if (const TJarros* jarros = Da<TJarros>()) {
            return !jarros->CustoEmLitros();
        }
        if (const TGrafo* grafo = Da<TGrafo>()) {
            return grafo->CustosUnitarios();
        }
        return true;
    }
    // Whether a search back from the goal can walk the steps as they are: each step undone by a step
    // of the same cost, and one goal state, UnicoObjetivo().
    bool Reversivel() const {
        if (EATravessia() || Da<TDeslizante>() != nullptr) {
            return true;
        }
        const TGrafo* grafo = Da<TGrafo>();
        return grafo != nullptr && grafo->Reversivel();
    }
    TEstado UnicoObjetivo() const {
        if (const TDeslizante* deslizante = Da<TDeslizante>()) {
            return deslizante->EstadoObjetivo();
        }
        if (const TGrafo* grafo = Da<TGrafo>()) {
            return grafo->UnicoObjetivo();
        }
        return TEstado(0, 0, 0);
    }
    // The cost of the step from `de` to `para`, one step apart.
    int CustoDoPasso(TEstado de, TEstado para) const {
        if (EATravessia()) {
            return CustoDaTravessia(de, para);
        }
        if (const TGrafo* grafo = Da<TGrafo>()) {
            return grafo->CustoDaAresta(de, para);
        }
        int custo = -1;
        NaOutra([&](const auto& f) {
            f.Filhos(de, [&](TEstado filho, int c) {
                if (filho == para && (custo < 0 || c < custo)) {
                    custo = c;
                }
            });
        });
        return custo;
    }
    // A state as people read it: "(3, 3, 1)", a board's rows, the jugs' levels, a node's name.
    std::string Texto(TEstado estado) const;

    int Missionarios() const { return missionarios; }
    int Canibais() const { return canibais; }
    int LugaresNoBarco() const { return lugares; }

    // The start state: on the crossing, everybody and the boat on the start bank.
    TEstado Inicial() const {
        if (EATravessia()) [[likely]] {
            return TEstado(missionarios, canibais, 1);
        }
        return NaOutra([](const auto& f) { return f.Inicial(); });
    }

    const std::vector<TMovimento>& Movimentos() const { return movimentos; }

    const TCustos& Custos() const { return custos; }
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
        // The other families make only states they allow.
        return !EATravessia() || PermitidoNaTravessia(estado);
    }
    // Permitido, on the crossing.
    bool PermitidoNaTravessia(TEstado estado) const {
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
    std::size_t EstadosNumerados() const {
        if (!EATravessia()) {
            return NaOutra([](const auto& f) { return f.EstadosNumerados(); });
        }
        return permitidos.empty() ? 0 : permitidos.size() * 2;
    }
    std::size_t NumeroDoEstado(TEstado estado) const {
        if (!EATravessia()) [[unlikely]] {
            return NaOutra([&](const auto& f) { return f.NumeroDoEstado(estado); });
        }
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
    TOutra outra;
    TFamilia familia = TFamilia::Travessia;
};

// Three missionaries, three cannibals and a boat for two: the interactive program's puzzle.
inline const TProblema& ProblemaClassico() {
    static const TProblema classico(3, 3, 2);
    return classico;
}
