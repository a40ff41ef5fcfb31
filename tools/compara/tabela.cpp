#include "tools/compara/tabela.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <new>
#include <sstream>

#include "console/execucao.h"
#include "model/pool.h"

namespace {

const std::vector<std::string> kCabecalho = {
    "estrategia",      "solucao",       "profundidade",   "caminho",         "visitados", "gerados",
    "max_nos_memoria", "nos_na_arvore", "memoria_maxima", "memoria_solucao", "tempo_ms",
};

double Mediana(std::vector<double> valores) {
    std::sort(valores.begin(), valores.end());
    const std::size_t meio = valores.size() / 2;
    return valores.size() % 2 == 1 ? valores[meio] : (valores[meio - 1] + valores[meio]) / 2;
}

std::vector<std::string> Campos(const TLinhaTabela& linha) {
    if (!linha.resumo) {
        std::vector<std::string> campos(kCabecalho.size(), "-");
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
        MemoriaUtilizada(r.nosMemoriaMaxima),
        MemoriaUtilizada(r.nosMemoriaSolucao),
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
            DevolveMemoriaOciosa();
            linhas.push_back({nome, std::nullopt, 0});
            continue;
        }
        linhas.push_back({nome, ResumeCorrida(estrategia, corrida), Mediana(tempos)});
    }
    return linhas;
}

void ImprimeTabela(std::ostream& saida, const std::vector<TLinhaTabela>& linhas) {
    std::vector<std::vector<std::string>> celulas = {kCabecalho};
    for (const TLinhaTabela& linha : linhas) {
        celulas.push_back(Campos(linha));
    }
    std::vector<std::size_t> larguras(kCabecalho.size(), 0);
    for (const auto& fila : celulas) {
        for (std::size_t c = 0; c < fila.size(); ++c) {
            larguras[c] = std::max(larguras[c], fila[c].size());
        }
    }
    for (const auto& fila : celulas) {
        for (std::size_t c = 0; c < fila.size(); ++c) {
            // The strategy's name to the left, the figures to the right.
            saida << (c == 0 ? std::left : std::right) << std::setw(static_cast<int>(larguras[c])) << fila[c]
                  << (c + 1 < fila.size() ? "  " : "\n");
        }
    }
    saida << std::flush;
}

void ImprimeCsv(std::ostream& saida, const std::vector<TLinhaTabela>& linhas) {
    const auto imprimeFila = [&](const std::vector<std::string>& fila) {
        for (std::size_t c = 0; c < fila.size(); ++c) {
            saida << fila[c] << (c + 1 < fila.size() ? "," : "\n");
        }
    };
    imprimeFila(kCabecalho);
    for (const TLinhaTabela& linha : linhas) {
        imprimeFila(Campos(linha));
    }
    saida << std::flush;
}
