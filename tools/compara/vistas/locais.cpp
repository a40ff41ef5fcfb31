/*
 * Writes three views of local search: a table of single runs, the mean figures of many trials, and
 * the trace of one run. NaFamilia turns the request into a family object, N queens or a sliding
 * puzzle of a fixed side, and calls the view's generic lambda with it. The family structs share no
 * base class: the views use their members by name, so a member that a view needs must exist in
 * both. Random draws come from generators derived from the request's seed, and their order
 * matters: the start is drawn first, then the run goes on from there.
 */
#include "tools/compara/vistas/locais.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "search/local/ensaios.h"
#include "tools/compara/saida/colunas.h"
#include "tools/compara/saida/grade.h"
#include "tools/compara/saida/json.h"
#include "tools/compara/saida/texto_escapado.h"
#include "tools/compara/vistas/paralelo.h"

namespace {

// A temperature or a probability in JSON, with its significant digits: it falls far below 0.01.
std::string RealJson(const std::optional<double>& valor) {
    if (!valor) {
        return "null";
    }
    // Six significant digits with sign, point and exponent take well under 64 characters.
    // 0.000012345678 comes out as 1.23457e-05, which JSON accepts as a number.
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.6g", *valor);
    return texto;
}

// A strategy as a row names it: by its id in CSV and JSON, by its name in the words of people.
std::string NaLinha(const TEstrategiaLocal& estrategia, const TPedidoLocal& pedido, const TCatalogo& textos) {
    // The letter is made a string first, because adding a char to a literal would move the pointer
    // instead of joining text.
    return pedido.formato == TFormatoDaGrade::Texto
               ? textos["estrategia." + std::string(1, estrategia.letra) + ".nome"]
               : std::string(estrategia.nome);
}

// A mean of moves over `execucoes` runs: '-' over none.
std::string Media(double media, std::uint64_t execucoes) {
    return execucoes == 0 ? "-" : ComCasas(media, 2);
}

// The steps of a run, up to `maxPassos`, each with its generation where it has one.
template <typename P>
struct TTrilha {
    std::optional<int> maxPassos;
    // Runs parallel to populacoes: both grow once per kept step, so entry k of one belongs to
    // entry k of the other.
    std::vector<TPassoLocal<P>> passos;
    std::vector<std::vector<std::pair<typename P::Estado, int>>> populacoes;

    std::uint64_t omitidos = 0;  // the steps past maxPassos

    void Passo(const TPassoLocal<P>& passo) {
        // A negative cap counts as 0; cast as it is, -1 would become a huge size and keep
        // everything. With a cap of 3, a run of 5 steps keeps 3 and leaves omitidos at 2.
        if (maxPassos && passos.size() >= static_cast<std::size_t>(std::max(*maxPassos, 0))) {
            ++omitidos;
            return;
        }
        passos.push_back(passo);
        // The kept copy gives up its generation, which is stored as pairs of state and h instead.
        // The loop below therefore reads from the argument, not from the copy.
        passos.back().populacao = {};
        passos.back().hsDaPopulacao = {};
        std::vector<std::pair<typename P::Estado, int>> populacao;
        for (std::size_t i = 0; i < passo.populacao.size(); ++i) {
            populacao.emplace_back(passo.populacao[i], passo.hsDaPopulacao[i]);
        }
        // Pushed even when empty, or the two vectors would fall out of step. An empty one is later
        // written as null.
        populacoes.push_back(std::move(populacao));
    }
};

// N queens, as the views of local search climb it: the board, h, where a run starts, and how its moves
// and steps are written.
struct TRainhasDaVista {
    using P = TRainhas;
    // A reference, so the request must outlive this object. Members are initialised in the order
    // declared: problema needs pedido, and h needs problema, so they cannot be reordered.
    const TPedidoLocal& pedido;
    TRainhas problema{pedido.rainhas};
    TParesEmAtaque h{problema};

