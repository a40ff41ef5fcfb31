#include "tools/compara/pagina.h"

#include <sstream>
#include <string>

#include "nucleo/texto.h"
#include "tools/compara/arvore.h"
#include "tools/compara/busca_registrada.h"
#include "tools/compara/graphviz.h"

// The page's own files, embedded at build time (embute.cmake).
extern const char kReplayHtml[];
extern const char kReplayCss[];
extern const char kReplayJs[];

namespace {

// What the page's script needs: each node drawn and the figures of each step, as JSON.
std::string Dados(const TBuscaRegistrada& busca, const TOpcoesCompara& opcoes) {
    const std::vector<TNoRegistrado>& nos = busca.registro.Nos();
    const std::vector<TFronteiraRegistrada>& fronteiras = busca.registro.Fronteiras();
    std::ostringstream json;
    json << "{\"passos\":" << fronteiras.size() - 1
         << ",\"achou\":" << (busca.resumo.achou ? "true" : "false") << ",\"nos\":[";
    const char* separador = "";
    PercorreDesenhados(busca, opcoes, [&](const TNoDesenhado& desenhado) {
        const std::size_t i = desenhado.indice;
        const TNoRegistrado& no = desenhado.no;
        // A node is generated, or turned away, while its parent is the node being expanded.
        const int gerado = no.pai < 0 ? 0 : nos[static_cast<std::size_t>(no.pai)].ordemTomado;
        json << separador << "{\"i\":" << i << ",\"e\":\"" << TextoDoEstado(no.estado)
             << "\",\"p\":" << no.profundidade << ",\"t\":" << no.ordemTomado << ",\"g\":" << gerado
             << ",\"d\":" << (no.descartado ? "true" : "false")
             << ",\"c\":" << (busca.noCaminho[i] ? "true" : "false") << ",\"k\":";
        if (no.chave) {
            json << *no.chave;
        } else {
            json << "null";
        }
        json << "}";
        separador = ",";
    });
    json << "],\"figuras\":[";
    for (std::size_t passo = 0; passo < fronteiras.size(); ++passo) {
        json << (passo == 0 ? "" : ",") << "{\"v\":" << passo << ",\"g\":" << fronteiras[passo].entraram
             << ",\"m\":" << fronteiras[passo].nosEmMemoria << "}";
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

}  // namespace

int ImprimePagina(std::ostream& saida, std::ostream& erros, const TOpcoesCompara& opcoes) {
    const TBuscaRegistrada busca(*opcoes.estrategia, opcoes.Problema(), opcoes.Parametros());
    if (const int status = StatusDoDesenho(busca, opcoes, erros); status != 0) {
        return status;
    }
    std::ostringstream dot;
    EscreveDotDaPagina(dot, busca, opcoes);
    std::string erro;
    const std::optional<std::string> svg = SvgDoGrafo(dot.str(), erro);
    if (!svg) {
        erros << "travessia-compara: " << erro << "\n" << std::flush;
        return 1;
    }
    // The picture alone: no XML prologue, and no namespace declarations, which an HTML page implies.
    const std::size_t inicio = svg->find("<svg");
    std::string figura = inicio == std::string::npos ? *svg : svg->substr(inicio);
    Substitui(figura, " xmlns=\"http://www.w3.org/2000/svg\"", "");
    Substitui(figura, " xmlns:xlink=\"http://www.w3.org/1999/xlink\"", "");
    std::string pagina = kReplayHtml;
    Substitui(pagina, "/*TITULO*/", busca.Titulo() + ", passo a passo");
    Substitui(pagina, "/*PROBLEMA*/", NomeDoProblema(busca.problema));
    Substitui(pagina, "/*ESTILO*/", kReplayCss);
    Substitui(pagina, "/*SCRIPT*/", kReplayJs);
    Substitui(pagina, "/*DADOS*/", Dados(busca, opcoes));
    Substitui(pagina, "<!--SVG-->", figura);
    saida << pagina << std::flush;
    return 0;
}
