#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text laid out for a terminal, where each character of UTF-8 text takes one column, whatever its
// bytes: "não" is three columns wide, as "nao" is.

// The columns `texto` takes.
std::size_t LarguraNaTela(std::string_view texto);

// `texto` padded with spaces to `largura` columns, on the right, or on the left when `aDireita`.
std::string Alinhado(std::string_view texto, std::size_t largura, bool aDireita = false);

// Each paragraph of `texto` (the lines its "\n" make) broken between words into lines of at most
// `largura` columns where the words allow, for a text that starts at column `recuo` (after whatever
// the caller wrote before it): the lines after the first start with `recuo` spaces.
std::string Quebrado(std::string_view texto, std::size_t largura, std::size_t recuo = 0);
