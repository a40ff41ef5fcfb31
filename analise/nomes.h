#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "idiomas/catalogo.h"
#include "nucleo/estrategias.h"
#include "nucleo/resultado.h"
#include "problemas/problema.h"
#include "search/registro_busca.h"

// The names and words that every view of a search uses, each written once: those a person reads
// from the catalogue of the language asked for; those CSV and JSON write, as data, in plain ASCII
// whatever the language.

// "1 missionário", "2 missionários": a count and the catalogue's noun `palavra` ("missionario").
std::string Quantidade(std::int64_t n, const TCatalogo& textos, std::string_view palavra);

// "3 missionários, 3 canibais, barco para 2", in the catalogue's language.
std::string NomeDoProblema(const TProblema& problema, const TCatalogo& textos);

// A strategy's short name, in the catalogue's language: "largura", "breadth-first".
const std::string& NomeDaEstrategia(const TEstrategia& estrategia, const TCatalogo& textos);

// What a run that did not conclude is called in CSV: "interrompida", "sem memoria" ("concluida"
// otherwise).
const char* NomeDoDesfecho(TDesfecho desfecho);

// Why a child was turned away, in the JSON trace: "invalido", "repetido", "alem do limite".
const char* NomeDoDescarte(TDescarte motivo);

// Why a child was turned away, in the catalogue's language: "inválido", "beyond the limit".
const std::string& NomeDoDescarte(TDescarte motivo, const TCatalogo& textos);

// The checks against repeated states a caller may choose, in the order the help lists them.
std::span<const TRepetidos> RepetidosEscolhiveis();

// A check against repeated states by its name: "nenhum", "caminho", "fechados", "expandidos".
const char* NomeDosRepetidos(TRepetidos repetidos);

// The check against repeated states a run of `estrategia` makes of itself with `parametros`, when it
// is one of the checks a caller may choose: `B -1` is depth-first search, with its path check.
std::optional<TRepetidos> RepetidosProprios(const TEstrategia& estrategia,
                                            const TParametrosBusca& parametros);

// The check a run of `estrategia` makes when `parametros` choose one other than its own; nothing
// otherwise.
std::optional<TRepetidos> RepetidosEscolhidos(const TEstrategia& estrategia,
                                              const TParametrosBusca& parametros);

// The cost models, in the order the help lists them, and each by its name in options, links, CSV and
// JSON: "travessia", "remo", "carga".
std::span<const TModeloDeCusto> ModelosDeCusto();
const char* NomeDoModeloDeCusto(TModeloDeCusto modelo);
std::optional<TModeloDeCusto> ModeloDeCustoDoNome(std::string_view nome);

// The costs as an option's value would name them: "travessia", "remo:2:1", "carga".
std::string NomeDosCustos(const TCustos& custos);

// "sim" or "nao", as CSV writes them.
const char* SimOuNao(bool valor);

// The title of one run of `estrategia`, in the catalogue's language: its long name, then its limit, its
// runs, its heuristic and a check against repeated states other than its own, where it has them: "Busca
// em profundidade limitada (limite 11)", "Busca em profundidade iterativa (11 rodadas, limites 1 a
// 11)", "Busca A* (heurística exata)", "Busca em largura (repetidos: fechados)".
std::string TituloDaBusca(const TEstrategia& estrategia, const TParametrosBusca& parametros,
                          std::string_view heuristica, const std::optional<TRodadas>& rodadas,
                          const std::optional<TRecursiva>& recursiva, const TCatalogo& textos);
