#include "tools/compara/pagina.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "nucleo/estados.h"
#include "nucleo/nomes.h"
#include "nucleo/texto.h"
#include "tools/compara/arvore.h"
#include "tools/compara/busca_registrada.h"
#include "tools/compara/grafo.h"
#include "tools/compara/graphviz.h"
#include "tools/compara/passos.h"

// The page's own files, embedded at build time (embute.cmake).
extern const char kReplayHtml[];
extern const char kReplayCss[];
extern const char kReplayJs[];

namespace {

// Text for the page, which is read in a browser: with its accents.
std::string TituloNaPagina(const TBuscaRegistrada& busca) {
    return busca.Titulo(TGrafia::Acentuada);
}

std::string Json(const std::string& texto) {
    std::string escrito = "\"";
    for (const char c : texto) {
        if (c == '"' || c == '\\') {
            escrito += '\\';
        }
        escrito += c == '<' ? std::string("\\u003c") : std::string(1, c);
    }
    return escrito + "\"";
}

std::string OuNulo(const std::optional<int>& valor) {
    return valor ? std::to_string(*valor) : "null";
}

// The nodes the page draws of every run of `busca` it shows, by id.
std::set<std::size_t> Desenhados(const TBuscaRegistrada& busca, const TCorte& corte) {
    std::set<std::size_t> desenhados;
    for (std::size_t r = 0; r < busca.CorridasDetalhadas(); ++r) {
        PercorreDesenhados(busca, busca.registro.Corridas()[r], corte,
                           [&](const TNoDesenhado& no) { desenhados.insert(no.indice); });
    }
    return desenhados;
}

// The prefix of the ids of one side's state graph.
std::string PrefixoDosEstados(int lado) {
    return "l" + std::to_string(lado);
}

// For each reachable state of one side's puzzle, the steps at which the nodes that stood on it were
// generated (a root when its run starts) and taken, in order, among the steps the page shows: what the
// state graph counts up to each step.
std::string EstadosDoLado(const TBuscaRegistrada& busca, int lado) {
    const TMapaDeEstados mapa(busca.problema);
    std::map<std::size_t, std::pair<std::vector<int>, std::vector<int>>> passos;
    const auto& nos = busca.registro.Nos();
    const auto& corridas = busca.registro.Corridas();
    for (std::size_t r = 0; r < busca.CorridasDetalhadas(); ++r) {
        for (std::size_t i = corridas[r].primeiroNo; i < corridas[r].fimDosNos; ++i) {
            const TNoRegistrado& no = nos[i];
            if (no.descartado) {
                continue;
            }
            auto& [gerados, tomados] = passos[busca.problema.NumeroDoEstado(no.estado)];
            gerados.push_back(no.pai < 0 ? corridas[r].passosAntes
                                         : nos[static_cast<std::size_t>(no.pai)].ordemTomado);
            if (no.ordemTomado > 0) {
                tomados.push_back(no.ordemTomado);
            }
        }
    }
    const auto lista = [](std::vector<int> valores) {
        std::sort(valores.begin(), valores.end());
        std::string texto = "[";
        for (std::size_t i = 0; i < valores.size(); ++i) {
            texto += (i == 0 ? "" : ",") + std::to_string(valores[i]);
        }
        return texto + "]";
    };
    std::string json = "[";
    for (const TEstado estado : mapa.EmOrdemDeAlcance()) {
        const auto& [gerados, tomados] = passos[busca.problema.NumeroDoEstado(estado)];
        json += (json.size() > 1 ? "," : "") + std::string("{\"e\":\"") +
                std::to_string(estado.Missionarios()) + "," + std::to_string(estado.Canibais()) + "," +
                std::to_string(estado.Barco()) + "\",\"id\":\"" +
                IdDoEstadoNaPagina(estado, PrefixoDosEstados(lado)) + "\",\"g\":" + lista(gerados) +
                ",\"t\":" + lista(tomados) + "}";
    }
    return json + "]";
}

// What the page's script needs of one side: each node drawn, each run, and each step: the figures after
// it, the node taken (and the nearest drawn node on its way up, when the cut hid it).
std::string DadosDoLado(const TBuscaRegistrada& busca, const TCorte& corte, int lado) {
    const TVetorCobrado<TNoRegistrado>& nos = busca.registro.Nos();
    const TVetorCobrado<TCorridaRegistrada>& corridas = busca.registro.Corridas();
    const std::set<std::size_t> desenhados = Desenhados(busca, corte);
    // A page shows the steps the record kept in detail; the search may have gone on past them.
    const int mostrados = busca.registro.PassosDetalhados();
    const int total = busca.registro.Passos();
    std::ostringstream json;
    json << "{\"titulo\":" << Json(TituloNaPagina(busca)) << ",\"regra\":" << Json(busca.estrategia.regra)
         << ",\"achou\":" << (busca.resumo.achou && mostrados == total ? "true" : "false")
         << ",\"passos\":" << mostrados << ",\"total\":" << total << ",\"corridas\":[";
    for (std::size_t r = 0; r < busca.CorridasDetalhadas(); ++r) {
        json << (r == 0 ? "" : ",") << "{\"limite\":" << OuNulo(corridas[r].limite)
             << ",\"inicio\":" << corridas[r].passosAntes << ",\"passos\":" << corridas[r].Passos() << "}";
    }
    json << "],\"nos\":[";
    const char* separador = "";
    for (std::size_t r = 0; r < busca.CorridasDetalhadas(); ++r) {
        PercorreDesenhados(busca, corridas[r], corte, [&](const TNoDesenhado& desenhado) {
            const TNoRegistrado& no = desenhado.no;
            // A node is generated, or turned away, while its parent is the node being expanded; a root
            // when its run starts.
            const int gerado =
                no.pai < 0 ? corridas[r].passosAntes : nos[static_cast<std::size_t>(no.pai)].ordemTomado;
            json << separador << "{\"i\":" << desenhado.indice << ",\"r\":" << r << ",\"e\":\""
                 << TextoDoEstado(no.estado) << "\",\"p\":" << no.profundidade << ",\"t\":" << no.ordemTomado
                 << ",\"g\":" << gerado << ",\"d\":" << (no.descartado ? "true" : "false")
                 << ",\"c\":" << (busca.noCaminho[desenhado.indice] ? "true" : "false")
                 << ",\"k\":" << OuNulo(no.chave) << "}";
            separador = ",";
        });
    }
    json << "],\"estados\":" << EstadosDoLado(busca, lado) << ",\"figuras\":[";
    const std::vector<TPasso> passos = PassosDe(busca);
    for (int passo = 0; passo <= mostrados; ++passo) {
        const TFronteiraRegistrada& depois = busca.registro.DepoisDoPasso(passo);
        json << (passo == 0 ? "" : ",") << "{\"v\":" << passo << ",\"g\":" << depois.entraram
             << ",\"m\":" << depois.nosEmMemoria;
        if (passo > 0) {
            const int tomado = passos[static_cast<std::size_t>(passo) - 1].tomado;
            const TNoRegistrado& no = nos[static_cast<std::size_t>(tomado)];
            int visivel = tomado;
            while (visivel >= 0 && desenhados.count(static_cast<std::size_t>(visivel)) == 0) {
                visivel = nos[static_cast<std::size_t>(visivel)].pai;
            }
            json << ",\"no\":" << tomado << ",\"e\":\"" << TextoDoEstado(no.estado)
                 << "\",\"p\":" << no.profundidade << ",\"k\":" << OuNulo(no.chave) << ",\"a\":" << visivel;
        }
        json << "}";
    }
    json << "]}";
    return json.str();
}

void Substitui(std::string& texto, const std::string& marca, const std::string& conteudo) {
    for (auto posicao = texto.find(marca); posicao != std::string::npos;
         posicao = texto.find(marca, posicao + conteudo.size())) {
        texto.replace(posicao, marca.size(), conteudo);
    }
}

// The picture alone: no XML prologue, and no namespace declarations, which an HTML page implies.
std::string FiguraDoSvg(const std::string& svg) {
    const std::size_t inicio = svg.find("<svg");
    std::string figura = inicio == std::string::npos ? svg : svg.substr(inicio);
    Substitui(figura, " xmlns=\"http://www.w3.org/2000/svg\"", "");
    Substitui(figura, " xmlns:xlink=\"http://www.w3.org/1999/xlink\"", "");
    return figura;
}

// One side of the page: its title, its figures, the node taken, and one drawing per run.
std::optional<std::string> SecaoDoLado(const TBuscaRegistrada& busca, const TCorte& corte, int lado,
                                       std::string& erro) {
    std::string secao = "<section class=\"lado\" data-lado=\"" + std::to_string(lado) + "\">\n  <h2>" +
                        TituloNaPagina(busca) +
                        "</h2>\n  <p class=\"rodada\"></p>\n  <p class=\"contadores\"" +
                        (lado == 0 ? " id=\"contadores\"" : "") +
                        " aria-live=\"polite\"></p>\n  <p class=\"tomado\"></p>\n  <div class=\"arvore\">\n";
    const TVetorCobrado<TCorridaRegistrada>& corridas = busca.registro.Corridas();
    for (std::size_t r = 0; r < busca.CorridasDetalhadas(); ++r) {
        std::ostringstream dot;
        const std::string prefixo = "l" + std::to_string(lado) + "c" + std::to_string(r);
        EscreveDotDaPagina(dot, busca, corridas[r], corte, prefixo);
        const std::optional<std::string> svg = SvgDoGrafo(dot.str(), erro);
        if (!svg) {
            return std::nullopt;
        }
        secao += "    <div class=\"corrida\" data-corrida=\"" + std::to_string(r) + "\">\n" +
                 FiguraDoSvg(*svg) + "    </div>\n";
    }
    secao += "  </div>\n";
    // The states under the tree: the same puzzle as a graph, shaded step by step by the script.
    const TMapaDeEstados mapa(busca.problema);
    if (mapa.Alcancaveis() > static_cast<std::size_t>(kMaisNosDesenhados) && !corte.forca) {
        return secao + "  <div class=\"grafo\"><p class=\"sobre-o-grafo\">O grafo de estados teria " +
               std::to_string(mapa.Alcancaveis()) + " estados, mais do que os " +
               std::to_string(kMaisNosDesenhados) +
               " que o Graphviz desenha num instante (force-o com --forca).</p></div>\n</section>\n";
    }
    std::ostringstream dot;
    EscreveDotDosEstados(dot, mapa, PrefixoDosEstados(lado));
    const std::optional<std::string> svg = SvgDoGrafo(dot.str(), erro);
    if (!svg) {
        return std::nullopt;
    }
    return secao +
           "  <div class=\"grafo\" aria-label=\"Os estados do problema\">\n    <p class=\"sobre-o-grafo\">" +
           "Os " + std::to_string(mapa.Alcancaveis()) +
           " estados alcançáveis: o tom diz quantos nós da busca " +
           "pararam em cada um até este passo; contornado, o estado do nó tomado.</p>\n" + FiguraDoSvg(*svg) +
           "  </div>\n</section>\n";
}

}  // namespace

