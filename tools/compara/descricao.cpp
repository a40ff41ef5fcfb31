#include "tools/compara/descricao.h"

#include <string>

#include "analise/heuristicas.h"
#include "analise/nomes.h"
#include "nucleo/estrategias.h"
#include "search/repetidos.h"
#include "tools/compara/json.h"

namespace {

struct TRepetidosDescritos {
    TRepetidos repetidos;
    const char* rotulo;
    const char* descricao;
};

constexpr TRepetidosDescritos kRepetidos[] = {
    {TRepetidos::Nenhum, "nenhuma: busca em árvore", "nenhum filho é recusado por seu estado"},
    {TRepetidos::Caminho, "recusar os do caminho",
     "recusa um filho cujo estado está no caminho da raiz até ele"},
    {TRepetidos::Fechados, "recusar os já gerados: busca em grafo",
     "recusa um filho cujo estado já foi gerado: cada estado entra na fronteira uma vez no máximo"},
};

const char* Booleano(bool valor) {
    return valor ? "true" : "false";
}

}  // namespace

void EscreveDescricao(std::ostream& saida) {
    saida << "{\n  \"versao\": 1,\n  \"estrategias\": [";
    const char* separador = "\n";
    for (const TEstrategia& estrategia : Estrategias()) {
        saida << separador << "    {\"id\": " << TextoJson(std::string(1, estrategia.letra))
              << ", \"nome\": " << TextoJson(estrategia.nome)
              << ", \"titulo\": " << TextoJson(estrategia.descricao)
              << ", \"regra\": " << TextoJson(estrategia.regra)
              << ", \"limite\": " << Booleano(estrategia.pedeLimite)
              << ", \"heuristica\": " << Booleano(estrategia.usaHeuristica) << ", \"repetidos\": "
              << (estrategia.repetidos ? TextoJson(NomeDosRepetidos(*estrategia.repetidos)) : "null") << "}";
        separador = ",\n";
    }
    saida << "\n  ],\n  \"heuristicas\": [";
    separador = "\n";
    for (const THeuristicaNomeada& heuristica : Heuristicas()) {
        saida << separador << "    {\"id\": " << TextoJson(heuristica.nome)
              << ", \"nome\": " << TextoJson(heuristica.rotulo)
              << ", \"descricao\": " << TextoJson(heuristica.descricao) << "}";
        separador = ",\n";
    }
    saida << "\n  ],\n  \"padrao\": {\"heuristica\": " << TextoJson(kHeuristicaPadrao)
          << "},\n  \"repetidos\": [";
    separador = "\n";
    for (const TRepetidosDescritos& repetidos : kRepetidos) {
        saida << separador << "    {\"id\": " << TextoJson(NomeDosRepetidos(repetidos.repetidos))
              << ", \"nome\": " << TextoJson(repetidos.rotulo)
              << ", \"descricao\": " << TextoJson(repetidos.descricao) << "}";
        separador = ",\n";
    }
    saida << "\n  ]\n}\n" << std::flush;
}
