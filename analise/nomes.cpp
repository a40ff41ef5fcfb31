/*
 * Turns problems, strategies, outcomes and search settings into words for people and for data.
 * Functions that take a TCatalogo look their text up by a key built from the value, while the
 * others return fixed words that do not depend on the catalogue. The fixed names also serve as
 * building blocks: cost model names form catalogue keys and are matched back to their model, and
 * TituloDaBusca gathers a whole search into one title.
 */
#include "analise/nomes.h"

#include "analise/heuristicas.h"
#include "nucleo/texto.h"

// Just 1 takes the singular: 1 with "canibal" reads "palavra.canibal.1", while 0 and 2 read
// "palavra.canibal.n".
std::string Quantidade(std::int64_t n, const TCatalogo& textos, std::string_view palavra) {
    return std::to_string(n) + " " + textos["palavra." + std::string(palavra) + (n == 1 ? ".1" : ".n")];
}

// Da gives a null pointer when the problem is of another family, so the families are tried in turn
// and the crossing is what remains at the end.
std::string NomeDoProblema(const TProblema& problema, const TCatalogo& textos) {
    if (const TDeslizante* tabuleiro = problema.Da<TDeslizante>()) {
        return textos("problema.deslizante.nome", {{"lado", std::to_string(tabuleiro->Lado())},
                                                   {"inicio", tabuleiro->Texto(tabuleiro->Inicial())}});
    }
    if (const TJarros* jarros = problema.Da<TJarros>()) {
        std::string capacidades;
        for (const int capacidade : jarros->Capacidades()) {
            // The separator goes before each capacity but the first, so 8, 5 and 3 give "8, 5, 3".
            capacidades += (capacidades.empty() ? "" : ", ") + std::to_string(capacidade);
        }
        return textos(jarros->CustoEmLitros() ? "problema.jarros.nome_litros" : "problema.jarros.nome",
                      {{"jarros", capacidades}, {"alvo", std::to_string(jarros->Alvo())}});
    }
    if (const TGrafo* grafo = problema.Da<TGrafo>()) {
        return textos("problema.grafo.nome", {{"nos", std::to_string(grafo->Nos())},
                                              {"arestas", std::to_string(grafo->Arestas())},
                                              {"inicio", grafo->Nome(grafo->Inicial())}});
    }
    const std::string nome =
        textos("problema.nome", {{"missionarios", Quantidade(problema.Missionarios(), textos, "missionario")},
                                 {"canibais", Quantidade(problema.Canibais(), textos, "canibal")},
                                 {"barco", std::to_string(problema.LugaresNoBarco())}});
    // The plain name stands for unit costs, so a cost is mentioned just where it changes the
    // puzzle.
    if (problema.Custos().Unitarios()) {
        return nome;
    }
    // The cost model in words, as a title reads it: the option's value is for command lines and data.
    const TCustos& custos = problema.Custos();
    // Rowing needs its two prices in the text. The other models have no figures, and their key
    // comes from the fixed name, as in "custo.carga.nome"; renaming a model there means renaming
    // its key.
    const std::string custo =
        custos.modelo == TModeloDeCusto::Remo
            ? textos("custo.remo.titulo", {{"m", std::to_string(custos.remoDoMissionario)},
                                           {"c", std::to_string(custos.remoDoCanibal)}})
            : textos[std::string("custo.") + NomeDoModeloDeCusto(custos.modelo) + ".nome"];
    return textos("problema.com_custo", {{"problema", nome}, {"custo", custo}});
}

// The key is built from the strategy's letter. What comes back is a reference obtained from the
// catalogue, so it should not be kept beyond `textos`.
const std::string& NomeDaEstrategia(const TEstrategia& estrategia, const TCatalogo& textos) {
    return textos["estrategia." + std::string(1, estrategia.letra) + ".nome"];
}

// Concluida leaves the switch for the last return, which also gives the function a value on every
// path. With no default, a compiler can warn when a new outcome is not handled.
const char* NomeDoDesfecho(TDesfecho desfecho) {
    switch (desfecho) {
        case TDesfecho::Interrompida:
            return "interrompida";
        case TDesfecho::SemMemoria:
            return "sem memoria";
        case TDesfecho::Concluida:
            break;
    }
    return "concluida";
}

const char* NomeDoDescarte(TDescarte motivo) {
    switch (motivo) {
        case TDescarte::Invalido:
            return "invalido";
        case TDescarte::AlemDoLimite:
            return "alem do limite";
        case TDescarte::Repetido:
            break;
    }
    return "repetido";
}

// The same cases as the overload above, but in the catalogue's language. The keys use underscores
// where the fixed word has spaces.
const std::string& NomeDoDescarte(TDescarte motivo, const TCatalogo& textos) {
    switch (motivo) {
        case TDescarte::Invalido:
            return textos["descarte.invalido"];
        case TDescarte::AlemDoLimite:
            return textos["descarte.alem_do_limite"];
        case TDescarte::Repetido:
            break;
    }
    return textos["descarte.repetido"];
}

const char* NomeDosRepetidos(TRepetidos repetidos) {
    switch (repetidos) {
        case TRepetidos::Nenhum:
            return "nenhum";
        case TRepetidos::Caminho:
            return "caminho";
        case TRepetidos::Fechados:
            break;
        case TRepetidos::Expandidos:
            return "expandidos";
    }
    return "fechados";
}

