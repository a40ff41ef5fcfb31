#include "search/busca_a_estrela.h"

#include <optional>
#include <type_traits>

#include "search/busca_pela_fronteira.h"
#include "search/conjunto_de_estados.h"

namespace {

// The check of A* and greedy search against repeated states: a child whose state is in the closed list
// (every node taken) is turned away.
template <typename P>
class TChecagemDosFechados {
public:
    explicit TChecagemDosFechados(const P& problema) : estados(problema) {}
    bool AoTomar(const TNo*) { return false; }
    void Fecha(const TNo* no) { estados.Marca(no->Estado()); }
    std::optional<TDescarte> Recusa(TNo* filho, const TListaNos&) const {
        return estados.Contem(filho->Estado()) ? std::optional(TDescarte::Repetido) : std::nullopt;
    }

private:
    TConjuntoDeEstados<P> estados;  // of the closed list
};

// A check the caller chose instead.
template <typename P>
class TChecagemEscolhida {
public:
    TChecagemEscolhida(TRepetidos repetidos, const P& problema) : checagem(repetidos, problema) {}
    bool AoTomar(const TNo* no) { return checagem.AoTomar(no); }
    void Fecha(const TNo*) {}
    std::optional<TDescarte> Recusa(TNo* filho, const TListaNos&) { return checagem(filho); }

private:
    TChecagemDeRepetidos<P> checagem;
};

// Uniform-cost search, A*, weighted A* and greedy best-first search differ only in the key of a node,
// and the check against repeated states is a choice.
template <typename P, typename ChaveDe, typename Checagem>
TResultadoBusca BuscaPelaMelhor(const P& problema, ChaveDe&& chaveDe, Checagem&& checagem,
                                const TControleBusca& controle) {
    // The check closes each node as it joins the closed list.
    struct TAoFechar : TSemSeguidor {
        Checagem& checagem;
        void Fecha(const TNo* no) const { checagem.Fecha(no); }
    };
    return ComVisitantes(controle, [&](auto& visitante) {
        return BuscaPelaFronteira<TFronteiraOrdenada<std::decay_t<ChaveDe>>>(
            problema, chaveDe,
            [&](TNo* filho, const TListaNos& fechados) { return checagem.Recusa(filho, fechados); },
            [&](const TNo* no) { return checagem.AoTomar(no); }, std::nullopt, visitante,
            TAoFechar{{}, checagem});
    });
}

// With the strategy's own check (the closed list, or the one it names), or the one the caller chose.
// `chaveDe(familia)` is the key of a node, made for the problem's family.
template <typename ChaveDe>
TResultadoBusca BuscaPelaMelhor(const TProblema& problema, ChaveDe&& chaveDe, const TControleBusca& controle,
                                std::optional<TRepetidos> propria = std::nullopt) {
    return problema.Visita([&](const auto& familia) {
        return chaveDe(familia, [&](auto chave) {
            if (const auto repetidos = controle.repetidos ? controle.repetidos : propria) {
                return BuscaPelaMelhor(familia, chave, TChecagemEscolhida(*repetidos, familia), controle);
            }
            return BuscaPelaMelhor(familia, chave, TChecagemDosFechados(familia), controle);
        });
    });
}

// The key `chave(h)` of a node, with h the heuristic as the family's searches call it, handed to
// `corre`.
template <typename Chave>
auto ComAHeuristica(const THeuristica& heuristica, Chave chave) {
    return [&heuristica, chave](const auto& familia, auto&& corre) {
        return ComHeuristica<std::decay_t<decltype(familia)>>(heuristica,
                                                              [&](const auto& h) { return corre(chave(h)); });
    };
}

}  // namespace

TResultadoBusca BuscaDeCustoUniforme(const TProblema& problema, const TControleBusca& controle) {
    // The cost of the path so far.
    return BuscaPelaMelhor(
        problema,
        [](const auto&, auto&& corre) { return corre([](const TNo* no) { return no->CustoDoCaminho(); }); },
        controle, TRepetidos::Expandidos);
}

TResultadoBusca BuscaAEstrela(const TProblema& problema, const THeuristica& heuristica,
                              const TControleBusca& controle) {
    // The cost so far plus an estimate of the cost still to come.
    return BuscaPelaMelhor(problema,
                           ComAHeuristica(heuristica,
                                          [](const auto& h) {
                                              return [&h](const TNo* no) {
                                                  return no->CustoDoCaminho() + h(no->Estado());
                                              };
                                          }),
                           controle);
}

TResultadoBusca BuscaAEstrelaPonderada(const TProblema& problema, const THeuristica& heuristica, double peso,
                                       const TControleBusca& controle) {
    return BuscaPelaMelhor(problema,
                           ComAHeuristica(heuristica,
                                          [peso](const auto& h) {
                                              return [&h, peso](const TNo* no) {
                                                  return no->CustoDoCaminho() + peso * h(no->Estado());
                                              };
                                          }),
                           controle);
}

TResultadoBusca BuscaGulosa(const TProblema& problema, const THeuristica& heuristica,
                            const TControleBusca& controle) {
    return BuscaPelaMelhor(
        problema,
        ComAHeuristica(heuristica,
                       [](const auto& h) { return [&h](const TNo* no) { return h(no->Estado()); }; }),
        controle);
}
