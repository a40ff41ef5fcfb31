#include <emscripten.h>
#include <emscripten/bind.h>

#include <chrono>
#include <cstdint>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "idiomas/catalogo.h"
#include "nucleo/execucao.h"
#include "nucleo/resultado.h"
#include "problemas/grafo/grafo.h"
#include "search/controle_busca.h"
#include "tools/compara/compara.h"
#include "tools/compara/graphviz/desenho_do_grafo.h"
#include "tools/compara/opcoes/falha_de_opcoes.h"
#include "tools/compara/opcoes/opcoes.h"
#include "tools/compara/pagina/pagina.h"
#include "tools/compara/saida/colunas.h"
#include "tools/compara/saida/json.h"

namespace {

// Tells the page's script how many nodes the running search has generated, at most ten times a second,
// and what runs.
EM_JS(void, AvisaAPagina, (double nosGerados), { globalThis.travessiaProgresso(nosGerados); });
EM_JS(void, AvisaAEtapa, (const char* texto, int estrategia),
      { globalThis.travessiaEtapa(UTF8ToString(texto), estrategia ? String.fromCharCode(estrategia) : ""); });

class TProgressoNaPagina final : public TAcompanhamento {
public:
    TProgressoNaPagina() { intervalo = 1 << 14; }
    void Gerados(std::uint64_t nosGerados) override {
        const auto agora = std::chrono::steady_clock::now();
        if (agora - ultimo >= std::chrono::milliseconds(100)) {
            ultimo = agora;
            AvisaAPagina(static_cast<double>(nosGerados));
        }
    }
    void Etapa(const std::string& texto, char estrategia) override { AvisaAEtapa(texto.c_str(), estrategia); }

private:
    std::chrono::steady_clock::time_point ultimo = std::chrono::steady_clock::now();
};

// What a command line did: its exit status and its two outputs; for options it could not use, the
// fault as data (a JSON object, see EscreveFalhaJson), which the page shows beside its control.
struct TExecucao {
    int status = 0;
    std::string saida;
    std::string erros;
    std::string falha;
};

// The options as the page hands them over: a list, each value one argument, whatever it holds.
using TArgumentos = std::vector<std::string>;

// The graph the page's text area holds. The page names it as standard input (--arquivo -), which each
// reading of the options takes from the start.
std::string textoDoGrafo;
std::istringstream entradaDoGrafo;

void RebobinaOGrafo() {
    entradaDoGrafo.clear();
    entradaDoGrafo.str(textoDoGrafo);
    std::cin.rdbuf(entradaDoGrafo.rdbuf());
    std::cin.clear();
}

// The request a command line makes, or nothing, with what is wrong with its options in `execucao`.
std::optional<TPedido> Le(const TArgumentos& opcoes, TExecucao& execucao) {
    RebobinaOGrafo();
    TLeituraOpcoes leitura = LeOpcoes(opcoes);
    if (leitura.falha) {
        const TCatalogo& textos = Catalogo(leitura.idioma);
        std::ostringstream falha;
        EscreveFalhaJson(falha, *leitura.falha, textos);
        execucao.status = 2;
        execucao.erros = TextoDaFalha(*leitura.falha, textos);
        execucao.falha = falha.str();
    }
    return std::move(leitura.pedido);
}

// One command line of travessia-compara, run in the page. Options it cannot use come back as data.
TExecucao LinhaDeComando(const TArgumentos& argumentos) {
    TExecucao execucao;
    if (Le(argumentos, execucao); execucao.status != 0) {
        return execucao;
    }
    std::ostringstream saida;
    std::ostringstream erros;
    TProgressoNaPagina progresso;
    RebobinaOGrafo();
    execucao.status =
        ExecutaCompara(argumentos, saida, erros, nullptr, std::chrono::milliseconds(0), &progresso);
    execucao.saida = saida.str();
    execucao.erros = erros.str();
    return execucao;
}

// The figures of each search that a command line of a page (--html X,Y) asks for, one CSV line each:
// letra,solucao,profundidade,custo,visitados,gerados, written as the table writes them; or the complaint
// about the options, in `erros`.
TExecucao FigurasDasBuscas(const TArgumentos& opcoes) {
    static constexpr TFigura kFigurasDoResumo[] = {TFigura::Solucao, TFigura::Profundidade, TFigura::Custo,
                                                   TFigura::Visitados, TFigura::Gerados};
    TExecucao execucao;
    const std::optional<TPedido> lido = Le(opcoes, execucao);
    if (!lido) {
        return execucao;
    }
    const TPedido& pedido = *lido;
    const TProblema problema = pedido.Problema();
    TProgressoNaPagina progresso;
    // The page's searches, which stop at its own cap too.
    for (std::size_t lado = 0; lado < pedido.estrategias.size(); ++lado) {
        const TEstrategia* estrategia = pedido.estrategias[lado];
        TParametrosBusca parametros = pedido.ParametrosPara(problema, &progresso, lado);
        parametros.maxNos = NosDaPagina(pedido.maxNos);
        const TResultado resultado = Executa(*estrategia, problema, parametros);
        std::vector<std::string> campos{std::string(1, estrategia->letra)};
        AcrescentaFiguras(campos, kFigurasDoResumo, CorridaMedida(estrategia->nome, resultado), false);
        for (std::size_t i = 0; i < campos.size(); ++i) {
            execucao.saida += (i == 0 ? "" : ",") + campos[i];
        }
        execucao.saida += "\n";
    }
    return execucao;
}

// Only the check of a command line's options: the complaint, or nothing.
TExecucao Confere(const TArgumentos& opcoes) {
    TExecucao execucao;
    Le(opcoes, execucao);
    return execucao;
}

// The catalogue of a language the page names by its code ("pt", "en").
const TCatalogo& CatalogoDoCodigo(const std::string& codigo) {
    return Catalogo(IdiomaDoCodigo(codigo).value_or(TIdioma::Portugues));
}

// Keeps the graph the page's text area holds, for the command lines that read it (--arquivo -).
void DefineGrafo(const std::string& texto) {
    textoDoGrafo = texto;
}

// Every bad line of a graph's text, as a JSON list of {"linha": n, "texto": the message in `idioma`},
// the lines in order, 0 for the text as a whole, where `arquivo` names the text in the messages.
std::string FalhasDoGrafo(const std::string& texto, const std::string& idioma, const std::string& arquivo) {
    std::istringstream entrada(texto);
    std::vector<TGrafo::TFalha> falhas;
    TGrafo::Le(entrada, falhas);
    const TCatalogo& textos = CatalogoDoCodigo(idioma);
    std::string json = "[";
    for (const TGrafo::TFalha& falha : falhas) {
        json += (json.size() > 1 ? "," : "") + std::string("{\"linha\":") + std::to_string(falha.linha) +
                ",\"texto\":" +
                TextoJson(textos("erro.grafo." + falha.codigo, ValoresDaFalhaDoGrafo(falha, arquivo))) + "}";
    }
    return json + "]";
}

// The graph of a text with no bad line, for Graphviz, as a JSON object {"dot", "nos", "arestas"};
// nothing ("") for a text with a bad line.
std::string DesenhoDoGrafo(const std::string& texto, const std::string& idioma) {
    std::istringstream entrada(texto);
    std::vector<TGrafo::TFalha> falhas;
    const TGrafo grafo = TGrafo::Le(entrada, falhas);
    if (!falhas.empty()) {
        return "";
    }
    std::ostringstream dot;
    EscreveDotDoGrafo(dot, grafo, CatalogoDoCodigo(idioma));
    return "{\"dot\":" + TextoJson(dot.str()) + ",\"nos\":" + std::to_string(grafo.Nos()) +
           ",\"arestas\":" + std::to_string(grafo.Arestas()) + "}";
}

}  // namespace

EMSCRIPTEN_BINDINGS(travessia) {
    emscripten::value_object<TExecucao>("TExecucao")
        .field("status", &TExecucao::status)
        .field("saida", &TExecucao::saida)
        .field("erros", &TExecucao::erros)
        .field("falha", &TExecucao::falha);
    emscripten::register_vector<std::string>("Argumentos");
    emscripten::function("executa", &LinhaDeComando);
    emscripten::function("resume", &FigurasDasBuscas);
    emscripten::function("confere", &Confere);
    emscripten::function("defineGrafo", &DefineGrafo);
    emscripten::function("falhasDoGrafo", &FalhasDoGrafo);
    emscripten::function("desenhoDoGrafo", &DesenhoDoGrafo);
}
