#include "tools/compara/opcoes.h"

#include <algorithm>
#include <charconv>

namespace {

std::optional<int> LeInteiro(const std::string& texto) {
    int valor = 0;
    const char* fim = texto.data() + texto.size();
    const auto [resto, erro] = std::from_chars(texto.data(), fim, valor);
    if (texto.empty() || erro != std::errc() || resto != fim) {
        return std::nullopt;
    }
    return valor;
}

TLeituraOpcoes Erro(std::string mensagem) {
    return {std::nullopt, std::move(mensagem)};
}

// The options that choose a view, with the strategy whose search they show (all but --curva).
struct TOpcaoDeVista {
    const char* nome;
    TVista vista;
};
constexpr TOpcaoDeVista kVistas[] = {
    {"--curva", TVista::Curva},
    {"--arvore", TVista::Arvore},
    {"--passos", TVista::Passos},
    {"--html", TVista::Pagina},
};

const std::vector<std::string> kPedemValor = {"--limite",       "--arvore", "--passos", "--html",
                                              "--profundidade", "--de",     "--ate",    "--max-passos"};

// What is wrong with options that each read well but do not go together, or nothing.
std::optional<std::string> Incompativeis(const TOpcoesCompara& opcoes, bool deOuAte) {
    const TVista vista = opcoes.vista;
    const bool desenha = vista == TVista::Arvore || vista == TVista::Pagina;
    if (opcoes.csv && vista != TVista::Tabela && vista != TVista::Curva) {
        return "--csv vale para a tabela e a curva";
    }
    if (!desenha && (opcoes.profundidadeCorte || opcoes.semDescartes || opcoes.forca)) {
        return "--profundidade, --sem-descartes e --forca valem apenas com --arvore e --html";
    }
    if (opcoes.estrategia != nullptr && opcoes.limite && !opcoes.estrategia->pedeLimite) {
        return std::string("--limite nao se aplica a estrategia ") + opcoes.estrategia->letra +
               " (so a B, a busca em profundidade limitada)";
    }
    if (opcoes.maxPassos && vista != TVista::Passos) {
        return "--max-passos vale apenas com --passos";
    }
    if (opcoes.maxPassos && *opcoes.maxPassos < 0) {
        return "--max-passos precisa de um numero >= 0";
    }
    if (vista != TVista::Curva && deOuAte) {
        return "--de e --ate valem apenas com --curva";
    }
    if (vista == TVista::Curva && opcoes.limite) {
        return "--limite nao se aplica a --curva (use --de e --ate)";
    }
    if (vista == TVista::Curva && (opcoes.de < 0 || opcoes.ate < opcoes.de)) {
        return "a curva vai de um limite --de >= 0 ate um limite --ate >= --de";
    }
    if (vista == TVista::Curva && opcoes.ate - opcoes.de >= kMaisLinhasNaCurva) {
        return "a curva tem no maximo " + std::to_string(kMaisLinhasNaCurva) + " linhas";
    }
    return std::nullopt;
}

}  // namespace

TLeituraOpcoes LeOpcoes(const std::vector<std::string>& argumentos) {
    TOpcoesCompara opcoes;
    const char* vistaEscolhida = nullptr;
    bool deOuAte = false;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        std::string nome = argumentos[i];
        std::optional<std::string> valor;
        if (const auto igual = nome.find('='); nome.rfind("--", 0) == 0 && igual != std::string::npos) {
            valor = nome.substr(igual + 1);
            nome.resize(igual);
        }
        const bool pedeValor = std::find(kPedemValor.begin(), kPedemValor.end(), nome) != kPedemValor.end();
        if (pedeValor && !valor) {
            if (i + 1 == argumentos.size()) {
                return Erro("falta o valor de " + nome);
            }
            valor = argumentos[++i];
        } else if (!pedeValor && valor) {
            return Erro(nome + " nao leva valor");
        }
        const auto vista = std::find_if(std::begin(kVistas), std::end(kVistas),
                                        [&](const TOpcaoDeVista& v) { return nome == v.nome; });
        const bool pedeEstrategia = vista != std::end(kVistas) && vista->vista != TVista::Curva;
        const std::optional<int> numero = valor && !pedeEstrategia ? LeInteiro(*valor) : std::nullopt;

        if (pedeValor && !pedeEstrategia && (!numero || (nome == "--profundidade" && *numero < 0))) {
            return Erro("numero invalido para " + nome + ": '" + *valor + "'");
        } else if (vista != std::end(kVistas)) {
            if (vistaEscolhida != nullptr) {
                return Erro(std::string(vistaEscolhida) + " e " + nome + " nao vao juntas");
            }
            vistaEscolhida = vista->nome;
            opcoes.vista = vista->vista;
            if (pedeEstrategia) {
                opcoes.estrategia = valor->size() == 1 ? EstrategiaDaLetra((*valor)[0]) : nullptr;
                if (opcoes.estrategia == nullptr) {
                    return Erro("estrategia invalida para " + nome + ": '" + *valor +
                                "' (use L, P, B, I ou A)");
                }
            }
        } else if (nome == "--help" || nome == "-h") {
            opcoes.ajuda = true;
        } else if (nome == "--csv") {
            opcoes.csv = true;
        } else if (nome == "--sem-descartes") {
            opcoes.semDescartes = true;
        } else if (nome == "--forca") {
            opcoes.forca = true;
        } else if (nome == "--limite") {
            opcoes.limite = *numero;
        } else if (nome == "--profundidade") {
            opcoes.profundidadeCorte = *numero;
        } else if (nome == "--max-passos") {
            opcoes.maxPassos = *numero;
        } else if (nome == "--de") {
            opcoes.de = *numero;
            deOuAte = true;
        } else if (nome == "--ate") {
            opcoes.ate = *numero;
            deOuAte = true;
        } else {
            return Erro("opcao desconhecida: '" + argumentos[i] + "'");
        }
    }
    if (const auto erro = Incompativeis(opcoes, deOuAte)) {
        return Erro(*erro);
    }
    return {opcoes, {}};
}
