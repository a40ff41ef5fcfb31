#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "idiomas/catalogo.h"
#include "problemas/grafo.h"
#include "tools/compara/pedido.h"
#include "tools/compara/vistas.h"

// What is wrong with a command line, as data: a stable code, the options it is about (in the order its
// text names them), and the values it names. Its text is the catalogue's "erro." + codigo, with the
// values put in.
struct TFalhaDeOpcoes {
    std::string codigo;
    std::vector<std::string> campos;
    std::vector<TValorNoTexto> valores;
};

// What the command line asks for: the view and its request, or the help, or what is wrong with it; and
// the language to say it in (--idioma, or the one given to LeOpcoes).
struct TLeituraOpcoes {
    const TVista* vista = nullptr;
    std::optional<TPedido> pedido;
    bool ajuda = false;
    std::optional<TFalhaDeOpcoes> falha;
    TIdioma idioma = TIdioma::Portugues;
};

TLeituraOpcoes LeOpcoes(const std::vector<std::string>& argumentos, TIdioma idioma = TIdioma::Portugues);

// The text of a fault, in the catalogue's language, naming options as the command line does.
std::string TextoDaFalha(const TFalhaDeOpcoes& falha, const TCatalogo& textos);

// A fault as one JSON object: {"codigo": ..., "campos": [...], "valores": {...}, "texto": ...}.
void EscreveFalhaJson(std::ostream& saida, const TFalhaDeOpcoes& falha, const TCatalogo& textos);

// The help text, from the tables of views, options, strategies and heuristics.
std::string TextoDeAjuda(const TCatalogo& textos);

// One option that is not a view, as the help, the reading and the description know it.
struct TOpcaoDescrita {
    const char* nome;                // "--barco"
    const char* valor;               // the name of its value in the help ("K"), or null for a flag
    std::optional<long long> menor;  // a number's range
    std::optional<long long> maior;
    std::optional<std::string> padrao;  // its default, as the command line writes it
    const char* escolhas;               // the description's list its value is one of, or null
    const char* chave;                  // its key in the explorer's link, or null
    const char* grupo;                  // the explorer's group of controls: "problema", "busca", or null
    std::string ajuda;                  // the help's text, in the catalogue's language
    int decimais;                       // the decimals a number may have (0: whole)
    const char* familias;               // the problems it belongs to, comma-separated, or null: all
};
std::vector<TOpcaoDescrita> OpcoesDescritas(const TCatalogo& textos);

// The values the message of a graph's fault ("erro.grafo." + its code) names: its own, the text's name
// (`arquivo`) and the line.
std::vector<TValorNoTexto> ValoresDaFalhaDoGrafo(const TGrafo::TFalha& falha, std::string_view arquivo);
