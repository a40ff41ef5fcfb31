#include "tools/compara/curva.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <string>

#include "console/execucao.h"
#include "console/relatorio.h"

namespace {

// The figures of `B limite`, or nothing when it ran out of memory.
std::optional<TResumo> Limitada(const TEstrategia& limitada, int limite) {
    TCorrida corrida;
    corrida.limite = limite;
    try {
        ExecutaBusca(limitada, corrida);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    return ResumeCorrida(limitada, corrida);
}

}  // namespace

TGrade GradeDaCurva(int de, int ate) {
    const auto estrategias = Estrategias();
    const TEstrategia& limitada = *std::find_if(estrategias.begin(), estrategias.end(),
                                                [](const TEstrategia& e) { return e.pedeLimite; });
    TGrade grade = {{"limite", "solucao", "profundidade", "visitados", "gerados", "max_nos_memoria",
                     "nos_na_arvore", "visitados_iterativa", "gerados_iterativa"}};
    // Iterative deepening runs the limits from 1: the ones before `de` count in its totals too.
    std::optional<std::uint64_t> visitadosIterativa = 0;
    std::optional<std::uint64_t> geradosIterativa = 0;
    for (int limite = std::min(de, 1); limite <= ate; ++limite) {
        const std::optional<TResumo> r = Limitada(limitada, limite);
        if (limite >= 1 && r && visitadosIterativa) {
            *visitadosIterativa += r->nosVisitados;
            *geradosIterativa += r->nosGerados;
        } else if (limite >= 1) {
            visitadosIterativa = geradosIterativa = std::nullopt;
        }
        if (limite < de) {
            continue;
        }
        const auto texto = [](const std::optional<std::uint64_t>& n) { return n ? std::to_string(*n) : "-"; };
        if (!r) {
            grade.push_back({std::to_string(limite), "sem memoria", "-", "-", "-", "-", "-",
                             texto(visitadosIterativa), texto(geradosIterativa)});
            continue;
        }
        grade.push_back({
            std::to_string(limite),
            r->achou ? "sim" : "nao",
            std::to_string(r->profundidadeSolucao),
            std::to_string(r->nosVisitados),
            std::to_string(r->nosGerados),
            std::to_string(r->maxNosMemoria),
            std::to_string(r->nosNaArvore),
            texto(visitadosIterativa),
            texto(geradosIterativa),
        });
    }
    return grade;
}
