/*
 * Measures strategies on one problem and writes a table with a row for each that applies.
 * MostraTabela takes the rows asked for, or the family's defaults, settles the width of the name
 * column over all of them, and then measures and writes one row after another. MedeEstrategia
 * times repeated runs and keeps their median; for a search small enough it adds one untimed run
 * that counts distinct states. Each result is released before the next run begins, so the nodes of
 * two runs do not compete for memory.
 */
#include "tools/compara/vistas/tabela.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <optional>
#include <vector>

#include "analise/heuristicas.h"
#include "analise/nomes.h"
#include "idiomas/texto_na_tela.h"
#include "nucleo/execucao.h"
#include "tools/compara/vistas/padroes.h"

namespace {

// This is also the order of the columns. Estrategia has to stay first, because MostraTabela sets
// the width of the first column and overwrites the first field with the row's name.
constexpr TFigura kFiguras[] = {
    TFigura::Estrategia,       TFigura::Solucao,       TFigura::Profundidade,     TFigura::Custo,
    TFigura::Caminho,          TFigura::Visitados,     TFigura::Gerados,          TFigura::MaxNosMemoria,
    TFigura::NosNaArvore,      TFigura::MemoriaMaxima, TFigura::MemoriaSolucao,   TFigura::TempoMs,
    TFigura::FatorRamificacao, TFigura::Penetrancia,   TFigura::EstadosDistintos, TFigura::NosPorEstado,
};

// Sorts its own copy. The times 9, 1, 4 give 4; the times 9, 1, 4, 2 sort to 1, 2, 4, 9 and give
// 3, the mean of the middle two. There must be at least one value, which the do loop of
// MedeEstrategia ensures.
double Mediana(std::vector<double> valores) {
    std::sort(valores.begin(), valores.end());
    const std::size_t meio = valores.size() / 2;
    return valores.size() % 2 == 1 ? valores[meio] : (valores[meio - 1] + valores[meio]) / 2;
}

// The distinct states among the nodes a run of `estrategia` generates, counted on a run of its own so
// that the counting costs the timed runs nothing. None where the memory the record takes runs out: the
// states counted by then are only some of them.
std::optional<std::size_t> EstadosDistintos(const TEstrategia& estrategia, const TProblema& problema,
                                            const TParametrosBusca& parametros) {
    try {
        TRegistroBusca registro(0);
        registro.ContaPorEstado(problema);
        // A run that stops before its end has also seen only some of the states, so it gives no
        // count either.
        if (!Executa(estrategia, problema, parametros, &registro).Concluida()) {
            return std::nullopt;
        }
        return registro.EstadosQueEntraram();
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// A heuristic as a row's name ends: its identifier in CSV, its name in words for people.
std::string NomeDaHeuristicaNaLinha(const std::string& heuristica, const TCatalogo* textos) {
    return textos ? (*textos)["heuristica." + heuristica + ".nome"] : heuristica;
}

}  // namespace

std::vector<TValorNoTexto> ValoresDaMedicao() {
    return {{"repeticoes", std::to_string(kRepeticoes)},
            {"tempo", std::to_string(static_cast<int>(kTempoDasRepeticoesMs))},
            {"gerados", std::to_string(kGeradosComEstados)}};
}

// A strategy named X that asks for a limit, here 12, and has a choice Y for repeated states
// becomes "X(12)[Y]"; each part appears only where it applies.
std::string NomeDaLinha(const TEstrategia& estrategia, const TParametrosBusca& parametros,
                        const TCatalogo* textos) {
    std::string nome = textos ? NomeDaEstrategia(estrategia, *textos) : estrategia.nome;
    if (estrategia.pedeLimite) {
        nome += "(" + std::to_string(parametros.limite) + ")";
    }
    if (const auto repetidos = RepetidosEscolhidos(estrategia, parametros)) {
        nome += std::string("[") + NomeDosRepetidos(*repetidos) + "]";
    }
    return nome;
}

// Unlike LinhasPadrao, this does not look at the problem's family: an empty request means every
// strategy, each without a heuristic named.
std::vector<TEstrategiaPedida> LinhasPedidas(const std::vector<TEstrategiaPedida>& pedidas) {
    if (!pedidas.empty()) {
        return pedidas;
    }
    std::vector<TEstrategiaPedida> todas;
    for (const TEstrategia& estrategia : Estrategias()) {
        todas.push_back({&estrategia, std::nullopt});
    }
    return todas;
}

std::string NomeDaLinhaPedida(const TEstrategiaPedida& linha, const TParametrosBusca& parametros,
                              const TCatalogo* textos) {
    std::string nome = NomeDaLinha(*linha.estrategia, parametros, textos);
    if (linha.heuristica) {
        nome += "/" + NomeDaHeuristicaNaLinha(*linha.heuristica, textos);
    }
    return nome;
}

// Uses the width on screen rather than the string's size, since a letter outside ASCII takes
// several bytes in UTF-8. The parameters and catalogue must be those the rows are written with, or
// the width would be that of other names.
std::size_t LarguraDasLinhas(const std::vector<TEstrategiaPedida>& linhas, const TParametrosBusca& parametros,
                             const TCatalogo* textos) {
    std::size_t largura = 0;
    for (const TEstrategiaPedida& linha : linhas) {
        largura = std::max(largura, LarguraNaTela(NomeDaLinhaPedida(linha, parametros, textos)));
    }
    return largura;
}

// Works on a copy, so one row's heuristic does not leak into the next. The name must be one the
// problem knows, because the lookup's result is dereferenced directly.
TParametrosBusca ParametrosDaLinha(const TEstrategiaPedida& linha, TParametrosBusca parametros,
                                   const TProblema& problema) {
    if (linha.heuristica) {
        parametros.heuristica = *HeuristicaDoNome(*linha.heuristica, problema);
    }
    return parametros;
}

TCorridaMedida MedeEstrategia(const TEstrategia& estrategia, const TProblema& problema,
                              const TParametrosBusca& parametros, const TMedicao& medicao,
                              const std::function<void(int medicao)>& aoMedir,
                              const std::function<void()>& aoContar) {
    const std::string nome = NomeDaLinha(estrategia, parametros);
    TResultado resultado;
    std::vector<double> tempos;
    double tempoTotal = 0;
    // Runs at least once, then stops at the repetition count or the time budget, whichever comes
    // first. With 5 repetitions and a budget of 100 ms, runs of 40 ms end after the third, when
    // the total reaches 120.
    do {
        resultado = TResultado();  // the last result released before the clock starts
        if (aoMedir) {
            // Called before the clock is read, so announcing the run is not part of its time; runs
            // are numbered from 1.
            aoMedir(static_cast<int>(tempos.size()) + 1);
        }
        const auto inicio = std::chrono::steady_clock::now();
        resultado = Executa(estrategia, problema, parametros);
        const std::chrono::duration<double, std::milli> duracao = std::chrono::steady_clock::now() - inicio;
        // One run that does not conclude settles the row: the times gathered before it are dropped
        // and no median is given.
        if (!resultado.Concluida()) {
            return CorridaMedida(nome, resultado);
        }
        tempos.push_back(duracao.count());
        tempoTotal += duracao.count();
    } while (static_cast<int>(tempos.size()) < medicao.repeticoes &&
             tempoTotal < medicao.tempoDasRepeticoesMs);
    // The summary has to be taken here, since the result it reads may be emptied just below.
    const TResumo resumo = Resume(resultado);
    std::optional<std::size_t> estadosDistintos;
    if (resumo.nosGerados <= medicao.geradosComEstados) {
        resultado = TResultado();  // its nodes released before the record's run takes its own
        if (aoContar) {
            aoContar();
        }
        estadosDistintos = EstadosDistintos(estrategia, problema, parametros);
    }
    return {nome, TDesfecho::Concluida, resumo, Mediana(tempos), estadosDistintos};
}

void MostraTabela(std::ostream& saida, TProgresso& progresso, const TProblema& problema,
                  TParametrosBusca parametros, TFormatoDaGrade formato, const TCatalogo& textos,
                  const std::vector<TEstrategiaPedida>& pedidas, const TMedicao& medicao) {
    // CSV or JSON, for programs: the names and words as they are, memory in whole bytes.
    const bool dados = formato != TFormatoDaGrade::Texto;
    // Set before any row derives its own parameters, so the searches of all rows report to the
    // same progress line.
    parametros.acompanhamento = &progresso;
    if (!dados) {
        saida << NomeDoProblema(problema, textos) << "\n\n";
    }
    const TCatalogo* naTela = dados ? nullptr : &textos;
    std::vector<TColunaDaGrade> colunas = ColunasDasFiguras(kFiguras, dados);
    const std::vector<TEstrategiaPedida> linhas =
        pedidas.empty() ? LinhasPadrao(problema.Familia()) : pedidas;
    colunas.front().largura = LarguraDasLinhas(linhas, parametros, naTela);
    TEscritorDeGrade grade(saida, formato, colunas, naTela);
    std::vector<const TEstrategia*> foraDoProblema;
    for (const TEstrategiaPedida& linha : linhas) {
        const TEstrategia& estrategia = *linha.estrategia;
        const TParametrosBusca daLinha = ParametrosDaLinha(linha, parametros, problema);
        // A strategy the problem cannot run has no row; a note under the table says why.
        if (!estrategia.SeAplica(problema)) {
            foraDoProblema.push_back(&estrategia);
            continue;
        }
        const auto aoMedir = [&](int numero) {
            progresso.Mostra(textos("progresso.tabela", {{"estrategia", NomeDaEstrategia(estrategia, textos)},
                                                         {"medicao", std::to_string(numero)},
                                                         {"repeticoes", std::to_string(medicao.repeticoes)}}),
                             estrategia.letra);
        };
        const auto aoContar = [&] {
            progresso.Mostra(
                textos("progresso.tabela_estados", {{"estrategia", NomeDaEstrategia(estrategia, textos)}}),
                estrategia.letra);
        };
        std::vector<std::string> campos;
        AcrescentaFiguras(campos, kFiguras,
                          MedeEstrategia(estrategia, problema, daLinha, medicao, aoMedir, aoContar), dados);
        // MedeEstrategia is not told which heuristic the row asked for, so the name it gave is
        // replaced by the full one, in the same form the column's width was computed from.
        campos.front() = NomeDaLinhaPedida(linha, parametros, naTela);
        grade.Linha(campos);
    }
    progresso.Termina();
    // Only the text table gets these notes; in CSV or JSON they would break the format, and a
    // strategy that does not apply simply has no row.
    if (naTela) {
        for (const TEstrategia* estrategia : foraDoProblema) {
            saida << "\n"
                  << textos("tabela.nao_se_aplica", {{"estrategia", NomeDaEstrategia(*estrategia, textos)}})
                  << "\n";
        }
    }
}
