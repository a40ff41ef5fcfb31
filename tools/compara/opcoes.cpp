/*
 * Turns a command line into a checked request, or into one fault made of a code, the options to
 * blame and the values for its text. LeOpcoes looks ahead for the language and the problem, then
 * walks the arguments and stores options through the readers in the rows of kOpcoes. Default
 * ranges, the checks between options and the checks of the problem follow, in that order. The same
 * table feeds the help and OpcoesDescritas. TextoDaFalha tells a fault in words and
 * EscreveFalhaJson as JSON.
 */
#include "tools/compara/opcoes.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>

#include "analise/nomes.h"
#include "idiomas/texto_na_tela.h"
#include "nucleo/texto.h"
#include "tools/compara/arvore.h"
#include "tools/compara/curva.h"
#include "tools/compara/json.h"
#include "tools/compara/pagina.h"
#include "tools/compara/passos.h"
#include "tools/compara/tabela.h"

namespace {

using TFalhou = std::optional<TFalhaDeOpcoes>;

// The help's width, and the column where the texts of its entries start.
constexpr std::size_t kLarguraDaAjuda = 100;
constexpr std::size_t kColunaDaAjuda = 22;

// `codigo` is also the end of a catalogue key: TextoDaFalha looks up "erro." + codigo. `campos`
// are the options to blame, without their values, and may be empty. `valores` fill the text and go
// as they stand into the JSON.
TFalhaDeOpcoes Falha(std::string codigo, std::vector<std::string> campos,
                     std::vector<TValorNoTexto> valores) {
    return {std::move(codigo), std::move(campos), std::move(valores)};
}

// "a, b, c": a list as data, in the values of a fault.
template <typename Itens, typename Nome>
std::string Lista(const Itens& lista, Nome nome) {
    // The separator goes before every item but the first, so one item gives no comma and an empty
    // list gives an empty text.
    std::string texto;
    for (auto it = std::begin(lista); it != std::end(lista); ++it) {
        texto += (it == std::begin(lista) ? "" : ", ") + std::string(nome(*it));
    }
    return texto;
}

// The strategy of the letter an option gives, or the fault that names the valid letters.
TFalhou EstrategiaDada(const char* opcao, const std::string& letra, const TEstrategia*& estrategia) {
    // The value must be exactly one character, which is tested before letra[0] is read: "" and
    // "AB" both end as null, and so as the fault. On success `estrategia` points at the entry
    // found, which the caller does not own.
    estrategia = letra.size() == 1 ? EstrategiaDaLetra(letra[0]) : nullptr;
    if (estrategia != nullptr) {
        return std::nullopt;
    }
    return Falha(
        "estrategia_invalida", {opcao},
        {{"opcao", opcao}, {"valor", letra}, {"validas", Lista(Estrategias(), [](const TEstrategia& e) {
                                                  return std::string(1, e.letra);
                                              })}});
}

// The strategies a view's value names: "X", or "X,Y" where the view shows two.
TFalhou LeEstrategias(const TVista& vista, const std::string& letras,
                      std::vector<const TEstrategia*>& estrategias) {
    std::size_t inicio = 0;
    while (true) {
        // A comma is looked for only while the view has room for another strategy; otherwise the
        // rest is taken whole. For a view of two, "A,I" gives "A" and "I", while "A,I,A" gives "A"
        // and "I,A", which is not one letter and is refused. One letter alone is accepted by such
        // a view too.
        const std::size_t virgula = estrategias.size() + 1 < static_cast<std::size_t>(vista.estrategias)
                                        ? letras.find(',', inicio)
                                        : std::string::npos;
        const std::string letra =
            letras.substr(inicio, virgula == std::string::npos ? virgula : virgula - inicio);
        const TEstrategia* estrategia = nullptr;
        if (TFalhou falha = EstrategiaDada(vista.nome, letra, estrategia)) {
            return falha;
        }
        estrategias.push_back(estrategia);
        if (virgula == std::string::npos) {
            return std::nullopt;
        }
        inicio = virgula + 1;
    }
}

// One option that is not a view: its name, the name of its value in the help (none for a flag), the
// range of a number, its default, the list its value is one of, its key in the explorer's link and its
// group of controls there, the values its help's text names besides these, and how it is read.
struct TOpcao {
    // The name as typed, dashes included; LeOpcoes finds the row by it. The rows of kOpcoes name
    // their members, and C++ wants those in the order of this declaration, so a member moved here
    // must be moved in the rows as well.
    const char* nome;
    // Null also makes LeOpcoes refuse "--opcao=V" and hand `le` an empty text.
    const char* valor;
    // Set together with `maior` or not at all: AjudaDaOpcao tests only `menor` before it reads
    // both, and NumeroInvalido reads both without a test. A row read by LeNumero or LePontaDaFaixa
    // must have them.
    std::optional<long long> menor = std::nullopt;
    std::optional<long long> maior = std::nullopt;
    // Called for the help and for OpcoesDescritas, not by LeOpcoes: a change here alone changes
    // the default that is told, not how the request is read.
    std::optional<std::string> (*padrao)() = nullptr;
    // A key and not the list itself. TextoDeAjuda lists the items for "heuristicas", "custos",
    // "problemas" and "repetidos"; other keys, such as "ordens", add none there.
    const char* escolhas = nullptr;
    const char* chave = nullptr;
    const char* grupo = nullptr;
    std::vector<TValorNoTexto> (*valoresDaAjuda)() = nullptr;
    // LeOpcoes calls it without a null test, so every row must set it. It is given its own row,
    // from which the shared readers take the name and the range.
    TFalhou (*le)(TPedido& pedido, const TOpcao& opcao, const std::string& valor) = nullptr;
    int decimais = 0;  // of a number that is not whole
    // The problems it belongs to, by name, comma-separated; none: every problem.
    const char* familias = nullptr;
};

// The match is exact, case included, against the same names that the fault of --problema lists.
std::optional<TFamilia> FamiliaDoNome(std::string_view nome) {
    for (const TFamilia familia : kFamilias) {
        if (nome == NomeDaFamilia(familia)) {
            return familia;
        }
    }
    return std::nullopt;
}

// A list of whole numbers, "7,2,4", each from `menor` to `maior`, or nothing when it is not one.
std::optional<std::vector<int>> ListaDeNumeros(const std::string& valor, int menor, int maior) {
    std::vector<int> numeros;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t virgula = valor.find(',', inicio);
        const std::string parte =
            valor.substr(inicio, virgula == std::string::npos ? virgula : virgula - inicio);
        int numero = 0;
        const char* fim = parte.data() + parte.size();
        const auto [resto, erro] = std::from_chars(parte.data(), fim, numero);
        // from_chars leaves `numero` at 0 when it reads nothing, and 0 may be within the range, so
        // its error is tested as well. It must also reach the end of the part: "7x", " 7" and the
        // empty part in "7,,4" are refused.
        if (parte.empty() || erro != std::errc() || resto != fim || numero < menor || numero > maior ||
            numeros.size() > 64) {
            return std::nullopt;
        }
        numeros.push_back(numero);
        if (virgula == std::string::npos) {
            return numeros;
        }
        // In "7,2,4" the commas stand at 1 and 3, so the parts begin at 0, 2 and 4; the last has
        // no comma after it and ends the list.
        inicio = virgula + 1;
    }
}

// Declared ahead because LeEstrategiasPedidas uses it before its definition.
TFalhaDeOpcoes NomeDesconhecido(const TOpcao& opcao, const std::string& valor, std::string validas);

