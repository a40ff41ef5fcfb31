#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

// The languages the comparison tool and the explorer speak. Every word they show a person comes from
// the catalogue of one of them (idiomas/pt.txt, idiomas/en.txt); identifiers, CSV and JSON do not.
enum class TIdioma { Portugues, Ingles };

// "pt", "en": the language's code in --idioma and in the explorer's link.
const char* CodigoDoIdioma(TIdioma idioma);
std::optional<TIdioma> IdiomaDoCodigo(std::string_view codigo);

// The language the environment asks for: the first of LC_ALL, LC_MESSAGES and LANG that is set and not
// empty decides, English when it starts with "en", Portuguese otherwise (and when none is set).
TIdioma IdiomaDasVariaveis(const char* lcAll, const char* lcMessages, const char* lang);
TIdioma IdiomaDoAmbiente();

// A value put into a text where the catalogue writes {nome}.
using TValorNoTexto = std::pair<std::string_view, std::string>;

// The texts of one language, by key.
class TCatalogo {
public:
    using TEntradas = std::map<std::string, std::string, std::less<>>;

    TCatalogo(TIdioma idioma, TEntradas entradas) : idioma(idioma), entradas(std::move(entradas)) {}

    TIdioma Idioma() const { return idioma; }
    const TEntradas& Entradas() const { return entradas; }
    bool Tem(std::string_view chave) const { return entradas.find(chave) != entradas.end(); }

    // The text of `chave`; a key the catalogue lacks is a fault of the program: std::out_of_range,
    // naming it.
    const std::string& operator[](std::string_view chave) const;
    // The text of `chave` with each {nome} replaced by its value.
    std::string operator()(std::string_view chave, std::initializer_list<TValorNoTexto> valores) const;
    std::string operator()(std::string_view chave, std::span<const TValorNoTexto> valores) const;

private:
    TIdioma idioma;
    TEntradas entradas;
};

// The catalogue of a language, read once from the program's copy of its file.
const TCatalogo& Catalogo(TIdioma idioma);

// Reads a catalogue's file: one entry per line, "chave = texto"; "#" starts a comment line; in the
// text, "\n" is a line break and "\\" a backslash. Throws std::invalid_argument, with the line's
// number, for a line that is none of these or a key given twice.
TCatalogo::TEntradas LeCatalogo(std::string_view arquivo);

// Replaces each {nome} of `texto` that `valores` names by its value; other braces stay as they are.
std::string PreencheTexto(std::string_view texto, std::span<const TValorNoTexto> valores);

// `valor` with its thousands grouped as the pages write numbers in `idioma` (Intl.NumberFormat):
// "181.440" in Portuguese, "181,440" in English.
std::string NumeroAgrupado(std::uint64_t valor, TIdioma idioma);
