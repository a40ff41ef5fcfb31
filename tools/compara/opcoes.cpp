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

const std::vector<std::string> kPedemValor = {"--limite", "--arvore", "--profundidade", "--de", "--ate"};

// What is wrong with options that each read well but do not go together, or nothing.
std::optional<std::string> Incompativeis(const TOpcoesCompara& opcoes, bool deOuAte) {
    if (opcoes.arvore != nullptr && opcoes.curva) {
        return "--arvore e --curva nao vao juntas";
    }
    if (opcoes.arvore != nullptr && opcoes.csv) {
        return "--csv vale para a tabela e a curva, nao para --arvore";
    }
    if (opcoes.arvore == nullptr && (opcoes.profundidadeCorte || opcoes.semDescartes || opcoes.forca)) {
        return "--profundidade, --sem-descartes e --forca valem apenas com --arvore";
    }
    if (opcoes.arvore != nullptr && opcoes.limite && !opcoes.arvore->pedeLimite) {
        return std::string("--limite nao se aplica a --arvore ") + opcoes.arvore->letra +
               " (so a B, a busca em profundidade limitada)";
    }
    if (!opcoes.curva && deOuAte) {
        return "--de e --ate valem apenas com --curva";
    }
    if (opcoes.curva && opcoes.limite) {
        return "--limite nao se aplica a --curva (use --de e --ate)";
    }
    if (opcoes.curva && (opcoes.de < 0 || opcoes.ate < opcoes.de)) {
        return "a curva vai de um limite --de >= 0 ate um limite --ate >= --de";
    }
    if (opcoes.curva && opcoes.ate - opcoes.de >= kMaisLinhasNaCurva) {
        return "a curva tem no maximo " + std::to_string(kMaisLinhasNaCurva) + " linhas";
    }
    return std::nullopt;
}

}  // namespace

TLeituraOpcoes LeOpcoes(const std::vector<std::string>& argumentos) {
    TOpcoesCompara opcoes;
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
        const std::optional<int> numero = valor ? LeInteiro(*valor) : std::nullopt;
        const bool numeroInvalido = pedeValor && nome != "--arvore" && !numero;

        if (numeroInvalido || (nome == "--profundidade" && *numero < 0)) {
            return Erro("numero invalido para " + nome + ": '" + *valor + "'");
        } else if (nome == "--help" || nome == "-h") {
            opcoes.ajuda = true;
        } else if (nome == "--csv") {
            opcoes.csv = true;
        } else if (nome == "--sem-descartes") {
            opcoes.semDescartes = true;
        } else if (nome == "--forca") {
            opcoes.forca = true;
        } else if (nome == "--curva") {
            opcoes.curva = true;
        } else if (nome == "--limite") {
            opcoes.limite = *numero;
        } else if (nome == "--profundidade") {
            opcoes.profundidadeCorte = *numero;
        } else if (nome == "--de") {
            opcoes.de = *numero;
            deOuAte = true;
        } else if (nome == "--ate") {
            opcoes.ate = *numero;
            deOuAte = true;
        } else if (nome == "--arvore") {
            opcoes.arvore = valor->size() == 1 ? EstrategiaDaLetra((*valor)[0]) : nullptr;
            if (opcoes.arvore == nullptr) {
                return Erro("estrategia invalida para --arvore: '" + *valor + "' (use L, P, B, I ou A)");
            }
        } else {
            return Erro("opcao desconhecida: '" + argumentos[i] + "'");
        }
    }
    if (const auto erro = Incompativeis(opcoes, deOuAte)) {
        return Erro(*erro);
    }
    return {opcoes, {}};
}
