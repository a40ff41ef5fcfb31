#include "tools/compara/saida/grade.h"

#include <algorithm>
#include <cerrno>

#include "idiomas/texto_na_tela.h"

TEscritorDeGrade::TEscritorDeGrade(std::ostream& saida, bool csv, std::vector<TColunaDaGrade> colunas,
                                   const TCatalogo* textos)
    : saida(saida), csv(csv), textos(csv ? nullptr : textos) {
    std::vector<std::string> titulos;
    for (const TColunaDaGrade& coluna : colunas) {
        titulos.push_back(NaTela("coluna." + coluna.nome, coluna.nome));
        larguras.push_back(std::max(coluna.largura, LarguraNaTela(titulos.back())));
    }
    Escreve(titulos);
}

std::string TEscritorDeGrade::NaTela(std::string chave, const std::string& dado) const {
    std::replace(chave.begin(), chave.end(), ' ', '_');
    return textos != nullptr && textos->Tem(chave) ? (*textos)[chave] : dado;
}

void TEscritorDeGrade::Linha(const std::vector<std::string>& campos) {
    std::vector<std::string> naTela;
    for (const std::string& campo : campos) {
        naTela.push_back(NaTela("celula." + campo, campo));
    }
    Escreve(naTela);
}

void TEscritorDeGrade::Escreve(const std::vector<std::string>& campos) {
    for (std::size_t c = 0; c < campos.size(); ++c) {
        const bool ultima = c + 1 == campos.size();
        if (csv) {
            saida << campos[c] << (ultima ? "\n" : ",");
            continue;
        }
        const std::size_t largura = c < larguras.size() && !(ultima && c == 0) ? larguras[c] : 0;
        saida << Alinhado(campos[c], largura, c > 0) << (ultima ? "\n" : "  ");
    }
    if (!saida.flush()) {
        throw TEscritaInterrompida{errno};
    }
}
