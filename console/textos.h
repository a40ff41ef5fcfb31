#pragma once

// Every text the program shows, spelled exactly.

inline constexpr const char* kLinhasMenu[] = {
    "Comandos:",
    "L  - Busca em largura.",
    "P  - Busca em Profundidade.",
    "B  - Busca em Profundidade Limitada. NECESSITA DE UM LIMITE.",
    "I  - Busca em Profundidade Iterativa.",
    "A  - Busca A Estrela.",
    "M  - Este Menu.",
    "S  - Sair.",
};
// Both prompts end in a space and no newline, so the command is typed on the same line.
inline constexpr const char* kPromptMenu = "Digite a Opcao: ";
inline constexpr const char* kPromptRelatorio = "Digite a Opcao (S:Sair, M:Menu): ";

// The title line of each command's report, by its letter.
struct TTituloDoRelatorio {
    char letra;
    const char* titulo;
};
inline constexpr TTituloDoRelatorio kTitulosDosRelatorios[] = {
    {'L', "-------------- Resultado Busca em Largura ------------- "},
    {'P', "------------- Resultado Busca Profundidade ------------ "},
    {'B', "------- Resultado Busca Limitada Profundidade --------- "},
    {'I', "-------- Resultado Busca Profundidade Iterativa ------- "},
    {'A', "----------------- Resultado Busca A* ------------------ "},
};
// The title of the report of `letra`'s command, or null for a letter that is no command.
inline const char* TituloDoRelatorio(char letra) {
    for (const TTituloDoRelatorio& titulo : kTitulosDosRelatorios) {
        if (titulo.letra == letra) {
            return titulo.titulo;
        }
    }
    return nullptr;
}

inline constexpr const char* kTracos = "------------------------------------------------------- ";

// Takes the place of the path when a strategy that asks for a limit does not reach the goal; the
// figures still follow it.
inline constexpr const char* kLimiteInsuficiente =
    "A Profundidade Limite nao foi suficiente para encontrar a solucao!";

inline constexpr const char* kMemoriaInsuficiente = "Memoria insuficiente: a busca foi interrompida.";

// Only where a harness caps the searches' nodes (the fuzzer); the program itself sets no cap.
inline constexpr const char* kTetoDeNos = "Teto de nos: a busca foi interrompida.";

// Each label is padded to 37 characters before its colon, the length of the longest,
// kRotuloNosNaArvore, so the values line up in one column. A longer label means padding all the
// others again.
inline constexpr const char* kRotuloTempo = "O tempo de execucao foi              : ";
inline constexpr const char* kRotuloVisitados = "Nos Visitados                        : ";
inline constexpr const char* kRotuloGerados = "Nos Gerados                          : ";
inline constexpr const char* kRotuloMaxNos = "Num. Max. de Nos em Memoria          : ";
inline constexpr const char* kRotuloNosNaArvore = "Num. Nos na Arvore ao Achar a Solucao: ";
inline constexpr const char* kRotuloMemoriaMaxima = "Memoria Maxima Utilizada             : ";
inline constexpr const char* kRotuloMemoriaSolucao = "Memoria Utilizada Pela Solucao       : ";
inline constexpr const char* kRotuloProfundidade = "Profundidade da Solucao              : ";
inline constexpr const char* kRotuloProfundidadeMaxima = "Profundidade Maxima Atingida         : ";

// The leading space parts it from the number: 12 prints as "12 milisegundos".
inline constexpr const char* kUnidadeTempo = " milisegundos";
