#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "analise/heuristicas.h"
#include "analise/nomes.h"
#include "nucleo/estrategias.h"
#include "nucleo/resultado.h"
#include "problemas/problema.h"
#include "search/registro_busca.h"

// One run of a strategy with a record of how its tree grew: what the views of the comparison tool
// (the tree picture, the step trace, the replay page) are drawn from. For iterative deepening, the
// record of all its runs. A run that does not conclude (out of memory, or past its cap) keeps no
// figures: the views say so instead, or draw its record as it stood when it stopped.
struct TBuscaRegistrada {
    // With `passosDetalhados`, the record keeps the details of that many steps only (a trace that shows
    // no more), and counts the rest.
    // With `contaPorEstado`, the record also counts the nodes generated and taken on each state.
    // `textos`: the words of the views drawn from it.
    TBuscaRegistrada(const TEstrategia& estrategia, const TProblema& problema,
                     const TParametrosBusca& parametros, std::string nomeDaHeuristica = kHeuristicaPadrao,
                     std::optional<int> passosDetalhados = std::nullopt, bool contaPorEstado = false,
                     const TCatalogo& textos = Catalogo(TIdioma::Portugues));

    const TEstrategia& estrategia;
    TProblema problema;
    TParametrosBusca parametros;
    std::string nomeDaHeuristica;  // the name of `parametros.heuristica`
    TRegistroBusca registro;
    TResultado resultado;
    TResumo resumo{};             // only for a concluded run
    std::vector<bool> noCaminho;  // for each node of the record: on the path to the goal
    // Bidirectional search: the record's nodes where its plan joins the two trees, the start's side
    // first, when it found one.
    std::optional<std::pair<int, int>> encontro;
    const TCatalogo& textos;

    // The steps whose details the record kept whole: those it was asked to keep, but of a run stopped by
    // its cap in the middle of a step, only the steps before it, whose frontier after them it recorded.
    int PassosDetalhados() const;

    // The runs whose steps the record kept in detail (those that start before its last such step), the
    // first always: what a picture of every run draws.
    std::size_t RodadasDetalhadas() const;

    // "Busca em profundidade limitada (limite 11)" and the like (TituloDaBusca).
    std::string Titulo() const;
};

// When the run of `busca` did not conclude, says why on `erros` and returns true.
bool DizSeNaoConcluiu(const TBuscaRegistrada& busca, std::ostream& erros);
