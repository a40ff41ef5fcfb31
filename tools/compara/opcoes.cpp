#include "tools/compara/opcoes.h"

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

const TEstrategia* LeEstrategia(const std::string& texto) {
    return texto.size() == 1 ? EstrategiaDaLetra(texto[0]) : nullptr;
}

TLeituraOpcoes Erro(std::string mensagem) {
    return {std::nullopt, std::move(mensagem)};
}

}  // namespace

TLeituraOpcoes LeOpcoes(const std::vector<std::string>& argumentos) {
    TOpcoesCompara opcoes;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        std::string nome = argumentos[i];
        std::optional<std::string> valor;
        if (const auto igual = nome.find('='); nome.rfind("--", 0) == 0 && igual != std::string::npos) {
            valor = nome.substr(igual + 1);
            nome.resize(igual);
        }
        const bool pedeValor = nome == "--limite" || nome == "--arvore" || nome == "--profundidade";
        if (pedeValor && !valor) {
            if (i + 1 == argumentos.size()) {
                return Erro("falta o valor de " + nome);
            }
            valor = argumentos[++i];
        } else if (!pedeValor && valor) {
            return Erro(nome + " nao leva valor");
        }

        if (nome == "--help" || nome == "-h") {
            opcoes.ajuda = true;
        } else if (nome == "--csv") {
            opcoes.csv = true;
        } else if (nome == "--sem-descartes") {
            opcoes.semDescartes = true;
        } else if (nome == "--limite") {
            const auto limite = LeInteiro(*valor);
            if (!limite) {
                return Erro("numero invalido para --limite: '" + *valor + "'");
            }
            opcoes.limite = *limite;
        } else if (nome == "--profundidade") {
            const auto profundidade = LeInteiro(*valor);
            if (!profundidade || *profundidade < 0) {
                return Erro("numero invalido para --profundidade: '" + *valor + "'");
            }
            opcoes.profundidadeCorte = *profundidade;
        } else if (nome == "--arvore") {
            opcoes.arvore = LeEstrategia(*valor);
            if (opcoes.arvore == nullptr) {
                return Erro("estrategia invalida para --arvore: '" + *valor + "' (use L, P, B, I ou A)");
            }
        } else {
            return Erro("opcao desconhecida: '" + argumentos[i] + "'");
        }
    }
    if (opcoes.arvore && opcoes.csv) {
        return Erro("--csv vale para a tabela, nao para --arvore");
    }
    if (!opcoes.arvore && (opcoes.profundidadeCorte || opcoes.semDescartes)) {
        return Erro("--profundidade e --sem-descartes valem apenas com --arvore");
    }
    return {opcoes, {}};
}
