/*
 * Writes one JSON document that describes the command line to a program: its languages,
 * strategies, choices, views, options, displayed words, link keys and defaults. EscreveDescricao
 * sets the order of the sections and puts the commas between them, and the helpers write straight
 * to the same stream, a value or a "campo": value pair each, with no comma after it. The facts
 * come from the tables the command line itself uses, and the words a person reads come from the
 * catalogue passed in. Identifiers stay in Portuguese whatever the catalogue's language, so data
 * keeps the same names in each translation. Recusas is plain data about what a problem turns down,
 * and the problems' list embeds it beside that problem's default searches.
 */
#include "tools/compara/opcoes/descricao.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "analise/heuristicas.h"
#include "analise/nomes.h"
#include "nucleo/estrategias.h"
#include "search/repetidos.h"
#include "tools/compara/opcoes/escolhas.h"
#include "tools/compara/opcoes/linhas_de_opcoes.h"
#include "tools/compara/opcoes/pedido.h"
#include "tools/compara/opcoes/vistas.h"
#include "tools/compara/pagina/pagina.h"
#include "tools/compara/saida/json.h"
#include "tools/compara/vistas/padroes.h"
#include "tools/compara/vistas/tabela.h"

namespace {

// The link's key of the strategies the explorer's replay runs ("A", or "A,L").
constexpr const char* kChaveDasEstrategias = "x";

// A bool sent to the stream as it is would come out as 1 or 0, which JSON does not read as a
// boolean.
const char* Booleano(bool valor) {
    return valor ? "true" : "false";
}

// The result already carries its quotes, so callers put none around it. The argument must not come
// from a null pointer, which a string_view cannot be built from; TextoOuNulo is for those.
std::string Texto(std::string_view texto) {
    return TextoJson(std::string(texto));
}

// The pointer is tested before it becomes a string_view. The null it gives is the bare JSON word,
// without quotes, so a reader can tell a missing value from an empty text.
std::string TextoOuNulo(const char* texto) {
    return texto ? Texto(texto) : "null";
}

// The names its texts give options and values: their identifiers, as its fields and the explorer's
// command lines have them.
const TNomes& Identificadores() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // good. The language is fixed here on purpose: taking the catalogue's would make option names
    // in the texts differ from the "nome" fields.
    static const TNomes kIdentificadores(TIdioma::Portugues);
    return kIdentificadores;
}

// A list of texts on one line: ["a", "b"].
template <typename Textos>
void EscreveTextos(std::ostream& saida, const Textos& textos) {
    // The last two arguments keep the list on one line: nothing before the first item, and a comma
    // and a space between items.
    EscreveListaJson(
        saida, textos, [&](std::string_view texto) { saida << Texto(texto); }, "", ", ");
}

