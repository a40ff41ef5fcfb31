/*
 * Writes one JSON document straight to the stream, from the lists of strategies, heuristics, views
 * and options and from the catalogue's words. EscreveDescricao fixes the order of the sections and
 * puts the commas between them, while the helpers write one section or item and leave no trailing
 * comma. Catalogue keys are built from the identifiers in the lists, so a new strategy or
 * heuristic also needs its words in the catalogue. Strategies, views and options write null for an
 * absent value instead of dropping the field, so a reader finds the same fields in each object of
 * a kind.
 */
#include "tools/compara/descricao.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "analise/heuristicas.h"
#include "analise/nomes.h"
#include "nucleo/estrategias.h"
#include "search/repetidos.h"
#include "tools/compara/json.h"
#include "tools/compara/opcoes.h"
#include "tools/compara/pedido.h"
#include "tools/compara/tabela.h"
#include "tools/compara/vistas.h"

namespace {

// The link's key of the strategies the explorer's replay runs ("A", or "A,L").
constexpr const char* kChaveDasEstrategias = "x";

// The languages the description is written in, in the order the language switch offers them.
constexpr TIdioma kIdiomas[] = {TIdioma::Portugues, TIdioma::Ingles};

const char* Booleano(bool valor) {
    return valor ? "true" : "false";
}

// Builds the std::string handed to TextoJson, so that callers can pass literals, strings and views
// alike. The text must not be a null pointer; TextoOuNulo takes those.
std::string Texto(std::string_view texto) {
    return TextoJson(std::string(texto));
}

// The test has to come before Texto, because making a string_view from a null pointer is
// undefined.
std::string TextoOuNulo(const char* texto) {
    return texto ? Texto(texto) : "null";
}

// A list of texts on one line: ["a", "b"].
template <typename Textos>
void EscreveTextos(std::ostream& saida, const Textos& textos) {
    EscreveListaJson(
        saida, textos, [&](std::string_view texto) { saida << Texto(texto); }, "", ", ");
}

// The catalogue's entries under `prefixo` as one JSON object under `campo`, by the rest of their key
// (its '_' as spaces, where `espacos`, for data words that have them): the words a person reads for
// the names and words of the data.
void EscreveEntradas(std::ostream& saida, const char* campo, const TCatalogo& textos,
                     std::string_view prefixo, bool espacos) {
    saida << "  \"" << campo << "\": {";
    // The first entry gets a bare line break and later ones a comma before it, so a prefix that
    // matches nothing still gives valid JSON, an empty object.
    const char* separador = "\n    ";
    for (const auto& [chave, texto] : textos.Entradas()) {
        if (chave.starts_with(prefixo)) {
            // Under the prefix `coluna.`, the key `coluna.max_nos` becomes `max_nos`. With
            // `espacos`, `celula.sem_memoria` under `celula.` becomes `sem memoria`, since the key
            // has an underscore where the data word has a space.
            std::string dado = chave.substr(prefixo.size());
            if (espacos) {
                std::replace(dado.begin(), dado.end(), '_', ' ');
            }
            saida << separador << Texto(dado) << ": " << Texto(texto);
            separador = ",\n    ";
        }
    }
    saida << "\n  }";
}

// A list of JSON values, one per line under `campo`, each written by `escreve`.
template <typename Lista, typename Escreve>
void EscreveLista(std::ostream& saida, const char* campo, const Lista& lista, Escreve escreve) {
    saida << "  \"" << campo << "\": ";
    EscreveListaJson(saida, lista, escreve, "\n    ", ",\n    ", "\n  ");
}

// `id` and `letra` carry the same letter. `nome` comes through the catalogue and follows its
// language, while `csv` is the name held by the strategy itself and stays the same in all of them.
// The letter also builds the catalogue keys: A looks up `estrategia.A.titulo` and
// `estrategia.A.descricao`.
void EscreveEstrategia(std::ostream& saida, const TEstrategia& estrategia, const TCatalogo& textos) {
    const std::string letra(1, estrategia.letra);
    // The options follow from the same flags that are written as booleans below, so the two cannot
    // disagree; --repetidos is listed for every strategy.
    std::vector<std::string> opcoes;
    if (estrategia.pedeLimite) {
        opcoes.emplace_back("--limite");
    }
    if (estrategia.usaHeuristica) {
        opcoes.emplace_back("--heuristica");
    }
    if (estrategia.usaPeso) {
        opcoes.emplace_back("--peso");
    }
    opcoes.emplace_back("--repetidos");
    saida << "{\"id\": " << Texto(letra) << ", \"letra\": " << Texto(letra)
          << ", \"nome\": " << Texto(NomeDaEstrategia(estrategia, textos))
          << ", \"titulo\": " << Texto(textos["estrategia." + letra + ".titulo"])
          << ", \"descricao\": " << Texto(textos["estrategia." + letra + ".descricao"])
          << ", \"csv\": " << Texto(estrategia.nome) << ", \"limite\": " << Booleano(estrategia.pedeLimite)
          << ", \"heuristica\": " << Booleano(estrategia.usaHeuristica)
          << ", \"peso\": " << Booleano(estrategia.usaPeso) << ", \"checagens\": ";
    EscreveListaJson(saida, estrategia.checagens, [&](TRepetidos r) { saida << Texto(NomeDosRepetidos(r)); });
    saida << ", \"repetidos\": "
          << (estrategia.repetidos ? Texto(NomeDosRepetidos(*estrategia.repetidos)) : "null")
          << ", \"opcoes\": ";
    EscreveTextos(saida, opcoes);
    saida << "}";
}

// The catalogue is asked for `.aba` and `.sobre` only when the view has a tab, and for `.de` and
// `.ate` only when it has a range, so a view without them needs no such entries.
void EscreveVista(std::ostream& saida, const TVista& vista, const TCatalogo& textos) {
    const std::string chave = "vista." + std::string(vista.id);
    const bool temAba = vista.aba != nullptr;
    // `opcao` is null when the view's id and nome are equal. `estrategias`, like the bounds of the
    // range further down, goes out unquoted and so has to print as a JSON number.
    saida << "{\"id\": " << Texto(vista.id)
          << ", \"opcao\": " << (vista.id == vista.nome ? "null" : Texto(vista.nome))
          << ", \"valor\": " << TextoOuNulo(vista.valor) << ", \"estrategias\": " << vista.estrategias
          << ", \"aba\": " << TextoOuNulo(vista.aba)
          << ", \"titulo\": " << (temAba ? Texto(textos[chave + ".aba"]) : "null") << ", \"sobre\": "
          << (temAba ? Texto(textos(chave + ".sobre", {{"repeticoes", std::to_string(kRepeticoes)}}))
                     : "null")
          << ", \"ajuda\": " << Texto(vista.ajuda(textos)) << ", \"opcoes\": ";
    EscreveTextos(saida, vista.Opcoes());
    saida << ", \"faixa\": ";
    if (const auto& faixa = vista.faixa) {
        saida << "{\"de\": " << faixa->de << ", \"ate\": " << faixa->ate << ", \"maior\": " << faixa->maior
              << ", \"chave_de\": " << Texto(faixa->chaveDe) << ", \"chave_ate\": " << Texto(faixa->chaveAte)
              << ", \"rotulo_de\": " << Texto(textos[chave + ".de"])
              << ", \"rotulo_ate\": " << Texto(textos[chave + ".ate"]) << "}";
    } else {
        saida << "null";
    }
    saida << "}";
}

// "a,b" as the JSON list ["a", "b"].
std::string ListaJson(std::string_view itens) {
    // For "a,b" the first pass takes "a" and drops two characters, the second takes "b" and
    // empties the view. An empty input gives [], and a comma at the end adds no empty item.
    std::string lista = "[";
    while (!itens.empty()) {
        // Without a comma, find gives npos; cutting it to the size here makes the last item run to
        // the end and keeps the + 1 below from wrapping round to 0.
        const std::size_t virgula = std::min(itens.find(','), itens.size());
        lista += (lista.size() > 1 ? ", " : "") + Texto(itens.substr(0, virgula));
        itens.remove_prefix(std::min(virgula + 1, itens.size()));
    }
    return lista + "]";
}

void EscreveOpcao(std::ostream& saida, const TOpcaoDescrita& opcao, const TCatalogo& textos) {
    // Skips the two dashes of the option's name: `--peso` looks up `opcao.peso.rotulo` and
    // `opcao.peso.nota`. Either entry may be absent from the catalogue and is then written as
    // null, so an option can go without a label or a note.
    const std::string rotulo = "opcao." + std::string(opcao.nome + 2) + ".rotulo";
    const std::string nota = "opcao." + std::string(opcao.nome + 2) + ".nota";
    const auto numero = [](const std::optional<long long>& n) { return n ? std::to_string(*n) : "null"; };
    saida << "{\"nome\": " << Texto(opcao.nome) << ", \"valor\": " << TextoOuNulo(opcao.valor)
          << ", \"menor\": " << numero(opcao.menor) << ", \"maior\": " << numero(opcao.maior)
          << ", \"decimais\": " << opcao.decimais << ", \"padrao\": ";
    // The default is held as text, and the presence of a lower bound decides how it is written:
    // "11" with a bound goes out as the number 11, without one as the string "11". An option with
    // a lower bound therefore needs a default that is a valid JSON number.
    if (!opcao.padrao) {
        saida << "null";
    } else if (opcao.menor) {
        saida << *opcao.padrao;
    } else {
        saida << Texto(*opcao.padrao);
    }
    saida << ", \"escolhas\": " << TextoOuNulo(opcao.escolhas) << ", \"chave\": " << TextoOuNulo(opcao.chave)
          << ", \"grupo\": " << TextoOuNulo(opcao.grupo)
          << ", \"rotulo\": " << (textos.Tem(rotulo) ? Texto(textos[rotulo]) : "null")
          << ", \"nota\": " << (textos.Tem(nota) ? Texto(textos[nota]) : "null")
          << ", \"familias\": " << (opcao.familias ? ListaJson(opcao.familias) : "null")
          << ", \"ajuda\": " << Texto(opcao.ajuda) << "}";
}

}  // namespace

