#pragma once

#include <optional>
#include <string>

// Lays out a Graphviz graph with the `dot` program and returns the SVG it writes, or nothing with the
// reason in `erro` (Graphviz missing, or `dot` failing). The only place that starts another program.
std::optional<std::string> SvgDoGrafo(const std::string& dot, std::string& erro);
