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

// The check of A* and greedy search against repeated states: a child whose state is in the closed list
// (every node taken) is turned away.
class TChecagemDosFechados {
public:
    explicit TChecagemDosFechados(const TProblema& problema) : estados(problema) {}
    void Fecha(const TNo* no) { estados.Fecha(no); }
    std::optional<TDescarte> Recusa(TNo* filho, const TListaNos& fechados) const {
        return estados.Repetido(filho, fechados) ? std::optional(TDescarte::Repetido) : std::nullopt;
    }

private:
    TEstadosFechados estados;
};

// A check the caller chose instead.
class TChecagemEscolhida {
public:
    TChecagemEscolhida(TRepetidos repetidos, const TProblema& problema) : checagem(repetidos, problema) {}
    void Fecha(const TNo*) {}
    std::optional<TDescarte> Recusa(TNo* filho, const TListaNos&) { return checagem(filho); }

private:
    TChecagemDeRepetidos checagem;
};

// The one loop behind A* and greedy best-first search: they differ only in the key of a node, and the
// check against repeated states is a choice.
template <typename Chave, typename Checagem>
TResultadoBusca BuscaPelaMelhor(const TProblema& problema, Chave&& chaveDe, Checagem&& checagem,
                                const TControleBusca& controle) {
    TRegistroBusca* const registro = controle.registro;
    TEstatisticas estatisticas;
    TListaNoAEstrela abertos;
    TListaNos fechados;
    const TAoAbandonar liberaTudo([&] {
        LiberaAbertos(abertos);
        LiberaNos(fechados);
    });

    PoeRaiz(problema, [&](TNo* raiz) { abertos.emplace(chaveDe(raiz), raiz); });
    IniciaRodada(estatisticas, registro, abertos.begin()->second, abertos.begin()->first);

    TTetoAcompanhado teto(controle);
    while (!abertos.empty()) {
        teto.Verifica(estatisticas);
        const auto primeiro = abertos.begin();
        TNo* atual = primeiro->second;
        ContaTomado(estatisticas, abertos, abertos.size() + fechados.size(), atual, registro);
        fechados.push_back(atual);  // before it leaves the open list, so that it is always in one
        checagem.Fecha(atual);
        abertos.erase(primeiro);
        if (EstadoObjetivo(atual->Estado())) {
            break;
        }

        ExpandeEAdmite(
            atual, problema, registro, [&](TNo* filho) { return checagem.Recusa(filho, fechados); },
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
    const TNo* final = fechados.back();
    return {TNosDaBusca(std::move(fechados)), final, estatisticas, std::nullopt};
}

// With the strategy's own check, or the one the caller chose.
template <typename Chave>
TResultadoBusca BuscaPelaMelhor(const TProblema& problema, Chave&& chaveDe, const TControleBusca& controle) {
    if (controle.repetidos) {
        return BuscaPelaMelhor(problema, chaveDe, TChecagemEscolhida(*controle.repetidos, problema),
                               controle);
    }
    return BuscaPelaMelhor(problema, chaveDe, TChecagemDosFechados(problema), controle);
}

}  // namespace

TResultadoBusca BuscaAEstrela(const TProblema& problema, const THeuristica& heuristica,
                              const TControleBusca& controle) {
    // Crossings made so far plus an estimate of those still to make.
    return BuscaPelaMelhor(
        problema, [&](const TNo* no) { return no->Profundidade() + heuristica(no->Estado()); }, controle);
}

TResultadoBusca BuscaGulosa(const TProblema& problema, const THeuristica& heuristica,
                            const TControleBusca& controle) {
    return BuscaPelaMelhor(
        problema, [&](const TNo* no) { return heuristica(no->Estado()); }, controle);
}
