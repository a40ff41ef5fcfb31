#pragma once

#include <ostream>
#include <vector>

#include "idiomas/catalogo.h"
#include "problemas/problema.h"

// Writes what the engine offers as one JSON document, its words in the catalogue's language: each
// strategy, heuristic and check against repeated states (identifier, names, what it is, the options
// that apply to it), each view (its option, tab, options and range), each option (its range, default,
// choices, key in the explorer's link and help), the table's column titles and the link's keys. The
// explorer builds its controls, tabs and headings from it, so that a new strategy, heuristic or view
// needs no change to the page. docs/descricao-json.md gives its shape.
void EscreveDescricao(std::ostream& saida, const TCatalogo& textos);

// What a problem of a family refuses, and when: a strategy (by letter), a view (by id) or a heuristic (by
// name), the code of the fault it is refused with (`erro.<motivo>` in the catalogues), and `quando`:
// `sempre`, `espaco_grande` (states too many to number: boards from 4 x 4, jugs of more than
// TJarros::kMaisNumerados combinations) or `mao_unica` (a graph with a one-way edge or several goals).
// The description lists them; the checks themselves are ProblemaInvalido's (pedido_valido.cpp) and
// bidirectional search's SeAplica.
struct TRecusa {
    const char* campo;
    const char* valor;
    const char* motivo;
    const char* quando;
};
std::vector<TRecusa> Recusas(TFamilia familia);
