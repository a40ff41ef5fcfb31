/*
 * Turns optional numbers and raw text into complete JSON values, so that a caller can put the
 * returned string straight into a document.
 */
#include "tools/compara/saida/json.h"

#include <cstdio>

#include "nucleo/texto.h"

std::string NumeroOuNulo(const std::optional<int>& valor) {
    return valor ? std::to_string(*valor) : "null";
}

std::string NumeroOuNulo(const std::optional<std::int64_t>& valor) {
    return valor ? std::to_string(*valor) : "null";
}

std::string NumeroOuNulo(const std::optional<double>& valor) {
    return valor ? TextoDoNumero(*valor) : "null";
}

std::string TextoJson(std::string_view texto) {
    std::string escrito = "\"";
    for (const char c : texto) {
        if (c == '"' || c == '\\') {
            escrito += '\\';
            escrito += c;
        } else if (c == '<' || static_cast<unsigned char>(c) < 0x20) {
            char codigo[8];
            std::snprintf(codigo, sizeof codigo, "\\u%04x", static_cast<unsigned char>(c));
            escrito += codigo;
        } else {
            // Bytes of 0x80 and above, as in UTF-8 letters, pass unchanged: the unsigned cast
            // keeps them from comparing below 0x20.
            escrito += c;
        }
    }
    return escrito + "\"";
}
