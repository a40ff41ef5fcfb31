#pragma once

#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "idiomas/catalogo.h"
#include "problemas/grafo/grafo.h"

// What is wrong with a command line, as data: a stable code, the options it is about (in the order its
// text names them), and the values it names. Its text is the catalogue's "erro." + codigo, with the
// values put in.
struct TFalhaDeOpcoes {
    std::string codigo;
    std::vector<std::string> campos;
    std::vector<TValorNoTexto> valores;
};

// What reading or checking a command line found wrong, or nothing.
using TFalhou = std::optional<TFalhaDeOpcoes>;

inline TFalhaDeOpcoes Falha(std::string codigo, std::vector<std::string> campos,
                            std::vector<TValorNoTexto> valores) {
    return {std::move(codigo), std::move(campos), std::move(valores)};
}

// "a, b, c": each item by `nome`, as the values of a fault and the help list them.
template <typename Itens, typename Nome>
std::string ComVirgulas(const Itens& itens, Nome nome) {
    std::string texto;
    for (auto it = std::begin(itens); it != std::end(itens); ++it) {
        texto += (it == std::begin(itens) ? "" : ", ") + std::string(nome(*it));
    }
    return texto;
}

// The text of a fault, in the catalogue's language, naming options as the command line does.
std::string TextoDaFalha(const TFalhaDeOpcoes& falha, const TCatalogo& textos);

// A fault as one JSON object: {"codigo": ..., "campos": [...], "valores": {...}, "texto": ...}.
void EscreveFalhaJson(std::ostream& saida, const TFalhaDeOpcoes& falha, const TCatalogo& textos);

// The values the message of a graph's fault ("erro.grafo." + its code) names: its own, the text's name
// (`arquivo`) and the line.
std::vector<TValorNoTexto> ValoresDaFalhaDoGrafo(const TGrafo::TFalha& falha, std::string_view arquivo);
