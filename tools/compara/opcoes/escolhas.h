#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "idiomas/catalogo.h"
#include "problemas/problema.h"

// One value an option may take from a list: its identifier, its name on the command line in
// Portuguese, in links, CSV and JSON; the problems it belongs to (none: every problem); and its name
// on the command line in English (empty: the identifier).
struct TEscolha {
    std::string id;
    std::vector<TFamilia> familias;
    std::string ingles = {};

    bool De(TFamilia familia) const;
    const std::string& NomeEm(TIdioma idioma) const {
        return idioma == TIdioma::Ingles && !ingles.empty() ? ingles : id;
    }
};

// A list an option's value is chosen from. The reader, the help and the description all read it from
// here, so that a new heuristic, cost model or check needs no other list.
struct TListaDeEscolhas {
    const char* id;  // its name in the description ("custos"), where the explorer finds its items
    // The catalogue's words of each item are under prefixo + "." + its id + ".nome" and ".descricao";
    // null where each item's name is in its own catalogue (the languages).
    const char* prefixo;
    bool porFamilia;  // its items belong to problems, and the description says to which
    std::vector<TEscolha> (*itens)();

    // Those of `familia`.
    std::vector<TEscolha> Itens(TFamilia familia) const;
    // The item of `familia` called `nome` in either language, or nothing.
    std::optional<TEscolha> DoNome(std::string_view nome, TFamilia familia) const;
    // The item of that identifier: one the list lacks is a fault of the program, std::out_of_range.
    TEscolha DoId(std::string_view id) const;
    // What an item is, in the catalogue's language; the options and values its description names, by
    // `valores` ({--opcao}, {lista.id}).
    std::string Nome(const TEscolha& escolha, const TCatalogo& textos) const;
    std::string Descricao(const TEscolha& escolha, const TCatalogo& textos,
                          std::vector<TValorNoTexto> valores) const;
};

std::span<const TListaDeEscolhas> ListasDeEscolhas();

// The list of that name; a name no list has is a fault of the program: std::out_of_range.
const TListaDeEscolhas& ListaDeEscolhas(std::string_view id);
