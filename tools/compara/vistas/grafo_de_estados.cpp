/*
 * Shows a search as a graph of states rather than of nodes, in Graphviz DOT or CSV. A
 * TMapaDeEstados gives the reachable states and their distances, and the search's record gives the
 * counts per state, looked up by the problem's state number. The full graph first scans the counts
 * for the largest, which fixes the shades and the legend, then writes ranks, boxes and edges; the
 * page version uses the same rank and edge writers without counts. Ranks, boxes and edges are tied
 * together only by the text of IdDoEstado, so one prefix has to serve all three in a graph.
 */
#include "tools/compara/vistas/grafo_de_estados.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "analise/estados.h"
#include "analise/nomes.h"
#include "nucleo/texto.h"
#include "problemas/familias.h"
#include "tools/compara/saida/texto_escapado.h"
#include "tools/compara/vistas/arvore.h"

namespace {

// The three numbers as they stand: another family's states pack bits into them, read unsigned.
std::string IdDoEstado(TEstado estado, const std::string& prefixo = "") {
    // A packed value can be negative as an int, and its minus sign could not stand in a bare DOT
    // name; as unsigned, -1 becomes 4294967295. A state of 3, 3 and 1 gives e3_3_1.
    const auto numero = [](int n) { return std::to_string(static_cast<std::uint32_t>(n)); };
    return prefixo + "e" + numero(estado.Missionarios()) + "_" + numero(estado.Canibais()) + "_" +
           numero(estado.Barco());
}

// Says why a search has no figures to draw, when it ran out of memory; a search stopped by its cap
// still counted what it reached.
bool SemMemoria(const TBuscaRegistrada& busca, std::ostream& erros) {
    // The test for memory comes first so that DizSeNaoConcluiu does not run for a search stopped
    // by its cap.
    return busca.resultado.Desfecho() == TDesfecho::SemMemoria && DizSeNaoConcluiu(busca, erros);
}

// One rank per distance from the start.
void EscreveRanks(std::ostream& saida, const TMapaDeEstados& mapa, const std::string& prefixo) {
    std::map<int, std::vector<TEstado>> porDistancia;
    for (const TEstado estado : mapa.EmOrdemDeAlcance()) {
        // Each state in this order has been reached from the start, so its distance is set and can
        // be read unchecked.
        porDistancia[*mapa.DistanciaDoInicio(estado)].push_back(estado);
    }
    for (const auto& [distancia, estados] : porDistancia) {
        saida << "  { rank=same;";
        for (const TEstado estado : estados) {
            saida << ' ' << IdDoEstado(estado, prefixo) << ';';
        }
        saida << " }\n";
    }
}

// Each step between two states once, from the state nearer the start, so that the layout ranks the
// states by their distance; a step between two states at the same distance does not rank them. A step
// that no step undoes (a jug poured, an edge one way) is an arrow, drawn whichever state is nearer.
// Those of `daSolucao` in bold.
void EscreveArestas(std::ostream& saida, const TMapaDeEstados& mapa, const std::string& prefixo,
                    const std::set<std::pair<std::string, std::string>>& daSolucao) {
    for (const TEstado estado : mapa.EmOrdemDeAlcance()) {
        const int daqui = *mapa.DistanciaDoInicio(estado);
        for (const TEstado vizinho : mapa.Vizinhos(estado)) {
            const int dali = *mapa.DistanciaDoInicio(vizinho);
            const std::vector<TEstado> daVolta = mapa.Vizinhos(vizinho);
            // A step is one-way when the state it leads to does not list this one among its own
            // neighbours.
            const bool deMaoUnica = std::find(daVolta.begin(), daVolta.end(), estado) == daVolta.end();
            const std::string a = IdDoEstado(estado, prefixo);
            const std::string b = IdDoEstado(vizinho, prefixo);
            // A two-way step turns up twice, once from each end. It is kept from the nearer end,
            // or at equal distance from the end whose id sorts first; a one-way step turns up from
            // one end alone and is not skipped here.
            if (!deMaoUnica && (daqui > dali || (daqui == dali && a > b))) {
                continue;
            }
            // The pair is put in id order because daSolucao holds its pairs that way; its ids must
            // also carry the same prefix as this graph.
            std::string atributos =
                daSolucao.count({std::min(a, b), std::max(a, b)}) ? "penwidth=3, color=\"#a3206b\"" : "";
            const auto junta = [&](const std::string& atributo) {
                atributos += std::string(atributos.empty() ? "" : ", ") + atributo;
            };
            if (daqui == dali) {
                junta("constraint=false");
            }
            // The state nearer the start is written first; the arrow points to where the step goes.
            const bool deLonge = daqui > dali;
            // The graph is undirected, so dir draws the arrow. A one-way step from distance 3 to
            // distance 1 is written with the nearer state first and dir=back, which keeps the
            // ranking and still points to the nearer one.
            if (deMaoUnica) {
                junta(deLonge ? "dir=back" : "dir=forward");
            }
            saida << "  " << (deLonge ? b : a) << " -- " << (deLonge ? a : b)
                  << (atributos.empty() ? "" : " [" + atributos + "]") << ";\n";
        }
    }
}

// What the goal is from a state, in words.
// What is left from `estado` to the goal: its steps, or the cheapest cost where steps cost other
// than 1.
std::string Falta(const TMapaDeEstados& mapa, TEstado estado, const TCatalogo& textos) {
    // A goal out of reach and the goal itself are settled first, so the cost read below has a path
    // behind it and the goal is not described as a cost of 0.
    const std::optional<int> travessias = mapa.Distancia(estado);
    if (!travessias) {
        return textos["grafo.sem_caminho"];
    }
    if (*travessias == 0) {
        return textos["grafo.objetivo"];
    }
    if (!mapa.Problema().CustosUnitarios()) {
        return textos("grafo.falta_custo", {{"n", std::to_string(*mapa.Custo(estado))}});
    }
    // In the family's word for a step: crossings, moves, a jug's steps, edges.
    const std::string passo = std::string("laboratorio.passo.") + NomeDaFamilia(mapa.Problema().Familia());
    return textos(*travessias == 1 ? "grafo.falta.1" : "grafo.falta.n", {{"n", std::to_string(*travessias)},
                                                                         {"passo", textos[passo + ".1"]},
                                                                         {"passos", textos[passo + ".n"]}});
}

std::string Decimal(double valor) {
    char texto[32];
    std::snprintf(texto, sizeof(texto), "%.2f", valor);
    return texto;
}

}  // namespace

