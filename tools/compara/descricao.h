#pragma once

#include <ostream>

#include "idiomas/catalogo.h"

// Writes what the engine offers as one JSON document, its words in the catalogue's language: each
// strategy, heuristic and check against repeated states (identifier, names, what it is, the options
// that apply to it), each view (its option, tab, options and range), each option (its range, default,
// choices, key in the explorer's link and help), the table's column titles and the link's keys. The
// explorer builds its controls, tabs and headings from it, so that a new strategy, heuristic or view
// needs no change to the page. docs/descricao-json.md gives its shape.
void EscreveDescricao(std::ostream& saida, const TCatalogo& textos);
