/*
 * Builds a table of the depth-limited search, one row per limit, by running it afresh at each
 * limit and keeping running sums of the nodes visited and generated. The sums stand for iterative
 * deepening, which is not run itself.
 */
#include "tools/compara/curva.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "nucleo/estrategias.h"
#include "nucleo/execucao.h"
#include "tools/compara/tabela.h"

TGrade GradeDaCurva(const TProblema& problema, int de, int ate, std::uint64_t maxNos) {
    const auto estrategias = Estrategias();
    // Takes the first strategy that asks for a limit; the list must hold one, as the result is
    // dereferenced directly.
    const TEstrategia& limitada = *std::find_if(estrategias.begin(), estrategias.end(),
                                                [](const TEstrategia& e) { return e.pedeLimite; });
    TGrade grade = {{"limite", "solucao", "profundidade", "visitados", "gerados", "max_nos_memoria",
                     "nos_na_arvore", "visitados_iterativa", "gerados_iterativa"}};
    // Iterative deepening runs the limits from 1: the ones before `de` count in its totals too.
    std::optional<std::uint64_t> visitadosIterativa = 0;
    std::optional<std::uint64_t> geradosIterativa = 0;
    // With de = 5 the runs start at 1, and limits 1 to 4 feed the sums without getting a row. With
    // de = 0 they start at 0, which gets a row but adds nothing to the sums.
    for (int limite = std::min(de, 1); limite <= ate; ++limite) {
        const TResultado resultado = Executa(limitada, problema, {.limite = limite, .maxNos = maxNos});
        const std::optional<TResumo> r =
            resultado.Concluida() ? std::optional(Resume(resultado)) : std::nullopt;
        if (limite >= 1 && r && visitadosIterativa) {
            *visitadosIterativa += r->nosVisitados;
            *geradosIterativa += r->nosGerados;
        } else if (limite >= 1) {
            // One run that does not conclude leaves the sums unknown from there on. If limits 1
            // and 2 visit 3 and 7 nodes, the total at 2 is 10; if limit 3 is then interrupted,
            // rows 3 and up show `-`, even where a later run concludes.
            visitadosIterativa = geradosIterativa = std::nullopt;
        }
        if (limite < de) {
            continue;
        }
        const auto texto = [](const std::optional<std::uint64_t>& n) { return n ? std::to_string(*n) : "-"; };
        if (!r) {
            grade.push_back({std::to_string(limite), TextoDoDesfecho(resultado.Desfecho()), "-", "-", "-",
                             "-", "-", texto(visitadosIterativa), texto(geradosIterativa)});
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
