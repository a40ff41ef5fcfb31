#include "search/busca_bidirecional.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "search/fronteiras.h"
#include "search/passos_comuns.h"

namespace {

// Far above any plan, and still a sum of two of it fits.
constexpr TCusto kSemCusto = std::numeric_limits<TCusto>::max() / 4;

struct TCustoDoCaminho {
    TCusto operator()(const TNo* no) const { return no->CustoDoCaminho(); }
};

// One direction of the search, from the start or from the goal: a uniform-cost search whose root is
// its own, with the frontier and the closed list of one.
class TSentido {
public:
    template <typename P>
    explicit TSentido(const P& problema)
        : melhorG(problema.EstadosNumerados(), kSemCusto),
          melhorNo(problema.EstadosNumerados(), nullptr),
          expandido(problema.EstadosNumerados(), 0) {}
    TSentido(const TSentido&) = delete;
    TSentido& operator=(const TSentido&) = delete;
    ~TSentido() { LiberaNos(fechados); }

    // The cheapest g waiting, or kSemCusto when nothing waits.
    TCusto MenorEsperando() const { return abertos.Vazia() ? kSemCusto : abertos.MenorChave(); }
    std::size_t NosEmMemoria() const { return abertos.Tamanho() + fechados.size(); }

    TFronteiraOrdenada<TCustoDoCaminho> abertos{TCustoDoCaminho()};  // by g, as uniform-cost search
    TListaNos fechados;                                              // the nodes it expanded, in order
    std::vector<TCusto> melhorG;       // by state number: the cheapest g this side has reached it with
    std::vector<const TNo*> melhorNo;  // and the node with it, in `abertos` or `fechados`
    std::vector<unsigned char> expandido;
    TEstatisticas figuras;
};

// `P` is the problem's family; `descricao`, the problem as a whole, knows its one goal and each step's
// cost.
template <typename P>
class TBuscaBidirecional {
public:
    TBuscaBidirecional(const TProblema& descricao, const P& problema, const TControleBusca& controle)
        : descricao(descricao),
          problema(problema),
          ida(problema),
          volta(problema),
          registro(controle.registro),
          teto(controle) {}

    TResultadoBusca Busca() {
        Raiz(ida, problema.Inicial());
        Raiz(volta, descricao.UnicoObjetivo());
        // One run in the record, both roots in it: the start's first.
        IniciaRodada(ida.figuras, registro, ida.abertos.Primeiro(), 0.0);
        IniciaRodada(volta.figuras, nullptr, volta.abertos.Primeiro());
        if (registro != nullptr) {
            registro->DaVolta(true);
            registro->Entrou(volta.abertos.Primeiro(), 0.0);
        }
        figuras = {.maxNosMemoria = 2, .nosGerados = 2};
        while (!ida.abertos.Vazia() && !volta.abertos.Vazia()) {
            // The cap and the memory are checked before the search may stop on its plan, so that the
            // last expansion counts against both, as it does in a search that stops at a take.
            figuras.nosGerados = ida.figuras.nosGerados + volta.figuras.nosGerados;
            teto.Verifica(figuras);
            const TCusto esperando = ida.MenorEsperando() + volta.MenorEsperando();
            if (esperando >= custoDoPlano) {
                AmostraMemoria();
                break;
            }
            if (ida.MenorEsperando() <= volta.MenorEsperando()) {
                Passo(ida, volta);
            } else {
                Passo(volta, ida);
            }
        }
        if (registro != nullptr) {
            RegistraFronteira(registro, Esperando(), ida.NosEmMemoria() + volta.NosEmMemoria());
        }
        return Resultado();
    }

private:
    void AmostraMemoria() {
        const auto emMemoria = static_cast<std::uint32_t>(ida.NosEmMemoria() + volta.NosEmMemoria());
        figuras.maxNosMemoria = std::max(figuras.maxNosMemoria, emMemoria);
    }

    void Raiz(TSentido& sentido, TEstado estado) {
        PoeRaiz(problema, [&](TNo* raiz) {
            raiz->DefineEstado(estado);
            sentido.abertos.Poe(raiz);
        });
        Alcancou(sentido, sentido.abertos.Primeiro(), &sentido == &ida ? volta : ida);
    }

    // `sentido` has reached `no`'s state with `no`: kept when it is the cheapest way there, and joined to
    // the other side's cheapest way, if it has one.
    void Alcancou(TSentido& sentido, const TNo* no, const TSentido& outro) {
        const std::size_t estado = problema.NumeroDoEstado(no->Estado());
        if (no->CustoDoCaminho() < sentido.melhorG[estado]) {
            sentido.melhorG[estado] = no->CustoDoCaminho();
            sentido.melhorNo[estado] = no;
        }
        if (outro.melhorG[estado] != kSemCusto &&
            no->CustoDoCaminho() + outro.melhorG[estado] < custoDoPlano) {
            custoDoPlano = no->CustoDoCaminho() + outro.melhorG[estado];
            encontro = no->Estado();
        }
    }

