#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "idiomas/catalogo.h"

// Thrown by a writer whose output could not be written (a full disk, a closed pipe), so that a long
// view stops at once rather than working on for nobody; `erro` is the errno value of the failure.
struct TEscritaInterrompida {
    int erro;
};

// One column of a grid: its name in the header, and the width it keeps in aligned text (the name's
// length at least).
struct TColunaDaGrade {
    std::string nome;
    std::size_t largura = 0;
};

// How a grid is written: aligned for a person, as comma-separated values (--csv), or as one JSON
// document (--json).
enum class TFormatoDaGrade { Texto, Csv, Json };

// Writes a grid of figures row by row, each row as soon as it is known and flushed at once, so that a
// long view shows its first rows while it works and an interrupted one keeps what it wrote: as
// comma-separated values, as JSON, or in aligned columns two spaces apart, the first to the left and
// the others, figures, to the right, by the columns their characters take. The header is written when
// the writer is made. Aligned text for a person, with `textos`, titles each column and writes the
// words of its cells ("sim", "nao", "interrompida", "sem memoria") in the catalogue's language; CSV
// and JSON keep the names and words as they are. JSON is an array with an object a row, keyed by the
// columns' names: a number as a number, "-" and an empty cell as null, any other cell as a string; the
// array is closed when the writer goes, so that a view stopped midway leaves a whole document too.
class TEscritorDeGrade {
public:
    TEscritorDeGrade(std::ostream& saida, TFormatoDaGrade formato, std::vector<TColunaDaGrade> colunas,
                     const TCatalogo* textos = nullptr);
    TEscritorDeGrade(std::ostream& saida, bool csv, std::vector<TColunaDaGrade> colunas,
                     const TCatalogo* textos = nullptr);
    TEscritorDeGrade(const TEscritorDeGrade&) = delete;
    TEscritorDeGrade& operator=(const TEscritorDeGrade&) = delete;
    ~TEscritorDeGrade();

    // Throws TEscritaInterrompida when the row could not be written.
    void Linha(const std::vector<std::string>& campos);

private:
    // The catalogue's text of `chave` (its spaces as '_'), where there is a catalogue and it has one;
    // `dado` otherwise.
    std::string NaTela(std::string chave, const std::string& dado) const;
    void Escreve(const std::vector<std::string>& campos);
    void EscreveJson(const std::vector<std::string>& campos);
    void Descarrega();

    std::ostream& saida;
    TFormatoDaGrade formato;
    const TCatalogo* textos;
    std::vector<std::size_t> larguras;
    std::vector<std::string> nomes;  // of the columns, the keys of JSON's objects
    bool primeiraLinha = true;
};
