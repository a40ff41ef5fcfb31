#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/compara/opcoes/falha_de_opcoes.h"
#include "tools/compara/opcoes/pedido.h"

// The options of travessia-compara that are not views, one typed row each. The reader, the help and
// the description are written from these rows alone. Each option has a name in Portuguese, its
// identifier, and one in English: the reader takes either, whatever the language of the texts.

// Each option's identifier: the code names an option by it, and its row alone by "--text".
enum class TIdDaOpcao {
    Missionarios,
    Canibais,
    Barco,
    Problema,
    Tabuleiro,
    Objetivo,
    Jarros,
    Alvo,
    Arquivo,
    Ordem,
    Rainhas,
    Estrategias,
    Amostras,
    Semente,
    Laterais,
    ReiniciosMax,
    Temperatura,
    Resfriamento,
    Feixe,
    Populacao,
    Geracoes,
    Mutacao,
    MaxNos,
    Limite,
    Custo,
    Peso,
    Heuristica,
    Repetidos,
    Csv,
    EstadosDistintos,
    De,
    Ate,
    Profundidade,
    SemDescartes,
    Forca,
    MaxPassos,
    Tarefas,
    Json,
    Idioma,
    Ajuda,
};

struct TOpcao;
class TNomes;

// A number from `menor` to `maior`, whole or with up to `decimais` decimals. `poe` gets it exact (no
// option's number, in hundredths, comes near the 2^53 a double holds exactly).
struct TNumero {
    long long menor;
    long long maior;
    void (*poe)(TPedido& pedido, double valor);
    int decimais = 0;
    // Any whole number is taken, one beyond the range as its nearest end: the view that runs over
    // the range knows what it is and says so.
    bool satura = false;
    const char* falha = "numero_invalido";  // the fault of a value that is not one
};

// A name from one of the lists of choices (escolhas.h), among the items of the problem asked for,
// in either language.
struct TEscolhaDaLista {
    const char* lista;
    // Takes the item chosen, by its identifier; `valor` is the whole value, which where `parametros`
    // holds more after the name and its ':' ("remo:2:1"). `nomes` names the options of its faults.
    TFalhou (*poe)(TPedido& pedido, const TOpcao& opcao, const TNomes& nomes, const std::string& escolha,
                   const std::string& valor);
    bool parametros = false;
};

// A flag: given, or not.
struct TSinal {
    void (*poe)(TPedido& pedido);
};

// A value of a form of its own: a board, a list of jugs or of strategies, a file's name.
struct TTexto {
    TFalhou (*le)(TPedido& pedido, const TOpcao& opcao, const TNomes& nomes, const std::string& valor);
};

// The help, asked for instead of what a view shows: with any view, and again, it is the help still. It
// sets nothing of a request, and the description leaves it out.
struct TAjuda {};

struct TOpcao {
    TIdDaOpcao id;
    const char* nome;             // "--barco": its identifier, in the description and in the faults' fields
    const char* ingles;           // "--boat" (null: the same)
    const char* curta = nullptr;  // its short form ("-j"), read as the option itself
    const char* valor;            // the name of its value in the help ("K"); null for a flag
    std::variant<TNumero, TEscolhaDaLista, TSinal, TTexto, TAjuda> tipo;
    std::optional<std::string> (*padrao)() = nullptr;  // its default, as the command line writes it
    const char* chave = nullptr;                       // its key in the explorer's link
    const char* grupo = nullptr;  // the explorer's group of controls: "problema" or "busca"
    // The values its help's text names besides its range and default.
    std::vector<TValorNoTexto> (*valoresDaAjuda)(const TCatalogo& textos) = nullptr;
    std::vector<TFamilia> familias = {};  // the problems it belongs to; none: every problem
    bool exigida = false;                 // its problems need it: the usage names it unbracketed

    // Its name in that language.
    const char* NomeEm(TIdioma idioma) const { return idioma == TIdioma::Ingles && ingles ? ingles : nome; }
    // It is called that, in either language or by its short form.
    bool Chamada(std::string_view chamada) const {
        return chamada == nome || chamada == NomeEm(TIdioma::Ingles) || (curta && chamada == curta);
    }
    const TNumero* Numero() const { return std::get_if<TNumero>(&tipo); }
    const TEscolhaDaLista* Escolha() const { return std::get_if<TEscolhaDaLista>(&tipo); }
    bool LevaValor() const { return !std::holds_alternative<TSinal>(tipo) && !PedeAjuda(); }
    bool PedeAjuda() const { return std::holds_alternative<TAjuda>(tipo); }
    bool De(TFamilia familia) const;
    // The help's text of it, with its values put in and the options and values it names by `nomes`.
    std::string Ajuda(const TCatalogo& textos, const TNomes& nomes) const;
};

// In the order the help lists them.
std::span<const TOpcao> Opcoes();

// The option of that name ("--barco" or "--boat") or short form ("-j"), or null.
const TOpcao* OpcaoDeNome(std::string_view nome);

// The row of that option.
const TOpcao& Opcao(TIdDaOpcao id);

// A list of whole numbers, "7,2,4", each from `menor` to `maior`, or nothing when it is not one.
std::optional<std::vector<int>> ListaDeNumeros(const std::string& valor, int menor, int maior);

// The fault of a value of `opcao` not among the names `validas` ("a, b"); `nomes` names the option.
TFalhaDeOpcoes NomeDesconhecido(const TOpcao& opcao, const TNomes& nomes, const std::string& valor,
                                std::string validas);

// The strategy of the letter an option gives, or the fault that names the valid letters: `campo` is
// the option's identifier, `opcao` its name as the command line gave it.
TFalhou EstrategiaDada(const char* campo, const std::string& opcao, const std::string& letra,
                       const TEstrategia*& estrategia);
// The local strategy of an item, by its letter or id ("H", "tempera"), or the fault that names them all;
// `campo` and `opcao` as there.
TFalhou EstrategiaLocalDada(const char* campo, const std::string& opcao, const std::string& item,
                            const TEstrategiaLocal*& estrategia);
// The strategy of an item, "A", and the heuristic it runs with where it names one, "A/manhattan" (by
// the heuristic's name in either language, one of `familia`'s), or the fault; `campo` and `opcao` as
// there.
TFalhou EstrategiaPedidaDada(const char* campo, const std::string& opcao, const std::string& item,
                             TFamilia familia, const TNomes& nomes, TEstrategiaPedida& pedida);
