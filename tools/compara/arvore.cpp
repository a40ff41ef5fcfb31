#include "tools/compara/arvore.h"

#include <string>
#include <vector>

#include "tools/compara/busca_registrada.h"

namespace {

constexpr const char* kEstiloCaminho = R"(style="rounded,filled,bold", fillcolor="#ffe08a", color="#b45f06")";
constexpr const char* kEstiloDescartado = R"(style="rounded,dashed", color=gray60, fontcolor=gray45)";
constexpr const char* kEstiloNaoTomado = "color=gray40";
constexpr const char* kEstiloCortado = "peripheries=2";

}  // namespace

std::vector<bool> Omitidos(const std::vector<TNoRegistrado>& nos, const TOpcoesCompara& opcoes) {
    std::vector<bool> omitidos(nos.size());
    for (std::size_t i = 0; i < nos.size(); ++i) {
        omitidos[i] = (opcoes.profundidadeCorte && nos[i].profundidade > *opcoes.profundidadeCorte) ||
                      (nos[i].descartado && opcoes.semDescartes);
    }
    return omitidos;
}

namespace {

// The drawn nodes with a child that the cut left out.
std::vector<bool> Cortados(const std::vector<TNoRegistrado>& nos, const TOpcoesCompara& opcoes,
                           const std::vector<bool>& omitidos) {
    std::vector<bool> cortados(nos.size());
    if (opcoes.profundidadeCorte) {
        for (std::size_t i = 0; i < nos.size(); ++i) {
            const bool filhoDesenhavel = !(nos[i].descartado && opcoes.semDescartes);
            if (omitidos[i] && filhoDesenhavel && nos[i].pai >= 0 &&
                !omitidos[static_cast<std::size_t>(nos[i].pai)]) {
                cortados[static_cast<std::size_t>(nos[i].pai)] = true;
            }
        }
    }
    return cortados;
}

std::string Rotulo(const TBuscaRegistrada& busca, const TOpcoesCompara& opcoes) {
    int entraram = 0;
    int tomados = 0;
    int descartados = 0;
    for (const TNoRegistrado& no : busca.registro.Nos()) {
        (no.descartado ? descartados : entraram) += 1;
        tomados += no.ordemTomado > 0 ? 1 : 0;
    }
    std::string rotulo = busca.Titulo() + ": " + std::to_string(entraram) + " nos entraram na fronteira, " +
                         std::to_string(tomados) + " tomados, " + std::to_string(descartados) +
                         " filhos descartados";
    rotulo += busca.resumo.achou
                  ? "; solucao na profundidade " + std::to_string(busca.resumo.profundidadeSolucao)
                  : "; sem solucao";
    if (opcoes.profundidadeCorte) {
        rotulo += "; arvore cortada abaixo da profundidade " + std::to_string(*opcoes.profundidadeCorte);
    }
    return rotulo;
}

// What each look of a node means, as a box of sample nodes beside the tree.
void ImprimeLegenda(std::ostream& saida, const TOpcoesCompara& opcoes) {
    struct Amostra {
        const char* rotulo;
        const char* estilo;
    };
    std::vector<Amostra> amostras = {
        {"#n\\ntomado da fronteira na n-esima vez", ""},
        {"caminho ate o objetivo", kEstiloCaminho},
        {"nao tomado\\nainda na fronteira ao final", kEstiloNaoTomado},
    };
    if (!opcoes.semDescartes) {
        amostras.push_back({"filho descartado\\n(invalido, repetido ou alem do limite)", kEstiloDescartado});
    }
    if (opcoes.profundidadeCorte) {
        amostras.push_back({"filhos cortados\\nabaixo da profundidade do corte", kEstiloCortado});
    }
    saida << "  subgraph cluster_legenda {\n"
          << "    label=\"Legenda\"; fontname=\"Helvetica\"; fontsize=11; style=rounded; color=gray70;\n";
    for (std::size_t i = 0; i < amostras.size(); ++i) {
        saida << "    legenda" << i << " [label=\"" << amostras[i].rotulo << "\"";
        if (*amostras[i].estilo != '\0') {
            saida << ", " << amostras[i].estilo;
        }
        saida << "];\n";
        if (i > 0) {
            saida << "    legenda" << i - 1 << " -> legenda" << i << " [style=invis];\n";
        }
    }
    saida << "  }\n";
}

}  // namespace

