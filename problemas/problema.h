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
#include "problemas/deslizante/deslizante.h"
#include "problemas/familias.h"
#include "problemas/grafo/grafo.h"
#include "problemas/jarros/jarros.h"
#include "problemas/travessia/travessia.h"

// A problem to search, of any family: the river crossing, or one of the others, whose states fit in
// the crossing's three numbers. A search reaches the family through Visita, once, and runs compiled for
// it; the members that answer for any family choose it once per call, for the views.
class TProblema {
public:
    using Estado = TEstado;
    using HashDoEstado = THashDoEstado;
    using TOutra = std::variant<std::monostate, std::shared_ptr<const TDeslizante>,
                                std::shared_ptr<const TJarros>, std::shared_ptr<const TGrafo>>;

    TProblema(int missionarios, int canibais, int lugares, TCustos custos = {})
        : travessia(missionarios, canibais, lugares, custos) {}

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
    // Calls `f` with the problem's family (TTravessia, TDeslizante, TJarros or TGrafo, as a const
    // reference): the one place a search chooses it.
    template <typename F>
    decltype(auto) Visita(F&& f) const {
        if (EATravessia()) [[likely]] {
            return f(travessia);
        }
        return NaOutra(f);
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
        return Visita([&](const auto& f) { return f.Objetivo(estado); });
    }
    // Whether every step costs 1.
    bool CustosUnitarios() const {
        if (EATravessia()) {
            return travessia.CustosUnitarios();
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
            return travessia.CustoDaTravessia(de, para);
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
    std::string Texto(TEstado estado) const {
        return Visita([&](const auto& f) { return f.Texto(estado); });
    }

    // The crossing, for the members below; on another family, a crossing of nobody.
    const TTravessia& Travessia() const { return travessia; }
    int Missionarios() const { return travessia.Missionarios(); }
    int Canibais() const { return travessia.Canibais(); }
    int LugaresNoBarco() const { return travessia.LugaresNoBarco(); }

    // The start state: on the crossing, everybody and the boat on the start bank.
    TEstado Inicial() const {
        return Visita([](const auto& f) { return f.Inicial(); });
    }

    const std::vector<TMovimento>& Movimentos() const { return travessia.Movimentos(); }
    const TCustos& Custos() const { return travessia.Custos(); }
    const std::vector<int>& CustosDosMovimentos() const { return travessia.CustosDosMovimentos(); }
    int CustoDaTravessia(TEstado de, TEstado para) const { return travessia.CustoDaTravessia(de, para); }
    const std::vector<TMovimento>& Deslocamentos(int barco) const { return travessia.Deslocamentos(barco); }

    // Whether a state keeps the family's rule: the other families make only states they allow.
    bool Permitido(TEstado estado) const { return !EATravessia() || travessia.Permitido(estado); }

    // The states numbered from 0, for tables over them: how many there are, or 0 on a space too large
    // to number; and the number of one.
    std::size_t EstadosNumerados() const {
        return Visita([](const auto& f) { return f.EstadosNumerados(); });
    }
    std::size_t NumeroDoEstado(TEstado estado) const {
        return Visita([&](const auto& f) { return f.NumeroDoEstado(estado); });
    }

    static constexpr int kMaisPessoasNaTabela = TTravessia::kMaisPessoasNaTabela;

private:
    TTravessia travessia;
    TOutra outra;
    TFamilia familia = TFamilia::Travessia;
};

// Three missionaries, three cannibals and a boat for two: the interactive program's puzzle.
inline const TProblema& ProblemaClassico() {
    static const TProblema classico(3, 3, 2);
    return classico;
}
