/*
 * Lays out a graph by running dot through _popen on a temporary file and reading the SVG from the
 * pipe. The file's object lives until SvgDoGrafo returns, so the file is there for as long as dot
 * runs.
 */
#include "tools/compara/graphviz/graphviz.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <cstdlib>

namespace {

// The graph in a file of its own, removed with this object.
class TArquivoTemporario {
public:
    explicit TArquivoTemporario(const std::string& conteudo) {
        std::error_code erro;
        const auto pasta = std::filesystem::temp_directory_path(erro);
        for (int tentativa = 0; tentativa < 100 && caminho.empty(); ++tentativa) {
            auto candidato = pasta / ("travessia-arvore-" + std::to_string(std::rand()) + ".dot");
            if (!std::filesystem::exists(candidato, erro)) {
                caminho = candidato;
            }
        }
        std::ofstream(caminho, std::ios::binary) << conteudo;
    }
    ~TArquivoTemporario() {
        std::error_code erro;
        std::filesystem::remove(caminho, erro);
    }
    // A copy would remove the same file a second time, perhaps while dot still needs it.
    TArquivoTemporario(const TArquivoTemporario&) = delete;
    TArquivoTemporario& operator=(const TArquivoTemporario&) = delete;

    std::filesystem::path caminho;
};

}  // namespace

std::optional<std::string> SvgDoGrafo(const std::string& dot, std::string& erro, const TCatalogo& textos) {
    const TArquivoTemporario grafo(dot);
    // A Windows path holds no double quote, so quoting it keeps it one argument.
    const std::string comando = "dot -Tsvg \"" + grafo.caminho.string() + "\" 2>NUL";
    // Binary mode keeps the bytes as dot wrote them.
    FILE* leitura = _popen(comando.c_str(), "rb");
    if (leitura == nullptr) {
        erro = textos["graphviz.ausente"];
        return std::nullopt;
    }
    std::string svg;
    char bloco[4096];
    for (std::size_t lidos; (lidos = std::fread(bloco, 1, sizeof(bloco), leitura)) > 0;) {
        svg.append(bloco, lidos);
    }
    // _popen starts a command interpreter, so a missing dot shows up only here, as a status other
    // than 0.
    if (_pclose(leitura) != 0 || svg.empty()) {
        erro = textos["graphviz.ausente"];
        return std::nullopt;
    }
    return svg;
}
