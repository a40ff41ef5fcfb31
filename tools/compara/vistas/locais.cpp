#include "tools/compara/vistas/locais.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "search/local/ensaios.h"
#include "tools/compara/saida/colunas.h"
#include "tools/compara/saida/grade.h"
#include "tools/compara/saida/json.h"
#include "tools/compara/saida/texto_escapado.h"
#include "tools/compara/vistas/paralelo.h"

namespace {

using TPassoDasRainhas = TPassoLocal<TRainhas>;

// A temperature or a probability in JSON, with its significant digits: it falls far below 0.01.
std::string RealJson(const std::optional<double>& valor) {
    if (!valor) {
        return "null";
    }
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.6g", *valor);
    return texto;
}

// The board a run starts from: the one asked for, or one drawn from `sorteio`.
TRainhas::Estado Inicio(const TRainhas& rainhas, const TPedidoLocal& pedido, TSorteio& sorteio) {
    return pedido.tabuleiro.empty() ? rainhas.Aleatorio(sorteio) : rainhas.DasLinhas(pedido.tabuleiro);
}

// A mean of moves over `execucoes` runs: '-' over none.
std::string Media(double media, std::uint64_t execucoes) {
    return execucoes == 0 ? "-" : ComCasas(media, 2);
}

// The steps of a run, up to `maxPassos`, each with its generation where it has one.
struct TTrilha {
    std::optional<int> maxPassos;
    std::vector<TPassoDasRainhas> passos;
    std::vector<std::vector<std::pair<TRainhas::Estado, int>>> populacoes;

