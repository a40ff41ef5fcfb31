#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kFontes = TRAVESSIA_FONTES;

// The lines of a Markdown file outside its fenced code blocks.
std::vector<std::string> LinhasForaDoCodigo(const fs::path& arquivo) {
    std::ifstream entrada(arquivo);
    std::vector<std::string> linhas;
    bool noCodigo = false;
    for (std::string linha; std::getline(entrada, linha);) {
        if (linha.starts_with("```")) {
            noCodigo = !noCodigo;
        } else if (!noCodigo) {
            linhas.push_back(linha);
        }
    }
    return linhas;
}

// The levels of a file's headings, in order: "1 2 2 3".
std::string NiveisDosTitulos(const fs::path& arquivo) {
    std::string niveis;
    for (const std::string& linha : LinhasForaDoCodigo(arquivo)) {
        const std::size_t nivel = linha.find_first_not_of('#');
        if (nivel > 0 && nivel != std::string::npos && linha[nivel] == ' ') {
            niveis += (niveis.empty() ? "" : " ") + std::to_string(nivel);
        }
    }
    return niveis;
}

std::vector<fs::path> Documentos() {
    std::vector<fs::path> documentos = {kFontes / "README.md", kFontes / "CHANGELOG.md"};
    for (const auto& entrada : fs::recursive_directory_iterator(kFontes / "docs")) {
        if (entrada.path().extension() == ".md") {
            documentos.push_back(entrada.path());
        }
    }
    return documentos;
}

}  // namespace

// The guides in English and in Portuguese say the same things in the same order: their headings have
// the same levels, one for one.
TEST(Documentacao, GuidesInBothLanguagesHaveTheSameHeadings) {
    const std::pair<const char*, const char*> pares[] = {
        {"docs/students.md", "docs/estudantes.md"},
        {"docs/lecturers.md", "docs/professores.md"},
        {"docs/graphs.md", "docs/grafos.md"},
    };
    for (const auto& [ingles, portugues] : pares) {
        const std::string niveis = NiveisDosTitulos(kFontes / ingles);
        EXPECT_FALSE(niveis.empty()) << ingles;
        EXPECT_EQ(niveis, NiveisDosTitulos(kFontes / portugues)) << ingles << " and " << portugues;
    }
}

// Every relative link of the README and of docs/ leads to a file that exists.
TEST(Documentacao, EveryRelativeLinkFindsItsFile) {
    const std::regex link(R"(\]\(([^)\s]+)\))");
    for (const fs::path& documento : Documentos()) {
        int numero = 0;
        for (const std::string& linha : LinhasForaDoCodigo(documento)) {
            ++numero;
            for (std::sregex_iterator achado(linha.begin(), linha.end(), link), fim; achado != fim;
                 ++achado) {
                std::string destino = (*achado)[1];
                if (destino.starts_with("http://") || destino.starts_with("https://") ||
                    destino.starts_with("mailto:") || destino.starts_with("#")) {
                    continue;
                }
                destino = destino.substr(0, destino.find('#'));
                EXPECT_TRUE(fs::exists(documento.parent_path() / destino))
                    << fs::relative(documento, kFontes).string() << " (line " << numero
                    << " outside code): " << destino;
            }
        }
    }
}