// The catalogue's entries under `prefixo` as one JSON object under `campo`, by the rest of their key
// (its '_' as spaces, where `espacos`, for data words that have them): the words a person reads for
// the names and words of the data.
void EscreveEntradas(std::ostream& saida, const char* campo, const TCatalogo& textos,
                     std::string_view prefixo, bool espacos) {
    saida << "  \"" << campo << "\": {";
    // The separator gains its comma after the first entry that matches, not after the first one
    // visited, so entries skipped by the prefix leave no stray comma. With no match the result is
    // still a valid, empty object.
    const char* separador = "\n    ";
    for (const auto& [chave, texto] : textos.Entradas()) {
        if (chave.starts_with(prefixo)) {
            // With the prefix "celula." and `espacos` set, the key "celula.a_b" becomes "a b";
            // without `espacos` it would stay "a_b". The prefix includes its final dot, so none is
            // left at the start.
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
    // The field's name goes out unescaped, so it must be plain text. The comma after the whole
    // list is left to the caller, who knows whether another section follows.
    saida << "  \"" << campo << "\": ";
    EscreveListaJson(saida, lista, escreve, "\n    ", ",\n    ", "\n  ");
}

// A strategy that searches for a path. Its "opcoes" are worked out from its flags rather than
// stored, so a new flag on TEstrategia needs a new test here to reach the description. "csv" holds
// the table's own name, while "nome" holds the catalogue's.
void EscreveEstrategia(std::ostream& saida, const TEstrategia& estrategia, const TCatalogo& textos) {
    const std::string letra(1, estrategia.letra);
    std::vector<std::string_view> opcoes;
    if (estrategia.pedeLimite) {
        opcoes.emplace_back(Opcao(TIdDaOpcao::Limite).nome);
    }
    if (estrategia.usaHeuristica) {
        opcoes.emplace_back(Opcao(TIdDaOpcao::Heuristica).nome);
    }
    if (estrategia.usaPeso) {
        opcoes.emplace_back(Opcao(TIdDaOpcao::Peso).nome);
    }
    // Added without a test, unlike the ones above: path strategies take this option whatever their
    // flags, so their list is never empty.
    opcoes.emplace_back(Opcao(TIdDaOpcao::Repetidos).nome);
    saida << "{\"id\": " << Texto(letra) << ", \"letra\": " << Texto(letra)
          << ", \"nome\": " << Texto(NomeDaEstrategia(estrategia, textos))
          << ", \"titulo\": " << Texto(textos["estrategia." + letra + ".titulo"])
          << ", \"descricao\": " << Texto(textos["estrategia." + letra + ".descricao"])
          << ", \"csv\": " << Texto(estrategia.nome) << ", \"limite\": " << Booleano(estrategia.pedeLimite)
          << ", \"heuristica\": " << Booleano(estrategia.usaHeuristica)
          << ", \"peso\": " << Booleano(estrategia.usaPeso) << ", \"checagens\": ";
    EscreveListaJson(saida, estrategia.checagens, [&](TRepetidos r) { saida << Texto(NomeDosRepetidos(r)); });
    // Null here means that the strategy sets no value of its own for repeated states; the optional
    // is read only when it holds one.
    saida << ", \"repetidos\": "
          << (estrategia.repetidos ? Texto(NomeDosRepetidos(*estrategia.repetidos)) : "null")
          << ", \"opcoes\": ";
    EscreveTextos(saida, opcoes);
    // The local strategies share this JSON list but have other fields, such as no "checagens";
    // "tipo" is what tells a reader which shape it has.
    saida << ", \"tipo\": \"caminho\"}";
}

// A local strategy: its letter, its words, its id in CSV, the options it takes, and its kind.
void EscreveEstrategiaLocal(std::ostream& saida, const TEstrategiaLocal& estrategia,
                            const TCatalogo& textos) {
    const std::string letra(1, estrategia.letra);
    std::vector<std::string_view> opcoes;
    // Adds a flag's options together or not at all, in the order given. A strategy with only
    // usaResfriamento set gets Temperatura and then Resfriamento; one with no flag set gets an
    // empty list.
    const auto poe = [&](bool usa, std::initializer_list<TIdDaOpcao> ids) {
        for (const TIdDaOpcao id : ids) {
            if (usa) {
                opcoes.emplace_back(Opcao(id).nome);
            }
        }
    };
    poe(estrategia.usaLaterais, {TIdDaOpcao::Laterais});
    poe(estrategia.usaReinicios, {TIdDaOpcao::ReiniciosMax});
    poe(estrategia.usaResfriamento, {TIdDaOpcao::Temperatura, TIdDaOpcao::Resfriamento});
    poe(estrategia.usaFeixe, {TIdDaOpcao::Feixe});
    poe(estrategia.usaCriacao, {TIdDaOpcao::Populacao, TIdDaOpcao::Geracoes, TIdDaOpcao::Mutacao});
    // The description goes through Preenche because its text names options by placeholders;
    // without that step the braces would reach the page.
    saida << "{\"id\": " << Texto(letra) << ", \"letra\": " << Texto(letra)
          << ", \"nome\": " << Texto(textos["estrategia." + letra + ".nome"])
          << ", \"titulo\": " << Texto(textos["estrategia." + letra + ".titulo"]) << ", \"descricao\": "
          << Texto(Identificadores().Preenche(textos["estrategia." + letra + ".descricao"]))
          << ", \"csv\": " << Texto(estrategia.nome) << ", \"opcoes\": ";
    EscreveTextos(saida, opcoes);
    saida << ", \"tipo\": \"local\"}";
}

// The measurement's figures as the page writes numbers: "500.000 nós", "500,000 nodes".
std::vector<TValorNoTexto> MedicaoNaPagina(TIdioma idioma) {
    std::vector<TValorNoTexto> valores = ValoresDaMedicao();
    // Rewrites the values in place, leaving their names alone, since the catalogue's texts look
    // them up by name. Each value must be a whole number in plain digits: stoull throws on text
    // that starts with no number, and would drop what follows the digits in something like "12.5".
    for (TValorNoTexto& valor : valores) {
        valor.second = NumeroAgrupado(std::stoull(valor.second), idioma);
    }
    return valores;
}

void EscreveVista(std::ostream& saida, const TVista& vista, const TCatalogo& textos) {
    const std::string chave = "vista." + std::string(vista.id);
    // A view without a tab gets null for both "titulo" and "sobre", and its ".aba" and ".sobre"
    // texts are not looked up, so the catalogue needs them only for views that have a tab.
    const bool temAba = vista.aba != nullptr;
    saida << "{\"id\": " << Texto(vista.id)
          << ", \"opcao\": " << (vista.id == vista.nome ? "null" : Texto(vista.nome))
          << ", \"valor\": " << TextoOuNulo(vista.valor) << ", \"estrategias\": " << vista.estrategias
          << ", \"aba\": " << TextoOuNulo(vista.aba)
          << ", \"titulo\": " << (temAba ? Texto(textos[chave + ".aba"]) : "null") << ", \"sobre\": "
          << (temAba ? Texto(textos(chave + ".sobre", MedicaoNaPagina(textos.Idioma()))) : "null")
          << ", \"ajuda\": " << Texto(Identificadores().Preenche(vista.ajuda(textos))) << ", \"opcoes\": ";
    std::vector<std::string_view> opcoes;
    for (const TIdDaOpcao opcao : vista.Opcoes()) {
        opcoes.emplace_back(Opcao(opcao).nome);
    }
    EscreveTextos(saida, opcoes);
    saida << ", \"faixa\": ";
    // A view with no range gets "faixa": null. One that has a range needs the ".de" and ".ate"
    // labels under its own key in the catalogue.
    if (const auto& faixa = vista.faixa) {
        saida << "{\"de\": " << faixa->de << ", \"ate\": " << faixa->ate << ", \"maior\": " << faixa->maior
              << ", \"chave_de\": " << Texto(faixa->chaveDe) << ", \"chave_ate\": " << Texto(faixa->chaveAte)
              << ", \"rotulo_de\": " << Texto(textos[chave + ".de"])
              << ", \"rotulo_ate\": " << Texto(textos[chave + ".ate"]);
        // An object keyed by the problem's identifier, holding the range that replaces the general
        // one there. The table has room for one such problem per view, so the object has a single
        // key.
        if (const auto& doProblema = faixa->porProblema) {
            saida << ", \"por_problema\": {" << Texto(NomeDaFamilia(doProblema->familia))
                  << ": {\"de\": " << doProblema->de << ", \"ate\": " << doProblema->ate
                  << ", \"maior\": " << doProblema->maior << "}}";
        }
        saida << "}";
    } else {
        saida << "null";
    }
    saida << "}";
}

// Problems by their identifiers: ["travessia", "jarros"].
void EscreveFamilias(std::ostream& saida, const std::vector<TFamilia>& familias) {
    // Writes the names NomeDaFamilia gives, not translated ones, so a reader can match them in any
    // language.
    EscreveListaJson(
        saida, familias, [&](TFamilia familia) { saida << Texto(NomeDaFamilia(familia)); }, "", ", ");
}

void EscreveOpcao(std::ostream& saida, const TOpcao& opcao, const TCatalogo& textos) {
    // The "+ 2" skips the leading dashes: "--barco" looks up "opcao.barco.rotulo" and
    // "opcao.barco.nota". An option's name must therefore start with "--". Both texts are
    // optional, and a missing one is written as null.
    const std::string rotulo = "opcao." + std::string(opcao.nome + 2) + ".rotulo";
    const std::string nota = "opcao." + std::string(opcao.nome + 2) + ".nota";
    const TNumero* numero = opcao.Numero();
    // There are two ways to have no default: no function in the table, or a function that returns
    // nothing. The pointer is tested first, so an option without one is not called.
    const std::optional<std::string> padrao = opcao.padrao ? opcao.padrao() : std::nullopt;
    saida << "{\"nome\": " << Texto(opcao.nome) << ", \"valor\": " << TextoOuNulo(opcao.valor)
          << ", \"menor\": " << (numero ? std::to_string(numero->menor) : "null")
          << ", \"maior\": " << (numero ? std::to_string(numero->maior) : "null")
          << ", \"decimais\": " << (numero ? numero->decimais : 0) << ", \"padrao\": ";
    // A numeric default goes out without quotes, so its text must also be a valid JSON number; a
    // default of another kind is quoted and escaped.
    if (!padrao) {
        saida << "null";
    } else if (numero) {
        saida << *padrao;
    } else {
        saida << Texto(*padrao);
    }
    saida << ", \"escolhas\": " << TextoOuNulo(opcao.Escolha() ? opcao.Escolha()->lista : nullptr)
          << ", \"chave\": " << TextoOuNulo(opcao.chave) << ", \"grupo\": " << TextoOuNulo(opcao.grupo)
          << ", \"rotulo\": " << (textos.Tem(rotulo) ? Texto(textos[rotulo]) : "null")
          << ", \"nota\": " << (textos.Tem(nota) ? Texto(textos[nota]) : "null") << ", \"familias\": ";
    // Null says the option is tied to no particular problem. An empty list would say the opposite,
    // that it belongs to none.
    if (opcao.familias.empty()) {
        saida << "null";
    } else {
        EscreveFamilias(saida, opcao.familias);
    }
    saida << ", \"ajuda\": " << Texto(opcao.Ajuda(textos, Identificadores())) << "}";
}

// The fields are, in order, what is refused (a strategy, view or heuristic), its identifier, the
// code of the reason, and when it applies: "sempre", or a condition of the particular problem.
constexpr TRecusa kRecusaBidirecionalSemVolta = {"estrategia", "D", "estrategia_nao_se_aplica_ao_problema",
                                                 "sempre"};
constexpr TRecusa kRecusaEscala = {"vista", "escala", "escala_do_problema", "sempre"};
// The strategy's refusal must stay first: the jugs copy this table from its second entry on, to
// leave that one out.
constexpr TRecusa kRecusasDoEspacoGrande[] = {
    {"estrategia", "D", "estrategia_nao_se_aplica_ao_problema", "espaco_grande"},
    {"vista", "html", "espaco_grande", "espaco_grande"},
    {"vista", "grafo", "espaco_grande", "espaco_grande"},
    {"vista", "heuristicas", "espaco_grande", "espaco_grande"},
    {"heuristica", "exata", "espaco_grande", "espaco_grande"}};

}  // namespace

// The refusals of a problem, as data for the description; an empty list means nothing is refused,
// as for the crossing. The switch has no default case, so a new family without its own case would
// silently come out with no refusals.
std::vector<TRecusa> Recusas(TFamilia familia) {
    std::vector<TRecusa> recusas;
    switch (familia) {
        case TFamilia::Travessia:
            break;
        case TFamilia::Deslizante:
            recusas.assign(std::begin(kRecusasDoEspacoGrande), std::end(kRecusasDoEspacoGrande));
            break;
        case TFamilia::Jarros:
            // Two refusals that hold for every jug problem, then the last four of the large-space
            // table: six in all, with strategy D listed once, under "sempre".
            recusas = {kRecusaBidirecionalSemVolta, kRecusaEscala};
            // Bidirectional search is refused on every jug problem already.
            recusas.insert(recusas.end(), std::begin(kRecusasDoEspacoGrande) + 1,
                           std::end(kRecusasDoEspacoGrande));
            break;
        case TFamilia::Grafo:
            // The scale takes no --arquivo, which a graph needs: that is what a user is told.
            recusas = {{"estrategia", "D", "estrategia_nao_se_aplica_ao_problema", "mao_unica"},
                       {"vista", "escala", "nao_se_aplica", "sempre"}};
            break;
        case TFamilia::Rainhas:
            // Taken from the table of views instead of written out, so a new view that is not
            // local is refused here without a change. Views with no `mostra` are passed over.
            for (const TVista& vista : Vistas()) {
                if (!vista.local && vista.mostra != nullptr) {
                    recusas.push_back({"vista", vista.id, "vista_sem_busca_local", "sempre"});
                }
            }
            break;
    }
    return recusas;
}

namespace {

void EscreveRecusas(std::ostream& saida, TFamilia familia) {
    EscreveListaJson(
        saida, Recusas(familia),
        [&](const TRecusa& recusa) {
            // The kind of thing refused becomes the key itself, as in {"estrategia": "D",
            // "motivo": ..., "quando": "sempre"}. It is written unescaped, so it must stay a plain
            // word.
            saida << "{\"" << recusa.campo << "\": " << Texto(recusa.valor)
                  << ", \"motivo\": " << Texto(recusa.motivo) << ", \"quando\": " << Texto(recusa.quando)
                  << "}";
        },
        "", ", ");
}

// What a family runs when no strategy is named: {"tabela": its table's rows, "lado_a_lado": the two
// searches of its step-by-step view}, each {"estrategia": a letter, "heuristica": a heuristic's id, or
// null for the one chosen}.
void EscrevePadroes(std::ostream& saida, TFamilia familia) {
    // The strategy's pointer is followed without a test, so a default search must name one; its
    // heuristic may be absent.
    const auto buscas = [&](const std::vector<TEstrategiaPedida>& pedidas) {
        EscreveListaJson(
            saida, pedidas,
            [&](const TEstrategiaPedida& pedida) {
                saida << "{\"estrategia\": " << Texto(std::string(1, pedida.estrategia->letra))
                      << ", \"heuristica\": " << (pedida.heuristica ? Texto(*pedida.heuristica) : "null")
                      << "}";
            },
            "", ", ");
    };
    if (FamiliaLocal(familia)) {
        // Local strategies by letter, with no heuristic to choose: the table runs each one.
        const auto letras = [&](const std::vector<char>& lista) {
            EscreveListaJson(
                saida, lista,
                [&](char letra) {
                    saida << "{\"estrategia\": " << Texto(std::string(1, letra)) << ", \"heuristica\": null}";
                },
                "", ", ");
        };
        std::vector<char> tabela;
        for (const TBuscaPadrao& busca : Descritor(familia).tabela) {
            tabela.push_back(busca.estrategia);
        }
        // A descriptor with an empty table means the whole set of local strategies, in their
        // table's order, so a new one joins the defaults by itself.
        if (tabela.empty()) {
            for (const TEstrategiaLocal& estrategia : EstrategiasLocais()) {
                tabela.push_back(estrategia.letra);
            }
        }
        saida << "{\"tabela\": ";
        letras(tabela);
        saida << ", \"lado_a_lado\": ";
        // Both sides are read by index, so a local family's descriptor must fill the two.
        letras({Descritor(familia).ladoALado[0].estrategia, Descritor(familia).ladoALado[1].estrategia});
        saida << "}";
        return;
    }
    saida << "{\"tabela\": ";
    buscas(LinhasPadrao(familia));
    saida << ", \"lado_a_lado\": ";
    buscas(LadosPadrao(familia));
    saida << "}";
}

// A list of choices, each item with its words, and where its items belong to problems, which; the
// problems' list also gives each problem's default heuristic and searches, and the languages' each
// one's name in itself.
void EscreveEscolhas(std::ostream& saida, const TListaDeEscolhas& lista, const TCatalogo& textos) {
    EscreveLista(saida, lista.id, lista.itens(), [&](const TEscolha& item) {
        saida << "{\"id\": " << Texto(item.id) << ", \"nome\": " << Texto(lista.Nome(item, textos));
        if (lista.prefixo != nullptr) {
            saida << ", \"descricao\": " << Texto(lista.Descricao(item, textos, Identificadores().NoTexto()));
        }
        if (lista.porFamilia) {
            saida << ", \"familias\": ";
            EscreveFamilias(saida, item.familias);
        }
        // Compared as text, not as pointers. For the other lists the id is not even tried as a
        // problem's name, so an item of theirs that happened to share one would not gain these
        // fields.
        if (const auto familia =
                std::string_view(lista.id) == "problemas" ? FamiliaDoNome(item.id) : std::nullopt) {
            saida << ", \"local\": " << Booleano(FamiliaLocal(*familia))
                  << ", \"heuristica\": " << Texto(HeuristicaPadrao(*familia)) << ", \"padroes\": ";
            EscrevePadroes(saida, *familia);
            saida << ", \"recusas\": ";
            EscreveRecusas(saida, *familia);
        }
        saida << "}";
    });
}

}  // namespace

void EscreveDescricao(std::ostream& saida, const TCatalogo& textos) {
    saida << "{\n  \"versao\": 2,\n  \"idioma\": " << Texto(CodigoDoIdioma(textos.Idioma())) << ",\n";
    EscreveEscolhas(saida, ListaDeEscolhas("idiomas"), textos);
    saida << ",\n";
    // Two unrelated types go into one JSON list, paths first and local ones after. It holds
    // pointers, so both tables must stay in place until the list is written.
    std::vector<std::variant<const TEstrategia*, const TEstrategiaLocal*>> estrategias;
    for (const TEstrategia& estrategia : Estrategias()) {
        estrategias.emplace_back(&estrategia);
    }
    for (const TEstrategiaLocal& estrategia : EstrategiasLocais()) {
        estrategias.emplace_back(&estrategia);
    }
    EscreveLista(saida, "estrategias", estrategias, [&](const auto& estrategia) {
        std::visit(
            [&](const auto* e) {
                // The lambda is compiled once for each pointer type, and `if constexpr` drops the
                // branch that does not fit; a plain `if` would try to pass each type to both
                // writers and not compile.
                if constexpr (std::is_same_v<decltype(e), const TEstrategia*>) {
                    EscreveEstrategia(saida, *e, textos);
                } else {
                    EscreveEstrategiaLocal(saida, *e, textos);
                }
            },
            estrategia);
    });
    saida << ",\n";
    // The order here is the order of the sections in the output. A comma can follow each list
    // because the views always come next.
    for (const char* lista : {"heuristicas", "problemas", "custos", "ordens", "repetidos"}) {
        EscreveEscolhas(saida, ListaDeEscolhas(lista), textos);
        saida << ",\n";
    }
    EscreveLista(saida, "vistas", Vistas(), [&](const TVista& vista) { EscreveVista(saida, vista, textos); });
    saida << ",\n  \"abas\": ";
    EscreveTextos(saida, VistasDoExplorador());
    saida << ",\n";
    // Options that ask for the help are dropped before writing, not while writing: EscreveLista
    // puts a separator between the items it is given, so a skipped one would leave a comma behind.
    std::vector<const TOpcao*> descritas;
    for (const TOpcao& opcao : Opcoes()) {
        if (!opcao.PedeAjuda()) {
            descritas.push_back(&opcao);
        }
    }
    EscreveLista(saida, "opcoes", descritas,
                 [&](const TOpcao* opcao) { EscreveOpcao(saida, *opcao, textos); });
    saida << ",\n";
    EscreveEntradas(saida, "colunas", textos, "coluna.", false);
    saida << ",\n";
    // Unlike the columns, the cells' words may contain spaces in the data, which their catalogue
    // keys hold as '_'.
    EscreveEntradas(saida, "celulas", textos, "celula.", true);
    saida << ",\n";
    // The link: a key for each control, for the strategies, for each view's range, and for the view,
    // the step and the language.
    std::vector<std::string> enlace;
    // Items are built here as finished JSON, which is why the list below writes them without
    // Texto. An option without a key has no place in the link and is left out.
    for (const TOpcao& opcao : Opcoes()) {
        if (opcao.chave) {
            enlace.push_back("{\"chave\": " + Texto(opcao.chave) + ", \"opcao\": " + Texto(opcao.nome) + "}");
        }
    }
    enlace.push_back("{\"chave\": " + Texto(kChaveDasEstrategias) + ", \"opcao\": \"--html\"}");
    for (const TVista& vista : Vistas()) {
        // Only a view with both a range and a tab has these keys. They all point to the same two
        // options, so "vista" is what tells one view's range from another's.
        if (const auto& faixa = vista.faixa; faixa && vista.aba) {
            enlace.push_back("{\"chave\": " + Texto(faixa->chaveDe) + ", \"opcao\": " +
                             Texto(Opcao(TIdDaOpcao::De).nome) + ", \"vista\": " + Texto(vista.aba) + "}");
            enlace.push_back("{\"chave\": " + Texto(faixa->chaveAte) + ", \"opcao\": " +
                             Texto(Opcao(TIdDaOpcao::Ate).nome) + ", \"vista\": " + Texto(vista.aba) + "}");
        }
    }
    // Null because these two keys match no single option of the command line.
    enlace.push_back("{\"chave\": \"vista\", \"opcao\": null}");
    enlace.push_back("{\"chave\": \"passo\", \"opcao\": null}");
    EscreveLista(saida, "enlace", enlace, [&](const std::string& item) { saida << item; });
    saida << ",\n  \"nos_da_pagina\": " << kNosDaPagina;
    // The strategy's letter is written out here, not read from a table, so it must be changed by
    // hand if the default does. The flush sends the finished document on without waiting for the
    // stream to close.
    saida << ",\n  \"padrao\": {\"heuristica\": " << Texto(kHeuristicaPadrao)
          << ", \"estrategia\": \"A\"}\n}\n"
          << std::flush;
}
