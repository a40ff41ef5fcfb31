/*
 * Turns the measures of one run into the header names, widths and cell texts of a grid.
 * CorridaMedida packs a result, the column functions look each figure up in one table, and
 * TextoDaFigura writes its value. Headers and cells meet only by position, so a grid must pass the
 * same figures in the same order, and the same `emBytes`, to ColunasDasFiguras and
 * AcrescentaFiguras.
 */
#include "tools/compara/saida/colunas.h"

#include <cstdio>

#include "analise/metricas.h"
#include "analise/nomes.h"
#include "nucleo/texto.h"

namespace {

struct TDescricao {
    const char* nome;
    const char* nomeEmBytes;  // where the CSV gives whole bytes instead
    std::size_t largura;
};

// In the order of TFigura. The widths hold the figures of the usual puzzles, whatever the title's
// language.
constexpr TDescricao kDescricoes[] = {
    {"estrategia", nullptr, 12},
    {"solucao", nullptr, 13},  // "interrompida", "out of memory"
    {"profundidade", nullptr, 5},
    {"custo", nullptr, 5},
    {"caminho", nullptr, 5},
    {"visitados", nullptr, 9},
    {"gerados", nullptr, 9},
    {"max_nos_memoria", nullptr, 9},
    {"nos_na_arvore", nullptr, 9},
    {"memoria_maxima", "memoria_maxima_bytes", 10},
    {"memoria_solucao", "memoria_solucao_bytes", 10},
    {"tempo_ms", nullptr, 9},
    {"fator_ramificacao", nullptr, 5},
    {"penetrancia", nullptr, 9},
    {"estados_distintos", nullptr, 7},
    {"nos_por_estado", nullptr, 8},
};

// The enum's value is the row number, so a figure added to TFigura needs its row at the same place
// in kDescricoes; otherwise the figures after it take a neighbour's name and width.
const TDescricao& Descricao(TFigura figura) {
    return kDescricoes[static_cast<std::size_t>(figura)];
}

// `formato` must take exactly one double. The buffer keeps 31 characters and snprintf cuts the
// rest.
std::string ComFormato(const char* formato, double valor) {
    char texto[32];
    std::snprintf(texto, sizeof(texto), formato, valor);
    return texto;
}

std::string Memoria(std::uint32_t nos, bool emBytes) {
    return emBytes ? std::to_string(BytesDosNos(nos)) : MemoriaUtilizada(nos);
}

}  // namespace

std::string ComCasas(double valor, int casas) {
    char texto[32];
    // The `*` takes the precision from `casas`: 0.1425 with 2 gives "0.14".
    std::snprintf(texto, sizeof(texto), "%.*f", casas, valor);
    return texto;
}

// The summary is computed only for a concluded run. Time and distinct states start empty and show
// as "-" until the caller fills them in.
TCorridaMedida CorridaMedida(std::string estrategia, const TResultado& resultado) {
    return {std::move(estrategia), resultado.Desfecho(),
            resultado.Concluida() ? std::optional(Resume(resultado)) : std::nullopt, std::nullopt,
            std::nullopt};
}

TColunaDaGrade ColunaDaFigura(TFigura figura, bool emBytes, const std::string& prefixo) {
    const TDescricao& descricao = Descricao(figura);
    // Figures without a byte name keep their ordinary one, so `emBytes` can be passed for a whole
    // row: with prefix "b_", MemoriaMaxima becomes "b_memoria_maxima_bytes" and Custo stays
    // "b_custo".
    const char* nome = emBytes && descricao.nomeEmBytes != nullptr ? descricao.nomeEmBytes : descricao.nome;
    return {prefixo + nome, descricao.largura};
}

std::vector<TColunaDaGrade> ColunasDasFiguras(std::span<const TFigura> figuras, bool emBytes,
                                              const std::string& prefixo) {
    std::vector<TColunaDaGrade> colunas;
    for (const TFigura figura : figuras) {
        colunas.push_back(ColunaDaFigura(figura, emBytes, prefixo));
    }
    return colunas;
}

std::string TextoDaFigura(TFigura figura, const TCorridaMedida& corrida, bool emBytes) {
    // Answered before the summary is looked at, because a run that did not conclude still has a
    // name.
    if (figura == TFigura::Estrategia) {
        return corrida.estrategia;
    }
    // Everything below reads the summary, so this return must stay ahead of it.
    if (!corrida.resumo) {
        return figura == TFigura::Solucao ? NomeDoDesfecho(corrida.desfecho) : "-";
    }
    const TResumo& r = *corrida.resumo;
    // The literature's measures need a solution below the root.
    const bool comMedidas = r.achou && r.profundidadeSolucao > 0;
    switch (figura) {
        // Estrategia has already returned above; its label here only keeps the switch complete.
        case TFigura::Estrategia:
        case TFigura::Solucao:
            return SimOuNao(r.achou);
        case TFigura::Profundidade:
            return std::to_string(r.profundidadeSolucao);
        case TFigura::Custo:
            return std::to_string(r.custoSolucao);
        case TFigura::Caminho:
            // A path has one state more than it has moves: depth 5 gives 6, and a root that is
            // itself the goal gives 1.
            return r.achou ? std::to_string(r.profundidadeSolucao + 1) : "-";
        case TFigura::Visitados:
            return std::to_string(r.nosVisitados);
        case TFigura::Gerados:
            return std::to_string(r.nosGerados);
        case TFigura::MaxNosMemoria:
            return std::to_string(r.maxNosMemoria);
        case TFigura::NosNaArvore:
            return std::to_string(r.nosNaArvore);
        case TFigura::MemoriaMaxima:
            return Memoria(r.maxNosMemoria, emBytes);
        case TFigura::MemoriaSolucao:
            return Memoria(r.maxNosNaArvore, emBytes);
        case TFigura::TempoMs:
            return corrida.tempoMs ? ComFormato("%.3f", *corrida.tempoMs) : "-";
        case TFigura::FatorRamificacao: {
            // Two ways to "-": no solution below the root, or no value from FatorDeRamificacao.
            const auto b =
                comMedidas ? FatorDeRamificacao(r.nosGerados, r.profundidadeSolucao) : std::nullopt;
            return b ? ComFormato("%.2f", *b) : "-";
        }
        case TFigura::EstadosDistintos:
            return corrida.estadosDistintos ? std::to_string(*corrida.estadosDistintos) : "-";
        case TFigura::NosPorEstado:
            // The test for zero guards the division. 300 nodes generated over 200 distinct states
            // give "1.50".
            return corrida.estadosDistintos && *corrida.estadosDistintos > 0
                       ? ComFormato("%.2f", static_cast<double>(r.nosGerados) /
                                                static_cast<double>(*corrida.estadosDistintos))
                       : "-";
        case TFigura::Penetrancia: {
            const auto p = comMedidas ? Penetrancia(r.profundidadeSolucao, r.nosGerados) : std::nullopt;
            // Three significant figures keep small ratios readable: 0.00001234 becomes "1.23e-05",
            // where fixed decimals would show zeros.
            return p ? ComFormato("%.3g", *p) : "-";
        }
    }
    return "-";
}

void AcrescentaFiguras(std::vector<std::string>& campos, std::span<const TFigura> figuras,
                       const TCorridaMedida& corrida, bool emBytes) {
    for (const TFigura figura : figuras) {
        campos.push_back(TextoDaFigura(figura, corrida, emBytes));
    }
}
