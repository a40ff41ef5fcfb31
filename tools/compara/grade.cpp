/*
 * Writes rows of text to a stream, as CSV or as aligned columns. The constructor settles each
 * column's width, the wider of the one asked for and the title's, and writes the titles through
 * Linha, as later rows are. Aligned cells are translated where the catalogue has them; CSV cells
 * go out as given.
 */
#include "tools/compara/grade.h"

#include <algorithm>
#include <cerrno>

#include "idiomas/texto_na_tela.h"

TEscritorDeGrade::TEscritorDeGrade(std::ostream& saida, bool csv, std::vector<TColunaDaGrade> colunas,
                                   const TCatalogo* textos)
    : saida(saida), csv(csv), textos(csv ? nullptr : textos) {
    std::vector<std::string> nomes;
    for (const TColunaDaGrade& coluna : colunas) {
        const std::string chave = "coluna." + coluna.nome;
        // `this->` matters: the parameter of the same name is not null for CSV, the member is.
        nomes.push_back(this->textos && this->textos->Tem(chave) ? (*this->textos)[chave] : coluna.nome);
        larguras.push_back(std::max(coluna.largura, LarguraNaTela(nomes.back())));
    }
    // The titles are the catalogue's already.
    const TCatalogo* deles = this->textos;
    this->textos = nullptr;
    Linha(nomes);
    this->textos = deles;
}

void TEscritorDeGrade::Linha(const std::vector<std::string>& campos) {
    for (std::size_t c = 0; c < campos.size(); ++c) {
        const bool ultima = c + 1 == campos.size();
        if (csv) {
            saida << campos[c] << (ultima ? "\n" : ",");
            continue;
        }
        std::string campo = campos[c];
        if (textos != nullptr) {
            std::string chave = "celula." + campo;
            std::replace(chave.begin(), chave.end(), ' ', '_');
            campo = textos->Tem(chave) ? (*textos)[chave] : campo;
        }
        // A row of one cell gets width 0, so it has no padding.
        const std::size_t largura = c < larguras.size() && !(ultima && c == 0) ? larguras[c] : 0;
        saida << Alinhado(campo, largura, c > 0) << (ultima ? "\n" : "  ");
    }
    if (!saida.flush()) {
        throw TEscritaInterrompida{errno};
    }
}