// "I,A/fora-do-lugar,A/manhattan": strategies by letter, each with the heuristic it runs with where it
// takes one, each pair once.
TFalhou LeEstrategiasPedidas(const TOpcao& opcao, const std::string& valor, TPedido& pedido) {
    std::size_t inicio = 0;
    while (true) {
        // An empty item, as at the end of "I,", gives an empty letter, which EstrategiaDada
        // refuses.
        const std::size_t virgula = valor.find(',', inicio);
        const std::string item =
            valor.substr(inicio, virgula == std::string::npos ? virgula : virgula - inicio);
        // Without a slash `barra` is npos, and substr(0, npos) keeps the whole item: "I" gives the
        // letter "I", and "A/manhattan" gives "A" and "manhattan".
        const std::size_t barra = item.find('/');
        const std::string letra = item.substr(0, barra);
        const TEstrategia* estrategia = nullptr;
        if (TFalhou falha = EstrategiaDada(opcao.nome, letra, estrategia)) {
            return falha;
        }
        TEstrategiaPedida pedida{estrategia, std::nullopt};
        if (barra != std::string::npos) {
            const std::string heuristica = item.substr(barra + 1);
            // Asked before the name is looked up, so a strategy that takes no heuristic gets this
            // fault even when the name is unknown too.
            if (!estrategia->usaHeuristica) {
                return Falha("heuristica_sem_uso", {opcao.nome}, {{"opcao", opcao.nome}, {"valor", item}});
            }
            // Looked up among the heuristics of pedido.familia, which LeOpcoes settles before it
            // reads any option, so --problema may also come after --estrategias.
            if (HeuristicaNomeada(heuristica, pedido.familia) == nullptr) {
                return NomeDesconhecido(
                    opcao, heuristica,
                    Lista(Heuristicas(pedido.familia), [](const THeuristicaNomeada& h) { return h.nome; }));
            }
            pedida.heuristica = heuristica;
        }
        // What must be new is the pair. "A" and "A/manhattan" differ, since the first holds no
        // heuristic; "A/manhattan" given twice is refused, with "--estrategias A/manhattan" as the
        // option's value in the fault.
        if (std::any_of(pedido.estrategiasPedidas.begin(), pedido.estrategiasPedidas.end(),
                        [&](const TEstrategiaPedida& outra) {
                            return outra.estrategia == pedida.estrategia &&
                                   outra.heuristica == pedida.heuristica;
                        })) {
            return Falha("repetida", {opcao.nome}, {{"opcao", opcao.nome + std::string(" ") + item}});
        }
        pedido.estrategiasPedidas.push_back(pedida);
        if (virgula == std::string::npos) {
            return std::nullopt;
        }
        inicio = virgula + 1;
    }
}

// A board: its tiles row by row, a square number of them from 4 to 25, each once.
TFalhou LeTabuleiro(const TOpcao& opcao, const std::string& valor, std::vector<int>& tabuleiro) {
    // Verifica answers something that counts as true when the tiles do not make a board, and is
    // reached only when there is a list to verify. `tabuleiro` changes only after both tests.
    // --objetivo is read here too; ProblemaInvalido compares the sizes of the two once both are
    // known.
    const auto lido = ListaDeNumeros(valor, 0, TDeslizante::kMaisCasas - 1);
    if (!lido || TDeslizante::Verifica(*lido)) {
        return Falha("tabuleiro_invalido", {opcao.nome}, {{"opcao", opcao.nome}, {"valor", valor}});
    }
    tabuleiro = *lido;
    return std::nullopt;
}

// The fault of a value that is not a whole number in the option's range.
TFalhou NumeroInvalido(const TOpcao& opcao, const std::string& texto) {
    return Falha("numero_invalido", {opcao.nome},
                 {{"opcao", opcao.nome},
                  {"valor", texto},
                  {"menor", std::to_string(*opcao.menor)},
                  {"maior", std::to_string(*opcao.maior)}});
}

