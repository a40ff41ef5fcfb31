#include "tools/compara/grade.h"

#include <algorithm>
#include <cerrno>
#include <iomanip>

TEscritorDeGrade::TEscritorDeGrade(std::ostream& saida, bool csv, std::vector<TColunaDaGrade> colunas)
    : saida(saida), csv(csv) {
    std::vector<std::string> nomes;
    for (const TColunaDaGrade& coluna : colunas) {
        larguras.push_back(std::max(coluna.largura, coluna.nome.size()));
        nomes.push_back(coluna.nome);
    }
    Linha(nomes);
}

void TEscritorDeGrade::Linha(const std::vector<std::string>& campos) {
    for (std::size_t c = 0; c < campos.size(); ++c) {
        const bool ultima = c + 1 == campos.size();
        if (csv) {
            saida << campos[c] << (ultima ? "\n" : ",");
            continue;
        }
        const int largura = c < larguras.size() ? static_cast<int>(larguras[c]) : 0;
        saida << (c == 0 ? std::left : std::right) << std::setw(ultima && c == 0 ? 0 : largura) << campos[c]
              << (ultima ? "\n" : "  ");
    }
    if (!saida.flush()) {
        throw TEscritaInterrompida{errno};
    }
}
