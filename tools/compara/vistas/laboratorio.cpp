/*
 * Measures the heuristics of one problem family against an exact map of the reachable states and
 * writes a grid row for each, followed in aligned text by sentences on dominance and
 * counterexamples. The map is built once, before the worker threads start, and is then read by
 * them all. The worker callback analyses heuristic i, runs three searches with it and leaves the
 * results in slot i of vectors sized beforehand. The delivery callback turns slots into rows in
 * order. The sentences come last, since dominance needs the values of all the heuristics together.
 */
#include "tools/compara/vistas/laboratorio.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "analise/estados.h"
#include "analise/heuristicas.h"
#include "analise/nomes.h"
#include "nucleo/execucao.h"
#include "nucleo/texto.h"
#include "tools/compara/saida/colunas.h"
#include "tools/compara/vistas/paralelo.h"

namespace {

// A*'s figures are split in two lists because the two optimality columns, which are not figures of
// a run, sit between them. The same arrays build the header and fill the rows, so a change here
// moves both together.
constexpr TFigura kAntesDaOtima[] = {TFigura::Solucao, TFigura::Profundidade, TFigura::Custo};
constexpr TFigura kDepoisDaOtima[] = {TFigura::Visitados, TFigura::Gerados, TFigura::FatorRamificacao};
constexpr TFigura kDaGulosa[] = {TFigura::Solucao, TFigura::Profundidade, TFigura::Visitados,
                                 TFigura::Gerados};

// The letter's strategy is dereferenced unchecked, so it has to be one that EstrategiaDaLetra
// knows; the calls below pass 'A' and 'G'.
TCorridaMedida Corre(char letra, const TProblema& problema, const TParametrosBusca& parametros) {
    return CorridaMedida("", Executa(*EstrategiaDaLetra(letra), problema, parametros));
}

// The step of the problem's family in words: a crossing, a move of the board, a jug's step, an edge.
std::string ChaveDoPasso(const TProblema& problema, const char* oQue) {
    // With "passo" the key is "laboratorio.passo." and the family's name, to which ContraExemplos
    // still adds ".1" or ".n".
    return std::string("laboratorio.") + oQue + "." + NomeDaFamilia(problema.Familia());
}

// Gives at most two lines, the overestimate before the inconsistent edge, and an empty list when
// the analysis found neither. The analysis must have been made with this same heuristic and map,
// because the numbers quoted are worked out again from them.
std::vector<std::string> ContraExemplos(const std::string& nome, const THeuristica& heuristica,
                                        const TAnaliseHeuristica& analise, const TMapaDeEstados& mapa,
                                        const TCatalogo& textos) {
    std::vector<std::string> linhas;
    // With every step at 1, a cost is a number of steps, and is told as one.
    const TProblema& problema = mapa.Problema();
    const bool unitarios = problema.CustosUnitarios();
    if (const auto estado = analise.primeiroSuperestimado) {
        // Dereferenced without a test: a state can be called overestimated just where the map
        // knows its exact cost to compare with.
        const TCusto custo = *mapa.Custo(*estado);
        // A cost of 1 takes the singular word, and other costs, 0 included, the plural.
        const std::string passos = std::to_string(custo) + " " +
                                   textos[ChaveDoPasso(problema, "passo") + (custo == 1 ? ".1" : ".n")];
        linhas.push_back(textos(unitarios ? "laboratorio.nao_admissivel" : "laboratorio.nao_admissivel_custo",
                                {{"heuristica", nome},
                                 {"estado", problema.Texto(*estado)},
                                 {"h", std::to_string(heuristica(*estado))},
                                 {"passos", passos},
                                 {"custo", std::to_string(custo)}}));
    }
    if (const auto aresta = analise.primeiraInconsistente) {
        // Consistency asks that h fall by no more than the step costs. From h = 5 to h = 3 over a
        // step of cost 1 the drop is 2, which breaks it.
        const int queda = heuristica(aresta->de) - heuristica(aresta->para);
        const std::string passo = textos(ChaveDoPasso(problema, unitarios ? "num_passo" : "num_passo_custo"),
                                         {{"custo", std::to_string(aresta->custo)}});
        linhas.push_back(textos("laboratorio.nao_consistente", {{"heuristica", nome},
                                                                {"de", problema.Texto(aresta->de)},
                                                                {"para", problema.Texto(aresta->para)},
                                                                {"queda", std::to_string(queda)},
                                                                {"passo", passo}}));
    }
    return linhas;
}

// The dominance among the admissible heuristics, from their values on the same states, in one
// sentence: i dominates j when h_i is never below h_j and above it somewhere. Only the pairs no third
// heuristic stands between are named. Empty when there is none.
std::string Dominancia(const std::vector<std::string>& nomes, const std::vector<char>& admissivel,
                       const std::vector<std::vector<int>>& valores, const TCatalogo& textos) {
    const std::size_t n = nomes.size();
    // A heuristic that overestimates is left out on both sides, since a higher value is a merit
    // only while it stays a lower bound.
    const auto domina = [&](std::size_t i, std::size_t j) {
        return i != j && admissivel[i] && admissivel[j] && Domina(valores[i], valores[j]);
    };
    // The comparisons run over whole value vectors, so their answers are tabled once; the triple
    // loop below then costs lookups alone.
    std::vector<std::vector<bool>> sobre(n, std::vector<bool>(n));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            sobre[i][j] = domina(i, j);
        }
    }
    std::string pares;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            // Dominance is transitive, so a pair with some k between follows from the other two.
            // If a dominates b and b dominates c, the pairs a-b and b-c are named and a-c is
            // dropped.
            bool entre = false;
            for (std::size_t k = 0; k < n && !entre; ++k) {
                entre = sobre[i][k] && sobre[k][j];
            }
            if (sobre[i][j] && !entre) {
                pares += (pares.empty() ? "" : "; ") +
                         textos("laboratorio.domina", {{"maior", nomes[i]}, {"menor", nomes[j]}});
            }
        }
    }
    return pares.empty() ? pares : textos("laboratorio.dominancia", {{"pares", pares}});
}

}  // namespace

