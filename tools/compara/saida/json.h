#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// `texto` as a JSON string, quotes included: quotes, backslashes and control characters escaped, and
// '<' as \u003c, so that the string can stand inside a page's <script> too.
std::string TextoJson(std::string_view texto);

// A number as JSON writes it, or null when there is none.
std::string NumeroOuNulo(const std::optional<int>& valor);
std::string NumeroOuNulo(const std::optional<std::int64_t>& valor);
std::string NumeroOuNulo(const std::optional<double>& valor);

// A JSON array of `valores`, each written by `escreve` after `antes` and with `entre` between them,
// closed after `depois`: "[a,b]" by default, one item a line in a document written for people.
template <typename Valores, typename Escreve>
void EscreveListaJson(std::ostream& json, const Valores& valores, Escreve escreve, const char* antes = "",
                      const char* entre = ",", const char* depois = "") {
    json << "[" << antes;
    bool primeiro = true;
    for (const auto& valor : valores) {
        json << (primeiro ? "" : entre);
        escreve(valor);
        primeiro = false;
    }
    json << depois << "]";
}