// An end of a view's range: any whole number, one beyond an int taken as the int nearest it, so that the
// view's check of its range, which knows the view, tells what the range is.
TFalhou LePontaDaFaixa(const TOpcao& opcao, const std::string& texto, int& valor) {
    long long lido = 0;
    const char* fim = texto.data() + texto.size();
    const auto [resto, erro] = std::from_chars(texto.data(), fim, lido);
    // A number too large for long long is let through, since from_chars still goes past all its
    // digits. Text that is no number, or that has something after the number, is refused.
    if (texto.empty() || resto != fim || (erro != std::errc() && erro != std::errc::result_out_of_range)) {
        return NumeroInvalido(opcao, texto);
    }
    if (erro == std::errc::result_out_of_range) {
        // from_chars left `lido` at 0, so the sign tells which end to take. 99999999999999999999
        // becomes the greatest long long, and the clamp below then makes it the greatest int.
        lido = texto.front() == '-' ? std::numeric_limits<long long>::min()
                                    : std::numeric_limits<long long>::max();
    }
    valor = static_cast<int>(
        std::clamp<long long>(lido, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return std::nullopt;
}

// A whole number in the option's range, or the fault that says it is not.
template <typename Numero>
TFalhou LeNumero(const TOpcao& opcao, const std::string& texto, Numero& valor) {
    const char* fim = texto.data() + texto.size();
    const auto [resto, erro] = std::from_chars(texto.data(), fim, valor);
    // from_chars stops at the first character that does not belong to the number, so "12x" is
    // caught by `resto`, while "+5" and " 5" are errors from the start. A minus sign is an error
    // too where `Numero` is unsigned. `valor` may already hold a number outside the range when the
    // fault is returned; LeOpcoes then drops the whole request.
    if (texto.empty() || erro != std::errc() || resto != fim ||
        static_cast<long long>(valor) < *opcao.menor || static_cast<long long>(valor) > *opcao.maior) {
        return NumeroInvalido(opcao, texto);
    }
    return std::nullopt;
}

// Reads a plain number and puts it in the optional, which from then on counts as given:
// Incompativeis asks has_value() to know whether --limite was used. For an optional the compiler
// prefers this template as the more specialised one; the call inside, with a plain number, goes to
// the one above.
template <typename Numero>
TFalhou LeNumero(const TOpcao& opcao, const std::string& texto, std::optional<Numero>& valor) {
    Numero lido{};
    TFalhou falha = LeNumero(opcao, texto, lido);
    valor = lido;
    return falha;
}

// One function for each constant, so that its address can stand in `padrao`: Padrao<1> returns
// "1".
template <auto kValor>
std::optional<std::string> Padrao() {
    return std::to_string(kValor);
}

// As long long, the type of the ends in TOpcao. They serve options with no narrower bound of their
// own.
constexpr long long kMenorInt = std::numeric_limits<int>::min();
constexpr long long kMaiorInt = std::numeric_limits<int>::max();

TFalhaDeOpcoes NomeDesconhecido(const TOpcao& opcao, const std::string& valor, std::string validas) {
    return Falha("nome_desconhecido", {opcao.nome},
                 {{"opcao", opcao.nome}, {"valor", valor}, {"validas", validas}});
}

// A cost model: its name, and for `remo` the two rowing times, "remo:M:C".
TFalhou LeCustos(const TOpcao& opcao, const std::string& valor, TCustos& custos) {
    // With no colon, `nome` is the whole value. For "remo:2:3", `nome` is "remo", `tempos` is
    // "2:3" and its colon stands at 1, so the two times are read from "2" and "3".
    const std::string nome = valor.substr(0, valor.find(':'));
    const auto modelo = ModeloDeCustoDoNome(nome);
    if (!modelo) {
        return NomeDesconhecido(opcao, valor, Lista(ModelosDeCusto(), NomeDoModeloDeCusto));
    }
    // Starts the costs afresh, so a name alone, even "remo", leaves the rowing times at what
    // TCustos gives them.
    custos = {.modelo = *modelo};
    if (nome.size() == valor.size()) {
        return std::nullopt;
    }
    const std::string tempos = valor.substr(nome.size() + 1);
    const std::size_t doisPontos = tempos.find(':');
    const auto tempo = [&](const std::string& texto, int& lido) {
        const char* fim = texto.data() + texto.size();
        const auto [resto, erro] = std::from_chars(texto.data(), fim, lido);
        return !texto.empty() && erro == std::errc() && resto == fim && lido >= 1 && lido <= kMaiorRemo;
    };
    // Only Remo takes times, so a colon after another model's name is refused. So are "remo:2",
    // which has no second colon, and "remo:2:3:4", whose second time would be "3:4".
    if (*modelo != TModeloDeCusto::Remo || doisPontos == std::string::npos ||
        !tempo(tempos.substr(0, doisPontos), custos.remoDoMissionario) ||
        !tempo(tempos.substr(doisPontos + 1), custos.remoDoCanibal)) {
        return Falha("custo_invalido", {opcao.nome},
                     {{"opcao", opcao.nome}, {"valor", valor}, {"maior", std::to_string(kMaiorRemo)}});
    }
    return std::nullopt;
}

// A weight from 1 to kMaiorPeso, with at most two decimals after a point: read as whole hundredths, so
// that every weight the help allows is exact.
TFalhou LePeso(const TOpcao& opcao, const std::string& valor, std::optional<double>& peso) {
    const std::size_t ponto = valor.find('.');
    const std::string inteira = valor.substr(0, ponto);
    const std::string decimais = ponto == std::string::npos ? "" : valor.substr(ponto + 1);
    const auto soDigitos = [](const std::string& texto) {
        return std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    // With at most three digits before the point and two after it, std::stoi gets digits alone and
    // cannot overflow. A point needs digits on both sides: "1." and ".5" are refused.
    const bool bemEscrito = !inteira.empty() && inteira.size() <= 3 && soDigitos(inteira) &&
                            soDigitos(decimais) && decimais.size() <= 2 &&
                            (ponto == std::string::npos || !decimais.empty());
    // The added zero turns one decimal into hundredths: "1.5" gives "50", so 100 + 50 = 150, and
    // "1.25" gives "250", cut to "25", so 125. A badly written value becomes 0 without reaching
    // std::stoi.
    const int centesimos = bemEscrito ? std::stoi(inteira) * 100 +
                                            (decimais.empty() ? 0 : std::stoi((decimais + "0").substr(0, 2)))
                                      : 0;
    // Compared in hundredths, where "1" is 100 and passes and "0.99" is 99 and does not. `peso` is
    // set only after this, so a refused value does not count as given.
    if (!bemEscrito || centesimos < 100 || centesimos > static_cast<int>(kMaiorPeso) * 100) {
        return Falha("peso_invalido", {opcao.nome},
                     {{"opcao", opcao.nome}, {"valor", valor}, {"maior", TextoDoNumero(kMaiorPeso)}});
    }
    const double lido = centesimos / 100.0;
    peso = lido;
    return std::nullopt;
}

// clang-format off
const TOpcao kOpcoes[] = {
    {.nome = "--missionarios", .valor = "M", .menor = 0, .maior = kMaisPessoas, .padrao = Padrao<kMissionariosPadrao>,
     .chave = "m", .grupo = "problema",
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) { return LeNumero(o, v, p.missionarios); },
     .familias = "travessia"},
    {.nome = "--canibais", .valor = "C", .menor = 0, .maior = kMaisPessoas, .padrao = Padrao<kCanibaisPadrao>,
     .chave = "c", .grupo = "problema",
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) { return LeNumero(o, v, p.canibais); },
     .familias = "travessia"},
    {.nome = "--barco", .valor = "K", .menor = 1, .maior = kMaiorBarco, .padrao = Padrao<kBarcoPadrao>,
     .chave = "k", .grupo = "problema",
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) { return LeNumero(o, v, p.lugaresNoBarco); },
     .familias = "travessia"},
    {.nome = "--problema", .valor = "NOME", .padrao = [] { return std::optional<std::string>("travessia"); },
     .escolhas = "problemas", .chave = "p", .grupo = "problema",
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) -> TFalhou {
         // LeOpcoes has already looked this value up and set the family from it; what this reading
         // adds is the fault for a name that no family has.
         if (const auto familia = FamiliaDoNome(v)) {
             p.familia = *familia;
             return std::nullopt;
         }
         return NomeDesconhecido(o, v, Lista(kFamilias, NomeDaFamilia));
     }},
    {.nome = "--tabuleiro", .valor = "T", .padrao = [] { return std::optional<std::string>(kTabuleiroPadrao); },
     .chave = "tab", .grupo = "problema",
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) { return LeTabuleiro(o, v, p.tabuleiro); },
     .familias = "deslizante"},
    {.nome = "--objetivo", .valor = "T", .chave = "obj", .grupo = "problema",
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) { return LeTabuleiro(o, v, p.objetivo); },
     .familias = "deslizante"},
    {.nome = "--jarros", .valor = "L", .padrao = [] { return std::optional<std::string>(kJarrosPadrao); },
     .chave = "j", .grupo = "problema",
     .valoresDaAjuda = [] { return std::vector<TValorNoTexto>{{"jarros", std::to_string(TJarros::kMaisJarros)}, {"litros", std::to_string(TJarros::kMaiorJarro)}}; },
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) -> TFalhou {
         // The list reader does not know how many jugs the problem allows, so the count is tested
         // apart. It returns at least one number when it returns a list, which lets
         // ProblemaInvalido take an empty `jarros` as not given.
         const auto lido = ListaDeNumeros(v, 1, TJarros::kMaiorJarro);
         if (!lido || lido->size() > static_cast<std::size_t>(TJarros::kMaisJarros)) {
             return Falha("jarros_invalidos", {o.nome}, {{"opcao", o.nome}, {"valor", v},
                          {"jarros", std::to_string(TJarros::kMaisJarros)}, {"maior", std::to_string(TJarros::kMaiorJarro)}});
         }
         p.jarros = *lido;
         return std::nullopt;
     },
     .familias = "jarros"},
    {.nome = "--alvo", .valor = "N", .menor = 1, .maior = TJarros::kMaiorJarro, .padrao = Padrao<kAlvoPadrao>,
     .chave = "alvo", .grupo = "problema",
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) { return LeNumero(o, v, p.alvo); },
     .familias = "jarros"},
    {.nome = "--arquivo", .valor = "F",
     .le = [](TPedido& p, const TOpcao&, const std::string& v) -> TFalhou { p.arquivo = v; return std::nullopt; },
     .familias = "grafo"},
    {.nome = "--ordem", .valor = "NOME", .padrao = [] { return std::optional<std::string>("arquivo"); },
     .escolhas = "ordens", .chave = "ordem", .grupo = "problema",
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) -> TFalhou {
         // Kept as a flag: the sorting waits for ProblemaInvalido, where the graph is read, so
         // --ordem may stand before or after --arquivo.
         if (v != "arquivo" && v != "alfabetica") {
             return NomeDesconhecido(o, v, "arquivo, alfabetica");
         }
         p.ordemAlfabetica = v == "alfabetica";
         return std::nullopt;
     },
     .familias = "grafo"},
    {.nome = "--estrategias", .valor = "LISTA",
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) { return LeEstrategiasPedidas(o, v, p); }},
    {.nome = "--amostras", .valor = "N", .menor = 1, .maior = kMaisAmostras, .padrao = Padrao<kAmostrasPadrao>,
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) { return LeNumero(o, v, p.amostras); },
     .familias = "deslizante"},
    {.nome = "--semente", .valor = "S", .menor = 0, .maior = kMaiorInt, .padrao = Padrao<kSementePadrao>,
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) { return LeNumero<std::uint64_t>(o, v, p.semente); },
     .familias = "deslizante"},
    {.nome = "--max-nos", .valor = "N", .menor = 1, .maior = kMaiorMaxNos, .padrao = Padrao<kMaxNosPadrao>,
     .chave = "max", .grupo = "problema",
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) { return LeNumero<std::uint64_t>(o, v, p.maxNos); }},
    {.nome = "--limite", .valor = "N", .menor = kMenorInt, .maior = kMaiorInt, .padrao = Padrao<kLimitePadrao>,
     .chave = "limite", .grupo = "busca",
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) { return LeNumero(o, v, p.limite); }},
    {.nome = "--custo", .valor = "NOME", .padrao = [] { return std::optional<std::string>(NomeDoModeloDeCusto(TModeloDeCusto::Travessia)); },
     .escolhas = "custos", .chave = "custo", .grupo = "problema",
     .valoresDaAjuda = [] { return std::vector<TValorNoTexto>{{"maior_remo", std::to_string(kMaiorRemo)}}; },
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) -> TFalhou {
         // The jugs' steps cost one each, or the litres they move.
         if (p.familia == TFamilia::Jarros) {
             // The names of LeCustos, such as remo, are unknown to this problem, and these two are
             // unknown to the crossing. Since the family is settled ahead, `--custo litros
             // --problema jarros` works in this order too.
             if (v != "acoes" && v != "litros") {
                 return NomeDesconhecido(o, v, "acoes, litros");
             }
             p.custoEmLitros = v == "litros";
             return std::nullopt;
         }
         return LeCustos(o, v, p.custos);
     },
     .familias = "travessia,jarros"},
    {.nome = "--peso", .valor = "W", .menor = 1, .maior = static_cast<long long>(kMaiorPeso), .padrao = Padrao<1>,
     .chave = "peso", .grupo = "busca",
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) { return LePeso(o, v, p.peso); }, .decimais = 2},
    {.nome = "--heuristica", .valor = "NOME", .padrao = [] { return std::optional<std::string>(kHeuristicaPadrao); },
     .escolhas = "heuristicas", .chave = "h", .grupo = "busca",
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) -> TFalhou {
         // Tests only that the problem has this heuristic. Whether the strategy uses one is asked
         // in Incompativeis, because the view that names the strategy may come later on the
         // command line.
         if (HeuristicaNomeada(v, p.familia) == nullptr) {
             return NomeDesconhecido(o, v, Lista(Heuristicas(p.familia), [](const THeuristicaNomeada& h) { return h.nome; }));
         }
         p.heuristica = v;
         return std::nullopt;
     }},
    {.nome = "--repetidos", .valor = "NOME", .escolhas = "repetidos", .chave = "r", .grupo = "busca",
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) -> TFalhou {
         // Goes through the choosable checks alone, so one that exists but cannot be chosen is
         // refused like an unknown name. Whether the strategy takes the chosen one is left to
         // Incompativeis.
         for (const TRepetidos r : RepetidosEscolhiveis()) {
             if (v == NomeDosRepetidos(r)) {
                 p.repetidos = r;
                 return std::nullopt;
             }
         }
         return NomeDesconhecido(o, v, Lista(RepetidosEscolhiveis(), NomeDosRepetidos));
     }},
    {.nome = "--csv", .valor = nullptr,
     .le = [](TPedido& p, const TOpcao&, const std::string&) -> TFalhou { p.csv = true; return std::nullopt; }},
    {.nome = "--de", .valor = "N", .menor = kMenorInt, .maior = kMaiorInt,
     .valoresDaAjuda = [] { return std::vector<TValorNoTexto>{{"maior_da_curva", std::to_string(kMaiorLimiteDaCurva)},
                                                             {"maior_da_escala", std::to_string(kMaisPessoas)}}; },
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) { return LePontaDaFaixa(o, v, p.de); }},
    {.nome = "--ate", .valor = "M", .menor = kMenorInt, .maior = kMaiorInt,
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) { return LePontaDaFaixa(o, v, p.ate); }},
    {.nome = "--profundidade", .valor = "N", .menor = 0, .maior = kMaiorInt, .chave = "corte", .grupo = "busca",
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) { return LeNumero(o, v, p.corte.profundidade); }},
    {.nome = "--sem-descartes", .valor = nullptr,
     .le = [](TPedido& p, const TOpcao&, const std::string&) -> TFalhou { p.corte.semDescartes = true; return std::nullopt; }},
    {.nome = "--forca", .valor = nullptr,
     .valoresDaAjuda = [] { return std::vector<TValorNoTexto>{{"nos", std::to_string(kMaisNosDesenhados)}}; },
     .le = [](TPedido& p, const TOpcao&, const std::string&) -> TFalhou { p.corte.forca = true; return std::nullopt; }},
    {.nome = "--max-passos", .valor = "K", .menor = 0, .maior = kMaiorInt,
     .valoresDaAjuda = [] { return std::vector<TValorNoTexto>{{"passos", std::to_string(kPassosSemPedido)},
                                                             {"passos_da_pagina", std::to_string(kPassosDaPagina)}}; },
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) { return LeNumero(o, v, p.passos.maxPassos); }},
    {.nome = "--tarefas", .valor = "N", .menor = 1, .maior = kMaisTarefas,
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) { return LeNumero<unsigned>(o, v, p.tarefas); }},
    {.nome = "--json", .valor = nullptr,
     .le = [](TPedido& p, const TOpcao&, const std::string&) -> TFalhou { p.passos.json = true; return std::nullopt; }},
    {.nome = "--idioma", .valor = "pt|en", .escolhas = "idiomas", .chave = "lang",
     .le = [](TPedido& p, const TOpcao& o, const std::string& v) -> TFalhou {
         // IdiomaPedido has looked for this value ahead. An invalid code gave it nothing, so the
         // fault below is told in the language that LeOpcoes was called with.
         if (const auto idioma = IdiomaDoCodigo(v)) {
             p.idioma = *idioma;
             return std::nullopt;
         }
         return NomeDesconhecido(o, v, "pt, en");
     }},
};
// clang-format on