std::vector<std::uint32_t> LimiaresDosTons(std::uint32_t maior) {
    constexpr std::size_t kTonsComNos = kTonsDoGrafoDeEstados.size() - 1;
    // With a largest count of 0 or 1 a single step is enough: a count of 1 takes the tone after
    // white.
    if (maior <= 1) {
        return {1};
    }
    std::vector<std::uint32_t> limiares;
    for (std::size_t tom = 1; tom <= kTonsComNos; ++tom) {
        // The limits are powers of maior with exponents 0, 1/4, 1/2 and 3/4, rounded up: 100 gives
        // 1, 4, 10 and 32. A small maior repeats some, as 2 gives 1, 2, 2 and 2, so a count of 2
        // goes straight to the last tone.
        limiares.push_back(static_cast<std::uint32_t>(std::ceil(std::pow(
            static_cast<double>(maior), static_cast<double>(tom - 1) / static_cast<double>(kTonsComNos)))));
    }
    return limiares;
}

std::size_t TomDaContagem(std::uint32_t gerados, std::span<const std::uint32_t> limiares) {
    // The number of limits reached is the index of the tone: with 1, 4, 10 and 32, a count of 12
    // reaches three and gets tone 3, and 0 gets tone 0.
    return static_cast<std::size_t>(std::count_if(limiares.begin(), limiares.end(),
                                                  [&](std::uint32_t menor) { return gerados >= menor; }));
}

