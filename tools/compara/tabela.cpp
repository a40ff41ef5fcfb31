/*
 * Times the strategies on one puzzle and writes a grid row for each as soon as it is measured.
 * MostraTabela walks the strategies in order, MedeEstrategia repeats each search and reduces its
 * times to a median, and the list of figures sets both the columns and the cells of a row, which
 * keeps them aligned.
 */
#include "tools/compara/tabela.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "nucleo/execucao.h"
#include "nucleo/nomes.h"

namespace {

constexpr TFigura kFiguras[] = {
    TFigura::Estrategia,     TFigura::Solucao,       TFigura::Profundidade, TFigura::Caminho,
    TFigura::Visitados,      TFigura::Gerados,       TFigura::MaxNosMemoria, TFigura::NosNaArvore,
    TFigura::MemoriaMaxima,  TFigura::MemoriaSolucao, TFigura::TempoMs,     TFigura::FatorRamificacao,
    TFigura::Penetrancia,
};

// Takes its own copy to sort and needs at least one value. 1, 2, 9 give 2; 1, 2, 4, 9 give (2 + 4)
// / 2 = 3.
double Mediana(std::vector<double> valores) {
    std::sort(valores.begin(), valores.end());
    const std::size_t meio = valores.size() / 2;
    return valores.size() % 2 == 1 ? valores[meio] : (valores[meio - 1] + valores[meio]) / 2;
}

}  // namespace

TCorridaMedida MedeEstrategia(const TEstrategia& estrategia, const TProblema& problema,
                              const TParametrosBusca& parametros, int repeticoes) {
    std::string nome = estrategia.nome;
    if (estrategia.pedeLimite) {
        nome += "(" + std::to_string(parametros.limite) + ")";
    }
    TResultado resultado;
    std::vector<double> tempos;
    // Zero or a negative count still runs once, so that there is a time for the median.
    for (int i = 0; i < std::max(repeticoes, 1); ++i) {
        resultado = TResultado();  // the last result released before the clock starts
        const auto inicio = std::chrono::steady_clock::now();
        resultado = Executa(estrategia, problema, parametros);
        const std::chrono::duration<double, std::milli> duracao = std::chrono::steady_clock::now() - inicio;
        if (!resultado.Concluida()) {
            // One run that does not conclude ends the measuring: the times gathered so far are
            // dropped and the row carries the outcome without figures.
            return {nome, resultado.Desfecho(), std::nullopt, std::nullopt};
        }
        tempos.push_back(duracao.count());
    }
    // The figures are those of the last run; the median alone draws on all of them.
    return {nome, TDesfecho::Concluida, Resume(resultado), Mediana(tempos)};
}

void MostraTabela(std::ostream& saida, TProgresso& progresso, const TProblema& problema,
                  const TParametrosBusca& parametros, bool csv) {
    if (!csv) {
        saida << NomeDoProblema(problema) << "\n\n";
    }
    // Making the grid writes its header, so the puzzle's name has to go out before this.
    TEscritorDeGrade grade(saida, csv, ColunasDasFiguras(kFiguras, csv));
    for (const TEstrategia& estrategia : Estrategias()) {
        progresso.Mostra(std::string("tabela: ") + estrategia.nome + "...");
        std::vector<std::string> campos;
        AcrescentaFiguras(campos, kFiguras, MedeEstrategia(estrategia, problema, parametros, kRepeticoes), csv);
        grade.Linha(campos);
    }
    progresso.Termina();
}