void MostraLaboratorio(std::ostream& saida, TProgresso& progresso, const TProblema& problema,
                       std::uint64_t maxNos, unsigned tarefas, TFormatoDaGrade formato,
                       const TCatalogo& textos) {
    // CSV or JSON, for programs: the names and words as they are, memory in whole bytes.
    const bool dados = formato != TFormatoDaGrade::Texto;
    if (!dados) {
        saida << NomeDoProblema(problema, textos) << "\n"
              << textos["laboratorio.checagens"] << "\n"
              << textos["laboratorio.checagens_do_passo_a_passo"] << "\n\n";
    }
    std::vector<TColunaDaGrade> colunas = {{"heuristica", 12},
                                           {"admissivel", 3},
                                           {"superestimados", 5},
                                           {"consistente", 3},
                                           {"arestas_inconsistentes", 5}};
    // These groups must follow the order in which calcula fills a row: 5 fields of analysis, 3 of
    // A*, 2 of optimality, 3 more of A* and 4 of greedy search, 17 in all. The prefix keeps greedy
    // search's names apart from A*'s.
    for (const auto& grupo :
         {ColunasDasFiguras(kAntesDaOtima, dados),
          std::vector<TColunaDaGrade>{{"otima", 3}, {"otima_fechados", 3}},
          ColunasDasFiguras(kDepoisDaOtima, dados), ColunasDasFiguras(kDaGulosa, dados, "gulosa_")}) {
        colunas.insert(colunas.end(), grupo.begin(), grupo.end());
    }
    TEscritorDeGrade grade(saida, formato, colunas, &textos);

    const auto mapa = std::make_shared<const TMapaDeEstados>(problema);
    const std::optional<TCusto> maisBarato = Alcance(*mapa).custoMinimo;
    const std::span<const THeuristicaNomeada> heuristicas = Heuristicas(problema.Familia());
    // Sized before the threads start, so that a worker assigns to its own slot and no vector grows
    // while others write to it.
    std::vector<std::vector<std::string>> linhas(heuristicas.size());
    std::vector<std::vector<std::string>> contraExemplosDe(heuristicas.size());
    std::vector<std::string> nomesNaTela(heuristicas.size());
    std::vector<char> admissivel(heuristicas.size());  // not vector<bool>: each thread writes its own element
    std::vector<std::vector<int>> valores(heuristicas.size());  // on the reachable states, in order
    const auto calcula = [&](std::size_t i, TAcompanhamento& acompanhamento) {
        const THeuristicaNomeada& nomeada = heuristicas[i];
        const std::string& nomeNaTela = textos["heuristica." + std::string(nomeada.nome) + ".nome"];
        acompanhamento.Etapa(textos("progresso.laboratorio", {{"heuristica", nomeNaTela}}), 0);
        // A* under the check that keeps it cheapest with a consistent heuristic under any step costs;
        // again, and greedy search, as graph search, every state taken once at most.
        TParametrosBusca comEla = {.maxNos = maxNos,
                                   .heuristica = *HeuristicaDoNome(nomeada.nome, mapa),
                                   .repetidos = TRepetidos::Expandidos,
                                   .acompanhamento = &acompanhamento};
        // The analysis uses the very heuristic object the searches get, so a row's checks and its
        // runs speak of the same values.
        const TAnaliseHeuristica analise = Analisa(comEla.heuristica, *mapa);
        const TCorridaMedida aEstrela = Corre('A', problema, comEla);
        // Changes the one parameter and keeps the heuristic and the node cap, so the first A* has
        // to run before this line. With an inconsistent heuristic, graph search may close a state
        // on a dearer path, and the second optimality column shows when that costs the best plan.
        comEla.repetidos = TRepetidos::Fechados;
        const TCorridaMedida aEstrelaFechados = Corre('A', problema, comEla);
        const TCorridaMedida gulosa = Corre('G', problema, comEla);
        // A run that found no solution gets "-", not a no: nothing was found to compare. A plan of
        // cost 14 where the cheapest costs 12 gets a no.
        const auto otima = [&](const TCorridaMedida& corrida) -> std::string {
            const bool achou = corrida.resumo && corrida.resumo->achou;
            return achou ? SimOuNao(corrida.resumo->custoSolucao == maisBarato) : "-";
        };

        std::vector<std::string>& campos = linhas[i];
        campos = {dados ? nomeada.nome : nomeNaTela, SimOuNao(analise.Admissivel()),
                  std::to_string(analise.superestimados), SimOuNao(analise.Consistente()),
                  std::to_string(analise.arestasInconsistentes)};
        AcrescentaFiguras(campos, kAntesDaOtima, aEstrela, dados);
        // The second run under A* gives the row this one answer; the figures before and after the
        // pair come from the first.
        campos.push_back(otima(aEstrela));
        campos.push_back(otima(aEstrelaFechados));
        AcrescentaFiguras(campos, kDepoisDaOtima, aEstrela, dados);
        AcrescentaFiguras(campos, kDaGulosa, gulosa, dados);
        contraExemplosDe[i] = ContraExemplos(nomeNaTela, comEla.heuristica, analise, *mapa, textos);
        nomesNaTela[i] = nomeNaTela;
        admissivel[i] = analise.Admissivel();
        // Filled for aligned text alone, as the data formats return before Dominancia. The walk is
        // the same for each heuristic, so position k means the same state in all the vectors,
        // which the comparison relies on.
        if (!dados) {
            valores[i].reserve(mapa->EmOrdemDeAlcance().size());
            for (const TEstado estado : mapa->EmOrdemDeAlcance()) {
                valores[i].push_back(comEla.heuristica(estado));
            }
        }
    };
    std::vector<std::string> contraExemplos;
    // Counterexamples gather here in row order and wait, since the sentences may not break into
    // the grid.
    CalculaEmOrdem(heuristicas.size(), tarefas, progresso, calcula, [&](std::size_t i) {
        grade.Linha(linhas[i]);
        contraExemplos.insert(contraExemplos.end(), contraExemplosDe[i].begin(), contraExemplosDe[i].end());
    });
    progresso.Termina();
    // A program reading the rows would trip over sentences after them.
    if (dados) {
        return;
    }
    if (const std::string dominancia = Dominancia(nomesNaTela, admissivel, valores, textos);
        !dominancia.empty()) {
        saida << "\n" << dominancia << "\n";
    }
    if (!contraExemplos.empty()) {
        saida << "\n" << textos["laboratorio.contraexemplos"] << "\n";
        for (const std::string& linha : contraExemplos) {
            saida << "  " << linha << '\n';
        }
    }
    saida << std::flush;
}