    void Passo(const TPassoDasRainhas& passo) {
        if (maxPassos && passos.size() >= static_cast<std::size_t>(std::max(*maxPassos, 0))) {
            return;
        }
        passos.push_back(passo);
        passos.back().populacao = {};
        passos.back().hsDaPopulacao = {};
        std::vector<std::pair<TRainhas::Estado, int>> populacao;
        for (std::size_t i = 0; i < passo.populacao.size(); ++i) {
            populacao.emplace_back(passo.populacao[i], passo.hsDaPopulacao[i]);
        }
        populacoes.push_back(std::move(populacao));
    }
};

// The h of each neighbour of `estado`, column by column and row by row, null where the column's queen
// stands: the textbook's figure of a board with the h of every successor.
void EscreveVizinhosJson(std::ostream& saida, const TRainhas& rainhas, const TParesEmAtaque& h,
                         const TRainhas::Estado& estado) {
    const auto n = static_cast<std::size_t>(rainhas.N());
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

}  // namespace

void MostraLocais(std::ostream& saida, const TPedidoLocal& pedido, const TCatalogo& textos) {
    const TRainhas rainhas(pedido.rainhas);
    const TParesEmAtaque h{rainhas};
    TSorteio sorteio(pedido.semente);
    const TRainhas::Estado inicio = Inicio(rainhas, pedido, sorteio);
    TEscritorDeGrade grade(saida, pedido.csv,
                           {{"estrategia", 16},
                            {"resolvido"},
                            {"passos"},
                            {"avaliacoes"},
                            {"reinicios"},
                            {"h"},
                            {"estado", static_cast<std::size_t>(2 * pedido.rainhas)}},
                           &textos);
    for (const TEstrategiaLocal* estrategia : pedido.estrategias) {
        TSorteio daEstrategia = sorteio;  // every strategy draws from the same point
        const auto resultado = CorreLocal(*estrategia, rainhas, h, inicio, pedido.parametros, daEstrategia);
        grade.Linha(
            {estrategia->nome, resultado->resolvido ? "sim" : "nao", std::to_string(resultado->passos),
             std::to_string(resultado->avaliacoes), std::to_string(resultado->reinicios),
             std::to_string(resultado->h),
             pedido.csv ? TextoCsv(rainhas.Texto(resultado->estado)) : rainhas.Texto(resultado->estado)});
    }
}

void MostraEnsaios(std::ostream& saida, TProgresso& progresso, const TPedidoLocal& pedido,
                   std::uint64_t ensaios, unsigned tarefas, const TCatalogo& textos) {
    // Enough runs a piece that a thread's start costs little beside them, and few enough that the
    // progress line moves.
    constexpr std::uint64_t kPorPeca = 250;
    const TRainhas rainhas(pedido.rainhas);
    const TParesEmAtaque h{rainhas};
    const std::uint64_t pecasPorEstrategia = std::max<std::uint64_t>(1, (ensaios + kPorPeca - 1) / kPorPeca);
    std::vector<TFigurasDosEnsaios> pecas(pecasPorEstrategia * pedido.estrategias.size());
    TEscritorDeGrade grade(saida, pedido.csv,
                           {{"estrategia", 16},
                            {"ensaios"},
                            {"resolvidos"},
                            {"taxa", 6},
                            {"passos_sucesso"},
                            {"passos_falha"},
                            {"reinicios"},
                            {"avaliacoes"}},
                           &textos);
    const auto calcula = [&](std::size_t i, TAcompanhamento& acompanhamento) {
        const TEstrategiaLocal& estrategia = *pedido.estrategias[i / pecasPorEstrategia];
        const std::uint64_t primeiro = (i % pecasPorEstrategia) * kPorPeca;
        const std::uint64_t fim = std::min(ensaios, primeiro + kPorPeca);
        acompanhamento.Etapa(textos("progresso.ensaios", {{"estrategia", estrategia.nome},
                                                          {"feitos", std::to_string(primeiro)},
                                                          {"ensaios", std::to_string(ensaios)}}),
                             estrategia.letra);
        pecas[i] = Ensaia(pedido.semente, primeiro, fim, [&](TSorteio& sorteio) {
            return *CorreLocal(estrategia, rainhas, h, Inicio(rainhas, pedido, sorteio), pedido.parametros,
                               sorteio);
        });
    };
    TFigurasDosEnsaios daEstrategia;
    const auto entrega = [&](std::size_t i) {
        daEstrategia.Soma(pecas[i]);
        if ((i + 1) % pecasPorEstrategia != 0) {
            return;
        }
        const TFigurasDosEnsaios figuras = std::exchange(daEstrategia, {});
        grade.Linha({pedido.estrategias[i / pecasPorEstrategia]->nome, std::to_string(figuras.ensaios),
                     std::to_string(figuras.resolvidos), ComCasas(figuras.Taxa(), 4),
                     Media(figuras.MediaNoSucesso(), figuras.resolvidos),
                     Media(figuras.MediaNaFalha(), figuras.ensaios - figuras.resolvidos),
                     ComCasas(figuras.MediaDeReinicios(), 2), ComCasas(figuras.MediaDeAvaliacoes(), 1)});
    };
    CalculaEmOrdem(pecas.size(), tarefas, progresso, calcula, entrega);
    progresso.Termina();
}

void MostraPassosLocais(std::ostream& saida, const TPedidoLocal& pedido, bool json, const TCatalogo& textos) {
    const TRainhas rainhas(pedido.rainhas);
    const TParesEmAtaque h{rainhas};
    TSorteio sorteio(pedido.semente);
    const TRainhas::Estado inicio = Inicio(rainhas, pedido, sorteio);
    const TEstrategiaLocal& estrategia = *pedido.estrategias.front();
    TTrilha trilha;
    trilha.maxPassos = pedido.maxPassos;
    const auto resultado = *CorreLocal(estrategia, rainhas, h, inicio, pedido.parametros, sorteio, trilha);
    if (json) {
        saida << "{\"estrategia\":" << TextoJson(estrategia.nome) << ",\"rainhas\":" << pedido.rainhas
              << ",\"semente\":" << pedido.semente
              << ",\"resolvido\":" << (resultado.resolvido ? "true" : "false")
              << ",\"passos_feitos\":" << resultado.passos << ",\"avaliacoes\":" << resultado.avaliacoes
              << ",\"reinicios\":" << resultado.reinicios << ",\"h\":" << resultado.h
              << ",\"estado\":" << TextoJson(rainhas.Texto(resultado.estado)) << ",\"passos\":";
        std::size_t indice = 0;
        EscreveListaJson(
            saida, trilha.passos,
            [&](const TPassoDasRainhas& passo) {
                const auto& populacao = trilha.populacoes[indice++];
                saida << "{\"estado\":" << TextoJson(rainhas.Texto(passo.estado)) << ",\"h\":" << passo.h
                      << ",\"movimento\":";
                if (passo.movimento) {
                    saida << "{\"coluna\":" << passo.movimento->coluna + 1
                          << ",\"linha\":" << passo.movimento->linha + 1 << "}";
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
                if (pedido.rainhas <= kMaisRainhasComVizinhos) {
                    EscreveVizinhosJson(saida, rainhas, h, passo.estado);
                } else {
                    saida << "null";
                }
                saida << ",\"populacao\":";
                if (populacao.empty()) {
                    saida << "null";
                } else {
                    EscreveListaJson(saida, populacao, [&](const std::pair<TRainhas::Estado, int>& membro) {
                        saida << "{\"estado\":" << TextoJson(rainhas.Texto(membro.first))
                              << ",\"h\":" << membro.second << "}";
                    });
                }
                saida << "}";
            },
            "\n", ",\n", "\n");
        saida << "}\n";
        return;
    }
    for (std::size_t k = 0; k < trilha.passos.size(); ++k) {
        const TPassoDasRainhas& passo = trilha.passos[k];
        if (k > 0 && passo.reinicio != trilha.passos[k - 1].reinicio) {
            saida << textos("local.reinicio", {{"r", std::to_string(passo.reinicio)}}) << "\n";
        }
        std::string linha = textos("local.passo", {{"k", std::to_string(k)},
                                                   {"estado", rainhas.Texto(passo.estado)},
                                                   {"h", std::to_string(passo.h)}});
        if (passo.melhorVizinho) {
            linha += "; " + textos("local.melhor_vizinho", {{"h", std::to_string(*passo.melhorVizinho)}});
        }
        if (passo.sorteado) {
            linha += "; " + textos("local.sorteado", {{"h", std::to_string(*passo.sorteado)}});
        }
        if (passo.temperatura) {
            linha += "; " + textos("local.temperatura", {{"t", ComCasas(*passo.temperatura, 4)},
                                                         {"p", ComCasas(*passo.probabilidade, 4)}});
        }
        if (passo.movimento) {
            const std::string chave = !passo.aceito   ? "local.recusado"
                                      : passo.lateral ? "local.lateral"
                                                      : "local.movimento";
            linha += "; " + textos(chave, {{"coluna", std::to_string(passo.movimento->coluna + 1)},
                                           {"linha", std::to_string(passo.movimento->linha + 1)}});
        }
        saida << linha << "\n";
    }
    saida << textos(resultado.resolvido ? "local.resolvido" : "local.parado",
                    {{"passos", std::to_string(resultado.passos)},
                     {"avaliacoes", std::to_string(resultado.avaliacoes)},
                     {"h", std::to_string(resultado.h)}})
          << "\n";
}
