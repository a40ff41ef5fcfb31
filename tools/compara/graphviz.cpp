/*
 * Turns a Graphviz graph into SVG by running dot, with one SvgDoGrafo per platform chosen by the
 * preprocessor. On Windows the graph goes through a temporary file and the picture comes back
 * through _popen. Elsewhere two pipes carry both, in a strict order: write the graph, close that
 * end, read the picture to its end, then wait for the process. Either way success needs status 0
 * and some output; otherwise the result is empty and erro holds the message.
 */
#include "tools/compara/graphviz.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

constexpr const char* kSemGraphviz =
    "o Graphviz nao foi encontrado: instale-o (pacote graphviz) para que o programa dot esteja no PATH";

}  // namespace

#if defined(_WIN32)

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
    // The error_code form of remove reports failure without throwing, which a destructor must not
    // do.
    ~TArquivoTemporario() {
        std::error_code erro;
        std::filesystem::remove(caminho, erro);
    }
    TArquivoTemporario(const TArquivoTemporario&) = delete;
    TArquivoTemporario& operator=(const TArquivoTemporario&) = delete;

    std::filesystem::path caminho;
};

}  // namespace

std::optional<std::string> SvgDoGrafo(const std::string& dot, std::string& erro) {
    const TArquivoTemporario grafo(dot);
    // A Windows path holds no double quote, so quoting it keeps it one argument.
    const std::string comando = "dot -Tsvg \"" + grafo.caminho.string() + "\" 2>NUL";
    FILE* leitura = _popen(comando.c_str(), "rb");
    if (leitura == nullptr) {
        erro = kSemGraphviz;
        return std::nullopt;
    }
    std::string svg;
    char bloco[4096];
    for (std::size_t lidos; (lidos = std::fread(bloco, 1, sizeof(bloco), leitura)) > 0;) {
        svg.append(bloco, lidos);
    }
    // _pclose stands first so that it runs whatever svg holds: it waits for the command and gives
    // its status.
    if (_pclose(leitura) != 0 || svg.empty()) {
        erro = kSemGraphviz;
        return std::nullopt;
    }
    return svg;
}

#else

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

extern char** environ;

// Started directly, with no shell between, the graph on its standard input and the picture read from
// its standard output: dot reads the whole graph before it writes anything.
std::optional<std::string> SvgDoGrafo(const std::string& dot, std::string& erro) {
    int entrada[2];
    int saida[2];
    if (pipe(entrada) != 0) {
        erro = "nao foi possivel iniciar o Graphviz";
        return std::nullopt;
    }
    if (pipe(saida) != 0) {
        close(entrada[0]);
        close(entrada[1]);
        erro = "nao foi possivel iniciar o Graphviz";
        return std::nullopt;
    }
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_adddup2(&acoes, entrada[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&acoes, saida[1], STDOUT_FILENO);
    // The copies on 0 and 1 are in place by now, so the child drops the originals. If it kept
    // entrada[1], its own standard input would never reach an end.
    for (const int ponta : {entrada[0], entrada[1], saida[0], saida[1]}) {
        posix_spawn_file_actions_addclose(&acoes, ponta);
    }
    std::string programa = "dot";
    std::string formato = "-Tsvg";
    char* argumentos[] = {programa.data(), formato.data(), nullptr};
    pid_t processo = 0;
    const int iniciou = posix_spawnp(&processo, "dot", &acoes, nullptr, argumentos, environ);
    posix_spawn_file_actions_destroy(&acoes);
    // With saida[1] still open here, the read loop below would never see the end of the picture.
    close(entrada[0]);
    close(saida[1]);

    std::string svg;
    if (iniciou == 0) {
        // A dot that stops reading early must not end this program with SIGPIPE.
        void (*anterior)(int) = std::signal(SIGPIPE, SIG_IGN);
        for (std::size_t escritos = 0; escritos < dot.size();) {
            // A write may take only part: of 100000 bytes, a first write of 65536 leaves 34464 for
            // the next turn.
            const ssize_t n = write(entrada[1], dot.data() + escritos, dot.size() - escritos);
            if (n <= 0) {
                break;
            }
            escritos += static_cast<std::size_t>(n);
        }
        // This close tells dot that the graph is complete; reading before it would leave both
        // programs waiting.
        close(entrada[1]);
        char bloco[4096];
        for (ssize_t lidos; (lidos = read(saida[0], bloco, sizeof(bloco))) > 0;) {
            svg.append(bloco, static_cast<std::size_t>(lidos));
        }
        std::signal(SIGPIPE, anterior);
    } else {
        close(entrada[1]);
    }
    close(saida[0]);
    int status = 0;
    // The order matters: waitpid runs only if a process was started, and status is looked at only
    // after it. 127 is the status of a child that could not execute the program.
    if (iniciou != 0 || waitpid(processo, &status, 0) < 0 || !WIFEXITED(status) ||
        WEXITSTATUS(status) == 127) {
        erro = kSemGraphviz;
        return std::nullopt;
    }
    if (WEXITSTATUS(status) != 0 || svg.empty()) {
        erro = "o Graphviz (dot) nao conseguiu desenhar a arvore";
        return std::nullopt;
    }
    return svg;
}

#endif
