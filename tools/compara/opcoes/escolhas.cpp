#include "tools/compara/opcoes/escolhas.h"

#include <algorithm>
#include <stdexcept>

#include "analise/heuristicas.h"
#include "analise/nomes.h"
#include "tools/compara/opcoes/pedido.h"

namespace {

std::vector<TEscolha> DosProblemas() {
    std::vector<TEscolha> itens;
    for (const TFamilia familia : kFamilias) {
        itens.push_back({NomeDaFamilia(familia), {}});
    }
    return itens;
}

// Every heuristic once, each with the problems it applies to, in an order that keeps each problem's
// own: one a problem adds goes before the next of that problem's already listed.
std::vector<TEscolha> DasHeuristicas() {
    std::vector<TEscolha> itens;
    const auto deNome = [&](std::string_view nome) {
        return std::find_if(itens.begin(), itens.end(),
                            [&](const TEscolha& escolha) { return escolha.id == nome; });
    };
    for (const TFamilia familia : kFamilias) {
        const auto daFamilia = Heuristicas(familia);
        for (auto heuristica = daFamilia.begin(); heuristica != daFamilia.end(); ++heuristica) {
            auto item = deNome(heuristica->nome);
            if (item == itens.end()) {
                const auto seguinte =
                    std::find_if(heuristica + 1, daFamilia.end(),
                                 [&](const THeuristicaNomeada& h) { return deNome(h.nome) != itens.end(); });
                item = itens.insert(seguinte == daFamilia.end() ? itens.end() : deNome(seguinte->nome),
                                    {heuristica->nome, {}});
            }
            item->familias.push_back(familia);
        }
    }
    return itens;
}

// The crossing's cost models, then the jugs' two.
std::vector<TEscolha> DosCustos() {
    std::vector<TEscolha> itens;
    for (const TModeloDeCusto modelo : ModelosDeCusto()) {
        itens.push_back({NomeDoModeloDeCusto(modelo), {TFamilia::Travessia}});
    }
    itens.push_back({"acoes", {TFamilia::Jarros}});
    itens.push_back({"litros", {TFamilia::Jarros}});
    return itens;
}

std::vector<TEscolha> DasOrdens() {
    return {{"arquivo", {TFamilia::Grafo}}, {"alfabetica", {TFamilia::Grafo}}};
}

std::vector<TEscolha> DosRepetidos() {
    std::vector<TEscolha> itens;
    for (const TRepetidos repetidos : RepetidosEscolhiveis()) {
        itens.push_back({NomeDosRepetidos(repetidos), {}});
    }
    return itens;
}

// In the order the language switch offers them.
std::vector<TEscolha> DosIdiomas() {
    return {{CodigoDoIdioma(TIdioma::Portugues), {}}, {CodigoDoIdioma(TIdioma::Ingles), {}}};
}

const TListaDeEscolhas kListas[] = {
    {"problemas", "familia", false, DosProblemas},
    {"heuristicas", "heuristica", true, DasHeuristicas},
    {"custos", "custo", true, DosCustos},
    {"ordens", "ordem", true, DasOrdens},
    {"repetidos", "repetidos", false, DosRepetidos},
    {"idiomas", nullptr, false, DosIdiomas},
};

}  // namespace

bool TEscolha::De(TFamilia familia) const {
    return DaFamilia(familias, familia);
}

std::vector<TEscolha> TListaDeEscolhas::Itens(TFamilia familia) const {
    std::vector<TEscolha> todos = itens();
    std::erase_if(todos, [&](const TEscolha& escolha) { return !escolha.De(familia); });
    return todos;
}

std::string TListaDeEscolhas::Nome(const TEscolha& escolha, const TCatalogo& textos) const {
    if (prefixo == nullptr) {
        return Catalogo(*IdiomaDoCodigo(escolha.id))["idioma.nome"];
    }
    return textos[std::string(prefixo) + "." + escolha.id + ".nome"];
}

// The one value an item's description names is the longest rowing time `remo:M:C` takes.
std::string TListaDeEscolhas::Descricao(const TEscolha& escolha, const TCatalogo& textos) const {
    return textos(std::string(prefixo) + "." + escolha.id + ".descricao",
                  {{"maior", std::to_string(kMaiorRemo)}});
}

std::span<const TListaDeEscolhas> ListasDeEscolhas() {
    return kListas;
}

const TListaDeEscolhas& ListaDeEscolhas(std::string_view id) {
    for (const TListaDeEscolhas& lista : kListas) {
        if (id == lista.id) {
            return lista;
        }
    }
    throw std::out_of_range("no list of choices: " + std::string(id));
}
