/*
 * Measures the strategies on puzzles of growing size and hands each row to the grid as soon as its
 * figures are ready, with progress shown meanwhile. Rows are grouped by n, and each joins the
 * puzzle's own figures to those of one strategy.
 */
#include "tools/compara/escala.h"

#include <vector>

#include "analise/estados.h"
#include "analise/heuristicas.h"
#include "analise/nomes.h"
#include "tools/compara/colunas.h"
#include "tools/compara/tabela.h"

void MostraEscala(std::ostream& saida, TProgresso& progresso, const TEscalaPedida& pedida, bool csv) {
    constexpr TFigura kFiguras[] = {TFigura::Estrategia, TFigura::Solucao, TFigura::Profundidade,
                                    TFigura::Visitados,  TFigura::Gerados, TFigura::MaxNosMemoria,
                                    TFigura::TempoMs};
    if (!csv) {
        saida << NomeDosProblemas(pedida.lugaresNoBarco) << "\n\n";
    }
    std::vector<TColunaDaGrade> colunas = {{"n", 3}, {"estados", 0}, {"travessias_minimas", 0}};
    for (const TColunaDaGrade& coluna : ColunasDasFiguras(kFiguras, csv)) {
        colunas.push_back(coluna);
    }
    // Index 3 is the first column after the three fixed ones, the strategy's name; another fixed
    // column would shift it.
    colunas[3].largura = LarguraDosNomes({.limite = pedida.limite, .repetidos = pedida.repetidos});
    TEscritorDeGrade grade(saida, csv, colunas);
    for (int n = pedida.de; n <= pedida.ate; ++n) {
        const TProblema problema(n, n, pedida.lugaresNoBarco);
        // Depends on the puzzle alone, so it is worked out once per n and repeated in that
        // puzzle's rows.
        const TAlcance alcance = Alcance(problema);
        // Built anew for each n because the heuristic is looked up for the problem at hand; the
        // name must be one that applies to it, as the result is dereferenced directly.
        const TParametrosBusca parametros = {.limite = pedida.limite,
                                             .maxNos = pedida.maxNos,
                                             .heuristica = *HeuristicaDoNome(pedida.heuristica, problema),
                                             .repetidos = pedida.repetidos,
                                             .acompanhamento = &progresso};
        for (const TEstrategia& estrategia : Estrategias()) {
            progresso.Mostra("escala: n = " + std::to_string(n) + " de " + std::to_string(pedida.ate) + ", " +
                                 estrategia.nome + "...",
                             estrategia.letra);
            std::vector<std::string> campos = {
                std::to_string(n), std::to_string(alcance.estados),
                alcance.travessiasMinimas ? std::to_string(*alcance.travessiasMinimas) : "-"};
            // Appends to the three cells above, so kFiguras must be the same list that gave the
            // columns.
            AcrescentaFiguras(campos, kFiguras, MedeEstrategia(estrategia, problema, parametros, kRepeticoes),
                              true);
            grade.Linha(campos);
        }
    }
    progresso.Termina();
}