int ImprimeGrafoDeEstados(std::ostream& saida, std::ostream& erros, const TBuscaRegistrada& busca,
                          bool forca) {
    if (SemMemoria(busca, erros)) {
        return 1;
    }
    const TMapaDeEstados mapa(busca.problema);
    // Refused before anything goes to saida, so no half graph is left there.
    if (mapa.Alcancaveis() > static_cast<std::size_t>(kMaisNosDesenhados) && !forca) {
        erros << "travessia-compara: "
              << busca.textos("grafo.grande", {{"estados", std::to_string(mapa.Alcancaveis())},
                                               {"maximo", std::to_string(kMaisNosDesenhados)}})
              << "\n"
              << std::flush;
        return 2;
    }
    const auto& gerados = busca.registro.GeradosPorEstado();
    const auto& tomados = busca.registro.TomadosPorEstado();
    const TProblema& problema = busca.problema;
    std::uint32_t maior = 0;
    std::uint64_t totalGerados = 0;
    std::uint64_t totalTomados = 0;
    std::size_t comNos = 0;
    // Sums only the states reached from the start, the same ones drawn below, so caption and boxes
    // agree.
    for (const TEstado estado : mapa.EmOrdemDeAlcance()) {
        const std::size_t n = problema.NumeroDoEstado(estado);
        maior = std::max(maior, gerados[n]);
        totalGerados += gerados[n];
        totalTomados += tomados[n];
        comNos += gerados[n] > 0 ? 1 : 0;
    }
    const std::vector<std::uint32_t> limiares = LimiaresDosTons(maior);
    constexpr std::size_t kUltimoTom = kTonsDoGrafoDeEstados.size() - 1;

    // The solution's crossings, each as its pair of states.
    std::set<std::pair<std::string, std::string>> daSolucao;
    if (busca.resultado.Achou()) {
        // Walks from the final node up to the root, which has no parent; a search that ends on its
        // root adds no pairs.
        for (const TNo* no = busca.resultado.NoFinal(); no->Pai() != nullptr; no = no->Pai()) {
            const std::string a = IdDoEstado(no->Estado());
            const std::string b = IdDoEstado(no->Pai()->Estado());
            daSolucao.insert({std::min(a, b), std::max(a, b)});
        }
    }

    const TCatalogo& textos = busca.textos;
    std::string legenda = textos(
        "grafo.legenda", {{"busca", busca.Titulo()},
                          {"problema", NomeDoProblema(problema, textos)},
                          {"gerados", Quantidade(static_cast<std::int64_t>(totalGerados), textos, "gerado")},
                          {"estados", Quantidade(static_cast<std::int64_t>(comNos), textos, "estado")},
                          {"alcancaveis", std::to_string(mapa.Alcancaveis())}});
    // Without a counted state the mean would divide by zero.
    if (comNos > 0) {
        legenda += ", " + textos("grafo.media", {{"media", Decimal(static_cast<double>(totalGerados) /
                                                                   static_cast<double>(comNos))}});
    }
    legenda += "; " + Quantidade(static_cast<std::int64_t>(totalTomados), textos, "tomado");
    // An unfinished search is tested first, because finding nothing before it stopped does not
    // prove there is no solution.
    if (!busca.resultado.Concluida()) {
        legenda += "; " + textos["grafo.interrompida"];
    } else if (busca.resultado.Achou()) {
        legenda += "; " + textos["grafo.solucao"];
    } else {
        legenda += "; " + textos["grafo.sem_solucao"];
    }

    saida << "graph estados {\n"
          << "  graph [label=\"" << legenda
          << "\", labelloc=t, fontname=\"Helvetica\", fontsize=12, ranksep=0.4];\n"
          << "  node [shape=box, style=\"rounded,filled\", fontname=\"Helvetica\", fontsize=10];\n"
          << "  edge [color=gray60];\n";
    // The ranks name each state for the first time, and Graphviz applies node defaults to nodes
    // created after them, so the defaults above must stay ahead of this call.
    EscreveRanks(saida, mapa, "");
    for (const TEstado estado : mapa.EmOrdemDeAlcance()) {
        const std::size_t n = problema.NumeroDoEstado(estado);
        const std::size_t tom = TomDaContagem(gerados[n], limiares);
        saida << "  " << IdDoEstado(estado) << " [label=\"" << TextoNoDot(problema.Texto(estado)) << "\\n"
              << Falta(mapa, estado, textos) << "\\n"
              << textos("grafo.contagem",
                        {{"gerados", std::to_string(gerados[n])}, {"tomados", std::to_string(tomados[n])}})
              << "\", fillcolor=\"" << kTonsDoGrafoDeEstados[tom] << "\""
              << (tom == kUltimoTom ? ", fontcolor=white" : "")
              << (estado == problema.Inicial() || EstadoObjetivo(estado) ? ", penwidth=2" : "") << "];\n";
    }
    EscreveArestas(saida, mapa, "", daSolucao);
    saida << "  subgraph cluster_legenda {\n"
          << "    label=\"" << textos["legenda"] << "\"; fontname=\"Helvetica\"; fontsize=11; style=rounded; "
          << "color=gray70;\n"
          << "    legenda0 [label=\"" << textos["grafo.legenda.sem_no"] << "\", fillcolor=\""
          << kTonsDoGrafoDeEstados[0] << "\"];\n";
    // One legend box per limit, so a graph with low counts lists fewer tones; the invisible edges
    // chain the boxes so that the layout keeps them in order of tone.
    for (std::size_t tom = 1; tom <= limiares.size(); ++tom) {
        saida << "    legenda" << tom << " [label=\""
              << textos("grafo.legenda.ou_mais", {{"n", std::to_string(limiares[tom - 1])}})
              << "\", fillcolor=\"" << kTonsDoGrafoDeEstados[tom] << "\""
              << (tom == kUltimoTom ? ", fontcolor=white" : "") << "];\n"
              << "    legenda" << tom - 1 << " -- legenda" << tom << " [style=invis];\n";
    }
    saida << "  }\n}\n" << std::flush;
    return 0;
}