// The check a strategy uses when none is asked for. A strategy that takes a limit changes to
// Caminho when that limit is -1, so the answer depends on the parameters and not on the strategy
// alone.
std::optional<TRepetidos> RepetidosProprios(const TEstrategia& estrategia,
                                            const TParametrosBusca& parametros) {
    if (estrategia.pedeLimite && parametros.limite == -1) {
        return TRepetidos::Caminho;
    }
    return estrategia.repetidos;
}

// Gives a check only when it was asked for, is accepted by the strategy and differs from its own.
// With Fechados as its own, asking for Fechados gives nothing, and asking for Caminho gives
// Caminho if accepted.
std::optional<TRepetidos> RepetidosEscolhidos(const TEstrategia& estrategia,
                                              const TParametrosBusca& parametros) {
    if (parametros.repetidos && !estrategia.AceitaChecagem(*parametros.repetidos)) {
        return std::nullopt;  // it keeps its own
    }
    return parametros.repetidos && parametros.repetidos != RepetidosProprios(estrategia, parametros)
               ? parametros.repetidos
               : std::nullopt;
}

namespace {

// ModeloDeCustoDoNome searches this list, so a model left out of it could not be found by name. It
// has static storage, so the span handed out by ModelosDeCusto stays valid.
constexpr TModeloDeCusto kModelosDeCusto[] = {TModeloDeCusto::Travessia, TModeloDeCusto::Remo,
                                              TModeloDeCusto::Carga};

}  // namespace

std::span<const TRepetidos> RepetidosEscolhiveis() {
    return kTodasAsChecagens;
}

std::span<const TModeloDeCusto> ModelosDeCusto() {
    return kModelosDeCusto;
}

const char* NomeDoModeloDeCusto(TModeloDeCusto modelo) {
    switch (modelo) {
        case TModeloDeCusto::Travessia:
            break;
        case TModeloDeCusto::Remo:
            return "remo";
        case TModeloDeCusto::Carga:
            return "carga";
    }
    return "travessia";
}

// The match is exact and covers the model's name alone: "remo" is found, but "remo:2:1", as
// NomeDosCustos writes it, gives nothing.
std::optional<TModeloDeCusto> ModeloDeCustoDoNome(std::string_view nome) {
    for (const TModeloDeCusto modelo : kModelosDeCusto) {
        if (nome == NomeDoModeloDeCusto(modelo)) {
            return modelo;
        }
    }
    return std::nullopt;
}

// Rowing adds its prices, the missionary's first: 2 and 1 give "remo:2:1". The other models are
// their bare name.
std::string NomeDosCustos(const TCustos& custos) {
    std::string nome = NomeDoModeloDeCusto(custos.modelo);
    if (custos.modelo == TModeloDeCusto::Remo) {
        nome += ":" + std::to_string(custos.remoDoMissionario) + ":" + std::to_string(custos.remoDoCanibal);
    }
    return nome;
}

const char* SimOuNao(bool valor) {
    return valor ? "sim" : "nao";
}

// Each part is added in a fixed order and only when it applies, so a strategy without limit,
// rounds, heuristic, recursion, weight or chosen check keeps its bare title.
std::string TituloDaBusca(const TEstrategia& estrategia, const TParametrosBusca& parametros,
                          std::string_view heuristica, const std::optional<TRodadas>& rodadas,
                          const std::optional<TRecursiva>& recursiva, const TCatalogo& textos) {
    std::string titulo = textos["estrategia." + std::string(1, estrategia.letra) + ".titulo"];
    const auto entre = [&](std::string_view chave, std::initializer_list<TValorNoTexto> valores) {
        titulo += " (" + textos(chave, valores) + ")";
    };
    if (estrategia.pedeLimite) {
        entre("titulo.limite", {{"limite", std::to_string(parametros.limite)}});
    }
    if (rodadas && estrategia.usaHeuristica) {
        // IDA*'s bounds are on f, and go up by the least f that passed.
        entre(rodadas->quantas == 1 ? "titulo.rodadas_f.1" : "titulo.rodadas_f.n",
              {{"n", std::to_string(rodadas->quantas)}, {"limite", std::to_string(rodadas->ultimoLimite)}});
    } else if (rodadas) {
        // Without a heuristic the title shows the last limit, not the number of rounds, so
        // singular or plural follows the limit: 1 takes ".1" and 4 takes ".n".
        const TCusto ultimo = rodadas->ultimoLimite;
        entre(ultimo == 1 ? "titulo.rodadas.1" : "titulo.rodadas.n", {{"n", std::to_string(ultimo)}});
    }
    if (estrategia.usaHeuristica) {
        // A heuristic with no entry in the catalogue appears under the name it was given.
        const std::string chave = "heuristica." + std::string(heuristica) + ".nome";
        entre("titulo.heuristica", {{"nome", textos.Tem(chave) ? textos[chave] : std::string(heuristica)}});
    }
    if (recursiva) {
        // The number of re-expansions decides the plural; the depth is just filled in.
        entre(recursiva->reexpansoes == 1 ? "titulo.recursiva.1" : "titulo.recursiva.n",
              {{"n", std::to_string(recursiva->reexpansoes)},
               {"profundidade", std::to_string(recursiva->maiorRecursao)}});
    }
    if (estrategia.usaPeso) {
        entre("titulo.peso", {{"peso", TextoDoNumero(parametros.peso)}});
    }
    // RepetidosEscolhidos is empty for the strategy's own check and for one it does not accept, so
    // the title names a check only when it departs from the usual one.
    if (const auto repetidos = RepetidosEscolhidos(estrategia, parametros)) {
        entre("titulo.repetidos", {{"nome", NomeDosRepetidos(*repetidos)}});
    }
    return titulo;
}
