#include "tools/compara/arvore.h"

#include <string>
#include <vector>

#include "console/execucao.h"
#include "console/relatorio.h"
#include "search/registro_busca.h"

namespace {

std::string Titulo(const TEstrategia& estrategia, const TCorrida& corrida) {
    std::string titulo = estrategia.descricao;
    if (estrategia.pedeLimite) {
        titulo += " (limite " + std::to_string(corrida.limite) + ")";
    } else if (estrategia.somaRodadas) {
        titulo += " (ultima rodada, limite " + std::to_string(corrida.limiteDaUltimaRodada) + ")";
    }
    return titulo;
}

const char* NomeDoDescarte(TDescarte motivo) {
    switch (motivo) {
        case TDescarte::Invalido:
            return "invalido";
        case TDescarte::AlemDoLimite:
            return "alem do limite";
        case TDescarte::Repetido:
            return "repetido";
        case TDescarte::Recusado:
            break;
    }
    return "recusado";
}

std::string TextoDoEstado(TEstado e) {
    return "(" + std::to_string(e.Missionarios()) + ", " + std::to_string(e.Canibais()) + ", " +
           std::to_string(e.Barco()) + ")";
}

// Marks the record's nodes on the path from the root to `noFinal`.
std::vector<bool> NoCaminho(const TRegistroBusca& registro, const TNo* noFinal) {
    std::vector<bool> marcados(registro.Nos().size(), false);
    for (const TNo* no = noFinal; no != nullptr; no = no->Pai()) {
        if (const int indice = registro.IndiceDe(no); indice >= 0) {
            marcados[static_cast<std::size_t>(indice)] = true;
        }
    }
    return marcados;
}

}  // namespace

void ImprimeArvore(std::ostream& saida, const TEstrategia& estrategia, int limite,
                   std::optional<int> profundidadeCorte, bool semDescartes) {
    TCorrida corrida;
    corrida.limite = limite;
    TRegistroBusca registro;
    ExecutaBusca(estrategia, corrida, &registro);
    const TResumo resumo = ResumeCorrida(estrategia, corrida);
    const auto& nos = registro.Nos();
    const std::vector<bool> caminho = resumo.achou ? NoCaminho(registro, NoFinal(estrategia, corrida.solucao))
                                                   : std::vector<bool>(nos.size());

    int entraram = 0;
    int tomados = 0;
    int descartados = 0;
    for (const TNoRegistrado& no : nos) {
        (no.descartado ? descartados : entraram) += 1;
        tomados += no.ordemTomado > 0 ? 1 : 0;
    }
    std::string rotulo = Titulo(estrategia, corrida) + ": " + std::to_string(entraram) +
                         " nos entraram na fronteira, " + std::to_string(tomados) + " tomados, " +
                         std::to_string(descartados) + " filhos descartados";
    rotulo += resumo.achou ? "; solucao na profundidade " + std::to_string(resumo.profundidadeSolucao)
                           : "; sem solucao";
    if (profundidadeCorte) {
        rotulo += "; arvore cortada abaixo da profundidade " + std::to_string(*profundidadeCorte);
    }

    saida << "digraph arvore {\n"
          << "  graph [label=\"" << rotulo << "\", labelloc=t, fontname=\"Helvetica\", fontsize=12];\n"
          << "  node [shape=box, style=rounded, fontname=\"Helvetica\", fontsize=10];\n"
          << "  edge [arrowsize=0.6];\n";
    for (std::size_t i = 0; i < nos.size(); ++i) {
        const TNoRegistrado& no = nos[i];
        if ((profundidadeCorte && no.profundidade > *profundidadeCorte) || (no.descartado && semDescartes)) {
            continue;
        }
        const std::string id = (no.descartado ? "d" : "n") + std::to_string(i);
        saida << "  " << id << " [label=\"" << TextoDoEstado(no.estado) << "\\n";
        if (no.descartado) {
            saida << NomeDoDescarte(no.motivo)
                  << "\", style=\"rounded,dashed\", color=gray60, fontcolor=gray45";
        } else if (no.ordemTomado > 0) {
            saida << "#" << no.ordemTomado << "\"";
        } else {
            saida << "nao tomado\", color=gray40";
        }
        if (caminho[i]) {
            saida << ", style=\"rounded,filled,bold\", fillcolor=\"#ffe08a\", color=\"#b45f06\"";
        }
        saida << "];\n";
        if (no.pai >= 0) {
            saida << "  n" << no.pai << " -> " << id;
            if (no.descartado) {
                saida << " [style=dashed, color=gray70]";
            } else if (caminho[i]) {
                saida << " [penwidth=2.5, color=\"#b45f06\"]";
            }
            saida << ";\n";
        }
    }
    saida << "}\n" << std::flush;
}
