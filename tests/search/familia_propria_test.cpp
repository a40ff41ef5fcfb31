#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "problemas/grafo/grafo.h"
#include "problemas/problema.h"
#include "problemas/rainhas/rainhas_incrementais.h"
#include "search/busca.h"
#include "search/busca_a_estrela.h"
#include "search/busca_bidirecional.h"
#include "search/busca_iterativa.h"
#include "search/busca_recursiva.h"

// The searches over a family whose states are its own, not the crossing's: N queens placed one by one,
// whose boards hold up to 64 rows; and a maze of squares, which can walk back from its goal.

namespace {

using TEstadoDasRainhas = TRainhasIncrementais::Estado;

// The states of a plan, root first.
std::vector<std::string> Caminho(const TRainhasIncrementais& rainhas, const TNoDe<TEstadoDasRainhas>* no) {
    std::vector<std::string> caminho;
    for (; no != nullptr; no = no->Pai()) {
        caminho.insert(caminho.begin(), rainhas.Texto(no->Estado()));
    }
    return caminho;
}

// Depth-first search written out on its own, the child generated last taken first, as from a stack (or
// the first first): the nodes it takes until the first solution.
std::uint32_t TomadosAteASolucao(const TRainhasIncrementais& rainhas, std::string& solucao,
                                 bool primeiroFilhoPrimeiro = false) {
    std::uint32_t tomados = 0;
    bool achou = false;
    std::function<void(const TEstadoDasRainhas&)> desce = [&](const TEstadoDasRainhas& estado) {
        ++tomados;
        if (rainhas.Objetivo(estado)) {
            solucao = rainhas.Texto(estado);
            achou = true;
            return;
        }
        std::vector<TEstadoDasRainhas> filhos;
        rainhas.Filhos(estado, [&](const TEstadoDasRainhas& filho, int) { filhos.push_back(filho); });
        if (!primeiroFilhoPrimeiro) {
            std::reverse(filhos.begin(), filhos.end());
        }
        for (const TEstadoDasRainhas& filho : filhos) {
            if (!achou) {
                desce(filho);
            }
        }
    };
    desce(rainhas.Inicial());
    return tomados;
}

TEST(BuscaNaFamiliaPropria, BreadthFirstSearchGeneratesEveryOneOfEightQueens2057States) {
    const TRainhasIncrementais rainhas(8);
    const TResultadoBuscaDe<TEstadoDasRainhas> resultado = BuscaEmLargura(rainhas);
    EXPECT_EQ(resultado.figuras.nosGerados, 2057u);
    // Every board of fewer than 8 queens is taken before the first of 8, the goal.
    EXPECT_EQ(resultado.figuras.nosVisitados, 2057u - 92u + 1u);
    EXPECT_EQ(resultado.figuras.profundidadeMaxima, 8);
    ASSERT_NE(resultado.noFinal, nullptr);
    EXPECT_TRUE(rainhas.Objetivo(resultado.noFinal->Estado()));
    EXPECT_EQ(Caminho(rainhas, resultado.noFinal).front(), "-,-,-,-,-,-,-,-");
    EXPECT_EQ(Caminho(rainhas, resultado.noFinal).size(), 9u);
}

TEST(BuscaNaFamiliaPropria, DepthFirstSearchTakesTheNodesARecursiveWalkTakesAndFindsItsSolution) {
    for (const int n : {4, 8, 12, 20}) {
        const TRainhasIncrementais rainhas(n);
        std::string solucao;
        const std::uint32_t tomados = TomadosAteASolucao(rainhas, solucao);
        const TResultadoBuscaDe<TEstadoDasRainhas> resultado = BuscaEmProfundidade(rainhas);
        EXPECT_EQ(resultado.figuras.nosVisitados, tomados) << n;
        ASSERT_NE(resultado.noFinal, nullptr);
        EXPECT_EQ(rainhas.Texto(resultado.noFinal->Estado()), solucao) << n;
        EXPECT_EQ(resultado.noFinal->Profundidade(), n);
    }
    const TResultadoBuscaDe<TEstadoDasRainhas> oito = BuscaEmProfundidade(TRainhasIncrementais(8));
    EXPECT_EQ(TRainhasIncrementais(8).Texto(oito.noFinal->Estado()), "8,4,1,3,6,2,7,5");
}

TEST(BuscaNaFamiliaPropria, ALimitShortOfTheBoardTakesEveryPartialBoardAndFindsNone) {
    const TRainhasIncrementais rainhas(8);
    const TResultadoBuscaDe<TEstadoDasRainhas> resultado = BuscaLimitada(rainhas, 7);
    EXPECT_EQ(resultado.figuras.nosVisitados, 2057u - 92u);
    EXPECT_EQ(resultado.figuras.nosGerados, 2057u - 92u);
    ASSERT_NE(resultado.noFinal, nullptr);
    EXPECT_FALSE(rainhas.Objetivo(resultado.noFinal->Estado()));
}

TEST(BuscaNaFamiliaPropria, TheCapAndTheCheckOfTheCallerHoldOnAFamilysOwnStates) {
    const TRainhasIncrementais rainhas(8);
    EXPECT_THROW(BuscaEmLargura(rainhas, {.maxNos = 100}), TBuscaInterrompida);
    // No board is reached twice: the check of the graph changes nothing but what it keeps.
    const TResultadoBuscaDe<TEstadoDasRainhas> fechados =
        BuscaEmLargura(rainhas, {.repetidos = TRepetidos::Fechados});
    EXPECT_EQ(fechados.figuras.nosGerados, 2057u);
}

// With h the queens still to place, every board's f is N: A* takes them in the order they came, as
// breadth-first search does, and so does uniform-cost search, whose g is the depth. Greedy search, by h
// alone, takes the deepest first, the first of them first: depth-first search in the children's order.
// So does recursive best-first search, which goes down the first of equal children, and leaves a dead
// end (f infinite) never to come back to it.
TEST(BuscaNaFamiliaPropria, TheBestFirstSearchesRunWithAHeuristicOfTheFamilysOwnStates) {
    const TRainhasIncrementais rainhas(8);
    const TRainhasSemColocar h{8};
    std::string primeira;
    const std::uint32_t emOrdem = TomadosAteASolucao(rainhas, primeira, true);
    EXPECT_EQ(primeira, "1,5,8,6,3,7,2,4");
    struct TCaso {
        const char* nome;
        TResultadoBuscaDe<TEstadoDasRainhas> resultado;
        std::uint32_t tomados;
        std::uint32_t gerados;
    };
    TCaso casos[] = {
        {"custo uniforme", BuscaDeCustoUniforme(rainhas), 2057 - 92 + 1, 2057},
        {"A*", BuscaAEstrela(rainhas, h), 2057 - 92 + 1, 2057},
        {"A* ponderada", BuscaAEstrelaPonderada(rainhas, h, 2.0), emOrdem, 0},
        {"gulosa", BuscaGulosa(rainhas, h), emOrdem, 0},
        {"recursiva", BuscaRecursivaPelaMelhor(rainhas, h), emOrdem, 0},
    };
    for (const TCaso& caso : casos) {
        EXPECT_EQ(caso.resultado.figuras.nosVisitados, caso.tomados) << caso.nome;
        if (caso.gerados > 0) {
            EXPECT_EQ(caso.resultado.figuras.nosGerados, caso.gerados) << caso.nome;
        }
        ASSERT_NE(caso.resultado.noFinal, nullptr) << caso.nome;
        EXPECT_TRUE(rainhas.Objetivo(caso.resultado.noFinal->Estado())) << caso.nome;
    }
    EXPECT_EQ(rainhas.Texto(casos[3].resultado.noFinal->Estado()), primeira);
    const TResultadoBuscaDe<TEstadoDasRainhas>& recursiva = casos[4].resultado;
    EXPECT_EQ(rainhas.Texto(recursiva.noFinal->Estado()), primeira);
    ASSERT_TRUE(recursiva.recursiva.has_value());
    EXPECT_EQ(recursiva.recursiva->reexpansoes, 0u);
    EXPECT_EQ(recursiva.recursiva->maiorRecursao, 8);
    // It hands over the path alone, the goal first.
    EXPECT_EQ(recursiva.nos.Lista().size(), 9u);
    EXPECT_EQ(recursiva.nos.Lista().front(), recursiva.noFinal);
}

// Iterative deepening takes, at each limit short of 8, every board of up to that many queens (1, 9, 51,
// 191, 535, 1,103, 1,653 and 1,965 of them), then what depth-first search takes. IDA*'s first bound,
// h of the empty board, is already 8: one run, depth-first search's.
TEST(BuscaNaFamiliaPropria, TheIterativeSearchesRunOnAFamilysOwnStates) {
    const TRainhasIncrementais rainhas(8);
    const TResultadoBuscaDe<TEstadoDasRainhas> profundidade = BuscaEmProfundidade(rainhas);

    const TResultadoBuscaDe<TEstadoDasRainhas> iterativa = BuscaIterativa(rainhas);
    ASSERT_TRUE(iterativa.rodadas.has_value());
    EXPECT_EQ(iterativa.rodadas->quantas, 8);
    EXPECT_EQ(iterativa.rodadas->totais.totalNosVisitados,
              9u + 51u + 191u + 535u + 1103u + 1653u + 1965u + profundidade.figuras.nosVisitados);
    EXPECT_EQ(rainhas.Texto(iterativa.noFinal->Estado()), rainhas.Texto(profundidade.noFinal->Estado()));

    const TResultadoBuscaDe<TEstadoDasRainhas> ida = BuscaIdaEstrela(rainhas, TRainhasSemColocar{8});
    ASSERT_TRUE(ida.rodadas.has_value());
    EXPECT_EQ(ida.rodadas->quantas, 1);
    EXPECT_EQ(ida.rodadas->ultimoLimite, 8);
    EXPECT_EQ(ida.figuras.nosVisitados, profundidade.figuras.nosVisitados);
    EXPECT_EQ(ida.figuras.nosGerados, profundidade.figuras.nosGerados);
}

// A maze of squares, rows of text: '#' a wall, 'S' the start, 'G' the goal, a digit what it costs to
// stand on a square (any other square costs 1). A step goes up, down, left or right into an open
// square and costs what the two squares cost together, the same both ways: the maze can walk back from
// its goal. Its states are its own, two bytes.
class TLabirinto {
public:
    struct Estado {
        std::uint8_t linha = 0;
        std::uint8_t coluna = 0;
        friend bool operator==(const Estado&, const Estado&) = default;
    };
    using Movimento = int;  // up, down, left, right
    struct HashDoEstado {
        std::size_t operator()(const Estado& estado) const noexcept {
            return std::size_t{estado.linha} * 256 + estado.coluna;
        }
    };

