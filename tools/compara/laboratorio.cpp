/*
 * Compares the heuristics of a problem's family, one row each: whether the heuristic is admissible
 * and consistent over the state map, then how A* and greedy search fare with it. MostraLaboratorio
 * sets up the columns and the map first. One task per heuristic then analyses it, runs three
 * searches through Corre and leaves its row and its ContraExemplos lines in slots of its own,
 * which a callback passes on to the grid. The counterexamples, for the screen only, wait until the
 * table is done.
 */
#include "tools/compara/laboratorio.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "analise/estados.h"
#include "analise/heuristicas.h"
#include "analise/nomes.h"
#include "nucleo/execucao.h"
#include "nucleo/texto.h"
#include "tools/compara/colunas.h"
#include "tools/compara/paralelo.h"

namespace {

// Each of these lists is used twice, for the column headings and for the fields of a row, so a
// change here keeps both in step. The two optimality columns stand between the first two lists.
constexpr TFigura kAntesDaOtima[] = {TFigura::Solucao, TFigura::Profundidade, TFigura::Custo};
constexpr TFigura kDepoisDaOtima[] = {TFigura::Visitados, TFigura::Gerados, TFigura::FatorRamificacao};
constexpr TFigura kDaGulosa[] = {TFigura::Solucao, TFigura::Profundidade, TFigura::Visitados,
                                 TFigura::Gerados};

// The strategy is dereferenced without a check, so letra must be one that EstrategiaDaLetra knows.
TCorridaMedida Corre(char letra, const TProblema& problema, const TParametrosBusca& parametros) {
    return CorridaMedida("", Executa(*EstrategiaDaLetra(letra), problema, parametros));
}

// Gives up to two sentences, one for each property the analysis found broken, and none for a
// heuristic that keeps both.
std::vector<std::string> ContraExemplos(const std::string& nome, const THeuristica& heuristica,
                                        const TAnaliseHeuristica& analise, const TMapaDeEstados& mapa,
                                        const TCatalogo& textos) {
    std::vector<std::string> linhas;
    // With every crossing at 1, a cost is a number of crossings, and is told as one.
    const TProblema& problema = mapa.Problema();
    const bool unitarios = problema.CustosUnitarios();
    if (const auto estado = analise.primeiroSuperestimado) {
        // Also taken without a check: an overestimated state must be one with a known cost to the
        // goal.
        const int custo = *mapa.Custo(*estado);
        linhas.push_back(textos(unitarios ? "laboratorio.nao_admissivel" : "laboratorio.nao_admissivel_custo",
                                {{"heuristica", nome},
                                 {"estado", problema.Texto(*estado)},
                                 {"h", std::to_string(heuristica(*estado))},
                                 {"travessias", Quantidade(custo, textos, "travessia")},
                                 {"custo", std::to_string(custo)}}));
    }
    if (const auto aresta = analise.primeiraInconsistente) {
        // A fall from 5 to 3 over a crossing of cost 1 gives a queda of 2 against a custo of 1,
        // more than consistency allows.
        const int queda = heuristica(aresta->de) - heuristica(aresta->para);
        linhas.push_back(
            textos(unitarios ? "laboratorio.nao_consistente" : "laboratorio.nao_consistente_custo",
                   {{"heuristica", nome},
                    {"de", problema.Texto(aresta->de)},
                    {"para", problema.Texto(aresta->para)},
                    {"queda", std::to_string(queda)},
                    {"custo", std::to_string(problema.CustoDoPasso(aresta->de, aresta->para))}}));
    }
    return linhas;
}

}  // namespace

