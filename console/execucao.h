#pragma once

#include "model/lista_nos.h"
#include "search/estatisticas.h"
#include "search/registro_busca.h"

// What the search commands keep between them: the last result, its figures, and the depth limit.
struct TCorrida {
    TListaNos solucao;
    TEstatisticas contadores;
    TTotaisIterativa totais;
    int limite = 0;  // the limit of `B`; after `I`, one past the limit of its last run

    TCorrida() = default;
    TCorrida(const TCorrida&) = delete;
    TCorrida& operator=(const TCorrida&) = delete;
    ~TCorrida() { LiberaNos(solucao); }
};

// Runs the search of a command (`L`, `P`, `B` with `corrida.limite`, `I` or `A`) on three missionaries
// and three cannibals, replacing the result held in `corrida`, and returns the elapsed wall-clock
// milliseconds, a whole number. A `registro`, when given, is told how the tree grew.
double ExecutaBusca(char comando, TCorrida& corrida, TRegistroBusca* registro = nullptr);
