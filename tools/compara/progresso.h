#pragma once

#include <chrono>
#include <ostream>
#include <string>

// What a long view is doing, on one line of a terminal that updates in place and is removed at the
// end, as the Debian tools show it: from half a second on, so that a quick view shows nothing. Without
// a terminal (`terminal` null: the standard error of a script, a pipe or a CI log) it shows nothing.
class TProgresso {
public:
    explicit TProgresso(std::ostream* terminal,
                        std::chrono::milliseconds espera = std::chrono::milliseconds(500))
        : terminal(terminal), espera(espera) {}
    TProgresso(const TProgresso&) = delete;
    TProgresso& operator=(const TProgresso&) = delete;
    ~TProgresso() { Termina(); }

    // Replaces the line with `texto`, at most ten times a second.
    void Mostra(const std::string& texto) {
        const auto agora = std::chrono::steady_clock::now();
        if (terminal == nullptr || agora - inicio < espera ||
            (mostrando && agora - ultima < std::chrono::milliseconds(100))) {
            return;
        }
        *terminal << '\r' << texto << "\x1b[K" << std::flush;
        mostrando = true;
        ultima = agora;
    }

    // Removes the line, if one is shown.
    void Termina() {
        if (terminal != nullptr && mostrando) {
            *terminal << "\r\x1b[K" << std::flush;
        }
        mostrando = false;
    }

private:
    std::ostream* terminal;
    std::chrono::milliseconds espera;
    std::chrono::steady_clock::time_point inicio = std::chrono::steady_clock::now();
    bool mostrando = false;
    std::chrono::steady_clock::time_point ultima;
};
