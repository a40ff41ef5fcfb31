#include "tools/compara/tabela.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <new>
#include <sstream>

#include "console/execucao.h"

namespace {

// The columns, with the memory amounts as the reports show them or, for machines, in bytes.
std::vector<std::string> Cabecalho(bool emBytes) {
    return {
        "estrategia",
        "solucao",
        "profundidade",
        "caminho",
        "visitados",
        "gerados",
        "max_nos_memoria",
        "nos_na_arvore",
        emBytes ? "memoria_maxima_bytes" : "memoria_maxima",
        emBytes ? "memoria_solucao_bytes" : "memoria_solucao",
        "tempo_ms",
    };
}

std::string Memoria(std::uint32_t nos, bool emBytes) {
    return emBytes ? std::to_string(BytesDosNos(nos)) : MemoriaUtilizada(nos);
}

double Mediana(std::vector<double> valores) {
    std::sort(valores.begin(), valores.end());
    const std::size_t meio = valores.size() / 2;
    return valores.size() % 2 == 1 ? valores[meio] : (valores[meio - 1] + valores[meio]) / 2;
}

std::vector<std::string> Campos(const TLinhaTabela& linha, bool emBytes) {
    if (!linha.resumo) {
        std::vector<std::string> campos(Cabecalho(emBytes).size(), "-");
        campos[0] = linha.estrategia;
        campos[1] = "sem memoria";
        return campos;
    }
    const TResumo& r = *linha.resumo;
    std::ostringstream tempo;
    tempo << std::fixed << std::setprecision(3) << linha.tempoMs;
    return {
        linha.estrategia,
        r.achou ? "sim" : "nao",
        std::to_string(r.profundidadeSolucao),
        r.achou ? std::to_string(r.profundidadeSolucao + 1) : "-",
        std::to_string(r.nosVisitados),
        std::to_string(r.nosGerados),
        std::to_string(r.maxNosMemoria),
        std::to_string(r.nosNaArvore),
        Memoria(r.nosMemoriaMaxima, emBytes),
        Memoria(r.nosMemoriaSolucao, emBytes),
        tempo.str(),
    };
}

}  // namespace

std::vector<TLinhaTabela> ComparaEstrategias(int limite, int repeticoes) {
    std::vector<TLinhaTabela> linhas;
    for (const TEstrategia& estrategia : Estrategias()) {
        std::string nome = estrategia.nome;
        if (estrategia.pedeLimite) {
            nome += "(" + std::to_string(limite) + ")";
        }
        TCorrida corrida;
        corrida.limite = limite;
        std::vector<double> tempos;
        try {
            for (int i = 0; i < std::max(repeticoes, 1); ++i) {
                const auto inicio = std::chrono::steady_clock::now();
                ExecutaBusca(estrategia, corrida);
                const std::chrono::duration<double, std::milli> duracao =
                    std::chrono::steady_clock::now() - inicio;
                tempos.push_back(duracao.count());
            }
        } catch (const std::bad_alloc&) {
            linhas.push_back({nome, std::nullopt, 0});
            continue;
        }
        linhas.push_back({nome, ResumeCorrida(estrategia, corrida), Mediana(tempos)});
    }
    return linhas;
}

TGrade GradeDaTabela(const std::vector<TLinhaTabela>& linhas, bool emBytes) {
    TGrade grade = {Cabecalho(emBytes)};
    for (const TLinhaTabela& linha : linhas) {
        grade.push_back(Campos(linha, emBytes));
    }
    return grade;
}
