#pragma once

#include <optional>
#include <string>

#include "idiomas/catalogo.h"

// Lays out a Graphviz graph with the `dot` program and returns the SVG it writes, or nothing with the
// reason in `erro`, in the words of `textos`: Graphviz missing; dot ended by a signal, or with a status
// other than 0 (either followed, on a line of its own, by what dot said); or no drawing at all. While
// dot runs, SIGTERM, SIGINT and SIGHUP end it before they end this program. The only place that starts
// another program.
std::optional<std::string> SvgDoGrafo(const std::string& dot, std::string& erro, const TCatalogo& textos);
