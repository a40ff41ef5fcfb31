/*
 * Clears a standing progress line from a signal handler, then restores the saved action and raises
 * the signal again, so that the program ends as it would have.
 */
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstddef>
#include <iterator>

#include "tools/compara/saida/linha_no_terminal.h"

namespace {

constexpr int kSinais[] = {SIGINT, SIGTERM, SIGHUP};
std::atomic<bool> naTela{false};
struct sigaction anteriores[std::size(kSinais)];
bool instalados = false;

extern "C" void ApagaEEncerra(int sinal) {
    // Taking the flag with exchange keeps a second signal from clearing again.
    if (naTela.exchange(false)) {
        constexpr char kApaga[] = "\r\x1b[K";
        // write may be called in a signal handler, where streams may not; the terminating null is
        // left out.
        [[maybe_unused]] const ssize_t escritos = write(STDERR_FILENO, kApaga, sizeof kApaga - 1);
    }
    for (std::size_t i = 0; i < std::size(kSinais); ++i) {
        if (kSinais[i] == sinal) {
            sigaction(sinal, &anteriores[i], nullptr);
        }
    }
    // The signal stays blocked while its handler runs, so this one is delivered on return, to the
    // restored action.
    raise(sinal);
}

}  // namespace

void ApagaALinhaSeEncerrado(bool linhaNaTela) {
    naTela = linhaNaTela;
    if (!linhaNaTela || instalados) {
        return;
    }
    // Installed once, the first time a line shows, over whatever the program had (the default).
    for (std::size_t i = 0; i < std::size(kSinais); ++i) {
        struct sigaction acao {};
        acao.sa_handler = ApagaEEncerra;
        sigemptyset(&acao.sa_mask);
        sigaction(kSinais[i], &acao, &anteriores[i]);
    }
    instalados = true;
}
