#include "tools/compara/vistas/curva.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analise/estados.h"
#include "analise/heuristicas.h"
#include "analise/nomes.h"
#include "nucleo/execucao.h"
#include "tools/compara/saida/colunas.h"
#include "tools/compara/vistas/paralelo.h"

namespace {

// The strategies whose totals the curve can show: the runs of the row's search one after another with
// a bound that grows, on depth or on f.
constexpr char kIterativa = 'I';
constexpr char kIdaEstrela = 'E';

// The figures of the depth-limited search with `limite`, capped at `maxNos`.
TCorridaMedida Limitada(const TProblema& problema, int limite, std::uint64_t maxNos,
                        std::optional<TRepetidos> repetidos, TAcompanhamento& acompanhamento) {
    const TEstrategia& limitada = *std::find_if(Estrategias().begin(), Estrategias().end(),
                                                [](const TEstrategia& e) { return e.pedeLimite; });
    const TResultado resultado = Executa(
        limitada, problema,
        {.limite = limite, .maxNos = maxNos, .repetidos = repetidos, .acompanhamento = &acompanhamento});
    return CorridaMedida("", resultado);
}

// What iterative deepening would have added up after its runs 1 to n, or nothing once its runs
// together would pass the cap.
struct TTotais {
    std::uint64_t visitados = 0;
    std::uint64_t gerados = 0;
};

// IDA*'s runs as it makes them, each with its bound on f and the totals of the runs up to it; and
// whether it went on to its end (the goal, or no bound left to try), rather than to the cap.
struct TRodadasDaIdaEstrela {
    struct TRodada {
        TCusto limite;
        TTotais totais;
    };
    std::vector<TRodada> rodadas;
    bool concluida = false;

    // Its totals after the runs whose bound is at most `limite`, or nothing when a run it did not
    // finish has such a bound.
    std::optional<TTotais> AteOLimite(int limite) const {
        if (!concluida && (rodadas.empty() || limite >= rodadas.back().limite)) {
            return std::nullopt;
        }
        TTotais ate;
        for (const TRodada& rodada : rodadas) {
            if (rodada.limite <= limite) {
                ate = rodada.totais;
            }
        }
        return ate;
    }
};

// One run of IDA* under the cap, with its record counting each run's nodes. A run stopped by the cap
// is kept as the last, unfinished.
TRodadasDaIdaEstrela IdaEstrela(const TProblema& problema, const std::string& heuristica,
                                std::uint64_t maxNos, std::optional<TRepetidos> repetidos,
                                TAcompanhamento& acompanhamento) {
    const TEstrategia& idaEstrela = *EstrategiaDaLetra(kIdaEstrela);
    TRegistroBusca registro(0);
    const TResultado resultado = Executa(idaEstrela, problema,
                                         {.maxNos = maxNos,
                                          .heuristica = *HeuristicaDoNome(heuristica, problema),
                                          .repetidos = repetidos,
                                          .acompanhamento = &acompanhamento},
                                         &registro);
    TRodadasDaIdaEstrela ida;
    ida.concluida = resultado.Concluida();
    const auto& rodadas = registro.Rodadas();
    for (std::size_t r = 0; r < rodadas.size(); ++r) {
        const bool ultima = r + 1 == rodadas.size();
        ida.rodadas.push_back(
            {.limite = rodadas[r].limite.value_or(0),
             .totais = {.visitados = static_cast<std::uint64_t>(ultima ? registro.Passos()
                                                                       : rodadas[r + 1].passosAntes),
                        .gerados = ultima ? registro.Entraram() : rodadas[r + 1].entraramAntes}});
    }
    return ida;
}

}  // namespace

bool NaCurva(const TEstrategia& estrategia) {
    return estrategia.letra == kIterativa || estrategia.letra == kIdaEstrela;
}

