/*
 * Draws the tree of a recorded search as a Graphviz document. ImprimeArvore first checks that the
 * search concluded and that the tree is small enough, then EscreveDot writes the title, the
 * default styles, the legend and the nodes with their edges. Counting and drawing go through the
 * same traversal, PercorreDesenhados, which applies the cut and works out what a node needs beyond
 * its record, so the two agree on what is drawn. Only the last round of the record is used, and a
 * node's index in the whole record ties together its identifier, its parent's edge and its place
 * on the solution path.
 */
#include "tools/compara/vistas/arvore.h"
#include "tools/compara/saida/texto_escapado.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analise/nomes.h"
#include "nucleo/texto.h"
#include "tools/compara/vistas/busca_registrada.h"

namespace {

// The styles are bare attribute lists, without brackets or a leading comma, so that the legend and
// the tree can both append them to a label.
constexpr const char* kEstiloCaminho = R"(style="rounded,filled,bold", fillcolor="#f9d2e6", color="#a3206b")";
constexpr const char* kEstiloDescartado = R"(style="rounded,dashed", color=gray60, fontcolor=gray45)";
constexpr const char* kEstiloNaoTomado = "color=gray40";
// A double border touches neither colour nor line style, so it can be added to any other look.
constexpr const char* kEstiloCortado = "peripheries=2";
constexpr const char* kEstiloArestaDescartada = "style=dashed, color=gray70";
constexpr const char* kEstiloArestaDoCaminho = "penwidth=2.5, color=\"#a3206b\"";
// Bidirectional search's tree from the goal, in the colour the replay page gives it.
constexpr const char* kEstiloDaVolta = R"(color="#5a2d82", fontcolor="#5a2d82")";
constexpr const char* kEstiloArestaDaVolta = R"(color="#5a2d82")";

// Whether the picture leaves a node out: deeper than the cut, or turned away when those are not wanted.
bool Omitido(const TNoRegistrado& no, const TCorte& corte) {
    // The cut itself is kept: with a cut of 3, a node at depth 3 is drawn and one at depth 4 is
    // not. Without a cut, depth leaves nothing out.
    return (corte.profundidade && no.profundidade > *corte.profundidade) ||
           (no.descartado && corte.semDescartes);
}

// The title's counts cover the whole last round, including nodes that the cut or --sem-descartes
// leaves out of the picture, so they can exceed what is drawn.
std::string Rotulo(const TBuscaRegistrada& busca, const TCorte& corte) {
    int entraram = 0;
    int tomados = 0;
    int descartados = 0;
    const TRodadaRegistrada& rodada = busca.registro.Rodadas().back();
    // The round's nodes are a half-open range of the record: fimDosNos is one past the last.
    for (std::size_t i = rodada.primeiroNo; i < rodada.fimDosNos; ++i) {
        const TNoRegistrado& no = busca.registro.Nos()[i];
        (no.descartado ? descartados : entraram) += 1;
        // The order of taking counts from 1, so 0 marks a node that was not taken.
        tomados += no.ordemTomado > 0 ? 1 : 0;
    }
    const TCatalogo& textos = busca.textos;
    std::string rotulo =
        textos("arvore.legenda", {{"busca", busca.Titulo()},
                                  {"problema", NomeDoProblema(busca.problema, textos)},
                                  {"entraram", Quantidade(entraram, textos, "entrou")},
                                  {"tomados", Quantidade(tomados, textos, "tomado")},
                                  {"descartados", Quantidade(descartados, textos, "descartado")}});
    rotulo += "; " + (busca.resumo.achou
                          ? textos("arvore.solucao",
                                   {{"profundidade", std::to_string(busca.resumo.profundidadeSolucao)}})
                          : textos["grafo.sem_solucao"]);
    // More than one round means a search that restarts with new limits; only then is the result's
    // round information read, as it is optional.
    if (busca.registro.Rodadas().size() > 1) {
        rotulo += "; " + textos("arvore.ultima_rodada",
                                {{"limite", std::to_string(busca.resultado.Rodadas()->ultimoLimite)}});
    }
    if (corte.profundidade) {
        rotulo += "; " + textos("arvore.cortada", {{"profundidade", std::to_string(*corte.profundidade)}});
    }
    return rotulo;
}

// A catalogue's text in a Graphviz label: its line breaks as dot writes them.
std::string RotuloDot(const std::string& texto) {
    // Backslashes pass as they are, unlike in TextoNoDot; a real line break becomes the two
    // characters that dot reads as one.
    std::string rotulo;
    for (const char c : texto) {
        rotulo += c == '\n' ? std::string("\\n") : c == '"' ? std::string("\\\"") : std::string(1, c);
    }
    return rotulo;
}

// What each look of a node means, as a box of sample nodes beside the tree.
void ImprimeLegenda(std::ostream& saida, const TCorte& corte, bool bidirecional, const TCatalogo& textos) {
    struct Amostra {
        const char* rotulo;
        const char* estilo;
    };
    // The samples depend on what the picture can show: looks that the cut, --sem-descartes or the
    // kind of search rules out are not explained.
    std::vector<Amostra> amostras = {
        {"arvore.amostra.tomado", ""},
        {"arvore.amostra.caminho", kEstiloCaminho},
        {"arvore.amostra.nao_tomado", kEstiloNaoTomado},
    };
    if (!corte.semDescartes) {
        amostras.push_back({"arvore.amostra.descartado", kEstiloDescartado});
    }
    if (corte.profundidade) {
        amostras.push_back({"arvore.amostra.cortados", kEstiloCortado});
    }
    if (bidirecional) {
        amostras.push_back({"arvore.amostra.volta", kEstiloDaVolta});
    }
    // Graphviz draws a box around a subgraph only when its name begins with "cluster", so the
    // prefix has to stay.
    saida << "  subgraph cluster_legenda {\n"
          << "    label=\"" << textos["legenda"] << "\"; fontname=\"Helvetica\"; fontsize=11; style=rounded; "
          << "color=gray70;\n";
    for (std::size_t i = 0; i < amostras.size(); ++i) {
        saida << "    legenda" << i << " [label=\"" << RotuloDot(textos[amostras[i].rotulo]) << "\"";
        // The sample of a taken node has no style of its own; skipping it avoids a stray comma and
        // leaves the default look.
        if (*amostras[i].estilo != '\0') {
            saida << ", " << amostras[i].estilo;
        }
        saida << "];\n";
        if (i > 0) {
            // Invisible edges chain the samples, so that the layout sets them one after another
            // instead of side by side in one rank.
            saida << "    legenda" << i - 1 << " -> legenda" << i << " [style=invis];\n";
        }
    }
    saida << "  }\n";
}

void AbreGrafo(std::ostream& saida) {
    // Leaves the brace open; EscreveDot closes it after the last node.
    saida << "digraph arvore {\n";
}

void EstilosPadrao(std::ostream& saida) {
    // Defaults in dot apply to what comes after them, so this has to be written before the legend
    // and the nodes.
    saida << "  node [shape=box, style=rounded, fontname=\"Helvetica\", fontsize=10];\n"
          << "  edge [arrowsize=0.6];\n";
}

std::string IdDoNo(const TNoDesenhado& desenhado) {
    // Node 12 of the record is "n12", or "d12" when it was turned away. The legend's identifiers
    // begin with another word and cannot clash with these.
    return (desenhado.no.descartado ? "d" : "n") + std::to_string(desenhado.indice);
}

// A node's state, its g where crossings cost other than 1 (`comCusto`), and what became of it: turned
// away (and why), or its order of taking.
std::string TextoDoNo(const TNoDesenhado& desenhado, const TProblema& problema, const TCatalogo& textos,
                      bool comCusto) {
    const TNoRegistrado& no = desenhado.no;
    // The state's text is escaped before the line breaks are added: escaping the finished label
    // would double their backslashes.
    std::string texto = TextoNoDot(problema.Texto(no.estado));
    if (comCusto) {
        texto += "\\n" + textos("passos.custo", {{"n", std::to_string(no.custo)}});
    }
    if (no.descartado) {
        texto += "\\n" + NomeDoDescarte(no.motivo, textos);
    } else if (desenhado.ordemNaRodada > 0) {
        // The note about cut children goes only on nodes with an order of taking.
        texto += "\\n#" + std::to_string(desenhado.ordemNaRodada) +
                 (desenhado.cortado ? "\\n" + textos["arvore.filhos_cortados"] : "");
    }
    return texto;
}

// A node and the edge from its parent: the node's label ends with `fimDoRotulo`, and each takes the
// attributes given (none when empty).
void EscreveNoEAresta(std::ostream& saida, const TNoDesenhado& desenhado, const TProblema& problema,
                      const TCatalogo& textos, bool comCusto, const std::string& fimDoRotulo,
                      const std::string& atributosDoNo, const std::string& atributosDaAresta) {
    saida << "  " << IdDoNo(desenhado) << " [label=\"" << TextoDoNo(desenhado, problema, textos, comCusto)
          << fimDoRotulo << "\"" << atributosDoNo << "];\n";
    // A negative parent marks a root, which gets no edge. The parent's identifier is written with
    // "n" directly, which relies on a node that was turned away having no children.
    if (desenhado.no.pai >= 0) {
        saida << "  n" << desenhado.no.pai << " -> " << IdDoNo(desenhado)
              << (atributosDaAresta.empty() ? "" : " [" + atributosDaAresta + "]") << ";\n";
    }
}

}  // namespace

