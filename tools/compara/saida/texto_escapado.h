#pragma once

#include <string>
#include <string_view>

// Text put inside the double quotes of a Graphviz label: a quote or a backslash taken as itself.
inline std::string TextoNoDot(std::string_view texto) {
    std::string escapado;
    for (const char c : texto) {
        if (c == '"' || c == '\\') {
            escapado += '\\';
        }
        escapado += c;
    }
    return escapado;
}

// A CSV field in double quotes, a quote inside doubled.
inline std::string TextoCsv(std::string_view texto) {
    std::string campo = "\"";
    for (const char c : texto) {
        campo += c == '"' ? std::string("\"\"") : std::string(1, c);
    }
    return campo + "\"";
}
