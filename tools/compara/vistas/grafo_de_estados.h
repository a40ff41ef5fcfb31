#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "analise/estados.h"
#include "tools/compara/vistas/busca_registrada.h"

// How the state graphs shade a state by the nodes of the search that stood on it: the first tone for
// none, then up to four steps of a logarithmic scale up to `maior`, the most on any state. The last
// tone is dark enough to want white writing.
inline constexpr std::array<const char*, 5> kTonsDoGrafoDeEstados = {"#ffffff", "#deebf7", "#9ecae1",
                                                                     "#4292c6", "#08519c"};
// The least count of each tone after the first, as far as a count up to `maior` reaches; a count
// above zero takes the tone of the last of them it reaches. The replay page shades its graphs step by
// step with these same figures.
std::vector<std::uint32_t> LimiaresDosTons(std::uint32_t maior);
std::size_t TomDaContagem(std::uint32_t gerados, std::span<const std::uint32_t> limiares);

// The puzzle's reachable states under one search, as a Graphviz graph: one node per state with its
// (m, c, b), its distance to the goal and how many nodes of the search stood on it (entered the
// frontier, and were taken), shaded by that count, with a legend; the states ranked by their distance
// from the start; the legal crossings as edges, those of the search's solution in bold; and a caption
// that sums it up (how many nodes over how many states). `busca` must have counted by state. A search
// stopped by its cap is drawn with the counts it reached. More than `kMaisNosDesenhados` states are
// refused on `erros` unless `forca`. Returns the exit status: 0; 1 for a search that ran out of memory;
// 2 for a refused graph.
int ImprimeGrafoDeEstados(std::ostream& saida, std::ostream& erros, const TBuscaRegistrada& busca,
                          bool forca);

// The same figures as CSV, one line per reachable state in the order a walk from the start meets them:
// estado, distancia_ao_inicio, distancia_ao_objetivo and custo_ao_objetivo (`-` when the goal is out
// of reach), gerados, tomados. Returns the exit status: 0, or 1 for a search that ran out of memory.
int ImprimeGrafoDeEstadosCsv(std::ostream& saida, std::ostream& erros, const TBuscaRegistrada& busca);

// The graph of the states of `mapa` for the replay page, which shades it step by step itself: every
// state a box with its (m, c, b) and its distance to the goal, with the id "<prefixo>e<m>_<c>_<b>"
// (IdDoEstadoNaPagina); the crossings as edges; no counts, caption or legend.
void EscreveDotDosEstados(std::ostream& saida, const TMapaDeEstados& mapa, const std::string& prefixo,
                          const TCatalogo& textos);
std::string IdDoEstadoNaPagina(TEstado estado, const std::string& prefixo);