    // The board asked for, or one drawn from `sorteio`.
    TRainhas::Estado Inicio(TSorteio& sorteio) const {
        // A board that was given takes no draw, so the run then starts from the generator's first
        // number; a drawn board uses some up before it.
        return pedido.tabuleiro.empty() ? problema.Aleatorio(sorteio) : problema.DasLinhas(pedido.tabuleiro);
    }
    // N rows of up to two digits, with a comma between each two.
    std::size_t LarguraDoEstado() const {
        // For 8 queens, 8 digits and 7 commas make 15. From 10 on, each row is counted at two
        // digits: 10 * 3 - 1 = 29.
        return static_cast<std::size_t>(pedido.rainhas * (pedido.rainhas < 10 ? 2 : 3) - 1);
    }
    void EscreveProblemaJson(std::ostream& saida) const { saida << ",\"rainhas\":" << pedido.rainhas; }
    void EscreveMovimentoJson(std::ostream& saida, const TRainhas::Movimento& movimento) const {
        // Moves count columns and rows from 0, people from 1: column 0, row 7 is written as column
        // 1, row 8. TextoDoMovimento shifts them the same way.
        saida << "{\"coluna\":" << movimento.coluna + 1 << ",\"linha\":" << movimento.linha + 1 << "}";
    }
    std::string TextoDoMovimento(const TCatalogo& textos, const std::string& chave,
                                 const TRainhas::Movimento& movimento) const {
        return textos(chave, {{"coluna", std::to_string(movimento.coluna + 1)},
                              {"linha", std::to_string(movimento.linha + 1)}});
    }
    // The h of each neighbour of `estado`, column by column and row by row, null where the column's
    // queen stands: the textbook's figure of a board with the h of every successor.
    void EscreveVizinhosJson(std::ostream& saida, const TRainhas::Estado& estado) const {
        // The figure takes N * N entries for each step written, 256 at the limit of 16, so larger
        // boards get null in its place.
        if (pedido.rainhas > kMaisRainhasComVizinhos) {
            saida << "null";
            return;
        }
        const auto n = static_cast<std::size_t>(problema.N());
        // One flat array, column by column: on 8 queens, column 2 and row 5 land at 2 * 8 + 5 =
        // 21. Squares that Vizinhos does not report stay empty and come out as null.
        std::vector<std::optional<int>> depois(n * n);
        h.Vizinhos(estado, [&](TRainhas::Movimento movimento, int valor) {
            depois[movimento.coluna * n + movimento.linha] = valor;
        });
        saida << "[";
        for (std::size_t coluna = 0; coluna < n; ++coluna) {
            saida << (coluna == 0 ? "[" : ",[");
            for (std::size_t linha = 0; linha < n; ++linha) {
                saida << (linha == 0 ? "" : ",") << NumeroOuNulo(depois[coluna * n + linha]);
            }
            saida << "]";
        }
        saida << "]";
    }
    // The trace picks one of these three keys by how the step ended. The sliding puzzle has the
    // same names with its own texts.
    static constexpr const char* kChaveDoMovimento = "local.movimento";
    static constexpr const char* kChaveDoLateral = "local.lateral";
    static constexpr const char* kChaveDoRecusado = "local.recusado";
};

// The sliding-tile puzzle on a board of side kLado, h the heuristic asked for: a run starts from the
// board given, or from one drawn from `sorteio` where the view draws them.
template <int kLado>
struct TDeslizanteDaVista {
    using P = TDeslizanteDeLado<kLado>;
    const TPedidoLocal& pedido;
    // Dereferenced without a test, because NaFamilia builds this struct only after finding the
    // pointer set. As with the queens, h is built from problema and must come after it.
    P problema{*pedido.deslizante};
    TSomaPorPeca<kLado> h{problema, pedido.heuristicaDoDeslizante};

