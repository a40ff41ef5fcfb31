#include "tools/compara/tabela.h"

#include <algorithm>
#include <chrono>
#include <iomanip>
#include <sstream>

#include "nucleo/execucao.h"
#include "nucleo/metricas.h"
#include "nucleo/texto.h"

namespace {

std::string Memoria(std::uint32_t nos, bool emBytes) {
    return emBytes ? std::to_string(BytesDosNos(nos)) : MemoriaUtilizada(nos);
}

double Mediana(std::vector<double> valores) {
    std::sort(valores.begin(), valores.end());
    const std::size_t meio = valores.size() / 2;
    return valores.size() % 2 == 1 ? valores[meio] : (valores[meio - 1] + valores[meio]) / 2;
}

}  // namespace

const char* TextoDoDesfecho(TDesfecho desfecho) {
    switch (desfecho) {
        case TDesfecho::Interrompida:
            return "interrompida";
        case TDesfecho::SemMemoria:
            return "sem memoria";
        case TDesfecho::Concluida:
            break;
    }
    return "concluida";
}

std::vector<std::string> CabecalhoDaTabela(bool emBytes) {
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
        "fator_ramificacao",
        "penetrancia",
    };
}

std::vector<std::string> CamposDaLinha(const TLinhaTabela& linha, bool emBytes) {
    if (!linha.resumo) {
        std::vector<std::string> campos(CabecalhoDaTabela(emBytes).size(), "-");
        campos[0] = linha.estrategia;
        campos[1] = TextoDoDesfecho(linha.desfecho);
        return campos;
    }
    const TResumo& r = *linha.resumo;
    const auto decimais = [](std::optional<double> valor, int casas) {
        if (!valor) {
            return std::string("-");
        }
        std::ostringstream texto;
        texto << std::fixed << std::setprecision(casas) << *valor;
        return texto.str();
    };
    const bool comMedidas = r.achou && r.profundidadeSolucao > 0;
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
        decimais(linha.tempoMs, 3),
        decimais(comMedidas ? FatorDeRamificacao(r.nosGerados, r.profundidadeSolucao) : std::nullopt, 2),
        decimais(comMedidas ? Penetrancia(r.profundidadeSolucao, r.nosGerados) : std::nullopt, 4),
    };
}

TLinhaTabela MedeEstrategia(const TEstrategia& estrategia, const TProblema& problema,
                            const TParametrosBusca& parametros, int repeticoes) {
    std::string nome = estrategia.nome;
    if (estrategia.pedeLimite) {
        nome += "(" + std::to_string(parametros.limite) + ")";
    }
    TResultado resultado;
    std::vector<double> tempos;
    for (int i = 0; i < std::max(repeticoes, 1); ++i) {
        resultado = TResultado();  // the last result released before the clock starts
        const auto inicio = std::chrono::steady_clock::now();
        resultado = Executa(estrategia, problema, parametros);
        const std::chrono::duration<double, std::milli> duracao = std::chrono::steady_clock::now() - inicio;
        if (!resultado.Concluida()) {
            return {nome, resultado.Desfecho(), std::nullopt, 0};
        }
        tempos.push_back(duracao.count());
    }
    return {nome, TDesfecho::Concluida, Resume(resultado), Mediana(tempos)};
}

std::vector<TLinhaTabela> ComparaEstrategias(const TProblema& problema, const TParametrosBusca& parametros,
                                             int repeticoes) {
    std::vector<TLinhaTabela> linhas;
    for (const TEstrategia& estrategia : Estrategias()) {
        linhas.push_back(MedeEstrategia(estrategia, problema, parametros, repeticoes));
    }
    return linhas;
}

TGrade GradeDaTabela(const std::vector<TLinhaTabela>& linhas, bool emBytes) {
    TGrade grade = {CabecalhoDaTabela(emBytes)};
    for (const TLinhaTabela& linha : linhas) {
        grade.push_back(CamposDaLinha(linha, emBytes));
    }
    return grade;
}
