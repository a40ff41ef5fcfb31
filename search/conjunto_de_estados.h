#pragma once

#include <cstddef>
#include <functional>
#include <unordered_set>
#include <vector>

#include "memoria/pool.h"
#include "problemas/conceito.h"

// A set of the states of a family `P`: a mark by each state's number where the family numbers its
// states, a set of the states themselves on a space too large to number, or where a search that keeps
// few of them asks for one (`TPorNumero::Nao`: recursive best-first search, whose memory stays linear).
// What every check against repeated states keeps. Its memory is charged to the searches' budget.
enum class TPorNumero { Sim, Nao };

template <typename P>
class TConjuntoDeEstados {
public:
    using Estado = typename P::Estado;

    explicit TConjuntoDeEstados(const P& problema, TPorNumero porNumero = TPorNumero::Sim)
        : problema(problema), porNumero(porNumero == TPorNumero::Sim ? EstadosNumeradosDe(problema) : 0, 0) {}

    // Puts `estado` in; false when it already was.
    bool Marca(const Estado& estado) {
        if (porNumero.empty()) {
            return semNumero.insert(estado).second;
        }
        unsigned char& marca = porNumero[NumeroDe(problema, estado)];
        if (marca != 0) {
            return false;
        }
        marca = 1;
        return true;
    }

    bool Contem(const Estado& estado) const {
        return porNumero.empty() ? semNumero.contains(estado) : porNumero[NumeroDe(problema, estado)] != 0;
    }

private:
    const P& problema;
    std::vector<unsigned char, TAlocadorCobrado<unsigned char>> porNumero;
    std::unordered_set<Estado, typename P::HashDoEstado, std::equal_to<>, TAlocadorCobrado<Estado>> semNumero;
};