void MostraLaboratorio(std::ostream& saida, TProgresso& progresso, const TProblema& problema,
                       std::uint64_t maxNos, unsigned tarefas, bool csv, const TCatalogo& textos) {
    if (!csv) {
        saida << NomeDoProblema(problema, textos) << "\n\n";
    }
    std::vector<TColunaDaGrade> colunas = {{"heuristica", 12},
                                           {"admissivel", 3},
                                           {"superestimados", 5},
                                           {"consistente", 3},
                                           {"arestas_inconsistentes", 5}};
    // The order of these groups must match the order in which calcula fills campos, since fields
    // meet their columns by position alone.
    for (const auto& grupo :
         {ColunasDasFiguras(kAntesDaOtima, csv),
          std::vector<TColunaDaGrade>{{"otima", 3}, {"otima_expandidos", 3}},
          ColunasDasFiguras(kDepoisDaOtima, csv), ColunasDasFiguras(kDaGulosa, csv, "gulosa_")}) {
        colunas.insert(colunas.end(), grupo.begin(), grupo.end());
    }
    TEscritorDeGrade grade(saida, csv, colunas, &textos);

    const auto mapa = std::make_shared<const TMapaDeEstados>(problema);
    // Worked out once from the map, without any search, as the measure for every solution cost
    // below.
    const std::optional<int> maisBarato = Alcance(*mapa).custoMinimo;
    const std::span<const THeuristicaNomeada> heuristicas = Heuristicas(problema.Familia());
    // Sized before the tasks start, so that each writes only to its own index and no vector grows
    // under another.
    std::vector<std::vector<std::string>> linhas(heuristicas.size());
    std::vector<std::vector<std::string>> contraExemplosDe(heuristicas.size());
    const auto calcula = [&](std::size_t i, TAcompanhamento& acompanhamento) {
        const THeuristicaNomeada& nomeada = heuristicas[i];
        const std::string& nomeNaTela = textos["heuristica." + std::string(nomeada.nome) + ".nome"];
        acompanhamento.Etapa(textos("progresso.laboratorio", {{"heuristica", nomeNaTela}}), 0);
        // Both as graph search, so that each takes every state once at most, whatever the heuristic;
        // A* also under the check that keeps it cheapest with a consistent heuristic.
        TParametrosBusca comEla = {.maxNos = maxNos,
                                   .heuristica = *HeuristicaDoNome(nomeada.nome, mapa),
                                   .repetidos = TRepetidos::Fechados,
                                   .acompanhamento = &acompanhamento};
        const TAnaliseHeuristica analise = Analisa(comEla.heuristica, *mapa);
        const TCorridaMedida aEstrela = Corre('A', problema, comEla);
        const TCorridaMedida gulosa = Corre('G', problema, comEla);
        // Changed only after the first two searches, whose figures belong to the Fechados setting;
        // of this third run only the optimality answer is shown.
        comEla.repetidos = TRepetidos::Expandidos;
        const TCorridaMedida aEstrelaExpandidos = Corre('A', problema, comEla);
        // A dash means that no solution was found, which is not the same as a costly one: with a
        // minimum of 11, a solution of 11 answers yes and one of 13 answers no.
        const auto otima = [&](const TCorridaMedida& corrida) -> std::string {
            const bool achou = corrida.resumo && corrida.resumo->achou;
            return achou ? SimOuNao(corrida.resumo->custoSolucao == maisBarato) : "-";
        };

        std::vector<std::string>& campos = linhas[i];
        campos = {csv ? nomeada.nome : nomeNaTela, SimOuNao(analise.Admissivel()),
                  std::to_string(analise.superestimados), SimOuNao(analise.Consistente()),
                  std::to_string(analise.arestasInconsistentes)};
        AcrescentaFiguras(campos, kAntesDaOtima, aEstrela, csv);
        campos.push_back(otima(aEstrela));
        campos.push_back(otima(aEstrelaExpandidos));
        AcrescentaFiguras(campos, kDepoisDaOtima, aEstrela, csv);
        AcrescentaFiguras(campos, kDaGulosa, gulosa, csv);
        contraExemplosDe[i] = ContraExemplos(nomeNaTela, comEla.heuristica, analise, *mapa, textos);
    };
    std::vector<std::string> contraExemplos;
    CalculaEmOrdem(heuristicas.size(), tarefas, progresso, calcula, [&](std::size_t i) {
        grade.Linha(linhas[i]);
        contraExemplos.insert(contraExemplos.end(), contraExemplosDe[i].begin(), contraExemplosDe[i].end());
    });
    progresso.Termina();
    // CSV output ends with the grid, so these sentences never mix with its rows.
    if (!csv && !contraExemplos.empty()) {
        saida << "\n" << textos["laboratorio.contraexemplos"] << "\n";
        for (const std::string& linha : contraExemplos) {
            saida << "  " << linha << '\n';
        }
        saida << std::flush;
    }
}
