#pragma once

#include <span>

#include "model/lista_nos.h"
#include "search/estatisticas.h"
#include "search/registro_busca.h"

// What the search commands keep between them: the last result, its figures, and the depth limits.
struct TCorrida {
    TListaNos solucao;
    TEstatisticas contadores;
    TTotaisIterativa totais;
    int limite = 0;                // the depth limit typed after `B`
    int limiteDaUltimaRodada = 0;  // after `I`: the limit of its last run

    TCorrida() = default;
    TCorrida(const TCorrida&) = delete;
    TCorrida& operator=(const TCorrida&) = delete;
    ~TCorrida() { LiberaNos(solucao); }
};

// Everything that sets one search strategy apart, in one place: the command loop, the run, the report
// and the comparison tool read it from here.
struct TEstrategia {
    char letra;             // the command, upper case
    const char* titulo;     // the report's title line
    const char* nome;       // the short name in the comparison tool's table
    const char* descricao;  // the long name in the pictures of the comparison tool
    bool noFinalNoFim;      // the final node is the last element of the solution (else the first)
    bool verificaObjetivo;  // the report says so when the goal was out of reach
    bool pedeLimite;        // a depth limit follows the letter
    bool somaRodadas;       // several runs: visited, generated and the memory amounts are totals
    // Runs the search on three missionaries and three cannibals, the result and figures into `corrida`
    // (whose `solucao` is empty).
    void (*executa)(TCorrida& corrida, TRegistroBusca* registro);
};

// The five strategies, in menu order.
std::span<const TEstrategia> Estrategias();

// The strategy of a command letter, either case, or null for any other character.
const TEstrategia* EstrategiaDaLetra(char letra);

// The two commands that are not searches.
inline constexpr char kLetraMenu = 'M';
inline constexpr char kLetraSair = 'S';

// Only a to z are folded; every other byte, NUL and bytes above 127 included, stays as it is.
inline char Maiuscula(char letra) {
    return (letra >= 'a' && letra <= 'z') ? static_cast<char>(letra - 'a' + 'A') : letra;
}