// Options that every view takes, and that the views' tables do not list.
constexpr const char* kDeTodaVista[] = {"--idioma"};

// Not a row of kOpcoes: LeOpcoes tests for it apart, and TextoDeAjuda adds its entry after those
// of the table.
constexpr const char* kAjuda = "--help";

// Points into the constant table, so the result stays valid. --help and the views, such as
// --escala, have no row and give null like an unknown name.
const TOpcao* OpcaoDeNome(std::string_view nome) {
    const auto it = std::find_if(std::begin(kOpcoes), std::end(kOpcoes),
                                 [&](const TOpcao& opcao) { return nome == opcao.nome; });
    return it == std::end(kOpcoes) ? nullptr : &*it;
}

// Incompativeis asks this so that --idioma passes with a view whose own list lacks it.
bool DeTodaVista(std::string_view nome) {
    return std::find(std::begin(kDeTodaVista), std::end(kDeTodaVista), nome) != std::end(kDeTodaVista);
}

// The range a view runs over, where it has one and the command line did not give its ends.
void PoeFaixaPadrao(const TVista& vista, TPedido& pedido, const std::vector<std::string>& dadas) {
    if (const auto& faixa = vista.faixa) {
        // The sliding puzzle's scale runs over solution depth, as the textbook's table does.
        const bool porProfundidade =
            pedido.familia == TFamilia::Deslizante && std::string_view(vista.nome) == "--escala";
        // Each end is filled by itself, so --de 6 alone gives 6 to 24. `dadas` holds bare names,
        // and "--de=6" is found there as "--de".
        if (porProfundidade && std::find(dadas.begin(), dadas.end(), "--de") == dadas.end()) {
            pedido.de = 2;
        }
        if (porProfundidade && std::find(dadas.begin(), dadas.end(), "--ate") == dadas.end()) {
            pedido.ate = 24;
        }
        // Leaves before the view's general range, which would otherwise replace the 2 and the 24.
        if (porProfundidade) {
            return;
        }
        if (std::find(dadas.begin(), dadas.end(), "--de") == dadas.end()) {
            pedido.de = faixa->de;
        }
        if (std::find(dadas.begin(), dadas.end(), "--ate") == dadas.end()) {
            pedido.ate = faixa->ate;
        }
    }
}

