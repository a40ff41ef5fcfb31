#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "analise/heuristicas.h"
#include "idiomas/catalogo.h"
#include "nucleo/estrategias.h"
#include "nucleo/estrategias_locais.h"
#include "problemas/problema.h"
#include "tools/compara/saida/grade.h"
#include "tools/compara/vistas/arvore.h"
#include "tools/compara/vistas/escala_por_profundidade.h"
#include "tools/compara/vistas/locais.h"
#include "tools/compara/vistas/passos.h"

// The defaults and bounds of what the command line asks for.
inline constexpr int kLimitePadrao = 11;                 // --limite
inline constexpr int kMissionariosPadrao = 3;            // --missionarios
inline constexpr int kCanibaisPadrao = 3;                // --canibais
inline constexpr int kBarcoPadrao = 2;                   // --barco
inline constexpr std::uint64_t kMaxNosPadrao = 1000000;  // --max-nos: every view in seconds
inline constexpr int kMaisPessoas = 100;                 // the most missionaries, or cannibals
inline constexpr int kMaiorBarco = 20;                   // the largest boat
inline constexpr std::uint64_t kMaiorMaxNos = 2000000000;
inline constexpr unsigned kMaisTarefas = 256;                         // -j, --tarefas
inline constexpr int kMaiorRemo = 100;                                // --custo remo:M:C, each time
inline constexpr int kPesoPadrao = 1;                                 // --peso: h as it is
inline constexpr double kMaiorPeso = 10;                              // --peso
inline constexpr TFamilia kFamiliaPadrao = TFamilia::Travessia;       // --problema
inline constexpr const char* kTabuleiroPadrao = "7,2,4,5,0,6,8,3,1";  // --tabuleiro: the textbook's board
inline constexpr const char* kJarrosPadrao = "3,5";                   // --jarros
inline constexpr int kAlvoPadrao = 4;                                 // --alvo
inline constexpr int kAmostrasPadrao = 100;                           // --amostras
inline constexpr int kMaisAmostras = 10000;
inline constexpr std::uint64_t kSementePadrao = 1;   // --semente
inline constexpr int kMaiorProfundidadeDoOito = 31;  // the 8-puzzle's deepest board
inline constexpr int kRainhasPadrao = 8;             // --rainhas
inline constexpr int kMaisLaterais = 100000;         // --laterais
inline constexpr int kMaisReinicios = 1000000;       // --reinicios-max
inline constexpr int kMaiorTemperatura = 1000;       // --temperatura
inline constexpr int kMaiorFeixe = 1000;             // --feixe
inline constexpr int kMaiorPopulacao = 1000;         // --populacao
inline constexpr int kMaisGeracoes = 100000;         // --geracoes
inline constexpr int kMaisEnsaios = 1000000;         // --ensaios

// What the command line of travessia-compara asks for, read and checked: the puzzle, the strategies,
// what their searches run with, and each view's own settings. The table of views hands each view the
// part it draws.
struct TPedido {
    TFamilia familia = kFamiliaPadrao;  // --problema
    std::vector<int> tabuleiro;         // the sliding-tile puzzle's start and goal (empty: 0, 1, ...)
    std::vector<int> objetivo;
    std::vector<int> jarros;  // the jugs' capacities
    int alvo = kAlvoPadrao;
    bool custoEmLitros = false;
    std::string arquivo;                  // --arquivo: the graph's file, "-" for standard input
    bool ordemAlfabetica = false;         // --ordem alfabetica
    std::shared_ptr<const TGrafo> grafo;  // read from it
    int rainhas = kRainhasPadrao;         // N queens
    std::vector<int> linhasDasRainhas;  // their board: each column's row from 1 (empty: drawn from the seed)
    int missionarios = kMissionariosPadrao;
    int canibais = kCanibaisPadrao;
    int lugaresNoBarco = kBarcoPadrao;
    std::vector<const TEstrategia*> estrategias;  // of a tree, a trace, or a page (one or two)
    // Each one's own heuristic, where the view's value names one ("A/manhattan"); --heuristica otherwise.
    std::vector<std::optional<std::string>> heuristicasDosLados;
    std::optional<int> limite;  // of the depth-limited strategy
    std::uint64_t maxNos = kMaxNosPadrao;
    TCustos custos;                         // what a crossing costs
    std::optional<double> peso;             // of h, for weighted A*
    std::optional<std::string> heuristica;  // the h of the strategies that use one, by name
    std::optional<TRepetidos> repetidos;    // the check against repeated states, when not each strategy's own
    bool csv = false;
    // --estados-distintos: the table counts the distinct states of every row, past the bound too
    bool estadosDistintos = false;
    TCorte corte;           // the tree and the page
    TPassosPedidos passos;  // the trace
    int de = 0;             // the curve's first limit, or the scale's first n
    int ate = 0;            // and the last
    std::vector<TEstrategiaPedida>
        estrategiasPedidas;          // --estrategias: the table's rows, the scale's columns
    int amostras = kAmostrasPadrao;  // the sliding puzzle's scale: boards per depth
    std::uint64_t semente = kSementePadrao;
    // On a local family, the strategies of the view's value, or of --estrategias (none: every one).
    std::vector<const TEstrategiaLocal*> estrategiasLocais;
    TParametrosLocais parametrosLocais;
    std::uint64_t ensaios = 0;            // --ensaios: runs of each
    bool tabuleiroDado = false;           // --tabuleiro given, not its default
    std::optional<unsigned> tarefas;      // threads of the curve, the scale and the lab (default: the cores)
    TIdioma idioma = TIdioma::Portugues;  // of every text a person reads

