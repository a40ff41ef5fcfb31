#include "search/busca_a_estrela.h"

#include <map>
#include <optional>

#include "search/estados_fechados.h"
#include "search/passos_comuns.h"

namespace {

// The open list of a best-first search, ordered by a key of type `Chave` (an int for A*, a double for
// weighted A*): among equal keys, the one inserted first comes first.
template <typename Chave>
using TAbertos = std::multimap<Chave, TNo*, std::less<Chave>, TAlocadorDePool<std::pair<const Chave, TNo*>>>;

template <typename Chave>
void LiberaAbertos(TAbertos<Chave>& abertos) {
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
    bool AoTomar(const TNo*) { return false; }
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
    bool AoTomar(const TNo* no) { return checagem.AoTomar(no); }
    void Fecha(const TNo*) {}
    std::optional<TDescarte> Recusa(TNo* filho, const TListaNos&) { return checagem(filho); }

private:
    TChecagemDeRepetidos checagem;
};

// The one loop behind uniform-cost search, A*, weighted A* and greedy best-first search: they differ
// only in the key of a node, and the check against repeated states is a choice.
template <typename ChaveDe, typename Checagem>
TResultadoBusca BuscaPelaMelhor(const TProblema& problema, ChaveDe&& chaveDe, Checagem&& checagem,
                                const TControleBusca& controle) {
    using Chave = decltype(chaveDe(static_cast<const TNo*>(nullptr)));
    TRegistroBusca* const registro = controle.registro;
    TEstatisticas estatisticas;
    TAbertos<Chave> abertos;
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
        if (checagem.AoTomar(atual)) {
            abertos.erase(primeiro);
            delete atual;
            continue;
        }
        ContaTomado(estatisticas, abertos, abertos.size() + fechados.size(), atual, registro);
        fechados.push_back(atual);  // before it leaves the open list, so that it is always in one
        checagem.Fecha(atual);
        abertos.erase(primeiro);
        if (problema.Objetivo(atual->Estado())) {
            break;
        }

        ExpandeEAdmite(
            atual, problema, registro, [&](TNo* filho) { return checagem.Recusa(filho, fechados); },
            [&](TNo* filho) {
                const Chave chave = chaveDe(filho);
                abertos.emplace(chave, filho);
                ++estatisticas.nosGerados;
                return std::optional<double>(chave);
            });
    }

    estatisticas.nosNaArvore = static_cast<std::uint32_t>(abertos.size() + fechados.size());
    RegistraFronteira(registro, abertos, abertos.size() + fechados.size());
    LiberaAbertos(abertos);
    const TNo* final = fechados.back();
    return {TNosDaBusca(std::move(fechados)), final, estatisticas, std::nullopt};
}

// With the strategy's own check (the closed list, or the one it names), or the one the caller chose.
template <typename ChaveDe>
TResultadoBusca BuscaPelaMelhor(const TProblema& problema, ChaveDe&& chaveDe, const TControleBusca& controle,
                                std::optional<TRepetidos> propria = std::nullopt) {
    if (const auto repetidos = controle.repetidos ? controle.repetidos : propria) {
        return BuscaPelaMelhor(problema, chaveDe, TChecagemEscolhida(*repetidos, problema), controle);
    }
    return BuscaPelaMelhor(problema, chaveDe, TChecagemDosFechados(problema), controle);
}

}  // namespace

TResultadoBusca BuscaDeCustoUniforme(const TProblema& problema, const TControleBusca& controle) {
    // The cost of the path so far.
    return BuscaPelaMelhor(
        problema, [](const TNo* no) { return no->CustoDoCaminho(); }, controle, TRepetidos::Expandidos);
}

TResultadoBusca BuscaAEstrela(const TProblema& problema, const THeuristica& heuristica,
                              const TControleBusca& controle) {
    // The cost so far plus an estimate of the cost still to come.
    return BuscaPelaMelhor(
        problema, [&](const TNo* no) { return no->CustoDoCaminho() + heuristica(no->Estado()); }, controle);
}

TResultadoBusca BuscaAEstrelaPonderada(const TProblema& problema, const THeuristica& heuristica, double peso,
                                       const TControleBusca& controle) {
    return BuscaPelaMelhor(
        problema, [&](const TNo* no) { return no->CustoDoCaminho() + peso * heuristica(no->Estado()); },
        controle);
}

TResultadoBusca BuscaGulosa(const TProblema& problema, const THeuristica& heuristica,
                            const TControleBusca& controle) {
    return BuscaPelaMelhor(
        problema, [&](const TNo* no) { return heuristica(no->Estado()); }, controle);
}
