#include "tools/compara/vistas/paralelo.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "memoria/pool.h"

// WebAssembly built without threads runs every piece where it is asked for.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define TRAVESSIA_SEM_THREADS 1
#endif

namespace {

#ifndef TRAVESSIA_SEM_THREADS
// What the pieces under way say they do, for the progress line: what each piece said last, and the
// nodes its search under way has generated so far.
struct TEtapas {
    std::mutex trava;
    std::vector<std::pair<std::string, char>> dePeca;
    std::vector<std::uint64_t> geradosDaPeca;
};

// What a thread's piece says it does, and the nodes its search under way has generated: the progress
// line counts one search's nodes, as it does with one thread.
class TAcompanhamentoDaThread final : public TAcompanhamento {
public:
    explicit TAcompanhamentoDaThread(TEtapas& etapas) : etapas(etapas) { intervalo = 1 << 14; }
    void NovaPeca(std::size_t i) { peca = i; }
    void Gerados(std::uint64_t nosGerados) override {
        const std::lock_guard guarda(etapas.trava);
        etapas.geradosDaPeca[peca] = nosGerados;
    }
    void Etapa(const std::string& texto, char estrategia) override {
        const std::lock_guard guarda(etapas.trava);
        etapas.dePeca[peca] = {texto, estrategia};
    }

private:
    TEtapas& etapas;
    std::size_t peca = 0;
};

// Runs the pieces on up to `tarefas` threads; false, having run none, when not one thread can be had.
bool CalculaEmThreads(std::size_t quantas, unsigned tarefas, TProgresso& progresso,
                      const std::function<void(std::size_t, TAcompanhamento&)>& calcula,
                      const std::function<void(std::size_t)>& entrega) {
    std::mutex trava;
    std::condition_variable terminouUma;
    std::vector<char> prontas(quantas, 0);
    std::vector<std::exception_ptr> falhas(quantas);
    TEtapas etapas;
    etapas.dePeca.resize(quantas);
    etapas.geradosDaPeca.resize(quantas);
    std::atomic<std::size_t> proxima{0};
    std::atomic<bool> parar{false};

    const auto trabalha = [&] {
        const TMemoriaDaThread memoria;
        TAcompanhamentoDaThread acompanhamento(etapas);
        for (std::size_t i = proxima++; i < quantas && !parar; i = proxima++) {
            acompanhamento.NovaPeca(i);
            std::exception_ptr falha;
            try {
                calcula(i, acompanhamento);
            } catch (...) {
                falha = std::current_exception();
                parar = true;
            }
            {
                const std::lock_guard guarda(trava);
                prontas[i] = 1;
                falhas[i] = falha;
            }
            terminouUma.notify_all();
        }
    };

    std::vector<std::jthread> threads;
    // Destroyed before the threads, which then join: however the loop below ends, no piece starts after.
    struct TParaAoSair {
        std::atomic<bool>& parar;
        ~TParaAoSair() { parar = true; }
    } paraAoSair{parar};
    // Fewer threads than asked, where the system will not give more (a limit on processes or on
    // address space).
    for (std::size_t t = 0; t < std::min<std::size_t>(tarefas, quantas); ++t) {
        try {
            threads.emplace_back(trabalha);
        } catch (const std::system_error&) {
            break;
        }
    }
    if (threads.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < quantas; ++i) {
        std::exception_ptr falha;
        std::pair<std::string, char> mostrada;
        for (bool pronta = false; !pronta;) {
            {
                std::unique_lock espera(trava);
                pronta = terminouUma.wait_for(espera, std::chrono::milliseconds(100),
                                              [&] { return prontas[i] != 0; });
                falha = falhas[i];
            }
            // The line follows the piece the rows wait for, with the nodes its search has generated.
            std::pair<std::string, char> etapa;
            std::uint64_t gerados = 0;
            {
                const std::lock_guard guarda(etapas.trava);
                etapa = etapas.dePeca[i];
                gerados = etapas.geradosDaPeca[i];
            }
            if (!etapa.first.empty() && etapa != mostrada) {
                progresso.Mostra(etapa.first, etapa.second);
                mostrada = etapa;
            }
            progresso.Gerados(gerados);
        }
        if (falha) {
            std::rethrow_exception(falha);
        }
        entrega(i);
    }
    return true;
}
#endif

}  // namespace

unsigned NucleosDaMaquina() {
#ifdef TRAVESSIA_SEM_THREADS
    return 1;
#else
    return std::max(std::thread::hardware_concurrency(), 1u);
#endif
}

void CalculaEmOrdem(std::size_t quantas, [[maybe_unused]] unsigned tarefas, TProgresso& progresso,
                    const std::function<void(std::size_t, TAcompanhamento&)>& calcula,
                    const std::function<void(std::size_t)>& entrega) {
#ifndef TRAVESSIA_SEM_THREADS
    if (tarefas > 1 && quantas > 1 && CalculaEmThreads(quantas, tarefas, progresso, calcula, entrega)) {
        return;
    }
#endif
    for (std::size_t i = 0; i < quantas; ++i) {
        calcula(i, progresso);
        entrega(i);
    }
}