int ImprimeGrafoDeEstadosCsv(std::ostream& saida, std::ostream& erros, const TBuscaRegistrada& busca) {
    if (SemMemoria(busca, erros)) {
        return 1;
    }
    const TMapaDeEstados mapa(busca.problema);
    saida << "estado,distancia_ao_inicio,distancia_ao_objetivo,custo_ao_objetivo,gerados,tomados\n";
    const auto ouTraco = [](const auto& valor) { return valor ? std::to_string(*valor) : "-"; };
    const auto linha = [&](TEstado estado) {
        const std::size_t n = busca.problema.NumeroDoEstado(estado);
        saida << TextoCsv(busca.problema.Texto(estado)) << "," << ouTraco(mapa.DistanciaDoInicio(estado))
              << ',' << ouTraco(mapa.Distancia(estado)) << ',' << ouTraco(mapa.Custo(estado)) << ','
              << busca.registro.GeradosPorEstado()[n] << ',' << busca.registro.TomadosPorEstado()[n] << '\n';
    };
    for (const TEstado estado : mapa.EmOrdemDeAlcance()) {
        linha(estado);
    }
    // A search from the goal may stand on states the start never reaches: they count too, after the
    // others, with no distance from the start, so that the rows add up to the search's figures.
    for (const TEstado estado : mapa.EmOrdemDoObjetivo()) {
        const std::size_t n = busca.problema.NumeroDoEstado(estado);
        // Skipping reachable states avoids a second row for them, and a state with both counts at
        // zero would add nothing to the totals.
        if (!mapa.Alcancavel(estado) &&
            (busca.registro.GeradosPorEstado()[n] > 0 || busca.registro.TomadosPorEstado()[n] > 0)) {
            linha(estado);
        }
    }
    saida << std::flush;
    return 0;
}

void EscreveDotDosEstados(std::ostream& saida, const TMapaDeEstados& mapa, const std::string& prefixo,
                          const TCatalogo& textos) {
    saida << "graph estados {\n"
          << "  graph [ranksep=0.3, nodesep=0.15];\n"
          << "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#ffffff\", fontname=\"Helvetica\", "
             "fontsize=10];\n"
          << "  edge [color=gray60];\n";
    EscreveRanks(saida, mapa, prefixo);
    for (const TEstado estado : mapa.EmOrdemDeAlcance()) {
        const std::string id = IdDoEstado(estado, prefixo);
        // The id attribute is carried into Graphviz's SVG output, where the box can be found by
        // it.
        saida << "  " << id << " [id=\"" << id << "\", label=\"" << TextoNoDot(mapa.Problema().Texto(estado))
              << "\\n"
              << Falta(mapa, estado, textos) << "\"];\n";
    }
    EscreveArestas(saida, mapa, prefixo, {});
    saida << "}\n";
}

// Goes through the same function as the graph, so an id asked for here matches its box as long as
// the prefix is the same.
std::string IdDoEstadoNaPagina(TEstado estado, const std::string& prefixo) {
    return IdDoEstado(estado, prefixo);
}
