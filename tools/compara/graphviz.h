#pragma once

#include <optional>
#include <string>

// What SvgDoGrafo says when it finds no Graphviz.
inline constexpr const char* kSemGraphviz =
    "o Graphviz nao foi encontrado: instale-o (pacote graphviz) para que o programa dot esteja no PATH";

// Lays out a Graphviz graph with the `dot` program and returns the SVG it writes, or nothing with the
// reason in `erro`: Graphviz missing; dot ended by a signal, or with a status other than 0 (either
// followed, on a line of its own, by what dot said); or no drawing at all. While dot runs, SIGTERM,
// SIGINT and SIGHUP end it before they end this program. The only place that starts another program.
std::optional<std::string> SvgDoGrafo(const std::string& dot, std::string& erro);
