#include "tools/compara/graphviz/graphviz.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

extern char** environ;

namespace {

// The dot running now, for the signal handlers: a signal that ends this program ends it too.
volatile std::sig_atomic_t dotEmCurso = 0;

void EncerraDotEPropaga(int sinal) {
    if (dotEmCurso > 0) {
        // Waited for, so that no ended dot is left for another process to reap.
        const auto dot = static_cast<pid_t>(dotEmCurso);
        kill(dot, SIGTERM);
        while (waitpid(dot, nullptr, 0) < 0 && errno == EINTR) {
        }
    }
    std::signal(sinal, SIG_DFL);
    std::raise(sinal);
}

// While dot runs, SIGTERM, SIGINT and SIGHUP end it first, then this program, with the signal's
// usual status.
class TDotAcompanhado {
public:
    explicit TDotAcompanhado(pid_t processo) {
        dotEmCurso = processo;
        for (const int sinal : {SIGTERM, SIGINT, SIGHUP}) {
            struct sigaction acao {};
            acao.sa_handler = EncerraDotEPropaga;
            sigemptyset(&acao.sa_mask);
            sigaction(sinal, &acao, &anteriores[Indice(sinal)]);
        }
    }
    ~TDotAcompanhado() {
        for (const int sinal : {SIGTERM, SIGINT, SIGHUP}) {
            sigaction(sinal, &anteriores[Indice(sinal)], nullptr);
        }
        dotEmCurso = 0;
    }
    TDotAcompanhado(const TDotAcompanhado&) = delete;
    TDotAcompanhado& operator=(const TDotAcompanhado&) = delete;

private:
    static int Indice(int sinal) { return sinal == SIGTERM ? 0 : sinal == SIGINT ? 1 : 2; }
    struct sigaction anteriores[3]{};
};

// Writes the graph to dot and reads its picture and its complaints, all three at once, so that neither
// side waits on a full pipe.
void Conversa(const std::string& dot, int entrada, int saida, int erros, std::string& svg,
              std::string& queixa) {
    // A dot that stops reading early must not end this program with SIGPIPE.
    void (*anterior)(int) = std::signal(SIGPIPE, SIG_IGN);
    std::size_t escritos = 0;
    pollfd pontas[3] = {{entrada, POLLOUT, 0}, {saida, POLLIN, 0}, {erros, POLLIN, 0}};
    std::string* destinos[3] = {nullptr, &svg, &queixa};
    while (pontas[0].fd >= 0 || pontas[1].fd >= 0 || pontas[2].fd >= 0) {
        if (poll(pontas, 3, -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if (pontas[0].fd >= 0 && pontas[0].revents != 0) {
            const ssize_t n = (pontas[0].revents & POLLOUT) != 0
                                  ? write(entrada, dot.data() + escritos, dot.size() - escritos)
                                  : -1;
            escritos += n > 0 ? static_cast<std::size_t>(n) : 0;
            if (n <= 0 || escritos == dot.size()) {
                close(entrada);
                pontas[0].fd = -1;
            }
        }
        for (int i = 1; i < 3; ++i) {
            if (pontas[i].fd >= 0 && pontas[i].revents != 0) {
                char bloco[4096];
                const ssize_t lidos = read(pontas[i].fd, bloco, sizeof(bloco));
                if (lidos > 0) {
                    destinos[i]->append(bloco, static_cast<std::size_t>(lidos));
                } else {
                    close(pontas[i].fd);
                    pontas[i].fd = -1;
                }
            }
        }
    }
    for (const pollfd& ponta : pontas) {
        if (ponta.fd >= 0) {
            close(ponta.fd);
        }
    }
    std::signal(SIGPIPE, anterior);
}

// dot's own complaint, on a line of its own after ours.
std::string ComQueixa(std::string mensagem, std::string queixa) {
    while (!queixa.empty() && (queixa.back() == '\n' || queixa.back() == '\r')) {
        queixa.pop_back();
    }
    return queixa.empty() ? mensagem : mensagem + "\n" + queixa;
}

// A pipe whose ends keep clear of the standard descriptors: with one of them closed, pipe() would hand
// out its number, and the child's own redirections would then close or overwrite that end.
bool CanoForaDosPadroes(int cano[2]) {
    if (pipe(cano) != 0) {
        return false;
    }
    for (int i = 0; i < 2; ++i) {
        if (cano[i] <= STDERR_FILENO) {
            const int movido = fcntl(cano[i], F_DUPFD, STDERR_FILENO + 1);
            close(cano[i]);
            cano[i] = movido;
        }
    }
    if (cano[0] < 0 || cano[1] < 0) {
        for (const int ponta : {cano[0], cano[1]}) {
            if (ponta >= 0) {
                close(ponta);
            }
        }
        return false;
    }
    return true;
}

}  // namespace

// Started directly, with no shell between: the graph on its standard input, the picture read from its
// standard output, its complaints from its standard error.
std::optional<std::string> SvgDoGrafo(const std::string& dot, std::string& erro, const TCatalogo& textos) {
    int canos[3][2];
    for (int i = 0; i < 3; ++i) {
        if (!CanoForaDosPadroes(canos[i])) {
            for (int j = 0; j < i; ++j) {
                close(canos[j][0]);
                close(canos[j][1]);
            }
            erro = textos("graphviz.nao_iniciou", {{"razao", std::strerror(errno)}});
            return std::nullopt;
        }
    }
    const int paraODot[3] = {canos[0][0], canos[1][1], canos[2][1]};  // its standard input, output, error
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    for (int padrao = 0; padrao < 3; ++padrao) {
        posix_spawn_file_actions_adddup2(&acoes, paraODot[padrao], padrao);
    }
    for (const auto& cano : canos) {
        for (const int ponta : cano) {
            posix_spawn_file_actions_addclose(&acoes, ponta);
        }
    }
    std::string programa = "dot";
    std::string formato = "-Tsvg";
    char* argumentos[] = {programa.data(), formato.data(), nullptr};
    pid_t processo = 0;
    const int iniciou = posix_spawnp(&processo, "dot", &acoes, nullptr, argumentos, environ);
    posix_spawn_file_actions_destroy(&acoes);
    for (const int ponta : paraODot) {
        close(ponta);
    }
    if (iniciou != 0) {
        close(canos[0][1]);
        close(canos[1][0]);
        close(canos[2][0]);
        erro = textos["graphviz.ausente"];
        return std::nullopt;
    }

    std::string svg;
    std::string queixa;
    int status = 0;
    {
        const TDotAcompanhado acompanhado(processo);
        Conversa(dot, canos[0][1], canos[1][0], canos[2][0], svg, queixa);
        while (waitpid(processo, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        erro = textos["graphviz.ausente"];
    } else if (WIFSIGNALED(status)) {
        erro = ComQueixa(textos("graphviz.sinal", {{"sinal", std::to_string(WTERMSIG(status))},
                                                   {"nome", strsignal(WTERMSIG(status))}}),
                         queixa);
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        erro =
            ComQueixa(textos("graphviz.status", {{"status", std::to_string(WEXITSTATUS(status))}}), queixa);
    } else if (svg.empty()) {
        erro = ComQueixa(textos["graphviz.vazio"], queixa);
    } else {
        return svg;
    }
    return std::nullopt;
}
