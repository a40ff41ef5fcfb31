/*
 * Writes the tree of a recorded search's last run as a Graphviz digraph, with a title and a
 * legend. ImprimeArvore first has StatusDoDesenho count the nodes to draw, then hands over to
 * EscreveDot. Both go through PercorreDesenhados with the same cut, so the count and the picture
 * agree on which nodes are in. A node is known throughout by its index in the record of all runs,
 * which also names it in the output and looks it up in the path flags.
 */
#include "tools/compara/arvore.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analise/nomes.h"
#include "nucleo/texto.h"
#include "tools/compara/busca_registrada.h"

namespace {

// A node's own style replaces the default one whole, so "rounded" is repeated here. These strings
// carry no leading comma: the caller puts it in.
constexpr const char* kEstiloCaminho = R"(style="rounded,filled,bold", fillcolor="#ffe08a", color="#b45f06")";
constexpr const char* kEstiloDescartado = R"(style="rounded,dashed", color=gray60, fontcolor=gray45)";
constexpr const char* kEstiloNaoTomado = "color=gray40";
// Sets no style or color, so it adds a second outline to whatever look the node already has.
constexpr const char* kEstiloCortado = "peripheries=2";
constexpr const char* kEstiloArestaDescartada = "style=dashed, color=gray70";
constexpr const char* kEstiloArestaDoCaminho = "penwidth=2.5, color=\"#b45f06\"";

// Whether the picture leaves a node out: deeper than the cut, or turned away when those are not wanted.
bool Omitido(const TNoRegistrado& no, const TCorte& corte) {
    // The cut is inclusive: with a cut of 3, a node at depth 3 is drawn and one at depth 4 is not.
    return (corte.profundidade && no.profundidade > *corte.profundidade) ||
           (no.descartado && corte.semDescartes);
}

// The counts cover the whole last run and ignore the cut, so the title gives the same figures
// however little of the tree is drawn. The record must hold at least one run.
std::string Rotulo(const TBuscaRegistrada& busca, const TCorte& corte) {
    int entraram = 0;
    int tomados = 0;
    int descartados = 0;
    const TRodadaRegistrada& rodada = busca.registro.Rodadas().back();
    for (std::size_t i = rodada.primeiroNo; i < rodada.fimDosNos; ++i) {
        const TNoRegistrado& no = busca.registro.Nos()[i];
        (no.descartado ? descartados : entraram) += 1;
        tomados += no.ordemTomado > 0 ? 1 : 0;
    }
    std::string rotulo = busca.Titulo() + ", " + NomeDoProblema(busca.problema) + ": " +
                         Quantidade(entraram, "no entrou", "nos entraram") + " na fronteira, " +
                         Quantidade(tomados, "tomado", "tomados") + ", " +
                         Quantidade(descartados, "filho descartado", "filhos descartados");
    rotulo += busca.resumo.achou
                  ? "; solucao na profundidade " + std::to_string(busca.resumo.profundidadeSolucao)
                  : "; sem solucao";
    if (busca.registro.Rodadas().size() > 1) {
        rotulo += "; a arvore e a da ultima rodada, limite " +
                  std::to_string(busca.resultado.Rodadas()->ultimoLimite);
    }
    if (corte.profundidade) {
        rotulo += "; arvore cortada abaixo da profundidade " + std::to_string(*corte.profundidade);
    }
    return rotulo;
}

// What each look of a node means, as a box of sample nodes beside the tree.
void ImprimeLegenda(std::ostream& saida, const TCorte& corte) {
    struct Amostra {
        const char* rotulo;
        const char* estilo;
    };
    std::vector<Amostra> amostras = {
        {"#n\\ntomado da fronteira na n-esima vez", ""},
        {"caminho ate o objetivo", kEstiloCaminho},
        {"nao tomado\\nainda na fronteira ao final", kEstiloNaoTomado},
    };
    if (!corte.semDescartes) {
        amostras.push_back({"filho descartado\\n(invalido, repetido ou alem do limite)", kEstiloDescartado});
    }
    if (corte.profundidade) {
        amostras.push_back({"filhos cortados\\nabaixo da profundidade do corte", kEstiloCortado});
    }
    // Graphviz draws a box around a subgraph because its name starts with "cluster".
    saida << "  subgraph cluster_legenda {\n"
          << "    label=\"Legenda\"; fontname=\"Helvetica\"; fontsize=11; style=rounded; color=gray70;\n";
    for (std::size_t i = 0; i < amostras.size(); ++i) {
        saida << "    legenda" << i << " [label=\"" << amostras[i].rotulo << "\"";
        if (*amostras[i].estilo != '\0') {
            saida << ", " << amostras[i].estilo;
        }
        saida << "];\n";
        // Invisible edges chain the samples, so that the layout puts them one below another in
        // this order instead of side by side.
        if (i > 0) {
            saida << "    legenda" << i - 1 << " -> legenda" << i << " [style=invis];\n";
        }
    }
    saida << "  }\n";
}

void AbreGrafo(std::ostream& saida) {
    saida << "digraph arvore {\n";
}

// Graphviz applies these defaults to nodes and edges declared after them, so this must come before
// the legend and the tree.
void EstilosPadrao(std::ostream& saida) {
    saida << "  node [shape=box, style=rounded, fontname=\"Helvetica\", fontsize=10];\n"
          << "  edge [arrowsize=0.6];\n";
}

// A discarded node 12 becomes "d12", any other "n12". The index is unique across runs, so two
// nodes never share a name.
std::string IdDoNo(const TNoDesenhado& desenhado) {
    return (desenhado.no.descartado ? "d" : "n") + std::to_string(desenhado.indice);
}

// A node's state, and what became of it: turned away (and why), or its order of taking.
std::string TextoDoNo(const TNoDesenhado& desenhado, TGrafia grafia) {
    // The doubled backslash puts a literal \n in the output, which Graphviz reads as a line break.
    // A node neither discarded nor taken gets its state alone; the caller can add more at the end.
    const TNoRegistrado& no = desenhado.no;
    std::string texto = TextoDoEstado(no.estado);
    if (no.descartado) {
        texto += std::string("\\n") + NomeDoDescarte(no.motivo, grafia);
    } else if (desenhado.ordemNaRodada > 0) {
        texto += "\\n#" + std::to_string(desenhado.ordemNaRodada) +
                 (desenhado.cortado ? "\\nfilhos cortados" : "");
    }
    return texto;
}

// A node and the edge from its parent: the node's label ends with `fimDoRotulo`, and each takes the
// attributes given (none when empty).
void EscreveNoEAresta(std::ostream& saida, const TNoDesenhado& desenhado, TGrafia grafia,
                      const char* fimDoRotulo, const std::string& atributosDoNo,
                      const std::string& atributosDaAresta) {
    saida << "  " << IdDoNo(desenhado) << " [label=\"" << TextoDoNo(desenhado, grafia) << fimDoRotulo << "\""
          << atributosDoNo << "];\n";
    // A root has a negative parent and gets no edge. The parent is written with the "n" prefix
    // outright, which relies on discarded nodes having no children: "n5 -> d12" must name a node
    // declared as n5.
    if (desenhado.no.pai >= 0) {
        saida << "  n" << desenhado.no.pai << " -> " << IdDoNo(desenhado)
              << (atributosDaAresta.empty() ? "" : " [" + atributosDaAresta + "]") << ";\n";
    }
}

}  // namespace