    typename P::Estado Inicio(TSorteio& sorteio) const {
        // Here a flag decides on the draw, as the puzzle always brings a start of its own; the
        // queens go by whether a board was given.
        return pedido.sorteiaOTabuleiro ? problema.Aleatorio(sorteio) : problema.Inicial();
    }
    // Three characters a cell: 27 for side 3, 48 for side 4.
    std::size_t LarguraDoEstado() const { return static_cast<std::size_t>(3 * kLado * kLado); }
    void EscreveProblemaJson(std::ostream& saida) const { saida << ",\"lado\":" << kLado; }
    void EscreveMovimentoJson(std::ostream& saida, const typename P::Movimento& movimento) const {
        // The cast makes the tile print as a number even if its type is as small as a char, which
        // a stream would write as a character.
        saida << "{\"peca\":" << static_cast<int>(movimento.peca) << "}";
    }
    std::string TextoDoMovimento(const TCatalogo& textos, const std::string& chave,
                                 const typename P::Movimento& movimento) const {
        return textos(chave, {{"peca", std::to_string(movimento.peca)}});
    }
    // Writes null rather than nothing, so a step has the same keys in both families and the JSON
    // stays well formed.
    void EscreveVizinhosJson(std::ostream& saida, const typename P::Estado&) const { saida << "null"; }
    static constexpr const char* kChaveDoMovimento = "local.desliza";
    static constexpr const char* kChaveDoLateral = "local.desliza_de_lado";
    static constexpr const char* kChaveDoRecusado = "local.recusa_deslizar";
};

// Calls `f` with the view's family: N queens, or the sliding puzzle compiled for its board's side.
template <typename F>
void NaFamilia(const TPedidoLocal& pedido, F&& f) {
    if (!pedido.deslizante) {
        // The family is a temporary that lives until f returns, so nothing f starts may go on
        // using it afterwards.
        f(TRainhasDaVista{pedido});
        return;
    }
    // The side is a template argument and must be known when compiling, hence one case for each.
    // The default stands for side 5, so a board has to be of side 2 to 5.
    switch (pedido.deslizante->Lado()) {
        case 2:
            f(TDeslizanteDaVista<2>{pedido});
            break;
        case 3:
            f(TDeslizanteDaVista<3>{pedido});
            break;
        case 4:
            f(TDeslizanteDaVista<4>{pedido});
            break;
        default:
            f(TDeslizanteDaVista<5>{pedido});
            break;
    }
}

}  // namespace

void MostraLocais(std::ostream& saida, const TPedidoLocal& pedido, const TCatalogo& textos) {
    NaFamilia(pedido, [&](const auto& familia) {
        TSorteio sorteio(pedido.semente);
        // Drawn once, before the loop, so the strategies share the start, and the copy each one
        // takes begins just past the draws the board used.
        const auto inicio = familia.Inicio(sorteio);
        TEscritorDeGrade grade(saida, pedido.formato,
                               {{"estrategia", 28},
                                {"resolvido"},
                                {"passos"},
                                {"avaliacoes"},
                                {"reinicios"},
                                {"h"},
                                {"estado", familia.LarguraDoEstado()}},
                               &textos);
        for (const TEstrategiaLocal* estrategia : pedido.estrategias) {
            TSorteio daEstrategia = sorteio;  // every strategy draws from the same point
            const auto resultado =
                CorreLocal(*estrategia, familia.problema, familia.h, inicio, pedido.parametros, daEstrategia);
            const std::string estado = familia.problema.Texto(resultado->estado);
            // A queens board has commas between its rows, so in CSV it is escaped; otherwise a
            // board of 8 would spread over 8 fields.
            grade.Linha({NaLinha(*estrategia, pedido, textos), resultado->resolvido ? "sim" : "nao",
                         std::to_string(resultado->passos), std::to_string(resultado->avaliacoes),
                         std::to_string(resultado->reinicios), std::to_string(resultado->h),
                         pedido.formato == TFormatoDaGrade::Csv ? TextoCsv(estado) : estado});
        }
    });
}

