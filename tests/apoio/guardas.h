#pragma once

// Guards for the tests that change what the whole process shares: each puts back what it found when
// the test ends, however it ends.

#include <cstdlib>
#include <optional>
#include <string>

#include "memoria/pool.h"

// A memory budget of `bytes` for the searches while the guard lives, starting from no memory held.
class TGuardaOrcamento {
public:
    explicit TGuardaOrcamento(std::size_t bytes) : anterior(OrcamentoDeMemoria()) {
        DevolveMemoriaOciosa();
        DefineOrcamentoDeMemoria(bytes);
    }
    ~TGuardaOrcamento() { DefineOrcamentoDeMemoria(anterior); }
    TGuardaOrcamento(const TGuardaOrcamento&) = delete;
    TGuardaOrcamento& operator=(const TGuardaOrcamento&) = delete;

private:
    std::size_t anterior;
};

// An environment variable set to `valor` while the guard lives, then as it was (or unset again).
class TGuardaAmbiente {
public:
    TGuardaAmbiente(const char* nome, const std::string& valor) : nome(nome) {
        if (const char* atual = std::getenv(nome)) {
            anterior = atual;
        }
        setenv(nome, valor.c_str(), 1);
    }
    ~TGuardaAmbiente() {
        if (anterior) {
            setenv(nome, anterior->c_str(), 1);
        } else {
            unsetenv(nome);
        }
    }
    TGuardaAmbiente(const TGuardaAmbiente&) = delete;
    TGuardaAmbiente& operator=(const TGuardaAmbiente&) = delete;

private:
    const char* nome;
    std::optional<std::string> anterior;
};
