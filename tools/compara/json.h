#pragma once

#include <string>
#include <string_view>

// `texto` as a JSON string, quotes included: quotes, backslashes and control characters escaped, and
// '<' as \u003c, so that the string can stand inside a page's <script> too.
std::string TextoJson(std::string_view texto);