// The trials are cut into pieces that threads compute in whatever order, and all the strategies'
// pieces lie in one list, those of a strategy side by side. Delivery adds them up and writes a row
// at each strategy's last piece.
void MostraEnsaios(std::ostream& saida, TProgresso& progresso, const TPedidoLocal& pedido,
                   std::uint64_t ensaios, unsigned tarefas, const TCatalogo& textos) {
    // Enough runs a piece that a thread's start costs little beside them, and few enough that the
    // progress line moves.
    constexpr std::uint64_t kPorPeca = 250;
    // Rounds up: 600 trials make (600 + 249) / 250 = 3 pieces. With 0 trials the maximum still
    // leaves one empty piece, so the strategy gets its row and the divisions by this number below
    // stay valid.
    const std::uint64_t pecasPorEstrategia = std::max<std::uint64_t>(1, (ensaios + kPorPeca - 1) / kPorPeca);
    std::vector<TFigurasDosEnsaios> pecas(pecasPorEstrategia * pedido.estrategias.size());
    TEscritorDeGrade grade(saida, pedido.formato,
                           {{"estrategia", 28},
                            {"ensaios"},
                            {"resolvidos"},
                            {"taxa", 6},
                            {"passos_sucesso"},
                            {"passos_falha"},
                            {"reinicios"},
                            {"avaliacoes"}},
                           &textos);
    NaFamilia(pedido, [&](const auto& familia) {
        const auto calcula = [&](std::size_t i, TAcompanhamento& acompanhamento) {
            // The quotient picks the strategy and the remainder the piece within it. With 3 pieces
            // each, i = 4 is the second strategy's second piece.
            const TEstrategiaLocal& estrategia = *pedido.estrategias[i / pecasPorEstrategia];
            const std::uint64_t primeiro = (i % pecasPorEstrategia) * kPorPeca;
            // The last piece may be short: of 600 trials, the third piece covers 500 up to, but
            // not including, 600.
            const std::uint64_t fim = std::min(ensaios, primeiro + kPorPeca);
            acompanhamento.Etapa(textos("progresso.ensaios", {{"estrategia", estrategia.nome},
                                                              {"feitos", std::to_string(primeiro)},
                                                              {"ensaios", std::to_string(ensaios)}}),
                                 estrategia.letra);
            // The range holds trial numbers within a strategy, with the strategy itself left out,
            // so trial 7 is asked for with the same seed and number under each one. The result
            // goes to the piece's own slot, which no other thread writes.
            pecas[i] = Ensaia(pedido.semente, primeiro, fim, [&](TSorteio& sorteio) {
                return *CorreLocal(estrategia, familia.problema, familia.h, familia.Inicio(sorteio),
                                   pedido.parametros, sorteio);
            });
        };
        // One running total serves all the strategies. That works because pieces are delivered in
        // index order, so a strategy's pieces are all in before the next one's first.
        TFigurasDosEnsaios daEstrategia;
        const auto entrega = [&](std::size_t i) {
            daEstrategia.Soma(pecas[i]);
            if ((i + 1) % pecasPorEstrategia != 0) {
                return;
            }
            // Takes the totals and leaves an empty set behind, or the next strategy's row would
            // include these trials too.
            const TFigurasDosEnsaios figuras = std::exchange(daEstrategia, {});
            // The divisor of each mean decides whether it exists: when all 600 of 600 trials are
            // solved, 600 - 600 = 0 failures remain and passos_falha shows "-".
            grade.Linha({NaLinha(*pedido.estrategias[i / pecasPorEstrategia], pedido, textos),
                         std::to_string(figuras.ensaios), std::to_string(figuras.resolvidos),
                         ComCasas(figuras.Taxa(), 4), Media(figuras.MediaNoSucesso(), figuras.resolvidos),
                         Media(figuras.MediaNaFalha(), figuras.ensaios - figuras.resolvidos),
                         ComCasas(figuras.MediaDeReinicios(), 2), ComCasas(figuras.MediaDeAvaliacoes(), 1)});
        };
        // Called inside the lambda because the workers use familia, which is gone once NaFamilia
        // returns.
        CalculaEmOrdem(pecas.size(), tarefas, progresso, calcula, entrega);
    });
    progresso.Termina();
}

