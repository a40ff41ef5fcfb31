#include "analise/heuristicas.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "problemas/deslizante/heuristicas.h"

std::span<const THeuristicaNomeada> Heuristicas(TFamilia familia) {
    return Descritor(familia).heuristicas;
}

const char* HeuristicaPadrao(TFamilia familia) {
    return Descritor(familia).heuristicaPadrao;
}

const THeuristicaNomeada* HeuristicaNomeada(std::string_view nome, TFamilia familia) {
    const std::span<const THeuristicaNomeada> todas = Heuristicas(familia);
    const auto it =
        std::find_if(todas.begin(), todas.end(), [&](const THeuristicaNomeada& h) { return nome == h.nome; });
    return it == todas.end() ? nullptr : &*it;
}

namespace {

// The exact cost `h`, read from `mapa`, as a table by the numbers of the states of `familia`: its value
// on each state that can reach the goal (those the map lists back from it), and `semCaminho` on every
// other.
template <typename Familia, typename H>
THeuristicaTabelada<Familia> Tabelada(std::shared_ptr<const Familia> familia, const TMapaDeEstados& mapa,
                                      const H& h, TCusto semCaminho) {
    auto valores =
        std::make_shared<std::vector<int>>(familia->EstadosNumerados(), static_cast<int>(semCaminho));
    for (const TEstado estado : mapa.EmOrdemDoObjetivo()) {
        (*valores)[familia->NumeroDoEstado(estado)] = h(estado);
    }
    return {std::move(familia), std::move(valores)};
}

// The heuristic named `nome` on `problema`; `exata` reads the exact costs of `mapa`, walking the
// puzzle's states first when it is null.
std::optional<THeuristica> DoNome(std::string_view nome, const TProblema& problema,
                                  std::shared_ptr<const TMapaDeEstados> mapa) {
    if (HeuristicaNomeada(nome, problema.Familia()) == nullptr) {
        return std::nullopt;
    }
    if (nome == "zero") {
        return THeuristicaNula{};
    }
    // A family's description is shared: the heuristic may outlive the problem it came from.
    if (const auto dele = problema.Partilhada<TDeslizante>()) {
        if (nome == "fora-do-lugar") {
            return THeuristicaDoTabuleiro{THeuristicaDeslizante::ForaDoLugar, dele};
        }
        if (nome == "manhattan") {
            return THeuristicaDoTabuleiro{THeuristicaDeslizante::Manhattan, dele};
        }
    }
    if (const auto dele = problema.Partilhada<TGrafo>(); dele != nullptr && nome == "arquivo") {
        return THeuristicaDoArquivo{dele};
    }
    if (nome == "exata" && problema.EstadosNumerados() == 0) {
        return std::nullopt;
    }
    if (nome == "missionarios") {
        return MissionariosNaMargem;
    }
    if (nome == "pessoas") {
        return [](TEstado estado) { return estado.Missionarios() + estado.Canibais(); };
    }
    if (nome == "viagens") {
        return [barco = problema.LugaresNoBarco()](TEstado estado) { return Viagens(estado, barco); };
    }
    if (nome == "exata") {
        if (mapa == nullptr) {
            mapa = std::make_shared<const TMapaDeEstados>(problema);
        }
        // A heuristic's value is an int: a cost past 2^30 is taken as 2^30, which is still no more than
        // the cost it stands for.
        static constexpr TCusto kMaiorH = TCusto{1} << 30;
        // A state that cannot reach the goal gets the number of reachable states times the dearest
        // crossing, so that it never passes for a good one. On another family it gets the largest h
        // of all, which no state that can reach the goal passes, so that no step into it breaks
        // consistency.
        const std::vector<int>& custos = mapa->Problema().CustosDosMovimentos();
        const TCusto inalcancavel =
            !mapa->Problema().EATravessia()
                ? kMaiorH
                : static_cast<TCusto>(mapa->Alcancaveis()) *
                      (custos.empty() ? 1 : *std::max_element(custos.begin(), custos.end()));
        const auto exata = [mapa, inalcancavel](TEstado estado) {
            return static_cast<int>(std::min(mapa->Custo(estado).value_or(inalcancavel), kMaiorH));
        };
        // On the jugs and the graph, a table the searches read directly, which outlives the map.
        if (auto jarros = problema.Partilhada<TJarros>()) {
            return Tabelada(std::move(jarros), *mapa, exata, std::min(inalcancavel, kMaiorH));
        }
        if (auto grafo = problema.Partilhada<TGrafo>()) {
            return Tabelada(std::move(grafo), *mapa, exata, std::min(inalcancavel, kMaiorH));
        }
        return exata;
    }
    return std::nullopt;
}

}  // namespace

int Viagens(TEstado estado, int barco) {
    const int pessoas = estado.Missionarios() + estado.Canibais();
    if (pessoas == 0) {
        return 0;
    }
    if (estado.Barco() == 0) {
        // The call passes the boat as back at the start, so it recurses only once. From (2, 1, 0)
        // with a boat for 2, it is 1 + Viagens of (3, 1, 1), that is 1 + 5 = 6.
        return 1 + Viagens(TEstado(estado.Missionarios() + 1, estado.Canibais(), 1), barco);
    }
    // A boat for one must leave here, since the division below is by barco - 1.
    if (pessoas <= barco || barco == 1) {
        return 1;
    }
    // Adding the divisor less one makes the integer division round up. For 6 people and a boat for
    // 3, (6 - 3 + 2 - 1) / 2 = 2 round trips, so 5 crossings.
    const int idasEVoltas = (pessoas - barco + (barco - 1) - 1) / (barco - 1);
    return 2 * idasEVoltas + 1;
}

std::optional<THeuristica> HeuristicaDoNome(std::string_view nome, const TProblema& problema) {
    return DoNome(nome, problema, nullptr);
}

std::optional<THeuristica> HeuristicaDoNome(std::string_view nome,
                                            std::shared_ptr<const TMapaDeEstados> mapa) {
    // `mapa` is dereferenced here, so it must not be null.
    return DoNome(nome, mapa->Problema(), mapa);
}

TAnaliseHeuristica Analisa(const THeuristica& heuristica, const TMapaDeEstados& mapa) {
    const TProblema& problema = mapa.Problema();
    TAnaliseHeuristica analise;
    for (const TEstado estado : mapa.EmOrdemDeAlcance()) {
        const int h = heuristica(estado);
        if (const std::optional<TCusto> real = mapa.Custo(estado); real && h > *real) {
            ++analise.superestimados;
            analise.primeiroSuperestimado = analise.primeiroSuperestimado.value_or(estado);
        }
        const auto confere = [&](TEstado vizinho, int custo) {
            if (h > custo + heuristica(vizinho)) {
                ++analise.arestasInconsistentes;
                if (!analise.primeiraInconsistente) {
                    analise.primeiraInconsistente = TAresta{estado, vizinho, custo};
                }
            }
        };
        if (problema.EATravessia()) {
            for (const TEstado vizinho : mapa.Vizinhos(estado)) {
                confere(vizinho, problema.CustoDaTravessia(estado, vizinho));
            }
        } else {
            problema.NaOutra([&](const auto& familia) { familia.Filhos(estado, confere); });
        }
    }
    return analise;
}

bool Domina(std::span<const int> maior, std::span<const int> menor) {
    bool acima = false;
    for (std::size_t k = 0; k < maior.size() && k < menor.size(); ++k) {
        if (maior[k] < menor[k]) {
            return false;
        }
        acima = acima || maior[k] > menor[k];
    }
    return acima && maior.size() == menor.size();
}
