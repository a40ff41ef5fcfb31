#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>
#include <string>

#include "idiomas/catalogo.h"
#include "search/controle_busca.h"
#include "tools/compara/saida/linha_no_terminal.h"

// What a long view is doing, on one line of a terminal that updates in place and is removed at the
// end, as the Debian tools show it: from half a second on, so that a quick view shows nothing. Without
// a terminal (`terminal` null: the standard error of a script, a pipe or a CI log) it shows nothing.
// The view's searches report to it the nodes they have generated so far, which the line adds, and
// which it passes on to `seguidor`, when given (the explorer's progress bar). Its words are those of
// `textos`.
class TProgresso final : public TAcompanhamento {
public:
    explicit TProgresso(std::ostream* terminal,
                        std::chrono::milliseconds espera = std::chrono::milliseconds(500),
                        TAcompanhamento* seguidor = nullptr,
                        const TCatalogo& textos = Catalogo(TIdioma::Portugues))
        : terminal(terminal), espera(espera), seguidor(seguidor), textos(textos) {
        if (seguidor != nullptr) {
            intervalo = seguidor->intervalo;
        }
    }
    TProgresso(const TProgresso&) = delete;
    TProgresso& operator=(const TProgresso&) = delete;
    ~TProgresso() override { Termina(); }

    // Replaces the line with `texto`, at most ten times a second, and tells the follower what runs
    // (`estrategia`: the letter of the strategy that runs, or 0).
    void Mostra(const std::string& texto, char estrategia = 0) {
        atual = texto;
        if (seguidor != nullptr) {
            seguidor->Etapa(texto, estrategia);
        }
        Escreve(texto);
    }

    // What a search of the view says it runs: shown as Mostra shows it.
    void Etapa(const std::string& texto, char estrategia) override { Mostra(texto, estrategia); }

    void Gerados(std::uint64_t nosGerados) override {
        if (seguidor != nullptr) {
            seguidor->Gerados(nosGerados);
        }
        Escreve((atual.empty() ? "" : atual + ": ") +
                textos("progresso.gerados", {{"gerados", std::to_string(nosGerados)}}));
    }

    // Removes the line, if one is shown.
    void Termina() {
        if (terminal != nullptr && mostrando) {
            *terminal << "\r\x1b[K" << std::flush;
            ApagaALinhaSeEncerrado(false);
        }
        mostrando = false;
    }

private:
    void Escreve(const std::string& texto) {
        const auto agora = std::chrono::steady_clock::now();
        if (terminal == nullptr || agora - inicio < espera ||
            (mostrando && agora - ultima < std::chrono::milliseconds(100))) {
            return;
        }
        *terminal << '\r' << texto << "\x1b[K" << std::flush;
        mostrando = true;
        ApagaALinhaSeEncerrado(true);
        ultima = agora;
    }

    std::ostream* terminal;
    std::chrono::milliseconds espera;
    TAcompanhamento* seguidor;
    const TCatalogo& textos;
    std::string atual;
    std::chrono::steady_clock::time_point inicio = std::chrono::steady_clock::now();
    bool mostrando = false;
    std::chrono::steady_clock::time_point ultima;
};