// A section added here needs its own comma before the next one, because EscreveLista and
// EscreveEntradas stop at their closing bracket.
void EscreveDescricao(std::ostream& saida, const TCatalogo& textos) {
    saida << "{\n  \"versao\": 2,\n  \"idioma\": " << Texto(CodigoDoIdioma(textos.Idioma())) << ",\n";
    // Each language's name is read from that language's own catalogue, not from `textos`, so this
    // list is the same whatever language the document is in.
    EscreveLista(saida, "idiomas", kIdiomas, [&](TIdioma idioma) {
        saida << "{\"id\": " << Texto(CodigoDoIdioma(idioma))
              << ", \"nome\": " << Texto(Catalogo(idioma)["idioma.nome"]) << "}";
    });
    saida << ",\n";
    EscreveLista(saida, "estrategias", Estrategias(),
                 [&](const TEstrategia& estrategia) { EscreveEstrategia(saida, estrategia, textos); });
    saida << ",\n";
    // Every heuristic, each with the problems it applies to.
    std::vector<std::string_view> todasAsHeuristicas;
    // A heuristic shared by several families is kept once, at the place where it first turns up:
    // families offering h1, h2 and then h2, h3 give h1, h2, h3.
    for (const TFamilia familia : kFamilias) {
        for (const THeuristicaNomeada& heuristica : Heuristicas(familia)) {
            if (std::find(todasAsHeuristicas.begin(), todasAsHeuristicas.end(), heuristica.nome) ==
                todasAsHeuristicas.end()) {
                todasAsHeuristicas.push_back(heuristica.nome);
            }
        }
    }
    EscreveLista(saida, "heuristicas", todasAsHeuristicas, [&](std::string_view nome) {
        const std::string chave = "heuristica." + std::string(nome);
        std::vector<std::string_view> familias;
        // Looks the name up in each family again, since the list above kept only names; a
        // heuristic found in two families gets both here.
        for (const TFamilia familia : kFamilias) {
            if (HeuristicaNomeada(nome, familia) != nullptr) {
                familias.push_back(NomeDaFamilia(familia));
            }
        }
        saida << "{\"id\": " << Texto(nome) << ", \"nome\": " << Texto(textos[chave + ".nome"])
              << ", \"descricao\": " << Texto(textos[chave + ".descricao"]) << ", \"familias\": ";
        EscreveTextos(saida, familias);
        saida << "}";
    });
    saida << ",\n";
    EscreveLista(saida, "problemas", kFamilias, [&](TFamilia familia) {
        const std::string nome = NomeDaFamilia(familia);
        saida << "{\"id\": " << Texto(nome) << ", \"nome\": " << Texto(textos["familia." + nome + ".nome"])
              << ", \"descricao\": " << Texto(textos["familia." + nome + ".descricao"])
              << ", \"heuristica\": " << Texto(HeuristicaPadrao(familia)) << "}";
    });
    saida << ",\n";
    // The crossing's cost models, then the jugs' two.
    std::vector<std::pair<std::string, const char*>> custos;
    // The second half of each pair is a comma-separated list of families for ListaJson, so a model
    // shared by two families would be written "a,b".
    for (const TModeloDeCusto modelo : ModelosDeCusto()) {
        custos.emplace_back(NomeDoModeloDeCusto(modelo), "travessia");
    }
    custos.emplace_back("acoes", "jarros");
    custos.emplace_back("litros", "jarros");
    EscreveLista(saida, "custos", custos, [&](const std::pair<std::string, const char*>& custo) {
        const auto& [nome, familia] = custo;
        saida << "{\"id\": " << Texto(nome) << ", \"nome\": " << Texto(textos["custo." + nome + ".nome"])
              << ", \"descricao\": "
              << Texto(textos("custo." + nome + ".descricao", {{"maior", std::to_string(kMaiorRemo)}}))
              << ", \"familias\": " << ListaJson(familia) << "}";
    });
    saida << ",\n";
    // The two orders are spelt out here, so another one has to be added to this list as well as to
    // the catalogue; each is tied to the `grafo` family.
    EscreveLista(
        saida, "ordens", std::vector<std::string>{"arquivo", "alfabetica"}, [&](const std::string& nome) {
            saida << "{\"id\": " << Texto(nome) << ", \"nome\": " << Texto(textos["ordem." + nome + ".nome"])
                  << ", \"descricao\": " << Texto(textos["ordem." + nome + ".descricao"])
                  << ", \"familias\": [\"grafo\"]}";
        });
    saida << ",\n";
    EscreveLista(saida, "repetidos", RepetidosEscolhiveis(), [&](TRepetidos repetidos) {
        const std::string chave = "repetidos." + std::string(NomeDosRepetidos(repetidos));
        saida << "{\"id\": " << Texto(NomeDosRepetidos(repetidos))
              << ", \"nome\": " << Texto(textos[chave + ".nome"])
              << ", \"descricao\": " << Texto(textos[chave + ".descricao"]) << "}";
    });
    saida << ",\n";
    EscreveLista(saida, "vistas", Vistas(), [&](const TVista& vista) { EscreveVista(saida, vista, textos); });
    saida << ",\n  \"abas\": ";
    EscreveTextos(saida, VistasDoExplorador());
    saida << ",\n";
    // Kept in a variable because the link section below goes through the same options again for
    // their keys.
    const std::vector<TOpcaoDescrita> opcoes = OpcoesDescritas(textos);
    EscreveLista(saida, "opcoes", opcoes,
                 [&](const TOpcaoDescrita& opcao) { EscreveOpcao(saida, opcao, textos); });
    saida << ",\n";
    EscreveEntradas(saida, "colunas", textos, "coluna.", false);
    saida << ",\n";
    EscreveEntradas(saida, "celulas", textos, "celula.", true);
    saida << ",\n";
    // The link: a key for each control, for the strategies, for each view's range, and for the view,
    // the step and the language.
    std::vector<std::string> enlace;
    // The items are put together as finished JSON objects, which is why EscreveLista writes them
    // below without quoting them again. An option without a key has no place in the link and is
    // passed over.
    for (const TOpcaoDescrita& opcao : opcoes) {
        if (opcao.chave) {
            enlace.push_back("{\"chave\": " + Texto(opcao.chave) + ", \"opcao\": " + Texto(opcao.nome) + "}");
        }
    }
    enlace.push_back("{\"chave\": " + Texto(kChaveDasEstrategias) + ", \"opcao\": \"--html\"}");
    for (const TVista& vista : Vistas()) {
        // A range is linked only if its view has a tab: several views can have their own --de and
        // --ate, and `vista` tells which tab a key belongs to.
        if (const auto& faixa = vista.faixa; faixa && vista.aba) {
            enlace.push_back("{\"chave\": " + Texto(faixa->chaveDe) +
                             ", \"opcao\": \"--de\", \"vista\": " + Texto(vista.aba) + "}");
            enlace.push_back("{\"chave\": " + Texto(faixa->chaveAte) +
                             ", \"opcao\": \"--ate\", \"vista\": " + Texto(vista.aba) + "}");
        }
    }
    // A null option marks a key that is part of the link but sets no command-line option.
    enlace.push_back("{\"chave\": \"vista\", \"opcao\": null}");
    enlace.push_back("{\"chave\": \"passo\", \"opcao\": null}");
    EscreveLista(saida, "enlace", enlace, [&](const std::string& item) { saida << item; });
    // Closes the top-level object opened at the start. The flush brings out a failed write before
    // ExecutaCompara checks the stream.
    saida << ",\n  \"padrao\": {\"heuristica\": " << Texto(kHeuristicaPadrao)
          << ", \"estrategia\": \"A\"}\n}\n"
          << std::flush;
}