// What is wrong with options that each read well but do not go together, or nothing. Changes nothing.
TFalhou Incompativeis(const TVista& vista, const TPedido& pedido, const std::vector<std::string>& dadas) {
    // Goes in the order the options were given, so the first that the view does not take is the
    // one told, along with the views that do take it.
    for (const std::string& opcao : dadas) {
        if (!vista.Aceita(opcao) && !DeTodaVista(opcao)) {
            std::vector<const TVista*> com;
            for (const TVista& outra : Vistas()) {
                if (outra.Aceita(opcao)) {
                    com.push_back(&outra);
                }
            }
            return Falha("nao_se_aplica", {opcao},
                         {{"opcao", opcao}, {"vista", vista.nome}, {"vistas", Lista(com, [](const TVista* v) {
                                                                        return v->nome;
                                                                    })}});
        }
    }
    // The curve sets beside its rows the totals of the strategies that run it again and again.
    if (std::string_view(vista.nome) == "--curva") {
        for (const TEstrategiaPedida& pedida : pedido.estrategiasPedidas) {
            if (!NaCurva(*pedida.estrategia)) {
                return Falha("estrategia_fora_da_curva", {"--estrategias"},
                             {{"estrategia", std::string(1, pedida.estrategia->letra)}});
            }
        }
    }
    // With two strategies side by side, an option applies when it applies to one of them.
    // An option given for strategies none of which takes it (`aceita` says which do): the fault that
    // names them and those that would.
    const auto naoSeAplica = [&](bool dada, const std::string& opcao,
                                 const std::function<bool(const TEstrategia&)>& aceita) -> TFalhou {
        // `dada` must be tested first: the function passed for --repetidos reads
        // *pedido.repetidos, which holds a value only when the option was given. A view without
        // strategies passes as well.
        if (!dada || pedido.estrategias.empty() ||
            std::any_of(pedido.estrategias.begin(), pedido.estrategias.end(),
                        [&](const TEstrategia* e) { return aceita(*e); })) {
            return std::nullopt;
        }
        std::vector<const TEstrategia*> validas;
        for (const TEstrategia& estrategia : Estrategias()) {
            if (aceita(estrategia)) {
                validas.push_back(&estrategia);
            }
        }
        const auto letra = [](const TEstrategia* e) { return std::string(1, e->letra); };
        // The option to blame is the bare name, so "--repetidos fechados" is cut at the space to
        // "--repetidos", while the value for the text keeps both words.
        return Falha("nao_se_aplica_a_estrategia", {opcao.substr(0, opcao.find(' '))},
                     {{"opcao", opcao},
                      {"estrategias", Lista(pedido.estrategias, letra)},
                      {"validas", Lista(validas, letra)}});
    };
    // Told together with the option, since a strategy may take one check and not another.
    const std::string repetidos = pedido.repetidos ? NomeDosRepetidos(*pedido.repetidos) : "";
    // All four results are worked out before the loop starts, and the first fault in this order is
    // the one told.
    for (TFalhou falha :
         {naoSeAplica(pedido.heuristica.has_value(), "--heuristica",
                      [](const TEstrategia& e) { return e.usaHeuristica; }),
          naoSeAplica(pedido.limite.has_value(), "--limite",
                      [](const TEstrategia& e) { return e.pedeLimite; }),
          naoSeAplica(pedido.peso.has_value(), "--peso", [](const TEstrategia& e) { return e.usaPeso; }),
          naoSeAplica(pedido.repetidos.has_value(), "--repetidos " + repetidos,
                      [&](const TEstrategia& e) { return e.AceitaChecagem(*pedido.repetidos); })}) {
        if (falha) {
            return falha;
        }
    }
    if (const auto& faixa = vista.faixa) {
        // PoeFaixaPadrao has run by now, so ends that were not given are tested with their
        // defaults. A negative start is blamed on --de and all else on --ate: `--de 5 --ate 3` is
        // told as a fault of --ate.
        if (pedido.de < 0 || pedido.ate < pedido.de || pedido.ate > faixa->maior) {
            return Falha("faixa_invalida", {pedido.de < 0 ? "--de" : "--ate"},
                         {{"vista", vista.nome},
                          {"de", "--de"},
                          {"ate", "--ate"},
                          {"maior", std::to_string(faixa->maior)}});
        }
    }
    // With no missionaries nobody can be outnumbered, so 0 missionaries and 3 cannibals pass,
    // while 2 and 3 do not. A view that does not take --canibais skips this test.
    if (pedido.familia == TFamilia::Travessia && vista.Aceita("--canibais") && pedido.missionarios > 0 &&
        pedido.canibais > pedido.missionarios) {
        return Falha("problema_inseguro", {"--missionarios", "--canibais"},
                     {{"missionarios", std::to_string(pedido.missionarios)},
                      {"canibais", std::to_string(pedido.canibais)}});
    }
    return std::nullopt;
}

// The value a command line gives `opcao` first, wherever it stands ("--opcao V" or "--opcao=V"), for
// what must be known before the options are read in order.
std::optional<std::string_view> ValorAntecipado(const std::vector<std::string>& argumentos,
                                                std::string_view opcao) {
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string_view argumento = argumentos[i];
        // The size is tested before the character after the name is read. That character must be
        // '=', so a longer option that only begins with this name does not match.
        if (argumento.starts_with(opcao) && argumento.size() > opcao.size() &&
            argumento[opcao.size()] == '=') {
            // A view into `argumentos`, good only while that vector lives unchanged.
            return argumento.substr(opcao.size() + 1);
        }
        if (argumento == opcao && i + 1 < argumentos.size()) {
            return argumentos[i + 1];
        }
    }
    return std::nullopt;
}

// The language a command line asks for with a valid --idioma, so that even a fault before it is told
// in that language.
std::optional<TIdioma> IdiomaPedido(const std::vector<std::string>& argumentos) {
    const auto valor = ValorAntecipado(argumentos, "--idioma");
    return valor ? IdiomaDoCodigo(*valor) : std::nullopt;
}

// "a, b" for "a,b".
std::string ComEspacos(std::string lista) {
    // The next search starts past the comma and the space just put in. In "travessia,jarros" the
    // comma stands at 9, the space goes in at 10 and the search goes on from 11.
    for (std::size_t virgula = lista.find(','); virgula != std::string::npos;
         virgula = lista.find(',', virgula + 2)) {
        lista.insert(virgula + 1, " ");
    }
    return lista;
}

// The problem a command line asks for with a valid --problema, so that the options read before it
// are read as that problem's.
std::optional<TFamilia> FamiliaPedida(const std::vector<std::string>& argumentos) {
    const auto valor = ValorAntecipado(argumentos, "--problema");
    return valor ? FamiliaDoNome(*valor) : std::nullopt;
}

// The fault of an option of another problem than `familia`, or nothing.
TFalhou DeOutroProblema(const TOpcao& opcao, TFamilia familia) {
    if (opcao.familias == nullptr) {
        return std::nullopt;
    }
    const std::string nome = NomeDaFamilia(familia);
    // The commas added at both ends make the search match whole names only: ",jarros," is found in
    // ",travessia,jarros,", but a mere part of a name is not.
    const std::string familias = std::string(",") + opcao.familias + ",";
    if (familias.find("," + nome + ",") != std::string::npos) {
        return std::nullopt;
    }
    return Falha("opcao_de_outro_problema", {opcao.nome},
                 {{"opcao", opcao.nome}, {"problema", nome}, {"problemas", ComEspacos(opcao.familias)}});
}