void MostraCurva(std::ostream& saida, TProgresso& progresso, const TCurvaPedida& curva,
                 TFormatoDaGrade formato, const TCatalogo& textos) {
    // CSV or JSON, for programs: the names and words as they are, memory in whole bytes.
    const bool dados = formato != TFormatoDaGrade::Texto;
    const TProblema& problema = curva.problema;
    const int de = curva.de;
    const int ate = curva.ate;
    const std::uint64_t maxNos = curva.maxNos;
    const std::string& heuristica = curva.heuristica;
    const std::optional<TRepetidos> repetidos = curva.repetidos;
    const unsigned tarefas = curva.tarefas;
    const std::vector<TEstrategiaPedida>& pedidas = curva.colunas;
    const auto pedida = [&](char letra) -> const TEstrategiaPedida* {
        const auto e = std::find_if(pedidas.begin(), pedidas.end(),
                                    [&](const TEstrategiaPedida& p) { return p.estrategia->letra == letra; });
        return e == pedidas.end() ? nullptr : &*e;
    };
    const bool comIterativa = pedidas.empty() || pedida(kIterativa) != nullptr;
    const bool comIdaEstrela = pedidas.empty() || pedida(kIdaEstrela) != nullptr;
    const std::string heuristicaDaIdaEstrela =
        pedida(kIdaEstrela) != nullptr ? pedida(kIdaEstrela)->heuristica.value_or(heuristica) : heuristica;
    if (!dados) {
        saida << NomeDoProblema(problema, textos) << "\n\n";
    }
    // The figures in the order of the columns; solucao first, then profundidade.
    constexpr TFigura kColunas[] = {TFigura::Solucao, TFigura::Profundidade,  TFigura::Visitados,
                                    TFigura::Gerados, TFigura::MaxNosMemoria, TFigura::NosNaArvore};
    std::vector<TColunaDaGrade> colunas = {{"limite", 6}};
    for (const TColunaDaGrade& coluna : ColunasDasFiguras(kColunas, dados)) {
        colunas.push_back(coluna);
    }
    if (comIterativa) {
        colunas.push_back({"visitados_iterativa", 10});
        colunas.push_back({"gerados_iterativa", 10});
    }
    if (comIdaEstrela) {
        colunas.push_back({"visitados_ida_estrela", 10});
        colunas.push_back({"gerados_ida_estrela", 10});
    }
    TEscritorDeGrade grade(saida, formato, colunas, &textos);

    // A run with limit n visits the nodes of the run with limit n - 1 in the same order, each after at
    // least as many nodes have entered, with the nodes at depth n among them. So when the run with
    // limit n - 1 passed the cap, so does the run with limit n unless a goal lies at depth n, and it
    // need not be run. No goal lies shallower than the fewest steps (with no solution, none lies
    // anywhere). Where every step flips a parity, every path to the goal has the parity of the fewest
    // steps: each crossing takes the boat to the other bank, each slide moves the blank to a square of
    // the other colour. The depths are known only where the states can be mapped; elsewhere every
    // limit is run. A check against every state generated breaks that order (a state met deeper first
    // is turned away higher up), so under it every limit is run.
    const std::optional<TAlcance> alcance =
        problema.EstadosNumerados() > 0 ? std::optional(Alcance(problema)) : std::nullopt;
    const bool passosTrocamParidade =
        problema.Familia() == TFamilia::Travessia || problema.Familia() == TFamilia::Deslizante;
    const bool podePular = alcance && repetidos != TRepetidos::Fechados;
    const auto semObjetivoNaProfundidade = [&](int n) {
        const std::optional<int>& minimos = alcance->travessiasMinimas;
        return !minimos || n < *minimos || (passosTrocamParidade && (n - *minimos) % 2 != 0);
    };

    // The limits run side by side in pieces: a limit that may be spared runs in the piece of the limit
    // before it, right after it, so that whether it is spared never depends on another thread, and the
    // rows are the same however many threads run them.
    const int primeiro = std::min(de, 1);
    std::vector<std::pair<int, int>> pecas;  // the first and the last limit of each
    for (int limite = primeiro; limite <= ate; ++limite) {
        if (pecas.empty() || !podePular || !semObjetivoNaProfundidade(limite)) {
            pecas.emplace_back(limite, limite);
        } else {
            pecas.back().second = limite;
        }
    }
    std::vector<std::optional<TCorridaMedida>> corridas(static_cast<std::size_t>(ate - primeiro + 1));
    const auto corridaDoLimite = [&](int limite) -> std::optional<TCorridaMedida>& {
        return corridas[static_cast<std::size_t>(limite - primeiro)];
    };
    // The limits before `de` only count towards iterative deepening's totals; once the totals are
    // gone, they need not run.
    std::atomic<bool> semTotais = !comIterativa;
    const auto calcula = [&](std::size_t peca, TAcompanhamento& acompanhamento) {
        bool anteriorPassou = false;  // whether the limit before, run in this piece, passed the cap
        for (int limite = pecas[peca].first; limite <= pecas[peca].second; ++limite) {
            if (limite < de && semTotais) {
                anteriorPassou = false;
                continue;
            }
            acompanhamento.Etapa(
                textos("progresso.curva", {{"limite", std::to_string(limite)}, {"ate", std::to_string(ate)}}),
                0);
            TCorridaMedida corrida;
            if (podePular && anteriorPassou && semObjetivoNaProfundidade(limite)) {
                corrida.desfecho = TDesfecho::Interrompida;
            } else {
                corrida = Limitada(problema, limite, maxNos, repetidos, acompanhamento);
            }
            anteriorPassou = corrida.desfecho == TDesfecho::Interrompida;
            corridaDoLimite(limite) = std::move(corrida);
        }
    };

    // IDA* makes its runs one after the other, each bound the least f the run before passed.
    TRodadasDaIdaEstrela idaEstrela;
    if (comIdaEstrela) {
        progresso.Etapa(textos["progresso.curva_ida_estrela"], 0);
        idaEstrela = IdaEstrela(problema, heuristicaDaIdaEstrela, maxNos, repetidos, progresso);
    }

    std::optional<TTotais> totais = TTotais{};
    const auto entregaOLimite = [&](int limite) {
        if (!corridaDoLimite(limite)) {
            return;  // a limit before `de` after the totals were gone
        }
        const TCorridaMedida& corrida = *corridaDoLimite(limite);
        if (comIterativa && limite >= 1 && totais) {
            // Iterative deepening's run with this limit may take what the runs before it left of the cap.
            const std::uint64_t resta = maxNos - std::min(maxNos, totais->gerados);
            std::optional<TResumo> rodada = corrida.resumo;
            if (rodada && rodada->nosGerados > resta) {
                rodada = Limitada(problema, limite, resta, repetidos, progresso).resumo;
            }
            if (rodada) {
                totais->visitados += rodada->nosVisitados;
                totais->gerados += rodada->nosGerados;
            } else {
                totais.reset();
                semTotais = true;
            }
        }
        if (limite < de) {
            return;
        }
        std::vector<std::string> campos = {std::to_string(limite)};
        AcrescentaFiguras(campos, kColunas, corrida, dados);
        if (comIterativa) {
            campos.push_back(totais ? std::to_string(totais->visitados) : "-");
            campos.push_back(totais ? std::to_string(totais->gerados) : "-");
        }
        if (comIdaEstrela) {
            const std::optional<TTotais> daIdaEstrela = idaEstrela.AteOLimite(limite);
            campos.push_back(daIdaEstrela ? std::to_string(daIdaEstrela->visitados) : "-");
            campos.push_back(daIdaEstrela ? std::to_string(daIdaEstrela->gerados) : "-");
        }
        grade.Linha(campos);
    };
    const auto entrega = [&](std::size_t peca) {
        for (int limite = pecas[peca].first; limite <= pecas[peca].second; ++limite) {
            entregaOLimite(limite);
        }
    };
    CalculaEmOrdem(pecas.size(), tarefas, progresso, calcula, entrega);
    progresso.Termina();
}
