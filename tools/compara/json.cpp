/*
 * Builds a quoted JSON string one byte at a time, leaving bytes from 0x80 up as they are.
 */
#include "tools/compara/json.h"

#include <cstdio>

std::string TextoJson(std::string_view texto) {
    std::string escrito = "\"";
    for (const char c : texto) {
        if (c == '"' || c == '\\') {
            escrito += '\\';
            escrito += c;
        } else if (c == '<' || static_cast<unsigned char>(c) < 0x20) {
            // Room for the six characters of an escape and the final null.
            char codigo[8];
            std::snprintf(codigo, sizeof codigo, "\\u%04x", static_cast<unsigned char>(c));
            escrito += codigo;
        } else {
            escrito += c;
        }
    }
    return escrito + "\"";
}
