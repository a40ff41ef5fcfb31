#include "tools/compara/opcoes/escolhas.h"

#include <algorithm>
#include <stdexcept>

#include "analise/heuristicas.h"
#include "analise/nomes.h"
#include "tools/compara/opcoes/pedido.h"

namespace {

// The English name of each item, by its identifier; each list's own, for one identifier may be an
// item of two lists (`arquivo`, a heuristic and an order), each taken by its own option.
struct TEmIngles {
    const char* id;
    const char* ingles;
};
constexpr TEmIngles kProblemasEmIngles[] = {{"travessia", "crossing"},
                                            {"deslizante", "sliding"},
                                            {"jarros", "jugs"},
                                            {"grafo", "graph"},
                                            {"rainhas", "queens"}};
constexpr TEmIngles kHeuristicasEmIngles[] = {
    {"zero", "zero"},      {"missionarios", "missionaries"}, {"pessoas", "people"},      {"viagens", "trips"},
    {"exata", "exact"},    {"fora-do-lugar", "misplaced"},   {"manhattan", "manhattan"}, {"arquivo", "file"},
    {"ataques", "attacks"}};
constexpr TEmIngles kCustosEmIngles[] = {{"travessia", "crossing"},
                                         {"remo", "rowing"},
                                         {"carga", "load"},
                                         {"acoes", "actions"},
                                         {"litros", "litres"}};
constexpr TEmIngles kOrdensEmIngles[] = {{"arquivo", "file"}, {"alfabetica", "alphabetical"}};
constexpr TEmIngles kRepetidosEmIngles[] = {
    {"nenhum", "none"}, {"caminho", "path"}, {"fechados", "generated"}, {"expandidos", "expanded"}};

// The items with their English names. One the table lacks goes by its identifier in English too, and
// the tests, which meet every item, say which.
template <const auto& kEmIngles>
std::vector<TEscolha> EmIngles(std::vector<TEscolha> itens) {
    for (TEscolha& item : itens) {
        const auto nome = std::find_if(std::begin(kEmIngles), std::end(kEmIngles),
                                       [&](const TEmIngles& n) { return item.id == n.id; });
        item.ingles = nome == std::end(kEmIngles) ? "" : nome->ingles;
    }
    return itens;
}

std::vector<TEscolha> DosProblemas() {
    std::vector<TEscolha> itens;
    for (const TFamilia familia : kFamilias) {
        itens.push_back({NomeDaFamilia(familia), {}});
    }
    return EmIngles<kProblemasEmIngles>(std::move(itens));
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
    return EmIngles<kHeuristicasEmIngles>(std::move(itens));
}

// The crossing's cost models, then the jugs' two.
std::vector<TEscolha> DosCustos() {
    std::vector<TEscolha> itens;
    for (const TModeloDeCusto modelo : ModelosDeCusto()) {
        itens.push_back({NomeDoModeloDeCusto(modelo), {TFamilia::Travessia}});
    }
    itens.push_back({"acoes", {TFamilia::Jarros}});
    itens.push_back({"litros", {TFamilia::Jarros}});
    return EmIngles<kCustosEmIngles>(std::move(itens));
}

std::vector<TEscolha> DasOrdens() {
    return EmIngles<kOrdensEmIngles>({{"arquivo", {TFamilia::Grafo}}, {"alfabetica", {TFamilia::Grafo}}});
}

std::vector<TEscolha> DosRepetidos() {
    std::vector<TEscolha> itens;
    for (const TRepetidos repetidos : RepetidosEscolhiveis()) {
        itens.push_back({NomeDosRepetidos(repetidos), {}});
    }
    return EmIngles<kRepetidosEmIngles>(std::move(itens));
}

// In the order the language switch offers them; a language's code is the same in either.
std::vector<TEscolha> DosIdiomas() {
    std::vector<TEscolha> itens;
    for (const TIdioma idioma : {TIdioma::Portugues, TIdioma::Ingles}) {
        itens.push_back({CodigoDoIdioma(idioma), {}, CodigoDoIdioma(idioma)});
    }
    return itens;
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

std::optional<TEscolha> TListaDeEscolhas::DoNome(std::string_view nome, TFamilia familia) const {
    for (TEscolha& item : Itens(familia)) {
        if (nome == item.id || nome == item.NomeEm(TIdioma::Ingles)) {
            return std::move(item);
        }
    }
    return std::nullopt;
}

TEscolha TListaDeEscolhas::DoId(std::string_view id) const {
    for (TEscolha& item : itens()) {
        if (id == item.id) {
            return std::move(item);
        }
    }
    throw std::out_of_range("no item " + std::string(id) + " in the list " + this->id);
}

std::string TListaDeEscolhas::Nome(const TEscolha& escolha, const TCatalogo& textos) const {
    if (prefixo == nullptr) {
        return Catalogo(*IdiomaDoCodigo(escolha.id))["idioma.nome"];
    }
    return textos[std::string(prefixo) + "." + escolha.id + ".nome"];
}

// The one number an item's description names is the longest rowing time `remo:M:C` takes.
std::string TListaDeEscolhas::Descricao(const TEscolha& escolha, const TCatalogo& textos,
                                        std::vector<TValorNoTexto> valores) const {
    valores.emplace_back("maior", std::to_string(kMaiorRemo));
    return textos(std::string(prefixo) + "." + escolha.id + ".descricao", valores);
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
