#pragma once

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "tools/compara/compara.h"

// A run of travessia-compara in the test's process: its exit status and what it wrote.
struct Execucao {
    int status;
    std::string saida;
    std::string erros;
};

inline Execucao Compara(const std::vector<std::string>& argumentos, TIdioma idioma = TIdioma::Portugues) {
    std::ostringstream saida;
    std::ostringstream erros;
    const int status =
        ExecutaCompara(argumentos, saida, erros, nullptr, std::chrono::milliseconds(500), nullptr, idioma);
    return {status, saida.str(), erros.str()};
}

// `texto` cut at each `separador`.
inline std::vector<std::string> Divide(const std::string& texto, char separador) {
    std::vector<std::string> partes;
    std::istringstream in(texto);
    for (std::string parte; std::getline(in, parte, separador);) {
        partes.push_back(parte);
    }
    return partes;
}
