#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "idiomas/catalogo.h"
#include "model/problema.h"
#include "nucleo/estrategias.h"
#include "nucleo/resultado.h"
#include "search/registro_busca.h"

// The names and words that every view of a search uses, each written once. Text for a terminal or a
// file is plain ASCII, like the interactive program's; text for a page, read in a browser, has its
// accents.
enum class TGrafia { Simples, Acentuada };

// "1 missionario", "2 missionarios": a count and its noun, singular for exactly one.
std::string Quantidade(std::int64_t n, std::string_view singular, std::string_view plural);

// "3 missionarios, 3 canibais, barco para 2".
std::string NomeDoProblema(const TProblema& problema, TGrafia grafia = TGrafia::Simples);

// "1 missionário", "2 missionários": a count and the catalogue's noun `palavra` ("missionario").
std::string Quantidade(std::int64_t n, const TCatalogo& textos, std::string_view palavra);

// "3 missionários, 3 canibais, barco para 2", in the catalogue's language.
std::string NomeDoProblema(const TProblema& problema, const TCatalogo& textos);

// A strategy's short name, in the catalogue's language: "largura", "breadth-first".
const std::string& NomeDaEstrategia(const TEstrategia& estrategia, const TCatalogo& textos);

// The puzzles of the scale: "n missionarios, n canibais, barco para 2".
std::string NomeDosProblemas(int lugaresNoBarco);

// What a run that did not conclude is called: "interrompida", "sem memoria" ("concluida" otherwise).
const char* NomeDoDesfecho(TDesfecho desfecho, TGrafia grafia = TGrafia::Simples);

// Why a child was turned away: "invalido", "repetido", "alem do limite".
const char* NomeDoDescarte(TDescarte motivo, TGrafia grafia = TGrafia::Simples);

// Why a child was turned away, in the catalogue's language: "inválido", "beyond the limit".
const std::string& NomeDoDescarte(TDescarte motivo, const TCatalogo& textos);

// A check against repeated states by its name: "nenhum", "caminho", "fechados".
const char* NomeDosRepetidos(TRepetidos repetidos);

// The check against repeated states a run of `estrategia` makes of itself with `parametros`, when it
// is one of the checks a caller may choose: `B -1` is depth-first search, with its path check.
std::optional<TRepetidos> RepetidosProprios(const TEstrategia& estrategia,
                                            const TParametrosBusca& parametros);

// The check a run of `estrategia` makes when `parametros` choose one other than its own; nothing
// otherwise.
std::optional<TRepetidos> RepetidosEscolhidos(const TEstrategia& estrategia,
                                              const TParametrosBusca& parametros);

// "sim" or "nao".
const char* SimOuNao(bool valor, TGrafia grafia = TGrafia::Simples);

// The title of one run of `estrategia`, in the catalogue's language: its long name, then its limit, its
// runs, its heuristic and a check against repeated states other than its own, where it has them: "Busca
// em profundidade limitada (limite 11)", "Busca em profundidade iterativa (11 rodadas, limites 1 a
// 11)", "Busca A* (heurística exata)", "Busca em largura (repetidos: fechados)".
std::string TituloDaBusca(const TEstrategia& estrategia, const TParametrosBusca& parametros,
                          std::string_view heuristica, const std::optional<TRodadas>& rodadas,
                          const TCatalogo& textos);
