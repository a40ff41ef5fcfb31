#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "idiomas/catalogo.h"
#include "nucleo/estrategias.h"
#include "tools/compara/saida/grade.h"
#include "tools/compara/saida/progresso.h"

// The depths the table runs over by default, as the textbook's table does.
inline constexpr int kProfundidadeDe = 2;
inline constexpr int kProfundidadeAte = 24;

// What the 8-puzzle's table by solution depth asks for.
struct TEscalaPorProfundidade {
    int de = kProfundidadeDe;
    int ate = kProfundidadeAte;
    int amostras = 100;
    std::uint64_t semente = 1;
    std::vector<TEstrategiaPedida> estrategias;  // I, A/fora-do-lugar, A/manhattan by default
    std::uint64_t maxNos = 0;
    unsigned tarefas = 1;
};

// The textbook's table of the 8-puzzle: for each even depth d from `de` to `ate`, `amostras` boards
// drawn at random (from `semente`) among those whose fewest moves to the goal are exactly d, taken from
// a walk back from the goal over the 181,440 boards it reaches; each strategy run on each. One row per
// depth and strategy in the CSV and the JSON (profundidade, estrategia, heuristica, amostras, gerados_media,
// b_efetivo, the b* of that mean as it is, not rounded); the text sets the strategies side by side,
// nodes generated and then b*. A strategy stopped by --max-nos on some board of a depth has "-" there.
void MostraEscalaPorProfundidade(std::ostream& saida, TProgresso& progresso,
                                 const TEscalaPorProfundidade& pedida, TFormatoDaGrade formato,
                                 const TCatalogo& textos);

// The depths the table has rows for from `de` to `ate`: the even ones, as in the textbook's table.
std::vector<int> ProfundidadesDaEscala(int de, int ate);

// The boards of the 8-puzzle whose fewest moves to the goal 0, 1, ..., 8 are exactly `d`, row by row.
std::vector<std::vector<int>> TabuleirosADistancia(int d);