    const TCatalogo& Textos() const { return Catalogo(idioma); }
    // How the grids are written: one JSON document (--json), comma-separated values (--csv), or aligned
    // for a person.
    TFormatoDaGrade FormatoDaGrade() const {
        return passos.json ? TFormatoDaGrade::Json : csv ? TFormatoDaGrade::Csv : TFormatoDaGrade::Texto;
    }

    std::string NomeDaHeuristica() const { return heuristica.value_or(HeuristicaPadrao(familia)); }
    // The heuristic the `lado`-th strategy of the view runs with.
    std::string NomeDaHeuristica(std::size_t lado) const {
        return lado < heuristicasDosLados.size() && heuristicasDosLados[lado] ? *heuristicasDosLados[lado]
                                                                              : NomeDaHeuristica();
    }
    TProblema Problema() const {
        switch (familia) {
            case TFamilia::Travessia:
                break;
            case TFamilia::Deslizante:
                return TProblema(std::make_shared<const TDeslizante>(tabuleiro, objetivo));
            case TFamilia::Jarros:
                return TProblema(std::make_shared<const TJarros>(jarros, alvo, custoEmLitros));
            case TFamilia::Grafo:
                return TProblema(grafo);
            case TFamilia::Rainhas:
                // Its strategies climb a board of its own (PedidoLocal): no view asks it for a problem.
                throw std::logic_error("N queens runs local strategies only");
        }
        return TProblema(missionarios, canibais, lugaresNoBarco, custos);
    }
    // Whether the request climbs: a local family's, or local strategies named on a family that takes them.
    bool Local() const { return FamiliaLocal(familia) || !estrategiasLocais.empty(); }
    // The local strategies that run on the family: on the sliding puzzle, all but the genetic algorithm,
    // whose states are strings of genes.
    std::vector<const TEstrategiaLocal*> EstrategiasLocaisDaFamilia() const {
        std::vector<const TEstrategiaLocal*> todas;
        for (const TEstrategiaLocal& estrategia : EstrategiasLocais()) {
            if (!estrategia.pedeGenes || familia == TFamilia::Rainhas) {
                todas.push_back(&estrategia);
            }
        }
        return todas;
    }
    // The local strategies the request runs: those named, or every one that runs on the family.
    std::vector<const TEstrategiaLocal*> EstrategiasLocaisPedidas() const {
        return estrategiasLocais.empty() ? EstrategiasLocaisDaFamilia() : estrategiasLocais;
    }
    // What the views of local search are asked, once the request is checked: the strategies, and on
    // the sliding puzzle its board and the heuristic it brings down.
    TPedidoLocal PedidoLocal() const {
        TPedidoLocal local{.rainhas = rainhas,
                           .estrategias = EstrategiasLocaisPedidas(),
                           .tabuleiro = linhasDasRainhas,
                           .deslizante = nullptr,
                           .heuristicaDoDeslizante = THeuristicaDeslizante::Manhattan,
                           .sorteiaOTabuleiro = false,
                           .semente = semente,
                           .parametros = parametrosLocais,
                           .formato = FormatoDaGrade(),
                           .maxPassos = passos.maxPassos.value_or(kPassosSemPedido)};
        if (familia == TFamilia::Deslizante) {
            local.deslizante = std::make_shared<const TDeslizante>(tabuleiro, objetivo);
            local.heuristicaDoDeslizante = NomeDaHeuristica() == "fora-do-lugar"
                                               ? THeuristicaDeslizante::ForaDoLugar
                                               : THeuristicaDeslizante::Manhattan;
            local.sorteiaOTabuleiro = ensaios > 0 && !tabuleiroDado;
        }
        return local;
    }
    // What the searches of `problema` run with: the limit, the cap, the heuristic, and who follows them.
    // `lado`: of the view's `lado`-th strategy, with its own heuristic.
    TParametrosBusca ParametrosPara(const TProblema& problema, TAcompanhamento* acompanhamento = nullptr,
                                    std::size_t lado = 0) const {
        return {.limite = limite.value_or(kLimitePadrao),
                .maxNos = maxNos,
                .heuristica = *HeuristicaDoNome(NomeDaHeuristica(lado), problema),
                .peso = peso.value_or(kPesoPadrao),
                .repetidos = repetidos,
                .acompanhamento = acompanhamento};
    }
};
