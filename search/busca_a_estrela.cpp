#include "search/busca_a_estrela.h"

#include <optional>

#include "search/estados_fechados.h"
#include "search/lista_no_a_estrela.h"
#include "search/passos_comuns.h"

namespace {

void LiberaAbertos(TListaNoAEstrela& abertos) {
    for (const auto& [chave, no] : abertos) {
        delete no;
    }
    abertos.clear();
}

// The one loop behind A* and greedy best-first search: they differ only in the key of a node.
template <typename Chave>
TListaNos BuscaPelaMelhor(const TProblema& problema, int chaveDaRaiz, Chave&& chaveDe,
                          TEstatisticas& estatisticas, const TControleBusca& controle) {
    TRegistroBusca* const registro = controle.registro;
    TListaNoAEstrela abertos;
    TListaNos fechados;
    TEstadosFechados estadosFechados(problema);
    const TAoAbandonar liberaTudo([&] {
        LiberaAbertos(abertos);
        LiberaNos(fechados);
    });

    PoeRaiz(problema, [&](TNo* raiz) { abertos.emplace(chaveDaRaiz, raiz); });
    IniciaCorrida(estatisticas, registro, abertos.begin()->second, abertos.begin()->first);

    while (!abertos.empty()) {
        VerificaTeto(estatisticas, controle);
        const auto primeiro = abertos.begin();
        TNo* atual = primeiro->second;
        ContaTomado(estatisticas, abertos, abertos.size() + fechados.size(), atual, registro);
        fechados.push_back(atual);  // before it leaves the open list, so that it is always in one
        estadosFechados.Fecha(atual);
        abertos.erase(primeiro);
        if (EstadoObjetivo(atual->Estado())) {
            break;
        }

        ExpandeEAdmite(
            atual, problema, registro,
            [&](TNo* filho) {
                return estadosFechados.Repetido(filho, fechados) ? std::optional(TDescarte::Repetido)
                                                                 : std::nullopt;
            },
            [&](TNo* filho) {
                const int chave = chaveDe(filho);
                abertos.emplace(chave, filho);
                ++estatisticas.nosGerados;
                return std::optional(chave);
            });
    }

    estatisticas.nosNaArvore = static_cast<std::uint32_t>(abertos.size() + fechados.size());
    RegistraFronteira(registro, abertos, abertos.size() + fechados.size());
    LiberaAbertos(abertos);
    return fechados;
}

}  // namespace

TListaNos BuscaAEstrela(const TProblema& problema, TEstatisticas& estatisticas,
                        const TControleBusca& controle, const THeuristica& heuristica) {
    // Crossings made so far plus an estimate of those still to make.
    return BuscaPelaMelhor(
        problema, 0, [&](const TNo* filho) { return filho->Profundidade() + heuristica(filho->Estado()); },
        estatisticas, controle);
}

TListaNos BuscaGulosa(const TProblema& problema, TEstatisticas& estatisticas, const TControleBusca& controle,
                      const THeuristica& heuristica) {
    return BuscaPelaMelhor(
        problema, heuristica(problema.Inicial()), [&](const TNo* no) { return heuristica(no->Estado()); },
        estatisticas, controle);
}

TListaNos BuscaAEstrela(int totalMissionarios, int totalCanibais, std::uint32_t& maxNosMemoria,
                        std::uint32_t& nosGerados, std::uint32_t& nosVisitados, std::uint32_t& nosNaArvore,
                        std::int32_t& profundidadeMaxima) {
    TEstatisticas estatisticas;
    TListaNos resultado = BuscaAEstrela(TProblema(totalMissionarios, totalCanibais, 2), estatisticas);
    estatisticas.CopiaPara(maxNosMemoria, nosGerados, nosVisitados, nosNaArvore, profundidadeMaxima);
    return resultado;
}
