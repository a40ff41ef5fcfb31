/*
 * Measures how search effort grows with solution depth on the 3 x 3 sliding puzzle. A
 * breadth-first walk from the goal gives the distance of each board it reaches; samples are drawn
 * from the boards at each wanted depth, and the strategies then search the same samples. The
 * pieces of work are depth and strategy pairs numbered row by row, each leaving its mean in
 * medias, while paradaEm is shared between them to stop a strategy from running deeper. The same
 * calcula feeds both outputs, a grid row per piece for programs or a text line per depth.
 */
#include "tools/compara/vistas/escala_por_profundidade.h"

#include <atomic>
#include <deque>
#include <memory>
#include <random>

#include "analise/heuristicas.h"
#include "analise/metricas.h"
#include "analise/nomes.h"
#include "idiomas/texto_na_tela.h"
#include "nucleo/execucao.h"
#include "tools/compara/saida/colunas.h"
#include "tools/compara/saida/grade.h"
#include "tools/compara/vistas/paralelo.h"

namespace {

constexpr int kLado = 3;

// The fewest moves to the goal of every board, by number; 255 for those out of reach.
const std::vector<std::uint8_t>& DistanciasAoObjetivo(const TDeslizante& tabuleiro) {
    // Computed on the first call and kept for the whole run, so later calls ignore tabuleiro:
    // every caller has to pass a puzzle with the same goal. C++ runs the initialiser once even
    // when threads arrive together.
    static const std::vector<std::uint8_t> distancias = [&] {
        std::vector<std::uint8_t> d(tabuleiro.EstadosNumerados(), 255);
        std::deque<TEstado> fila = {tabuleiro.EstadoObjetivo()};
        d[tabuleiro.NumeroDoEstado(fila.front())] = 0;
        while (!fila.empty()) {
            const TEstado estado = fila.front();
            fila.pop_front();
            const std::uint8_t aqui = d[tabuleiro.NumeroDoEstado(estado)];
            // A slide can be undone by sliding the tile back, so the moves counted outward from
            // the goal are also the moves needed to return to it.
            tabuleiro.Filhos(estado, [&](TEstado vizinho, int) {
                std::uint8_t& ali = d[tabuleiro.NumeroDoEstado(vizinho)];
                // The queue hands boards out in order of distance, so the first arrival is the
                // shortest, and marking it here keeps a board from being queued twice. The
                // farthest 8-puzzle boards are 31 moves away, well short of the marker 255.
                if (ali == 255) {
                    ali = static_cast<std::uint8_t>(aqui + 1);
                    fila.push_back(vizinho);
                }
            });
        }
        return d;
    }();
    return distancias;
}

TDeslizante OitoDoObjetivo() {
    return TDeslizante(TDeslizante::ObjetivoPadrao(kLado * kLado), {});
}

std::vector<int> Pecas(const TDeslizante& tabuleiro, TEstado estado) {
    const TDeslizante::TTabuleiro pecas = tabuleiro.Tabuleiro(estado);
    return std::vector<int>(pecas.begin(), pecas.begin() + kLado * kLado);
}

// How a column names a strategy: "A*/manhattan", or "I" alone.
std::string NomeDoPar(const TEstrategiaPedida& par, const TCatalogo* textos) {
    const std::string nome = textos ? NomeDaEstrategia(*par.estrategia, *textos) : par.estrategia->nome;
    if (!par.heuristica) {
        return nome;
    }
    // With a catalogue, manhattan is looked up under heuristica.manhattan.nome; without one the
    // bare name is joined.
    return nome + "/" + (textos ? (*textos)["heuristica." + *par.heuristica + ".nome"] : *par.heuristica);
}

}  // namespace

std::vector<int> ProfundidadesDaEscala(int de, int ate) {
    std::vector<int> profundidades;
    // An odd start moves up to the next even depth: 3 to 8 gives 4, 6 and 8, and an ate below the
    // first even depth gives an empty list.
    for (int d = de + (de % 2 != 0 ? 1 : 0); d <= ate; d += 2) {
        profundidades.push_back(d);
    }
    return profundidades;
}

std::vector<std::vector<int>> TabuleirosADistancia(int d) {
    const TDeslizante oito = OitoDoObjetivo();
    const std::vector<std::uint8_t>& distancias = DistanciasAoObjetivo(oito);
    std::vector<std::vector<int>> tabuleiros;
    // Boards come out in order of their number, and the sampling depends on that order, since a
    // draw is an index into this list. A depth with no boards gives an empty list.
    for (std::size_t n = 0; n < distancias.size(); ++n) {
        if (distancias[n] == d) {
            tabuleiros.push_back(Pecas(oito, oito.EstadoDoNumero(n)));
        }
    }
    return tabuleiros;
}

