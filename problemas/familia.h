#pragma once

#include <array>
#include <span>

// The families of problems the searches run on.
enum class TFamilia { Travessia, Deslizante, Jarros, Grafo, Rainhas };

// A heuristic a family offers, by its identifier, in options, links, CSV and JSON; its name and h in
// words for people are in the catalogues, under "heuristica." and it.
struct THeuristicaNomeada {
    const char* nome;
};

// A search a family runs unless the strategies are named: its strategy, by the letter of its command,
// and the heuristic it runs with where it takes one (null: the family's default heuristic, or the one
// asked for).
struct TBuscaPadrao {
    char estrategia;
    const char* heuristica = nullptr;
};

// What registers a family with the views, in its folder's descritor.h: its identifier, in options,
// links, CSV and JSON (its words for people are in the catalogues, under "familia." and it, and
// kPalavrasDaFamilia lists the rest); the heuristics it offers, in the order the heuristic lab lists
// them; and the one its searches use unless another is asked for. Then what its problems run when no
// strategy is named, searches that end in seconds and show what the family teaches: the rows of its
// table (none: every strategy, in menu order), and the two searches its step-by-step view sets side
// by side, each with its own heuristic. A local family's strategies are the local ones, by their
// letters: it runs in the views that climb (the table, the steps and the trials) and in no other.
struct TDescritorDaFamilia {
    TFamilia familia;
    const char* nome;
    std::span<const THeuristicaNomeada> heuristicas;
    const char* heuristicaPadrao;
    std::span<const TBuscaPadrao> tabela;
    std::array<TBuscaPadrao, 2> ladoALado;
    bool local = false;
    // A family of paths whose states the local strategies climb too, bringing its heuristic down.
    bool comBuscaLocal = false;
};

// The words every family has in each catalogue, the family's identifier in place of "{}": its name and
// description in the lists of problems, the step of its plans in the lab, one and many, a plan's summary
// in the page, and how the replay page reads a state aloud.
inline constexpr const char* kPalavrasDaFamilia[] = {
    "familia.{}.nome",        "familia.{}.descricao",     "laboratorio.passo.{}.1",
    "laboratorio.passo.{}.n", "laboratorio.num_passo.{}", "laboratorio.num_passo_custo.{}",
    "pagina.resumo.sim.{}",   "replay.estado.{}",
};
