#include "tools/compara/laboratorio.h"

#include <iomanip>
#include <sstream>

#include "nucleo/estados.h"
#include "nucleo/execucao.h"
#include "nucleo/heuristicas.h"
#include "nucleo/metricas.h"
#include "nucleo/texto.h"
#include "tools/compara/tabela.h"

namespace {

std::string SimOuNao(bool valor) {
    return valor ? "sim" : "nao";
}

std::string Travessias(int n) {
    return std::to_string(n) + (n == 1 ? " travessia" : " travessias");
}

// A concluded run's figures, or what became of it.
struct TCorridaDoLaboratorio {
    std::string solucao;
    std::optional<TResumo> resumo;
};

TCorridaDoLaboratorio Corre(char letra, const TProblema& problema, const TParametrosBusca& parametros) {
    const TEstrategia& estrategia = *EstrategiaDaLetra(letra);
    const TResultado resultado = Executa(estrategia, problema, parametros);
    if (!resultado.Concluida()) {
        return {TextoDoDesfecho(resultado.Desfecho()), std::nullopt};
    }
    const TResumo resumo = Resume(resultado);
    return {SimOuNao(resumo.achou), resumo};
}

}  // namespace

TGrade GradeDoLaboratorio(const TProblema& problema, const TParametrosBusca& parametros,
                          std::vector<std::string>* contraExemplos) {
    const TMapaDeEstados mapa(problema);
    const std::optional<int> minimas =
        mapa.Alcancavel(TEstado(0, 0, 0)) ? mapa.Distancia(problema.Inicial()) : std::nullopt;
    TGrade grade = {{"heuristica", "admissivel", "superestimados", "consistente", "arestas_inconsistentes",
                     "solucao", "profundidade", "otima", "visitados", "gerados", "fator_ramificacao",
                     "gulosa_profundidade", "gulosa_visitados", "gulosa_gerados"}};
    for (const THeuristicaNomeada& nomeada : Heuristicas()) {
        TParametrosBusca comEla = parametros;
        comEla.heuristica = *HeuristicaDoNome(nomeada.nome, problema);
        const TAnaliseHeuristica analise = Analisa(comEla.heuristica, mapa);
        const TCorridaDoLaboratorio aEstrela = Corre('A', problema, comEla);
        const TCorridaDoLaboratorio gulosa = Corre('G', problema, comEla);

        std::vector<std::string> linha = {nomeada.nome,
                                          SimOuNao(analise.Admissivel()),
                                          std::to_string(analise.superestimados),
                                          SimOuNao(analise.Consistente()),
                                          std::to_string(analise.arestasInconsistentes),
                                          aEstrela.solucao};
        if (aEstrela.resumo) {
            const TResumo& r = *aEstrela.resumo;
            const std::optional<double> b = r.achou && r.profundidadeSolucao > 0
                                                ? FatorDeRamificacao(r.nosGerados, r.profundidadeSolucao)
                                                : std::nullopt;
            std::ostringstream fator;
            fator << std::fixed << std::setprecision(2) << b.value_or(0);
            linha.insert(linha.end(), {r.achou ? std::to_string(r.profundidadeSolucao) : "-",
                                       r.achou ? SimOuNao(r.profundidadeSolucao == minimas) : "-",
                                       std::to_string(r.nosVisitados), std::to_string(r.nosGerados),
                                       b ? fator.str() : "-"});
        } else {
            linha.insert(linha.end(), 5, "-");
        }
        if (gulosa.resumo && gulosa.resumo->achou) {
            linha.insert(linha.end(), {std::to_string(gulosa.resumo->profundidadeSolucao),
                                       std::to_string(gulosa.resumo->nosVisitados),
                                       std::to_string(gulosa.resumo->nosGerados)});
        } else {
            linha.insert(linha.end(), {gulosa.resumo ? "-" : gulosa.solucao, "-", "-"});
        }
        grade.push_back(std::move(linha));

        if (contraExemplos == nullptr) {
            continue;
        }
        if (const auto estado = analise.primeiroSuperestimado) {
            contraExemplos->push_back(std::string(nomeada.nome) +
                                      " nao e admissivel: " + TextoDoEstado(*estado) +
                                      ": h = " + std::to_string(comEla.heuristica(*estado)) +
                                      ", mas o objetivo esta a " + Travessias(*mapa.Distancia(*estado)));
        }
        if (const auto aresta = analise.primeiraInconsistente) {
            const int queda = comEla.heuristica(aresta->de) - comEla.heuristica(aresta->para);
            contraExemplos->push_back(
                std::string(nomeada.nome) + " nao e consistente: " + TextoDoEstado(aresta->de) + " -> " +
                TextoDoEstado(aresta->para) + ": h cai " + std::to_string(queda) + " numa travessia");
        }
    }
    return grade;
}
