#include "tools/compara/opcoes/falha_de_opcoes.h"

#include <algorithm>

#include "tools/compara/saida/json.h"

std::string TextoDaFalha(const TFalhaDeOpcoes& falha, const TCatalogo& textos) {
    // The table has no option: a sentence names it by its name.
    std::vector<TValorNoTexto> valores = falha.valores;
    for (auto& [nome, valor] : valores) {
        if (nome == "vista" || nome == "vistas") {
            const std::string& naFrase = textos["vista.tabela.na_frase"];
            for (std::size_t onde = valor.find("tabela"); onde != std::string::npos;
                 onde = valor.find("tabela", onde + naFrase.size())) {
                valor.replace(onde, 6, naFrase);
            }
        }
    }
    std::string texto = textos("erro." + falha.codigo, valores);
    // A file with more than one bad line: the first is told, and how many more there are.
    const auto outras = std::find_if(valores.begin(), valores.end(),
                                     [](const TValorNoTexto& valor) { return valor.first == "outras"; });
    if (outras != valores.end() && outras->second != "0") {
        texto += textos(outras->second == "1" ? "erro.outras_linhas.1" : "erro.outras_linhas.n",
                        {{"outras", outras->second}});
    }
    return texto;
}

void EscreveFalhaJson(std::ostream& saida, const TFalhaDeOpcoes& falha, const TCatalogo& textos) {
    saida << "{\"codigo\": " << TextoJson(falha.codigo) << ", \"campos\": [";
    for (std::size_t i = 0; i < falha.campos.size(); ++i) {
        saida << (i == 0 ? "" : ", ") << TextoJson(falha.campos[i]);
    }
    saida << "], \"valores\": {";
    for (std::size_t i = 0; i < falha.valores.size(); ++i) {
        saida << (i == 0 ? "" : ", ") << TextoJson(std::string(falha.valores[i].first)) << ": "
              << TextoJson(falha.valores[i].second);
    }
    saida << "}, \"texto\": " << TextoJson(TextoDaFalha(falha, textos)) << "}";
}

std::vector<TValorNoTexto> ValoresDaFalhaDoGrafo(const TGrafo::TFalha& falha, std::string_view arquivo) {
    std::vector<TValorNoTexto> valores(falha.valores.begin(), falha.valores.end());
    valores.emplace_back("arquivo", std::string(arquivo));
    valores.emplace_back("linha", std::to_string(falha.linha));
    return valores;
}
