/*
 * Parses the two embedded text catalogues into key-to-text maps, chooses which language applies,
 * and builds the strings shown from them. Catalogo is the entry point: its first call runs
 * LeCatalogo over both sources, and later calls return the same objects. A lookup goes through
 * operator[], and the call operators pass the text found on to PreencheTexto. Malformed catalogue
 * lines and missing keys surface as exceptions rather than as blank text.
 */
#include "idiomas/catalogo.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

// Declared without a size, so the conversion to string_view measures each up to its first NUL;
// both definitions must end in one.
extern const char kPtTxt[];
extern const char kEnTxt[];

const char* CodigoDoIdioma(TIdioma idioma) {
    return idioma == TIdioma::Ingles ? "en" : "pt";
}

// Matches the whole code, case included: "en_US" or "EN" yields nullopt, unlike the prefix test in
// IdiomaDasVariaveis.
std::optional<TIdioma> IdiomaDoCodigo(std::string_view codigo) {
    if (codigo == "pt") {
        return TIdioma::Portugues;
    }
    if (codigo == "en") {
        return TIdioma::Ingles;
    }
    return std::nullopt;
}

TIdioma IdiomaDasVariaveis(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* valor : {lcAll, lcMessages, lang}) {
        // An empty variable is passed over, but any other value settles it: LC_MESSAGES "C" gives
        // Portuguese even when LANG is "en_US.UTF-8".
        if (valor != nullptr && *valor != '\0') {
            return std::string_view(valor).starts_with("en") ? TIdioma::Ingles : TIdioma::Portugues;
        }
    }
    return TIdioma::Portugues;
}

TIdioma IdiomaDoAmbiente() {
    return IdiomaDasVariaveis(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

const std::string& TCatalogo::operator[](std::string_view chave) const {
    const auto it = entradas.find(chave);
    if (it == entradas.end()) {
        throw std::out_of_range("the catalogue '" + std::string(CodigoDoIdioma(idioma)) + "' has no key '" +
                                std::string(chave) + "'");
    }
    return it->second;
}

std::string TCatalogo::operator()(std::string_view chave,
                                  std::initializer_list<TValorNoTexto> valores) const {
    return PreencheTexto((*this)[chave], std::span(valores.begin(), valores.size()));
}

std::string TCatalogo::operator()(std::string_view chave, std::span<const TValorNoTexto> valores) const {
    return PreencheTexto((*this)[chave], valores);
}

const TCatalogo& Catalogo(TIdioma idioma) {
    // Both are built on the first call whichever language is asked for, so an error in either
    // catalogue throws here.
    static const TCatalogo portugues(TIdioma::Portugues, LeCatalogo(kPtTxt));
    static const TCatalogo ingles(TIdioma::Ingles, LeCatalogo(kEnTxt));
    return idioma == TIdioma::Ingles ? ingles : portugues;
}

TCatalogo::TEntradas LeCatalogo(std::string_view arquivo) {
    TCatalogo::TEntradas entradas;
    int numero = 0;
    while (!arquivo.empty()) {
        const std::size_t fim = arquivo.find('\n');
        std::string_view linha = arquivo.substr(0, fim);
        // Without the npos case, a last line lacking its line break would make fim + 1 wrap to 0,
        // and the loop would never end.
        arquivo.remove_prefix(fim == std::string_view::npos ? arquivo.size() : fim + 1);
        ++numero;
        if (linha.empty() || linha.front() == '#') {
            continue;
        }
        const auto falha = [&](const std::string& por) {
            return std::invalid_argument("catalogue line " + std::to_string(numero) + ": " + por);
        };
        // The first separator splits the line, so "a = b = c" has key "a" and text "b = c".
        const std::size_t igual = linha.find(" = ");
        if (igual == std::string_view::npos || igual == 0 ||
            linha.substr(0, igual).find_first_of(" \t") != std::string_view::npos) {
            throw falha("not 'key = text'");
        }
        std::string texto;
        for (std::size_t i = igual + 3; i < linha.size(); ++i) {
            if (linha[i] != '\\') {
                texto += linha[i];
            } else if (i + 1 < linha.size() && (linha[i + 1] == 'n' || linha[i + 1] == '\\')) {
                // The increment consumes the escaped character, so an escaped backslash followed
                // by n stays a backslash and an n.
                texto += linha[++i] == 'n' ? '\n' : '\\';
            } else {
                throw falha("a backslash that is neither \\n nor \\\\");
            }
        }
        // emplace keeps the existing entry and reports false for a repeated key.
        if (!entradas.emplace(linha.substr(0, igual), std::move(texto)).second) {
            throw falha("the key '" + std::string(linha.substr(0, igual)) + "' again");
        }
    }
    return entradas;
}

std::string PreencheTexto(std::string_view texto, std::span<const TValorNoTexto> valores) {
    std::string preenchido;
    while (!texto.empty()) {
        const std::size_t abre = texto.find('{');
        preenchido += texto.substr(0, abre);
        if (abre == std::string_view::npos) {
            break;
        }
        texto.remove_prefix(abre);
        const std::size_t fecha = texto.find('}');
        const std::string_view nome = texto.substr(1, fecha == std::string_view::npos ? 0 : fecha - 1);
        const TValorNoTexto* valor = nullptr;
        for (const TValorNoTexto& v : valores) {
            valor = v.first == nome ? &v : valor;
        }
        if (fecha == std::string_view::npos || valor == nullptr) {
            // Only the brace is copied and the scan resumes just after it, so in "{a {nome}" the
            // inner placeholder is still filled.
            preenchido += '{';
            texto.remove_prefix(1);
            continue;
        }
        // Inserted values go straight to the output and are not scanned for placeholders.
        preenchido += valor->second;
        texto.remove_prefix(fecha + 1);
    }
    return preenchido;
}

std::string NumeroAgrupado(std::uint64_t valor, TIdioma idioma) {
    const std::string algarismos = std::to_string(valor);
    const char separador = idioma == TIdioma::Ingles ? ',' : '.';
    std::string agrupado;
    for (std::size_t i = 0; i < algarismos.size(); ++i) {
        // Counts the digits still to come: for 181440 the separator falls at i = 3, with three
        // left; i > 0 prevents a leading one.
        if (i > 0 && (algarismos.size() - i) % 3 == 0) {
            agrupado += separador;
        }
        agrupado += algarismos[i];
    }
    return agrupado;
}