// What is wrong with the problem itself: a board that cannot be solved, a target no jug can hold, a
// graph file that cannot be read or has faults. Reads the graph into `pedido`.
TFalhou ProblemaInvalido(const TVista& vista, TPedido& pedido) {
    const std::string familia = NomeDaFamilia(pedido.familia);
    switch (pedido.familia) {
        case TFamilia::Travessia:
            // The crossing's own test, on more cannibals than missionaries, is made in
            // Incompativeis.
            break;
        case TFamilia::Deslizante: {
            if (pedido.tabuleiro.empty()) {
                // An empty board means that none was given, since LeTabuleiro stores only lists
                // that were read. The default must be a valid list of numbers from 0 to 8, as the
                // result is used without a test.
                pedido.tabuleiro = *ListaDeNumeros(kTabuleiroPadrao, 0, 8);
            }
            if (!pedido.objetivo.empty() && pedido.objetivo.size() != pedido.tabuleiro.size()) {
                return Falha("objetivo_de_outro_tamanho", {"--objetivo"},
                             {{"objetivo", "--objetivo"}, {"tabuleiro", "--tabuleiro"}});
            }
            // Used for this test only: when no goal was given, the one in the request stays empty.
            // A given goal is known by now to have the board's size.
            const std::vector<int> objetivo = pedido.objetivo.empty()
                                                  ? TDeslizante::ObjetivoPadrao(pedido.tabuleiro.size())
                                                  : pedido.objetivo;
            if (!TDeslizante::Soluvel(pedido.tabuleiro, objetivo)) {
                return Falha("tabuleiro_insoluvel", {"--tabuleiro"}, {});
            }
            break;
        }
        case TFamilia::Jarros:
            if (pedido.jarros.empty()) {
                pedido.jarros = *ListaDeNumeros(kJarrosPadrao, 1, TJarros::kMaiorJarro);
            }
            // Tested after the default jugs are in place, because given jugs may meet the default
            // target and a given target the default jugs, and either pair can be impossible.
            if (!TJarros::AlvoPossivel(pedido.jarros, pedido.alvo)) {
                return Falha("alvo_impossivel", {"--alvo"}, {{"alvo", std::to_string(pedido.alvo)}});
            }
            break;
        case TFamilia::Grafo: {
            if (pedido.arquivo.empty()) {
                return Falha("falta_arquivo", {"--arquivo"}, {{"opcao", "--arquivo"}});
            }
            std::ifstream arquivo;
            // "-" stands for the standard input; the file stream then stays unopened and is not
            // used.
            if (pedido.arquivo != "-") {
                arquivo.open(pedido.arquivo, std::ios::binary);
                if (!arquivo) {
                    return Falha("arquivo_ilegivel", {"--arquivo"}, {{"arquivo", pedido.arquivo}});
                }
            }
            std::vector<TGrafo::TFalha> falhas;
            TGrafo grafo = TGrafo::Le(pedido.arquivo == "-" ? std::cin : arquivo, falhas);
            if (!falhas.empty()) {
                const TGrafo::TFalha& primeira = falhas.front();
                std::vector<TValorNoTexto> valores = ValoresDaFalhaDoGrafo(primeira, pedido.arquivo);
                // Only the first fault is told. With three faults `outras` is 2, from which
                // TextoDaFalha makes its added sentence.
                valores.emplace_back("outras", std::to_string(falhas.size() - 1));
                return Falha("grafo." + primeira.codigo, {"--arquivo"}, std::move(valores));
            }
            if (pedido.ordemAlfabetica) {
                grafo.OrdenaPorNome();
            }
            // Sorted before this, since the graph is const from here on. Shared, so that copying
            // the request into the result copies a pointer and not the graph.
            pedido.grafo = std::make_shared<const TGrafo>(std::move(grafo));
            break;
        }
    }
    // The scale: the crossing's over n, the sliding puzzle's over solution depth on 3 x 3 boards.
    if (std::string_view(vista.nome) == "--escala") {
        if (pedido.familia == TFamilia::Jarros || pedido.familia == TFamilia::Grafo) {
            return Falha("escala_do_problema", {"--problema"}, {{"problema", familia}});
        }
        // Incompativeis has compared the end with the view's own greatest; this second bound
        // belongs to the sliding puzzle.
        if (pedido.familia == TFamilia::Deslizante && pedido.ate > kMaiorProfundidadeDoOito) {
            return Falha("faixa_invalida", {"--ate"},
                         {{"vista", vista.nome},
                          {"de", "--de"},
                          {"ate", "--ate"},
                          {"maior", std::to_string(kMaiorProfundidadeDoOito)}});
        }
        if (pedido.familia == TFamilia::Deslizante) {
            // Leaves before the tests below, so for this scale neither the numbering of states nor
            // the strategies are tested against the request's board.
            return std::nullopt;
        }
    }
    // What needs every state numbered: the exact heuristic, the states' graph, the lab and the page (which
    // draws that graph).
    const TProblema problema = pedido.Problema();
    // Built only now that the defaults are filled in and the graph is read. A count of 0 is taken
    // to mean that the states are not numbered; that refuses the three views below, and the others
    // only when they run with the exact heuristic.
    if (problema.EstadosNumerados() == 0) {
        const std::string_view nome = vista.nome;
        if (nome == "--grafo" || nome == "--heuristicas" || nome == "--html") {
            return Falha("espaco_grande", {vista.nome}, {{"vista", vista.nome}});
        }
        if (pedido.NomeDaHeuristica() == "exata") {
            return Falha("espaco_grande", {"--heuristica"}, {{"vista", "--heuristica exata"}});
        }
    }
    // A strategy its problem cannot run: bidirectional search where steps cannot be walked back.
    for (const TEstrategia* estrategia : pedido.estrategias) {
        if (!estrategia->SeAplica(problema)) {
            return Falha("estrategia_nao_se_aplica_ao_problema", {},
                         {{"estrategia", std::string(1, estrategia->letra)}, {"problema", familia}});
        }
    }
    return std::nullopt;
}

// The text of the help of an option, with its values put in.
std::string AjudaDaOpcao(const TOpcao& opcao, const TCatalogo& textos) {
    std::vector<TValorNoTexto> valores =
        opcao.valoresDaAjuda ? opcao.valoresDaAjuda() : std::vector<TValorNoTexto>{};
    if (opcao.menor) {
        valores.emplace_back("menor", std::to_string(*opcao.menor));
        valores.emplace_back("maior", std::to_string(*opcao.maior));
    }
    if (opcao.padrao) {
        valores.emplace_back("padrao", opcao.padrao().value_or(""));
    }
    // Adding 2 to the name's pointer skips the dashes: "--barco" gives the key
    // "opcao.barco.ajuda". Its text can use the row's own values, and `menor`, `maior` and
    // `padrao` where the row has them.
    return textos("opcao." + std::string(opcao.nome + 2) + ".ajuda", valores);
}