void MostraPassosLocais(std::ostream& saida, const TPedidoLocal& pedido, bool json, const TCatalogo& textos) {
    // The family arrives as a const reference, so its type is stripped of both before its problem
    // type P can be named.
    NaFamilia(pedido, [&](const auto& familia) {
        using P = typename std::decay_t<decltype(familia)>::P;
        const auto& problema = familia.problema;
        TSorteio sorteio(pedido.semente);
        const auto inicio = familia.Inicio(sorteio);
        // Needs at least one strategy in the request. The run uses the generator straight after
        // the start was drawn, as the table does for its copies, so the same request traces the
        // run whose figures MostraLocais shows for this strategy.
        const TEstrategiaLocal& estrategia = *pedido.estrategias.front();
        TTrilha<P> trilha;
        // Set before the run, as Passo checks the cap while steps come in. The run itself is not
        // cut short: it ends by its own rules, and nothing is written until then.
        trilha.maxPassos = pedido.maxPassos;
        const auto resultado =
            *CorreLocal(estrategia, problema, familia.h, inicio, pedido.parametros, sorteio, trilha);
        if (json) {
            saida << "{\"estrategia\":" << TextoJson(estrategia.nome);
            familia.EscreveProblemaJson(saida);
            // These figures are of the whole run, so passos_feitos can be greater than the number
            // of steps listed below when a cap is set.
            saida << ",\"semente\":" << pedido.semente
                  << ",\"resolvido\":" << (resultado.resolvido ? "true" : "false")
                  << ",\"passos_feitos\":" << resultado.passos << ",\"avaliacoes\":" << resultado.avaliacoes
                  << ",\"reinicios\":" << resultado.reinicios << ",\"h\":" << resultado.h
                  << ",\"estado\":" << TextoJson(problema.Texto(resultado.estado)) << ",\"passos\":";
            // The list writer hands over the step without its position, so this counter finds the
            // matching generation. It holds as long as the steps are visited once, from first to
            // last.
            std::size_t indice = 0;
            EscreveListaJson(
                saida, trilha.passos,
                [&](const TPassoLocal<P>& passo) {
                    const auto& populacao = trilha.populacoes[indice++];
                    saida << "{\"estado\":" << TextoJson(problema.Texto(passo.estado)) << ",\"h\":" << passo.h
                          << ",\"movimento\":";
                    if (passo.movimento) {
                        familia.EscreveMovimentoJson(saida, *passo.movimento);
                    } else {
                        saida << "null";
                    }
                    saida << ",\"melhor_vizinho\":" << NumeroOuNulo(passo.melhorVizinho)
                          << ",\"sorteado\":" << NumeroOuNulo(passo.sorteado)
                          << ",\"lateral\":" << (passo.lateral ? "true" : "false")
                          << ",\"aceito\":" << (passo.aceito ? "true" : "false")
                          << ",\"temperatura\":" << RealJson(passo.temperatura)
                          << ",\"probabilidade\":" << RealJson(passo.probabilidade)
                          << ",\"reinicio\":" << passo.reinicio << ",\"vizinhos\":";
                    familia.EscreveVizinhosJson(saida, passo.estado);
                    saida << ",\"populacao\":";
                    if (populacao.empty()) {
                        saida << "null";
                    } else {
                        EscreveListaJson(saida, populacao, [&](const auto& membro) {
                            saida << "{\"estado\":" << TextoJson(problema.Texto(membro.first))
                                  << ",\"h\":" << membro.second << "}";
                        });
                    }
                    saida << "}";
                },
                "\n", ",\n", "\n");
            saida << "}\n";
            // Leaves the lambda; the rest writes the same trace as text.
            return;
        }
        for (std::size_t k = 0; k < trilha.passos.size(); ++k) {
            const TPassoLocal<P>& passo = trilha.passos[k];
            // Steps carry the number of their restart, and a change from the step before marks a
            // new climb: with 0, 0, 1 the line comes before the third step. The test on k keeps
            // the first step from looking back.
            if (k > 0 && passo.reinicio != trilha.passos[k - 1].reinicio) {
                saida << textos("local.reinicio", {{"r", std::to_string(passo.reinicio)}}) << "\n";
            }
            std::string linha = textos("local.passo", {{"k", std::to_string(k)},
                                                       {"estado", problema.Texto(passo.estado)},
                                                       {"h", std::to_string(passo.h)}});
            // From here on, parts are added just where the step has them, so a line's length
            // depends on the strategy that made it.
            if (passo.melhorVizinho) {
                linha += "; " + textos("local.melhor_vizinho", {{"h", std::to_string(*passo.melhorVizinho)}});
            }
            if (passo.sorteado) {
                linha += "; " + textos("local.sorteado", {{"h", std::to_string(*passo.sorteado)}});
            }
            // Temperature and probability go together: the second is read on the strength of the
            // first, so a step that sets one must set both.
            if (passo.temperatura) {
                linha += "; " + textos("local.temperatura", {{"t", ComCasas(*passo.temperatura, 4)},
                                                             {"p", ComCasas(*passo.probabilidade, 4)}});
            }
            if (passo.movimento) {
                // Refusal is tested first, so a sideways move that was not accepted reads as
                // refused, not as sideways.
                const std::string chave = !passo.aceito   ? familia.kChaveDoRecusado
                                          : passo.lateral ? familia.kChaveDoLateral
                                                          : familia.kChaveDoMovimento;
                linha += "; " + familia.TextoDoMovimento(textos, chave, *passo.movimento);
            }
            saida << linha << "\n";
        }
        if (trilha.omitidos > 0) {
            saida << textos("local.omitidos", {{"n", std::to_string(trilha.omitidos)}}) << "\n";
        }
        // Counts the whole run, the omitted steps included, so the closing line stays the same
        // whatever the cap.
        saida << textos(resultado.resolvido ? "local.resolvido" : "local.parado",
                        {{"passos", std::to_string(resultado.passos)},
                         {"avaliacoes", std::to_string(resultado.avaliacoes)},
                         {"h", std::to_string(resultado.h)}})
              << "\n";
    });
}