int ImprimePagina(std::ostream& saida, std::ostream& erros,
                  const std::vector<const TBuscaRegistrada*>& buscas, const TCorte& corte) {
    for (const TBuscaRegistrada* busca : buscas) {
        if (const int status = StatusDoDesenho(*busca, corte, true, erros); status != 0) {
            return status;
        }
    }
    std::string lados;
    std::string dados = "{\"lados\":[";
    int passos = 0;
    for (std::size_t l = 0; l < buscas.size(); ++l) {
        std::string erro;
        const std::optional<std::string> secao = SecaoDoLado(*buscas[l], corte, static_cast<int>(l), erro);
        if (!secao) {
            erros << "travessia-compara: " << erro << "\n" << std::flush;
            return 1;
        }
        lados += *secao;
        dados += (l == 0 ? "" : ",") + DadosDoLado(*buscas[l], corte, static_cast<int>(l));
        passos = std::max(passos, buscas[l]->registro.PassosDetalhados());
    }
    dados += "],\"passos\":" + std::to_string(passos) + "}";

    std::string titulo = TituloNaPagina(*buscas.front());
    if (buscas.size() > 1) {
        titulo += " e " + TituloNaPagina(*buscas.back());
    }
    std::string pagina = kReplayHtml;
    Substitui(pagina, "/*TITULO*/", titulo + ", passo a passo");
    Substitui(pagina, "/*PROBLEMA*/", NomeDoProblema(buscas.front()->problema, TGrafia::Acentuada));
    Substitui(pagina, "/*ESTILO*/", kReplayCss);
    Substitui(pagina, "/*SCRIPT*/", kReplayJs);
    Substitui(pagina, "/*DADOS*/", dados);
    Substitui(pagina, "<!--LADOS-->", lados);
    saida << pagina << std::flush;
    return 0;
}