// "[--opcao VALOR]" for each option of `vista`, leaving out those of every puzzle.
std::string UsoDaVista(const TVista& vista, const TCatalogo& textos) {
    constexpr const char* kDoProblema[] = {"--missionarios", "--canibais", "--barco", "--custo", "--max-nos"};
    std::string uso = "travessia-compara";
    // Compared by address, so `vista` must be the element of Vistas() itself and not a copy of it.
    // The first view is the one LeOpcoes falls back to, so its usage has no option to name.
    if (&vista != &Vistas().front()) {
        uso += std::string(" ") + vista.nome + (vista.valor ? std::string(" ") + vista.valor : "");
    }
    for (const char* nome : vista.opcoes) {
        if (std::find(std::begin(kDoProblema), std::end(kDoProblema), std::string_view(nome)) ==
            std::end(kDoProblema)) {
            // Used without a null test: every name in a view's list must have a row in kOpcoes.
            const TOpcao& opcao = *OpcaoDeNome(nome);
            uso += std::string(" [") + nome + (opcao.valor ? std::string(" ") + opcao.valor : "") + "]";
        }
    }
    const bool todoProblema = std::all_of(std::begin(kDoProblema), std::end(kDoProblema),
                                          [&](const char* nome) { return vista.Aceita(nome); });
    // A view that takes all five gets one short phrase, which TextoDeAjuda spells out on a line of
    // its own. A view that lacks any of them has the ones it takes listed one by one.
    if (todoProblema) {
        return uso + " [" + textos["ajuda.problema"] + "]";
    }
    for (const char* nome : kDoProblema) {
        if (vista.Aceita(nome)) {
            uso += std::string(" [") + nome + " " + OpcaoDeNome(nome)->valor + "]";
        }
    }
    return uso;
}

// One entry of the help: the option and its value in a column, and its text beside it, then the
// items of a list under the text (each name, then what it is).
using TItensDaAjuda = std::vector<std::pair<std::string, std::string>>;
std::string EntradaDeAjuda(const std::string& nome, const char* valor, const std::string& texto,
                           const TItensDaAjuda& itens = {}) {
    constexpr std::size_t kColunaDosItens = kColunaDaAjuda + 16;
    std::string inicio = "  " + nome + (valor ? std::string(" ") + valor : "");
    // "  --barco K" has 11 characters and is filled up to 22. A name too long for the column gets
    // one space after it and pushes its text to the right instead of touching it.
    inicio.resize(std::max(kColunaDaAjuda, inicio.size() + 1), ' ');
    std::string entrada = inicio + Quebrado(texto, kLarguraDaAjuda, kColunaDaAjuda) + "\n";
    // An item's name has the 16 columns after column 22, two of them its indent, so that the
    // descriptions line up at column 38.
    for (const auto& [item, descricao] : itens) {
        entrada += std::string(kColunaDaAjuda, ' ') +
                   Alinhado("  " + item, kColunaDosItens - kColunaDaAjuda) +
                   Quebrado(descricao, kLarguraDaAjuda, kColunaDosItens) + "\n";
    }
    return entrada;
}

}  // namespace

TLeituraOpcoes LeOpcoes(const std::vector<std::string>& argumentos, TIdioma idioma) {
    TLeituraOpcoes leitura;
    leitura.idioma = IdiomaPedido(argumentos).value_or(idioma);
    TPedido pedido;
    pedido.idioma = leitura.idioma;
    pedido.familia = FamiliaPedida(argumentos).value_or(TFamilia::Travessia);
    // True when --problema is absent or names a problem. With an invalid name the family above
    // falls back to the crossing, which must not be used to refuse options.
    const bool problemaLegivel = FamiliaPedida(argumentos) || !ValorAntecipado(argumentos, "--problema");
    const TVista* vista = nullptr;
    std::vector<std::string> dadas;
    // Starts from a new result, so that a fault carries neither the help flag nor a half-read
    // request, only the language.
    const auto falha = [&](TFalhaDeOpcoes falha) {
        TLeituraOpcoes falhou;
        falhou.falha = std::move(falha);
        falhou.idioma = leitura.idioma;
        return falhou;
    };
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        std::string nome = argumentos[i];
        std::optional<std::string> valor;
        // Cut at the first '=', so the value may hold others: "--arquivo=a=b" gives "a=b".
        // Arguments that do not begin with two dashes are left whole.
        if (const auto igual = nome.find('='); nome.rfind("--", 0) == 0 && igual != std::string::npos) {
            valor = nome.substr(igual + 1);
            nome.resize(igual);
        }
        // Replaced before any lookup, so that `-j 2 --tarefas 3` is seen as one option given
        // twice.
        if (nome == "-h") {
            nome = kAjuda;
        } else if (nome == "-j") {
            nome = "--tarefas";
        }
        const TVista* vistaPedida = VistaDaOpcao(nome);
        const TOpcao* opcao = OpcaoDeNome(nome);
        if (vistaPedida == nullptr && opcao == nullptr && nome != kAjuda) {
            return falha(Falha("opcao_desconhecida", {}, {{"opcao", argumentos[i]}}));
        }
        // The test above leaves a view, a row of the table or --help; for --help both pointers are
        // null and no value is taken.
        const bool levaValor = vistaPedida ? vistaPedida->valor != nullptr : opcao && opcao->valor != nullptr;
        if (levaValor && !valor) {
            if (i + 1 == argumentos.size()) {
                return falha(Falha("falta_valor", {nome}, {{"opcao", nome}}));
            }
            // The next argument is the value whatever it looks like, which lets `--limite -1`
            // reach its reader. `i` moves past it so that it is not read as an option.
            valor = argumentos[++i];
        } else if (!levaValor && valor) {
            return falha(Falha("nao_leva_valor", {nome}, {{"opcao", nome}}));
        }
        // Views are not kept in `dadas`, so the same view given twice is recognised by its
        // pointer. --help is in neither and may be repeated.
        if (std::find(dadas.begin(), dadas.end(), nome) != dadas.end() ||
            (vistaPedida && vista == vistaPedida)) {
            return falha(Falha("repetida", {nome}, {{"opcao", nome}}));
        }
        if (vistaPedida != nullptr) {
            if (vista != nullptr) {
                return falha(
                    Falha("vistas_juntas", {vista->nome, nome}, {{"opcao", vista->nome}, {"outra", nome}}));
            }
            vista = vistaPedida;
            if (vista->estrategias > 0) {
                // `valor` is used without a test, so a view that counts strategies must also
                // declare a value.
                if (TFalhou erro = LeEstrategias(*vista, *valor, pedido.estrategias)) {
                    return falha(*erro);
                }
            }
            continue;
        }
        if (nome == kAjuda) {
            // The reading goes on, so a fault in a later argument is told instead of the help.
            leitura.ajuda = true;
            continue;
        }
        // An option of another problem is told so before its value is read as that problem's. While
        // --problema names no problem, its own reading tells that first.
        if (TFalhou erro = problemaLegivel ? DeOutroProblema(*opcao, pedido.familia) : std::nullopt) {
            return falha(*erro);
        }
        if (TFalhou erro = opcao->le(pedido, *opcao, valor.value_or(""))) {
            return falha(*erro);
        }
        // Kept without alias or value, the form in which PoeFaixaPadrao and Incompativeis look
        // names up, and only after the value was read well.
        dadas.push_back(nome);
    }
    // Help is answered before the options are tested together, so it needs no complete problem;
    // the result then carries no view chosen here and no request.
    if (leitura.ajuda) {
        return leitura;
    }
    leitura.vista = vista != nullptr ? vista : &Vistas().front();
    // The order matters. Incompativeis tests the ends that this fills in, and ProblemaInvalido,
    // which may read a file, runs only once the options are known to go together.
    PoeFaixaPadrao(*leitura.vista, pedido, dadas);
    if (TFalhou erro = Incompativeis(*leitura.vista, pedido, dadas)) {
        return falha(*erro);
    }
    if (TFalhou erro = ProblemaInvalido(*leitura.vista, pedido)) {
        return falha(*erro);
    }
    leitura.pedido = pedido;
    return leitura;
}