// Visits the drawn nodes of one round in the order of the record. It takes two passes because
// children can come after their parent, and the parent has to know of a cut child by the time it
// is visited.
void PercorreDesenhados(const TBuscaRegistrada& busca, const TRodadaRegistrada& rodada, const TCorte& corte,
                        const std::function<void(const TNoDesenhado&)>& visita) {
    const TVetorCobrado<TNoRegistrado>& nos = busca.registro.Nos();
    // The drawn nodes with a child that the cut (not --sem-descartes) left out.
    std::vector<bool> cortados(nos.size());
    if (corte.profundidade) {
        for (std::size_t i = rodada.primeiroNo; i < rodada.fimDosNos; ++i) {
            const TNoRegistrado& no = nos[i];
            const bool filhoDesenhavel = !(no.descartado && corte.semDescartes);
            // With a cut of 3, a child at depth 4 marks its parent at depth 3; a child at depth 5
            // marks nothing, as its parent is left out too. A child that --sem-descartes would
            // hide anyway does not count as cut.
            if (no.pai >= 0 && filhoDesenhavel && Omitido(no, corte) &&
                !Omitido(nos[static_cast<std::size_t>(no.pai)], corte)) {
                cortados[static_cast<std::size_t>(no.pai)] = true;
            }
        }
    }
    for (std::size_t i = rodada.primeiroNo; i < rodada.fimDosNos; ++i) {
        if (!Omitido(nos[i], corte)) {
            // The record numbers the steps across rounds, and the picture numbers them from 1 in
            // its own: step 57 after 50 earlier steps is shown as 7. Nodes not taken keep 0.
            const int ordem = nos[i].ordemTomado > 0 ? nos[i].ordemTomado - rodada.passosAntes : 0;
            visita({i, nos[i], cortados[i], ordem});
        }
    }
}