void PercorreDesenhados(const TBuscaRegistrada& busca, const TRodadaRegistrada& rodada, const TCorte& corte,
                        const std::function<void(const TNoDesenhado&)>& visita) {
    const TVetorCobrado<TNoRegistrado>& nos = busca.registro.Nos();
    // The drawn nodes with a child that the cut (not --sem-descartes) left out.
    std::vector<bool> cortados(nos.size());
    // This pass comes first because a node's flag depends on its children, which must be looked at
    // before the node is visited. With a cut of 3, a child at depth 4 marks its parent at depth 3;
    // a child at depth 5 marks nothing, its parent being left out as well.
    if (corte.profundidade) {
        for (std::size_t i = rodada.primeiroNo; i < rodada.fimDosNos; ++i) {
            const TNoRegistrado& no = nos[i];
            const bool filhoDesenhavel = !(no.descartado && corte.semDescartes);
            if (no.pai >= 0 && filhoDesenhavel && Omitido(no, corte) &&
                !Omitido(nos[static_cast<std::size_t>(no.pai)], corte)) {
                cortados[static_cast<std::size_t>(no.pai)] = true;
            }
        }
    }
    for (std::size_t i = rodada.primeiroNo; i < rodada.fimDosNos; ++i) {
        if (!Omitido(nos[i], corte)) {
            // The recorded order runs on across runs: with 40 steps before this run, order 43
            // becomes 3. Zero stays zero and means never taken.
            const int ordem = nos[i].ordemTomado > 0 ? nos[i].ordemTomado - rodada.passosAntes : 0;
            // The visitor gets a temporary, so it must not keep the reference after it returns.
            visita({i, nos[i], cortados[i], ordem});
        }
    }
}

