/*
 * Writes a grid row by row as aligned text, CSV or JSON, the format being fixed at construction.
 * The constructor writes the header or opens the JSON array, Linha adds a row, and the destructor
 * closes the array, so the writer must be gone before anything else goes to the stream. Header and
 * rows are flushed as they are written, and a failed flush throws TEscritaInterrompida.
 */
#include "tools/compara/saida/grade.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <utility>

#include "idiomas/texto_na_tela.h"
#include "tools/compara/saida/json.h"

namespace {

// A cell JSON takes as a number as it stands: "12", "-1", "0.400", "5.5e-07".
bool ENumeroJson(std::string_view campo) {
    // Both lambdas eat `campo` from the front, so the checks below must run in the order of a
    // number's parts. "5.5e-07" loses "5", ".", "5", "e", "-" and "07" and ends empty; "631 KB"
    // stops at the space and is refused.
    const auto digitos = [&] {
        const std::size_t antes = campo.size();
        while (!campo.empty() && campo.front() >= '0' && campo.front() <= '9') {
            campo.remove_prefix(1);
        }
        return antes - campo.size();
    };
    const auto tira = [&](std::string_view sinais) {
        const bool tem = !campo.empty() && sinais.find(campo.front()) != std::string_view::npos;
        if (tem) {
            campo.remove_prefix(1);
        }
        return tem;
    };
    tira("-");
    const bool zero = !campo.empty() && campo.front() == '0';
    const std::size_t inteiros = digitos();
    // JSON allows neither a missing integer part nor a leading zero: ".5" and "007" stay strings,
    // "0.400" passes.
    if (inteiros == 0 || (zero && inteiros > 1)) {
        return false;
    }
    if (tira(".") && digitos() == 0) {
        return false;
    }
    if (tira("eE")) {
        tira("+-");
        if (digitos() == 0) {
            return false;
        }
    }
    return campo.empty();
}

}  // namespace

TEscritorDeGrade::TEscritorDeGrade(std::ostream& saida, TFormatoDaGrade formato,
                                   std::vector<TColunaDaGrade> colunas, const TCatalogo* textos)
    : saida(saida), formato(formato), textos(formato == TFormatoDaGrade::Texto ? textos : nullptr) {
    std::vector<std::string> titulos;
    for (const TColunaDaGrade& coluna : colunas) {
        nomes.push_back(coluna.nome);
        titulos.push_back(NaTela("coluna." + coluna.nome, coluna.nome));
        // A translated title may be wider than the figures, and then it sets the column's width.
        larguras.push_back(std::max(coluna.largura, LarguraNaTela(titulos.back())));
    }
    if (formato == TFormatoDaGrade::Json) {
        saida << "[";
        Descarrega();
        return;
    }
    Escreve(titulos);
}

TEscritorDeGrade::TEscritorDeGrade(std::ostream& saida, bool csv, std::vector<TColunaDaGrade> colunas,
                                   const TCatalogo* textos)
    : TEscritorDeGrade(saida, csv ? TFormatoDaGrade::Csv : TFormatoDaGrade::Texto, std::move(colunas),
                       textos) {}

TEscritorDeGrade::~TEscritorDeGrade() {
    if (formato == TFormatoDaGrade::Json) {
        // Flushes directly, not through Descarrega, whose exception would end the program if it
        // left a destructor.
        saida << (primeiraLinha ? "]\n" : "\n]\n") << std::flush;
    }
}

std::string TEscritorDeGrade::NaTela(std::string chave, const std::string& dado) const {
    // Catalogue keys hold no spaces: the cell "sem memoria" is looked up as "celula.sem_memoria".
    // Without an entry, as with most numbers, the data itself is shown.
    std::replace(chave.begin(), chave.end(), ' ', '_');
    return textos != nullptr && textos->Tem(chave) ? (*textos)[chave] : dado;
}

void TEscritorDeGrade::Linha(const std::vector<std::string>& campos) {
    std::vector<std::string> naTela;
    if (formato == TFormatoDaGrade::Json) {
        EscreveJson(campos);
        return;
    }
    for (const std::string& campo : campos) {
        naTela.push_back(NaTela("celula." + campo, campo));
    }
    Escreve(naTela);
}

void TEscritorDeGrade::EscreveJson(const std::vector<std::string>& campos) {
    // The comma goes before each object but the first, so the array never ends in a stray one.
    saida << (primeiraLinha ? "\n{" : ",\n{");
    primeiraLinha = false;
    for (std::size_t c = 0; c < campos.size(); ++c) {
        const std::string& campo = campos[c];
        // A cell past the named columns is keyed by its position: the fourth of three columns gets
        // "3".
        saida << (c == 0 ? "" : ", ") << TextoJson(c < nomes.size() ? nomes[c] : std::to_string(c)) << ": "
              << (campo.empty() || campo == "-" ? "null"
                  : ENumeroJson(campo)          ? campo
                                                : TextoJson(campo));
    }
    saida << "}";
    Descarrega();
}

void TEscritorDeGrade::Escreve(const std::vector<std::string>& campos) {
    for (std::size_t c = 0; c < campos.size(); ++c) {
        const bool ultima = c + 1 == campos.size();
        if (formato == TFormatoDaGrade::Csv) {
            saida << campos[c] << (ultima ? "\n" : ",");
            continue;
        }
        // No padding for a cell alone on its line or past the known columns.
        const std::size_t largura = c < larguras.size() && !(ultima && c == 0) ? larguras[c] : 0;
        saida << Alinhado(campos[c], largura, c > 0) << (ultima ? "\n" : "  ");
    }
    Descarrega();
}

void TEscritorDeGrade::Descarrega() {
    if (!saida.flush()) {
        // errno is read at once, before another call can change it.
        throw TEscritaInterrompida{errno};
    }
}
