#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "tools/compara/graphviz/graphviz.h"

namespace {

// The page's Graphviz, compiled to WebAssembly and loaded beside this program, lays the graph out
// synchronously; it answers null when it could not. (JavaScript: clang-format would change it.)
// clang-format off
EM_JS(char*, DesenhaNaPagina, (const char* dot), {
    const svg = globalThis.travessiaDesenha ? globalThis.travessiaDesenha(UTF8ToString(dot)) : null;
    if (!svg) {
        return 0;
    }
    const tamanho = lengthBytesUTF8(svg) + 1;
    const texto = _malloc(tamanho);
    stringToUTF8(svg, texto, tamanho);
    return texto;
});
// clang-format on

}  // namespace

std::optional<std::string> SvgDoGrafo(const std::string& dot, std::string& erro, const TCatalogo& textos) {
    const std::unique_ptr<char, decltype(&std::free)> svg(DesenhaNaPagina(dot.c_str()), &std::free);
    if (svg == nullptr) {
        erro = textos["graphviz.pagina"];
        return std::nullopt;
    }
    return std::string(svg.get());
}
