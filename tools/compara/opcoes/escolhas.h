#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "idiomas/catalogo.h"
#include "problemas/problema.h"

// One value an option may take from a list: its name on the command line and in links, and the
// problems it belongs to (none: every problem).
struct TEscolha {
    std::string id;
    std::vector<TFamilia> familias;

    bool De(TFamilia familia) const;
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
    // What an item is, in the catalogue's language.
    std::string Nome(const TEscolha& escolha, const TCatalogo& textos) const;
    std::string Descricao(const TEscolha& escolha, const TCatalogo& textos) const;
};

std::span<const TListaDeEscolhas> ListasDeEscolhas();

// The list of that name; a name no list has is a fault of the program: std::out_of_range.
const TListaDeEscolhas& ListaDeEscolhas(std::string_view id);
