#include "tools/compara/escala.h"

#include <algorithm>
#include <string>

#include "nucleo/estados.h"
#include "tools/compara/tabela.h"

TGrade GradeDaEscala(const TOpcoesCompara& opcoes, int repeticoes) {
    // The table's columns that the scale keeps, in its order.
    const std::vector<std::string> colunas = {"estrategia", "solucao",         "profundidade", "visitados",
                                              "gerados",    "max_nos_memoria", "tempo_ms"};
    const std::vector<std::string> cabecalho = CabecalhoDaTabela(true);
    TGrade grade = {{"n", "estados", "travessias_minimas"}};
    grade[0].insert(grade[0].end(), colunas.begin(), colunas.end());
    for (int n = opcoes.De(); n <= opcoes.Ate(); ++n) {
        const TProblema problema(n, n, opcoes.barco);
        const TAlcance alcance = Alcance(problema);
        const TParametrosBusca parametros = opcoes.ParametrosPara(problema);
        for (const TEstrategia& estrategia : Estrategias()) {
            const std::vector<std::string> campos =
                CamposDaLinha(MedeEstrategia(estrategia, problema, parametros, repeticoes), true);
            std::vector<std::string> linha = {
                std::to_string(n), std::to_string(alcance.estados),
                alcance.travessiasMinimas ? std::to_string(*alcance.travessiasMinimas) : "-"};
            for (const std::string& coluna : colunas) {
                const auto indice = std::find(cabecalho.begin(), cabecalho.end(), coluna) - cabecalho.begin();
                linha.push_back(campos[static_cast<std::size_t>(indice)]);
            }
            grade.push_back(std::move(linha));
        }
    }
    return grade;
}