namespace {

// Whether the search concluded and its last run's tree, cut by `corte`, has few enough nodes to draw;
// when not, says so on `erros` and gives the exit status (1, or 2 naming --profundidade).
int StatusDoDesenho(const TBuscaRegistrada& busca, const TCorte& corte, std::ostream& erros) {
    // Comes before the last run is looked up and counted, so an unfinished search ends here.
    if (DizSeNaoConcluiu(busca, erros)) {
        return 1;
    }
    std::size_t desenhados = 0;
    // A dry walk that writes nothing: a refusal leaves the output untouched.
    PercorreDesenhados(busca, busca.registro.Rodadas().back(), corte,
                       [&](const TNoDesenhado&) { ++desenhados; });
    // Exactly the maximum is still drawn, and `forca` lifts the limit.
    if (desenhados > kMaisNosDesenhados && !corte.forca) {
        erros << "travessia-compara: a arvore teria " << desenhados << " nos, mais do que os "
              << kMaisNosDesenhados << " que o Graphviz desenha num instante; corte-a com --profundidade N"
              << " (ou force-a com --forca)\n"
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
    ImprimeLegenda(saida, corte);
    PercorreDesenhados(busca, busca.registro.Rodadas().back(), corte, [&](const TNoDesenhado& desenhado) {
        const bool noCaminho = busca.noCaminho[desenhado.indice];
        const bool naoTomado = !desenhado.no.descartado && desenhado.ordemNaRodada == 0;
        std::string doNo;
        if (desenhado.no.descartado) {
            doNo = std::string(", ") + kEstiloDescartado;
        } else if (naoTomado) {
            doNo = std::string(", ") + kEstiloNaoTomado;
        }
        // Added after the look of a node not taken, since Graphviz keeps the last value of a
        // repeated attribute: on the path, the path's color wins over the gray.
        if (noCaminho) {
            doNo += std::string(", ") + kEstiloCaminho;
        }
        if (desenhado.cortado) {
            doNo += std::string(", ") + kEstiloCortado;
        }
        // Being discarded outranks being on the path here. An empty string leaves the edge without
        // brackets, and so with the default look.
        const char* daAresta = desenhado.no.descartado ? kEstiloArestaDescartada
                               : noCaminho             ? kEstiloArestaDoCaminho
                                                       : "";
        EscreveNoEAresta(saida, desenhado, TGrafia::Simples, naoTomado ? "\\nnao tomado" : "", doNo,
                         daAresta);
    });
    saida << "}\n" << std::flush;
}

int ImprimeArvore(std::ostream& saida, std::ostream& erros, const TBuscaRegistrada& busca,
                  const TCorte& corte) {
    if (const int status = StatusDoDesenho(busca, corte, erros); status != 0) {
        return status;
    }
    EscreveDot(saida, busca, corte);
    return 0;
}