namespace {

// Whether the search concluded and its last run's tree, cut by `corte`, has few enough nodes to draw;
// when not, says so on `erros` and gives the exit status (1, or 2 naming --profundidade).
int StatusDoDesenho(const TBuscaRegistrada& busca, const TCorte& corte, std::ostream& erros) {
    if (DizSeNaoConcluiu(busca, erros)) {
        return 1;
    }
    std::size_t desenhados = 0;
    // Counts by the traversal that draws, so that a deeper cut or --sem-descartes changes the
    // count just as it changes the picture.
    PercorreDesenhados(busca, busca.registro.Rodadas().back(), corte,
                       [&](const TNoDesenhado&) { ++desenhados; });
    // A tree of exactly kMaisNosDesenhados nodes is still drawn, and --forca lifts the limit.
    if (desenhados > kMaisNosDesenhados && !corte.forca) {
        erros << "travessia-compara: "
              << busca.textos("arvore.grande", {{"nos", std::to_string(desenhados)},
                                                {"maximo", std::to_string(kMaisNosDesenhados)}})
              << "\n"
              << std::flush;
        return 2;
    }
    return 0;
}

}  // namespace

void EscreveDot(std::ostream& saida, const TBuscaRegistrada& busca, const TCorte& corte) {
    AbreGrafo(saida);
    saida << "  graph [label=\"" << Rotulo(busca, corte)
          << "\", labelloc=t, fontname=\"Helvetica\", fontsize=12];\n";
    EstilosPadrao(saida);
    ImprimeLegenda(saida, corte, busca.resultado.Bidirecional().has_value(), busca.textos);
    PercorreDesenhados(busca, busca.registro.Rodadas().back(), corte, [&](const TNoDesenhado& desenhado) {
        // Indexed by the node's place in the whole record, not in the round.
        const bool noCaminho = busca.noCaminho[desenhado.indice];
        const bool naoTomado = !desenhado.no.descartado && desenhado.ordemNaRodada == 0;
        std::string doNo;
        if (desenhado.no.descartado) {
            doNo = std::string(", ") + kEstiloDescartado;
        } else if (naoTomado) {
            doNo = std::string(", ") + kEstiloNaoTomado;
        }
        // The order of these appends matters: when an attribute is repeated in a list, dot keeps
        // the last value. An untaken node on the solution path gets color=gray40 and then the
        // path's colour, which wins.
        if (desenhado.no.daVolta && !desenhado.no.descartado && !noCaminho) {
            doNo += std::string(", ") + kEstiloDaVolta;
        }
        if (noCaminho) {
            doNo += std::string(", ") + kEstiloCaminho;
        }
        if (desenhado.cortado) {
            doNo += std::string(", ") + kEstiloCortado;
        }
        // An edge takes one style alone, chosen by its child: turned away first, then on the path,
        // then in the tree from the goal.
        const char* daAresta = desenhado.no.descartado ? kEstiloArestaDescartada
                               : noCaminho             ? kEstiloArestaDoCaminho
                               : desenhado.no.daVolta  ? kEstiloArestaDaVolta
                                                       : "";
        // The cost is written only where crossings do not all cost 1; otherwise it would repeat
        // the depth.
        EscreveNoEAresta(saida, desenhado, busca.problema, busca.textos, !busca.problema.CustosUnitarios(),
                         naoTomado ? "\\n" + busca.textos["arvore.nao_tomado"] : "", doNo, daAresta);
    });
    saida << "}\n" << std::flush;
}

int ImprimeArvore(std::ostream& saida, std::ostream& erros, const TBuscaRegistrada& busca,
                  const TCorte& corte) {
    // The checks come before any output, so a refused drawing leaves the output empty and not half
    // a document.
    if (const int status = StatusDoDesenho(busca, corte, erros); status != 0) {
        return status;
    }
    EscreveDot(saida, busca, corte);
    return 0;
}