bool ArvoreCabe(const TBuscaRegistrada& busca, const TOpcoesCompara& opcoes, std::ostream& erros) {
    const std::vector<bool> omitidos = Omitidos(busca.registro.Nos(), opcoes);
    const auto desenhados = static_cast<std::size_t>(std::count(omitidos.begin(), omitidos.end(), false));
    if (desenhados > kMaisNosDesenhados && !opcoes.forca) {
        erros << "travessia-compara: a arvore teria " << desenhados << " nos, mais do que os "
              << kMaisNosDesenhados << " que o Graphviz desenha num instante; corte-a com --profundidade N"
              << " (ou force-a com --forca)\n"
              << std::flush;
        return false;
    }
    return true;
}

void EscreveDot(std::ostream& saida, const TBuscaRegistrada& busca, const TOpcoesCompara& opcoes,
                TDestinoDot destino) {
    const bool paraPagina = destino == TDestinoDot::Pagina;
    const std::vector<TNoRegistrado>& nos = busca.registro.Nos();
    const std::vector<bool> omitidos = Omitidos(nos, opcoes);
    const std::vector<bool> cortados = Cortados(nos, opcoes, omitidos);

    saida << "digraph arvore {\n";
    if (!paraPagina) {
        saida << "  graph [label=\"" << Rotulo(busca, opcoes)
              << "\", labelloc=t, fontname=\"Helvetica\", fontsize=12];\n";
    }
    saida << "  node [shape=box, style=rounded, fontname=\"Helvetica\", fontsize=10];\n"
          << "  edge [arrowsize=0.6];\n";
    if (!paraPagina) {
        ImprimeLegenda(saida, opcoes);
    }
    for (std::size_t i = 0; i < nos.size(); ++i) {
        if (omitidos[i]) {
            continue;
        }
        const TNoRegistrado& no = nos[i];
        const std::string id = (no.descartado ? "d" : "n") + std::to_string(i);
        saida << "  " << id << " [label=\"" << TextoDoEstado(no.estado);
        if (no.descartado) {
            saida << "\\n" << NomeDoDescarte(no.motivo) << "\", " << kEstiloDescartado;
        } else if (no.ordemTomado > 0) {
            saida << "\\n#" << no.ordemTomado << (cortados[i] ? "\\nfilhos cortados" : "") << "\"";
        } else if (paraPagina) {
            saida << "\"";
        } else {
            saida << "\\nnao tomado\", " << kEstiloNaoTomado;
        }
        if (busca.noCaminho[i] && !paraPagina) {
            saida << ", " << kEstiloCaminho;
        }
        if (cortados[i]) {
            saida << ", " << kEstiloCortado;
        }
        if (paraPagina) {
            saida << ", id=\"no" << i << "\"";
        }
        saida << "];\n";
        if (no.pai >= 0) {
            std::string atributos;
            if (no.descartado) {
                atributos = "style=dashed, color=gray70";
            } else if (busca.noCaminho[i] && !paraPagina) {
                atributos = "penwidth=2.5, color=\"#b45f06\"";
            }
            if (paraPagina) {
                atributos +=
                    (atributos.empty() ? "" : ", ") + std::string("id=\"ar") + std::to_string(i) + "\"";
            }
            saida << "  n" << no.pai << " -> " << id << (atributos.empty() ? "" : " [" + atributos + "]")
                  << ";\n";
        }
    }
    saida << "}\n" << std::flush;
}

int ImprimeArvore(std::ostream& saida, std::ostream& erros, const TOpcoesCompara& opcoes) {
    const TBuscaRegistrada busca(*opcoes.estrategia, opcoes.Limite());
    if (!ArvoreCabe(busca, opcoes, erros)) {
        return 2;
    }
    EscreveDot(saida, busca, opcoes, TDestinoDot::Graphviz);
    return 0;
}
