/*
 * Runs each requested strategy on puzzles of growing size and writes one grid row per pair of n
 * and strategy. The work is cut into numbered pieces: calcula turns a piece number into a puzzle
 * and a strategy, runs the search and leaves its cells in linhas, and the callback beside it
 * passes those cells to the grid. The columns and the list of strategies are settled before the
 * first piece starts, because the pieces and the grid both rely on them.
 */
#include "tools/compara/vistas/escala_da_travessia.h"

#include <vector>

#include "analise/estados.h"
#include "analise/heuristicas.h"
#include "analise/nomes.h"
#include "tools/compara/saida/colunas.h"
#include "tools/compara/vistas/paralelo.h"
#include "tools/compara/vistas/tabela.h"

void MostraEscalaDaTravessia(std::ostream& saida, TProgresso& progresso, const TEscalaDaTravessia& pedida,
                             TFormatoDaGrade formato, const TCatalogo& textos) {
    // CSV or JSON, for programs: the names and words as they are, memory in whole bytes.
    const bool dados = formato != TFormatoDaGrade::Texto;
    constexpr TFigura kFiguras[] = {TFigura::Estrategia,    TFigura::Solucao,   TFigura::Profundidade,
                                    TFigura::Custo,         TFigura::Visitados, TFigura::Gerados,
                                    TFigura::MaxNosMemoria, TFigura::TempoMs};
    if (!dados) {
        saida << textos("problema.escala", {{"barco", std::to_string(pedida.lugaresNoBarco)}}) << "\n\n";
    }
    std::vector<TColunaDaGrade> colunas = {
        {"n", 3}, {"estados", 7}, {"travessias_minimas", 4}, {"custo_minimo", 4}};
    // Four columns of its own come first and kFiguras opens with Estrategia, so the strategy is at
    // index 4; a column added before it, or another first figure, has to change this number too.
    constexpr std::size_t kColunaDaEstrategia = 4;
    for (const TColunaDaGrade& coluna : ColunasDasFiguras(kFiguras, dados)) {
        colunas.push_back(coluna);
    }
    const TCatalogo* naTela = dados ? nullptr : &textos;
    const std::vector<TEstrategiaPedida> linhasPorN = LinhasPedidas(pedida.estrategias);
    colunas[kColunaDaEstrategia].largura =
        LarguraDasLinhas(linhasPorN, {.limite = pedida.limite, .repetidos = pedida.repetidos}, naTela);
    TEscritorDeGrade grade(saida, formato, colunas, naTela);
    // One piece per puzzle and strategy, so that with one thread each row comes as soon as it is run.
    const auto quantas = static_cast<std::size_t>(pedida.ate - pedida.de + 1) * linhasPorN.size();
    // All slots exist before any piece runs and each piece fills its own alone, so threads need no
    // lock here; from 1 to 3 with two strategies there are 6.
    std::vector<std::vector<std::string>> linhas(quantas);
    const auto calcula = [&](std::size_t i, TAcompanhamento& acompanhamento) {
        // The strategy changes fastest: with de at 1 and two strategies, piece 5 is n = 1 + 5 / 2
        // = 3 and strategy 5 % 2 = 1.
        const int n = pedida.de + static_cast<int>(i / linhasPorN.size());
        const TEstrategiaPedida& linha = linhasPorN[i % linhasPorN.size()];
        const TEstrategia& estrategia = *linha.estrategia;
        const TProblema problema(n, n, pedida.lugaresNoBarco, pedida.custos);
        const TAlcance alcance = Alcance(problema);
        const TParametrosBusca parametros =
            ParametrosDaLinha(linha,
                              {.limite = pedida.limite,
                               .maxNos = pedida.maxNos,
                               .heuristica = *HeuristicaDoNome(pedida.heuristica, problema),
                               .peso = pedida.peso,
                               .repetidos = pedida.repetidos,
                               .acompanhamento = &acompanhamento},
                              problema);
        acompanhamento.Etapa(
            textos("progresso.escala", {{"n", std::to_string(n)},
                                        {"ate", std::to_string(pedida.ate)},
                                        {"estrategia", NomeDaEstrategia(estrategia, textos)}}),
            estrategia.letra);
        const auto ouTraco = [](const auto& valor) { return valor ? std::to_string(*valor) : "-"; };
        linhas[i] = {std::to_string(n), std::to_string(alcance.estados), ouTraco(alcance.travessiasMinimas),
                     ouTraco(alcance.custoMinimo)};
        // The scale shows no distinct states: none are counted.
        AcrescentaFiguras(linhas[i], kFiguras,
                          MedeEstrategia(estrategia, problema, parametros, {.geradosComEstados = 0}), true);
        // Overwrites the strategy cell, which exists only once AcrescentaFiguras has added the
        // figures after the first four cells.
        linhas[i][kColunaDaEstrategia] = NomeDaLinhaPedida(linha, parametros, naTela);
    };
    CalculaEmOrdem(quantas, pedida.tarefas, progresso, calcula,
                   [&](std::size_t i) { grade.Linha(linhas[i]); });
    progresso.Termina();
}
