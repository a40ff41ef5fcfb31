// libFuzzer target: arbitrary command lines for travessia-compara, one argument per line, read and
// then run in-process. Every puzzle within the bounds can come up, so each run is held to a small cap
// on nodes and a small memory budget.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "memoria/pool.h"
#include "tools/compara/compara.h"
#include "tools/compara/opcoes/opcoes.h"
#include "tools/compara/opcoes/vistas.h"

namespace {

constexpr std::size_t kOrcamento = std::size_t{8} << 20;
constexpr const char* kMaxNos = "--max-nos=2000";
// The most puzzles or limits a view over a range runs: eleven strategies on each of a hundred puzzles
// took the scale close to the fuzzer's timeout for one input.
constexpr int kMaisNaFaixa = 5;
constexpr const char* kGrafo = TRAVESSIA_FONTES "/docs/exemplos/romenia.txt";
constexpr const char* kAmostras = "--amostras=2";

// Whether `argumento` gives `opcao`, by either of its names, with its value after '=' or not.
bool DaOpcao(const std::string& argumento, TIdDaOpcao opcao) {
    return Opcao(opcao).Chamada(
        argumento.substr(0, argumento.rfind("--", 0) == 0 ? argumento.find('=') : std::string::npos));
}

// Whether it carries its value after '='.
bool ComValor(const std::string& argumento) {
    return argumento.find('=') != std::string::npos;
}

std::vector<std::string> Argumentos(const std::string& entrada) {
    std::vector<std::string> argumentos;
    std::istringstream linhas(entrada);
    for (std::string linha; std::getline(linhas, linha);) {
        argumentos.push_back(linha);
    }
    return argumentos;
}

// The command line of a local family with its runs held short: the local strategies have no cap on
// nodes, so each count that makes a run long is brought down to a small one where a strategy of the
// line takes it (a count given to none is refused, as the reader would refuse it).
std::vector<std::string> LocaisCurtos(const std::vector<std::string>& argumentos, const TPedido& pedido) {
    constexpr TIdDaOpcao kLongas[] = {TIdDaOpcao::Laterais, TIdDaOpcao::ReiniciosMax,
                                      TIdDaOpcao::Resfriamento, TIdDaOpcao::Populacao, TIdDaOpcao::Geracoes};
    std::vector<std::string> curtos;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string nome = argumentos[i].substr(0, argumentos[i].find('='));
        const TVista* vista = VistaDaOpcao(nome);
        const bool ensaios = vista != nullptr && vista->numero.has_value();
        const bool longa = std::any_of(std::begin(kLongas), std::end(kLongas),
                                       [&](TIdDaOpcao id) { return DaOpcao(argumentos[i], id); });
        if (ensaios) {
            curtos.push_back(nome);
            curtos.push_back(std::to_string(std::min<std::uint64_t>(pedido.ensaios, 3)));
        }
        if (ensaios || longa) {
            i += ComValor(argumentos[i]) ? 0 : 1;
        } else {
            curtos.push_back(argumentos[i]);
        }
    }
    const auto usa = [&](bool TEstrategiaLocal::*parametro) {
        const auto estrategias = pedido.EstrategiasLocaisPedidas();
        return std::any_of(estrategias.begin(), estrategias.end(),
                           [&](const TEstrategiaLocal* e) { return e->*parametro; });
    };
    const TParametrosLocais& parametros = pedido.parametrosLocais;
    if (usa(&TEstrategiaLocal::usaLaterais)) {
        curtos.push_back("--laterais=" + std::to_string(std::min(parametros.laterais, 20)));
    }
    if (usa(&TEstrategiaLocal::usaReinicios)) {
        curtos.push_back("--reinicios-max=" +
                         std::to_string(std::min<std::uint32_t>(parametros.reiniciosMax, 5)));
    }
    if (usa(&TEstrategiaLocal::usaResfriamento)) {
        curtos.push_back(parametros.resfriamento.fator > 0.9 ? "--resfriamento=0.9" : "--resfriamento=0.5");
    }
    if (usa(&TEstrategiaLocal::usaCriacao)) {
        curtos.push_back("--populacao=" + std::to_string(std::min(parametros.criacao.populacao, 20)));
        curtos.push_back("--geracoes=" + std::to_string(std::min(parametros.criacao.geracoes, 10)));
    }
    return curtos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    std::vector<std::string> argumentos =
        Argumentos(std::string(reinterpret_cast<const char*>(dados), tamanho));
    // A graph comes from one known file (the graph reader has a target of its own): a path the input
    // names could be a device, or standard input.
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        if (!DaOpcao(argumentos[i], TIdDaOpcao::Arquivo)) {
            continue;
        }
        if (ComValor(argumentos[i])) {
            argumentos[i] = argumentos[i].substr(0, argumentos[i].find('=') + 1) + kGrafo;
        } else if (i + 1 < argumentos.size()) {
            argumentos[++i] = kGrafo;
        }
    }
    const TLeituraOpcoes leitura = LeOpcoes(argumentos);
    if (leitura.ajuda) {
        return 0;
    }
    if (!leitura.pedido) {
        if (!leitura.falha || leitura.vista != nullptr) {
            std::abort();  // every refusal says why, and names no view
        }
        // Both languages have the words for it (a missing key throws).
        for (const TIdioma idioma : {TIdioma::Portugues, TIdioma::Ingles}) {
            if (TextoDaFalha(*leitura.falha, Catalogo(idioma)).empty()) {
                std::abort();
            }
        }
        return 0;
    }
    const TPedido& pedido = *leitura.pedido;
    // What the reader let through is a puzzle the searches can take.
    const bool comCanibais = leitura.vista->Aceita(TIdDaOpcao::Canibais);
    if (pedido.missionarios < 0 || pedido.missionarios > kMaisPessoas || pedido.canibais < 0 ||
        pedido.canibais > kMaisPessoas || pedido.lugaresNoBarco < 1 || pedido.lugaresNoBarco > kMaiorBarco ||
        (comCanibais && pedido.missionarios > 0 && pedido.canibais > pedido.missionarios) ||
        pedido.maxNos < 1 ||
        pedido.estrategias.size() > static_cast<std::size_t>(leitura.vista->estrategias) ||
        (leitura.vista->faixa &&
         (pedido.de < 0 || pedido.ate < pedido.de || pedido.ate > leitura.vista->faixa->maior))) {
        std::abort();
    }
    // And each family's description is one it can play.
    if ((pedido.familia == TFamilia::Deslizante &&
         (TDeslizante::Verifica(pedido.tabuleiro) ||
          !TDeslizante::Soluvel(pedido.tabuleiro, pedido.objetivo.empty()
                                                      ? TDeslizante::ObjetivoPadrao(pedido.tabuleiro.size())
                                                      : pedido.objetivo))) ||
        (pedido.familia == TFamilia::Jarros && !TJarros::AlvoPossivel(pedido.jarros, pedido.alvo)) ||
        (pedido.familia == TFamilia::Grafo && pedido.grafo == nullptr)) {
        std::abort();
    }
    if (pedido.familia == TFamilia::Rainhas &&
        (pedido.rainhas < TRainhas::kMenos || pedido.rainhas > TRainhas::kMais || !leitura.vista->local ||
         (!pedido.linhasDasRainhas.empty() && TRainhas::Verifica(pedido.linhasDasRainhas, pedido.rainhas)))) {
        std::abort();
    }
    if (std::string_view(leitura.vista->nome) == "--html") {
        return 0;  // the page starts Graphviz, another program
    }
    if (pedido.Local()) {
        std::ostringstream saida;
        std::ostringstream erros;
        const int status = ExecutaCompara(LocaisCurtos(argumentos, pedido), saida, erros);
        if ((status != 0 && status != 2) || (status != 0 && erros.str().empty())) {
            std::abort();
        }
        return 0;
    }
    // Run it, with the cap on nodes replaced by a small one, and a range by a short one.
    const bool comFaixa = leitura.vista->faixa.has_value();
    std::vector<std::string> limitados;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const bool teto = DaOpcao(argumentos[i], TIdDaOpcao::MaxNos);
        const bool fim = comFaixa && DaOpcao(argumentos[i], TIdDaOpcao::Ate);
        const bool amostras = DaOpcao(argumentos[i], TIdDaOpcao::Amostras);
        if (teto || fim || amostras) {
            i += ComValor(argumentos[i]) ? 0 : 1;  // and its value
        } else {
            limitados.push_back(argumentos[i]);
        }
    }
    limitados.push_back(kMaxNos);
    if (pedido.familia == TFamilia::Deslizante && std::string_view(leitura.vista->nome) == "--escala") {
        limitados.push_back(kAmostras);
    }
    if (comFaixa) {
        limitados.push_back("--ate=" + std::to_string(std::min(pedido.ate, pedido.de + kMaisNaFaixa)));
    }
    DefineOrcamentoDeMemoria(kOrcamento);
    std::ostringstream saida;
    std::ostringstream erros;
    const int status = ExecutaCompara(limitados, saida, erros);
    if (status != 0 && status != 1 && status != 2) {
        std::abort();
    }
    if (status != 0 && erros.str().empty()) {
        std::abort();  // a failure is always explained
    }
    return 0;
}