std::string TextoDaFalha(const TFalhaDeOpcoes& falha, const TCatalogo& textos) {
    // The table has no option: a sentence names it by its name.
    std::vector<TValorNoTexto> valores = falha.valores;
    // Changes a copy, so the fault keeps its plain names for EscreveFalhaJson.
    for (auto& [nome, valor] : valores) {
        if (nome == "vista" || nome == "vistas") {
            const std::string& naFrase = textos["vista.tabela.na_frase"];
            for (std::size_t onde = valor.find("tabela"); onde != std::string::npos;
                 onde = valor.find("tabela", onde + naFrase.size())) {
                // 6 is the length of "tabela". The search goes on after the phrase put in, because
                // a phrase that held the word itself would otherwise be replaced without end.
                valor.replace(onde, 6, naFrase);
            }
        }
    }
    std::string texto = textos("erro." + falha.codigo, valores);
    // A file with more than one bad line: the first is told, and how many more there are.
    const auto outras = std::find_if(valores.begin(), valores.end(),
                                     [](const TValorNoTexto& valor) { return valor.first == "outras"; });
    // "0" means that the fault told is the only one. One more takes the singular sentence, and
    // larger counts take the plural.
    if (outras != valores.end() && outras->second != "0") {
        texto += textos(outras->second == "1" ? "erro.outras_linhas.1" : "erro.outras_linhas.n",
                        {{"outras", outras->second}});
    }
    return texto;
}

// The code and the values go out as they are, for a reader that wants data, and `texto` gives the
// finished sentence. The strings all pass through TextoJson, which adds their quotes. No line
// break is written after the object.
void EscreveFalhaJson(std::ostream& saida, const TFalhaDeOpcoes& falha, const TCatalogo& textos) {
    saida << "{\"codigo\": " << TextoJson(falha.codigo) << ", \"campos\": [";
    for (std::size_t i = 0; i < falha.campos.size(); ++i) {
        saida << (i == 0 ? "" : ", ") << TextoJson(falha.campos[i]);
    }
    saida << "], \"valores\": {";
    for (std::size_t i = 0; i < falha.valores.size(); ++i) {
        saida << (i == 0 ? "" : ", ") << TextoJson(std::string(falha.valores[i].first)) << ": "
              << TextoJson(falha.valores[i].second);
    }
    saida << "}, \"texto\": " << TextoJson(TextoDaFalha(falha, textos)) << "}";
}

std::string TextoDeAjuda(const TCatalogo& textos) {
    std::string ajuda = textos["ajuda.uso"] + " ";
    // Measured as shown on the screen and not in bytes, so that the usages line up even when the
    // catalogue's word has accented letters.
    const std::string recuo(LarguraNaTela(ajuda), ' ');
    for (const TVista& vista : Vistas()) {
        // The first usage stands on the heading's own line, so it alone gets no indent.
        ajuda += (&vista == &Vistas().front() ? "" : recuo) + UsoDaVista(vista, textos) + "\n";
    }
    ajuda += recuo + textos["ajuda.problema"] +
             ": [--missionarios M] [--canibais C] [--barco K] [--custo NOME] [--max-nos N]\n\n";
    const std::string estrategias = Lista(Estrategias(), [&](const TEstrategia& e) {
        return std::string(1, e.letra) + " " + NomeDaEstrategia(e, textos);
    });
    const std::string problema =
        NomeDoProblema(TProblema(kMissionariosPadrao, kCanibaisPadrao, kBarcoPadrao), textos);
    ajuda += Quebrado(textos("ajuda.resumo", {{"estrategias", estrategias}, {"problema", problema}}),
                      kLarguraDaAjuda) +
             "\n";
    ajuda += Quebrado(textos("ajuda.tabela", {{"bytes", std::to_string(kBytesPorNo)},
                                              {"repeticoes", std::to_string(kRepeticoes)}}),
                      kLarguraDaAjuda) +
             "\n\n" + textos["ajuda.vistas"] + "\n";
    for (const TVista& vista : Vistas()) {
        ajuda += EntradaDeAjuda(vista.nome, vista.valor, vista.ajuda(textos));
    }
    ajuda += "\n" + textos["ajuda.opcoes"] + "\n";
    for (const TOpcao& opcao : kOpcoes) {
        // A string_view must not be made from a null pointer, so an option without choices becomes
        // an empty one, which matches no branch below.
        const std::string_view escolhas = opcao.escolhas ? opcao.escolhas : "";
        TItensDaAjuda itens;
        if (escolhas == "heuristicas") {
            // Called without a family, unlike in the reader of --heuristica, since the help is
            // written before any problem is chosen.
            for (const THeuristicaNomeada& h : Heuristicas()) {
                itens.emplace_back(h.nome, textos["heuristica." + std::string(h.nome) + ".descricao"]);
            }
        } else if (escolhas == "custos") {
            for (const TModeloDeCusto modelo : ModelosDeCusto()) {
                const std::string nome = NomeDoModeloDeCusto(modelo);
                itens.emplace_back(
                    nome, textos("custo." + nome + ".descricao", {{"maior", std::to_string(kMaiorRemo)}}));
            }
        } else if (escolhas == "problemas") {
            for (const TFamilia familia : kFamilias) {
                const std::string nome = NomeDaFamilia(familia);
                itens.emplace_back(nome, textos["familia." + nome + ".descricao"]);
            }
        } else if (escolhas == "repetidos") {
            for (const TRepetidos r : RepetidosEscolhiveis()) {
                itens.emplace_back(NomeDosRepetidos(r),
                                   textos["repetidos." + std::string(NomeDosRepetidos(r)) + ".descricao"]);
            }
        }
        ajuda += EntradaDeAjuda(opcao.nome, opcao.valor, AjudaDaOpcao(opcao, textos), itens);
    }
    ajuda += EntradaDeAjuda(kAjuda, nullptr, textos["opcao.help.ajuda"]);
    ajuda += "\n" + Quebrado(textos["ajuda.status"], kLarguraDaAjuda) + "\n\n";
    const std::string exemplos = textos["ajuda.exemplos"] + " ";
    // The same measure as for the usages, here for the examples that follow the first.
    const std::string recuoDosExemplos(LarguraNaTela(exemplos), ' ');
    ajuda += exemplos + "travessia-compara --arvore A | dot -Tsvg > a-estrela.svg\n" + recuoDosExemplos +
             "travessia-compara --html A > a-estrela.html\n" + recuoDosExemplos +
             "travessia-compara --missionarios 5 --canibais 5 --barco 3\n" + recuoDosExemplos +
             "travessia-compara --escala --barco 3 --csv\n";
    return ajuda;
}

std::vector<TValorNoTexto> ValoresDaFalhaDoGrafo(const TGrafo::TFalha& falha, std::string_view arquivo) {
    // Copies the fault's own values, then adds the file and the line number, which the fault does
    // not hold among them. ProblemaInvalido adds the count of the other faults by itself.
    std::vector<TValorNoTexto> valores(falha.valores.begin(), falha.valores.end());
    valores.emplace_back("arquivo", std::string(arquivo));
    valores.emplace_back("linha", std::to_string(falha.linha));
    return valores;
}

std::vector<TOpcaoDescrita> OpcoesDescritas(const TCatalogo& textos) {
    std::vector<TOpcaoDescrita> descritas;
    for (const TOpcao& opcao : kOpcoes) {
        // Filled by position, so the order here must follow the members of TOpcaoDescrita. A row
        // without a default gives nothing there, which is not the same as an empty text.
        descritas.push_back({opcao.nome, opcao.valor, opcao.menor, opcao.maior,
                             opcao.padrao ? opcao.padrao() : std::nullopt, opcao.escolhas, opcao.chave,
                             opcao.grupo, AjudaDaOpcao(opcao, textos), opcao.decimais, opcao.familias});
    }
    return descritas;
}