    // Takes the cheapest node waiting on `sentido` and expands it, unless its state was expanded before.
    void Passo(TSentido& sentido, const TSentido& outro) {
        TNo* atual = sentido.abertos.Primeiro();
        unsigned char& expandido = sentido.expandido[problema.NumeroDoEstado(atual->Estado())];
        if (expandido != 0) {
            sentido.abertos.Retira();
            delete atual;
            return;
        }
        const std::size_t nosEmMemoria = ida.NosEmMemoria() + volta.NosEmMemoria();
        ContaTomado(sentido.figuras, sentido.abertos.Nos(), nosEmMemoria, atual, nullptr);
        ContaTomado(figuras, sentido.abertos.Nos(), nosEmMemoria, atual, nullptr);
        if (registro != nullptr) [[unlikely]] {
            RegistraFronteira(registro, Esperando(), nosEmMemoria);
            registro->Tomado(atual);
            registro->DaVolta(&sentido == &volta);
        }
        sentido.fechados.push_back(atual);  // before it leaves the open list, so that it is always in one
        sentido.abertos.Retira();
        expandido = 1;
        TRegistroDosFilhos doRegistro{registro};
        ExpandeEAdmite(
            atual, problema, doRegistro,
            [&](TNo* filho) {
                return sentido.expandido[problema.NumeroDoEstado(filho->Estado())] != 0
                           ? std::optional(TDescarte::Repetido)
                           : std::nullopt;
            },
            [&](TNo* filho) {
                const std::optional<double> g = sentido.abertos.Poe(filho);
                ++sentido.figuras.nosGerados;
                Alcancou(sentido, filho, outro);
                return g;
            });
    }

    // What stands for the frontier in the record: both sides' waiting nodes in the order they would be
    // taken, the cheaper first and the start's side first among equals. Gathered only for a record.
    std::vector<const TNo*> Esperando() const {
        std::vector<const TNo*> nos;
        auto i = ida.abertos.Nos().begin();
        auto v = volta.abertos.Nos().begin();
        while (i != ida.abertos.Nos().end() || v != volta.abertos.Nos().end()) {
            if (v == volta.abertos.Nos().end() || (i != ida.abertos.Nos().end() && i->first <= v->first)) {
                nos.push_back((i++)->second);
            } else {
                nos.push_back((v++)->second);
            }
        }
        return nos;
    }

    // The plan joined at `encontro`, made of nodes from the start: the start's side up to the meeting,
    // then the crossings of the goal's side, made again one by one.
    TResultadoBusca Resultado() {
        TResultadoBusca resultado;
        resultado.bidirecional = TBidirecional{.visitadosIda = ida.figuras.nosVisitados,
                                               .geradosIda = ida.figuras.nosGerados,
                                               .visitadosVolta = volta.figuras.nosVisitados,
                                               .geradosVolta = volta.figuras.nosGerados,
                                               .encontro = encontro};
        figuras.nosGerados = ida.figuras.nosGerados + volta.figuras.nosGerados;
        figuras.nosNaArvore = static_cast<std::uint32_t>(ida.NosEmMemoria() + volta.NosEmMemoria());
        TListaNos entregues;
        const TAoAbandonar liberaEntregues([&] { LiberaNos(entregues); });
        TNo* final = nullptr;
        if (encontro) {
            const std::size_t numero = problema.NumeroDoEstado(*encontro);
            TNo* meio = const_cast<TNo*>(ida.melhorNo[numero]);
            if (ida.expandido[numero] == 0) {
                // Still waiting: it leaves the open list for the plan, into a cell made for it first.
                entregues.push_back(nullptr);
                ida.abertos.Tira(meio);
                entregues.back() = meio;
            }
            final = meio;
            for (const TNo* atras = volta.melhorNo[numero]->Pai(); atras != nullptr; atras = atras->Pai()) {
                entregues.push_back(nullptr);
                TNo* seguinte = new TNo;
                seguinte->DefinePai(final);
                seguinte->DefineProfundidade(final->Profundidade() + 1);
                seguinte->DefineEstado(atras->Estado());
                seguinte->DefineCustoDoCaminho(final->CustoDoCaminho() +
                                               descricao.CustoDoPasso(final->Estado(), atras->Estado()));
                entregues.back() = seguinte;
                final = seguinte;
            }
        }
        TListaNos nos;
        nos.swap(ida.fechados);
        nos.splice(nos.end(), entregues);
        if (final == nullptr) {
            // No plan: the start, the first node expanded, or still waiting if the search never began.
            if (nos.empty()) {
                nos.push_back(ida.abertos.Primeiro());
                ida.abertos.Retira();
            }
            final = nos.front();
        }
        resultado.nos = TNosDaBusca(std::move(nos));
        resultado.noFinal = final;
        resultado.figuras = figuras;
        return resultado;
    }

    const TProblema& descricao;
    const P& problema;
    TSentido ida;
    TSentido volta;
    TRegistroBusca* registro;
    TTetoAcompanhado teto;
    TEstatisticas figuras;  // both sides together
    TCusto custoDoPlano = std::numeric_limits<TCusto>::max();
    std::optional<TEstado> encontro;
};

}  // namespace

TResultadoBusca BuscaBidirecional(const TProblema& problema, const TControleBusca& controle) {
    return problema.Visita(
        [&](const auto& familia) { return TBuscaBidirecional(problema, familia, controle).Busca(); });
}