    explicit TLabirinto(std::vector<std::string> linhas) : linhas(std::move(linhas)) {}

    Estado Inicial() const { return Achada('S'); }
    Estado UnicoObjetivo() const { return Achada('G'); }
    bool Objetivo(const Estado& estado) const { return Casa(estado.linha, estado.coluna) == 'G'; }

    template <typename Filho>
    void Filhos(const Estado& estado, Filho&& filho) const {
        static constexpr int kPassos[][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (int movimento = 0; movimento < 4; ++movimento) {
            const int linha = estado.linha + kPassos[movimento][0];
            const int coluna = estado.coluna + kPassos[movimento][1];
            if (Casa(linha, coluna) != '#') {
                const Estado vizinho{static_cast<std::uint8_t>(linha), static_cast<std::uint8_t>(coluna)};
                EntregaFilho(filho, vizinho, Custo(estado) + Custo(vizinho), movimento);
            }
        }
    }

    std::string Texto(const Estado& estado) const {
        return "l" + std::to_string(estado.linha) + "c" + std::to_string(estado.coluna);
    }
    std::size_t EstadosNumerados() const { return linhas.size() * Largura(); }
    std::size_t NumeroDoEstado(const Estado& estado) const {
        return estado.linha * Largura() + estado.coluna;
    }

    // The same maze as a graph's file: every step an edge one way, each square's in the order of its
    // children, and `h` at every open square.
    template <typename H>
    std::string ComoGrafo(const H& h) const {
        std::ostringstream texto;
        texto << "inicio " << Texto(Inicial()) << "\nobjetivo " << Texto(UnicoObjetivo()) << "\n";
        for (const Estado& estado : Abertas()) {
            Filhos(estado, [&](const Estado& vizinho, int custo) {
                texto << Texto(estado) << " -> " << Texto(vizinho) << " " << custo << "\n";
            });
            texto << "h " << Texto(estado) << " " << h(estado) << "\n";
        }
        return texto.str();
    }

    std::size_t Largura() const { return linhas.front().size(); }

private:
    char Casa(int linha, int coluna) const {
        if (linha < 0 || coluna < 0 || linha >= static_cast<int>(linhas.size()) ||
            coluna >= static_cast<int>(Largura())) {
            return '#';
        }
        return linhas[static_cast<std::size_t>(linha)][static_cast<std::size_t>(coluna)];
    }
    int Custo(const Estado& estado) const {
        const char casa = Casa(estado.linha, estado.coluna);
        return casa >= '1' && casa <= '9' ? casa - '0' : 1;
    }
    std::vector<Estado> Abertas() const {
        std::vector<Estado> abertas;
        for (std::size_t linha = 0; linha < linhas.size(); ++linha) {
            for (std::size_t coluna = 0; coluna < Largura(); ++coluna) {
                if (linhas[linha][coluna] != '#') {
                    abertas.push_back({static_cast<std::uint8_t>(linha), static_cast<std::uint8_t>(coluna)});
                }
            }
        }
        return abertas;
    }
    Estado Achada(char casa) const {
        for (const Estado& estado : Abertas()) {
            if (Casa(estado.linha, estado.coluna) == casa) {
                return estado;
            }
        }
        return {};
    }

    std::vector<std::string> linhas;
};
static_assert(ProblemaReversivel<TLabirinto>);
static_assert(!ProblemaReversivel<TRainhasIncrementais>);

// h of a square: the steps to the goal with no wall in the way, each costing 2 at least. Consistent.
struct TDistanciaAoObjetivo {
    TLabirinto::Estado objetivo;
    int operator()(const TLabirinto::Estado& estado) const {
        return 2 * (std::abs(estado.linha - objetivo.linha) + std::abs(estado.coluna - objetivo.coluna));
    }
};

// What a search hands over, as text to hold against another's: every node handed over in order, with
// its depth and g; the path to the final node; the figures; and what recursive best-first and
// bidirectional search add.
template <typename E, typename Texto>
std::vector<std::string> Entregue(const TResultadoBuscaDe<E>& resultado, Texto texto) {
    std::vector<std::string> linhas;
    const auto doNo = [&](const TNoDe<E>* no) {
        return texto(no->Estado()) + " p" + std::to_string(no->Profundidade()) + " g" +
               std::to_string(no->CustoDoCaminho());
    };
    for (const TNoDe<E>* no : resultado.nos.Lista()) {
        linhas.push_back("entregue " + doNo(no));
    }
    for (const TNoDe<E>* no = resultado.noFinal; no != nullptr; no = no->Pai()) {
        linhas.push_back("caminho " + doNo(no));
    }
    const TEstatisticas& f = resultado.figuras;
    linhas.push_back("figuras " + std::to_string(f.nosVisitados) + " " + std::to_string(f.nosGerados) + " " +
                     std::to_string(f.maxNosMemoria) + " " + std::to_string(f.nosNaArvore) + " " +
                     std::to_string(f.profundidadeMaxima));
    if (resultado.recursiva) {
        linhas.push_back("recursiva " + std::to_string(resultado.recursiva->reexpansoes) + " " +
                         std::to_string(resultado.recursiva->maiorRecursao));
    }
    if (const auto& b = resultado.bidirecional) {
        linhas.push_back("bidirecional " + std::to_string(b->visitadosIda) + " " +
                         std::to_string(b->geradosIda) + " " + std::to_string(b->visitadosVolta) + " " +
                         std::to_string(b->geradosVolta) + " " +
                         (b->encontro ? texto(*b->encontro) : std::string("-")));
    }
    return linhas;
}

// Recursive best-first and bidirectional search on the maze's own states hand over what they hand over on
// the same maze read as a graph, whose states are the views': the same nodes in the same order, the same
// plan and figures. Costs that vary make recursive best-first search forget and come back; a goal walled
// off leaves both without a plan.
TEST(BuscaNaFamiliaPropria, RecursiveAndBidirectionalSearchOnAMazeOfItsOwnAgreeWithTheGraphOfIt) {
    struct TCaso {
        const char* nome;
        std::vector<std::string> linhas;
        bool achou;
    };
    const TCaso casos[] = {
        {"custos que variam", {"S.3.#....", ".#.9.#.#.", ".#...2.#.", ".####.##.", "...4....G"}, true},
        {"corredor", {"S.......G"}, true},
        {"sala aberta", {"S2...", ".....", "..5..", "....G"}, true},
        {"objetivo murado", {"S..#.", "...#G", "..##."}, false},
    };
    bool voltou = false;
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const TLabirinto labirinto(caso.linhas);
        const TDistanciaAoObjetivo h{labirinto.UnicoObjetivo()};
        std::istringstream arquivo(labirinto.ComoGrafo(h));
        std::vector<TGrafo::TFalha> falhas;
        const auto grafo = std::make_shared<const TGrafo>(TGrafo::Le(arquivo, falhas));
        ASSERT_TRUE(falhas.empty());
        const TProblema problema(grafo);
        ASSERT_TRUE(problema.Reversivel());
        const THeuristica doArquivo = THeuristicaDoArquivo{grafo};
        const auto doLabirinto = [&](const TLabirinto::Estado& estado) { return labirinto.Texto(estado); };
        const auto doGrafo = [&](TEstado estado) { return grafo->Texto(estado); };

        for (const TRepetidos checagem : {TRepetidos::Caminho, TRepetidos::Nenhum}) {
            if (!caso.achou && checagem == TRepetidos::Nenhum) {
                continue;  // tree search without a plan goes round for ever
            }
            const TControleBusca controle{.repetidos = checagem};
            const TResultadoBuscaDe<TLabirinto::Estado> propria =
                BuscaRecursivaPelaMelhor(labirinto, h, controle);
            EXPECT_EQ(Entregue(propria, doLabirinto),
                      Entregue(BuscaRecursivaPelaMelhor(problema, doArquivo, controle), doGrafo));
            EXPECT_EQ(labirinto.Objetivo(propria.noFinal->Estado()), caso.achou);
            voltou = voltou || propria.recursiva->reexpansoes > 0;
        }

        const TResultadoBuscaDe<TLabirinto::Estado> propria = BuscaBidirecional(labirinto);
        EXPECT_EQ(Entregue(propria, doLabirinto), Entregue(BuscaBidirecional(problema), doGrafo));
        EXPECT_EQ(labirinto.Objetivo(propria.noFinal->Estado()), caso.achou);
        EXPECT_EQ(propria.bidirecional->encontro.has_value(), caso.achou);
    }
    EXPECT_TRUE(voltou);
}

// Both searches stop at the cap on a family's own states too, and give back the nodes they made.
TEST(BuscaNaFamiliaPropria, RecursiveAndBidirectionalSearchStopAtTheCapOnAFamilysOwnStates) {
    const TLabirinto labirinto({"S.3.#....", ".#.9.#.#.", ".#...2.#.", ".####.##.", "...4....G"});
    const TControleBusca controle{.maxNos = 10};
    EXPECT_THROW(
        BuscaRecursivaPelaMelhor(labirinto, TDistanciaAoObjetivo{labirinto.UnicoObjetivo()}, controle),
        TBuscaInterrompida);
    EXPECT_THROW(BuscaBidirecional(labirinto, controle), TBuscaInterrompida);
}

}  // namespace