void MostraEscalaPorProfundidade(std::ostream& saida, TProgresso& progresso,
                                 const TEscalaPorProfundidade& pedida, TFormatoDaGrade formato,
                                 const TCatalogo& textos) {
    // CSV or JSON, for programs: the names and words as they are.
    const bool dados = formato != TFormatoDaGrade::Texto;
    const std::vector<int> profundidades = ProfundidadesDaEscala(pedida.de, pedida.ate);
    // The boards of each depth, drawn before any search so that they depend on the seed alone.
    std::mt19937_64 sorteio(pedida.semente);
    std::vector<std::vector<std::vector<int>>> amostras;
    for (const int d : profundidades) {
        const std::vector<std::vector<int>> todos = TabuleirosADistancia(d);
        std::vector<std::vector<int>>& dela = amostras.emplace_back();
        // Drawn with replacement, so the sample keeps its size even where boards are few: depth 2
        // has four boards, and 100 draws repeat them. A depth without boards gets an empty sample,
        // and the test also keeps the remainder below from dividing by zero.
        for (int i = 0; i < pedida.amostras && !todos.empty(); ++i) {
            // The engine's numbers alone, which the standard fixes, so that a seed draws the same boards
            // on every system (the distributions' algorithms are each library's own).
            dela.push_back(todos[static_cast<std::size_t>(sorteio() % todos.size())]);
        }
    }

    const std::size_t pares = pedida.estrategias.size();
    struct TMedia {
        std::optional<double> gerados;  // none when a board's search did not conclude
    };
    std::vector<TMedia> medias(profundidades.size() * pares);
    // A strategy stopped by the cap at some depth is not run deeper, where it would be stopped again,
    // only later: the first depth at which each pair was stopped.
    std::vector<std::atomic<std::size_t>> paradaEm(pares);
    // One past the last row stands for a strategy that has not been stopped.
    for (std::atomic<std::size_t>& parada : paradaEm) {
        parada = profundidades.size();
    }
    const auto calcula = [&](std::size_t i, TAcompanhamento& acompanhamento) {
        const std::size_t linha = i / pares;
        const TEstrategiaPedida& par = pedida.estrategias[i % pares];
        if (paradaEm[i % pares] < linha) {
            return;
        }
        acompanhamento.Etapa(
            textos("progresso.escala_profundidade",
                   {{"d", std::to_string(profundidades[linha])}, {"estrategia", NomeDoPar(par, &textos)}}),
            par.estrategia->letra);
        double soma = 0;
        for (const std::vector<int>& tabuleiro : amostras[linha]) {
            const TProblema problema(std::make_shared<const TDeslizante>(tabuleiro, std::vector<int>{}));
            const TParametrosBusca parametros = {
                .maxNos = pedida.maxNos,
                .heuristica = *HeuristicaDoNome(
                    par.heuristica.value_or(HeuristicaPadrao(TFamilia::Deslizante)), problema),
                .acompanhamento = &acompanhamento};
            const TResultado resultado = Executa(*par.estrategia, problema, parametros);
            // One unfinished board leaves the whole mean unset, shown as "-": averaging only the
            // finished ones would leave out the costliest searches and look too low.
            if (!resultado.Concluida()) {
                std::size_t antes = paradaEm[i % pares];
                // Lowers the stored row to the least one seen. A failed exchange reloads antes, so
                // if it held 12 and another thread puts 3 while this one offers 5, the loop finds
                // that 5 is not below 3 and leaves 3.
                while (linha < antes && !paradaEm[i % pares].compare_exchange_weak(antes, linha)) {
                }
                return;
            }
            soma += static_cast<double>(Resume(resultado).nosGerados);
        }
        // An empty sample gives 0 rather than 0 / 0.
        medias[i].gerados = amostras[linha].empty() ? 0 : soma / static_cast<double>(amostras[linha].size());
    };

    const TCatalogo* naTela = dados ? nullptr : &textos;
    const auto numero = [](std::optional<double> valor, int casas) {
        return valor ? ComCasas(*valor, casas) : std::string("-");
    };
    const auto bEfetivo = [&](std::optional<double> gerados, int d) -> std::optional<double> {
        if (!gerados) {
            return std::nullopt;
        }
        return FatorDeRamificacao(*gerados, d);
    };
    if (dados) {
        TEscritorDeGrade grade(saida, formato,
                               {{"profundidade", 3},
                                {"estrategia", 3},
                                {"heuristica", 3},
                                {"amostras", 3},
                                {"gerados_media", 3},
                                {"b_efetivo", 3}},
                               nullptr);
        CalculaEmOrdem(medias.size(), pedida.tarefas, progresso, calcula, [&](std::size_t i) {
            const std::size_t linha = i / pares;
            const TEstrategiaPedida& par = pedida.estrategias[i % pares];
            const int d = profundidades[linha];
            // A strategy that uses no heuristic gets an empty cell; otherwise the default named
            // here must be the one calcula falls back on.
            const bool usaH = par.estrategia->usaHeuristica;
            grade.Linha({std::to_string(d), par.estrategia->nome,
                         usaH ? par.heuristica.value_or(HeuristicaPadrao(TFamilia::Deslizante)) : "",
                         std::to_string(amostras[linha].size()), numero(medias[i].gerados, 1),
                         numero(bEfetivo(medias[i].gerados, d), 2)});
        });
        progresso.Termina();
        return;
    }

    saida << textos(
                 pedida.amostras == 1 ? "escala_profundidade.titulo.1" : "escala_profundidade.titulo.n",
                 {{"amostras", std::to_string(pedida.amostras)}, {"semente", std::to_string(pedida.semente)}})
          << "\n\n";
    std::vector<TColunaDaGrade> colunas = {{"d", 3}};
    for (std::size_t p = 0; p < pares; ++p) {
        colunas.push_back(
            {"", std::max<std::size_t>(9, LarguraNaTela(NomeDoPar(pedida.estrategias[p], naTela)))});
    }
    for (std::size_t p = 0; p < pares; ++p) {
        colunas.push_back(
            {"", std::max<std::size_t>(6, LarguraNaTela(NomeDoPar(pedida.estrategias[p], naTela)))});
    }
    // Two header lines: what each group counts, then the strategies.
    std::string grupos(3, ' ');
    std::string nomes = "d  ";
    for (int grupo = 0; grupo < 2; ++grupo) {
        for (std::size_t p = 0; p < pares; ++p) {
            // Column 0 is the depth, then come all the generated counts, then all the b values:
            // with three pairs, b of the second is at 1 + 1 * 3 + 1 = 5.
            const TColunaDaGrade& coluna = colunas[1 + grupo * pares + p];
            const std::string nome = NomeDoPar(pedida.estrategias[p], naTela);
            const std::string titulo =
                p == 0 ? textos[grupo == 0 ? "escala_profundidade.gerados" : "escala_profundidade.b"] : "";
            const std::size_t larguraDoTitulo = LarguraNaTela(titulo);
            const std::size_t larguraDoNome = LarguraNaTela(nome);
            // The widths are unsigned, so subtracting a longer title would wrap round to a huge
            // padding.
            grupos +=
                "  " + titulo +
                std::string(coluna.largura > larguraDoTitulo ? coluna.largura - larguraDoTitulo : 0, ' ');
            nomes += "  " +
                     std::string(coluna.largura > larguraDoNome ? coluna.largura - larguraDoNome : 0, ' ') +
                     nome;
        }
    }
    while (!grupos.empty() && grupos.back() == ' ') {
        grupos.pop_back();
    }
    saida << grupos << "\n" << nomes << "\n";
    CalculaEmOrdem(medias.size(), pedida.tarefas, progresso, calcula, [&](std::size_t i) {
        const std::size_t linha = i / pares;
        // Pieces arrive in order, so once the row's last one is here the means of the others are
        // already in medias and the line can be written whole.
        if (i % pares != pares - 1) {
            return;
        }
        const int d = profundidades[linha];
        std::string texto = std::to_string(d);
        texto.insert(0, 3 - std::min<std::size_t>(3, texto.size()), ' ');
        for (int grupo = 0; grupo < 2; ++grupo) {
            for (std::size_t p = 0; p < pares; ++p) {
                const std::optional<double> gerados = medias[linha * pares + p].gerados;
                const std::string valor = grupo == 0 ? numero(gerados, 0) : numero(bEfetivo(gerados, d), 2);
                const std::size_t largura = colunas[1 + grupo * pares + p].largura;
                texto += "  " + std::string(largura > valor.size() ? largura - valor.size() : 0, ' ') + valor;
            }
        }
        saida << texto << "\n" << std::flush;
    });
    progresso.Termina();
}
