#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "memoria/pool.h"
#include "model/no.h"
#include "problemas/problema.h"

// What the record keeps counts against the searches' memory budget, like the nodes themselves.
template <typename T>
using TVetorCobrado = std::vector<T, TAlocadorCobrado<T>>;

// Why a child never entered the frontier.
enum class TDescarte {
    Invalido,      // a bank would hold more cannibals than missionaries, or a count is out of range
    AlemDoLimite,  // deeper than the depth limit
    Repetido,      // the check against repeated states turned it away (on the path, generated or expanded
                   // before, or in A*'s closed list)
};

// One node as a search saw it, kept after the node itself is gone.
struct TNoRegistrado {
    int pai = -1;  // index in the record, -1 for the root
    TEstado estado;
    int profundidade = 0;
    TCusto custo = 0;     // g, the cost of its path
    int ordemTomado = 0;  // the step that took it, counted over all runs from 1; 0 for a node never taken
    bool descartado = false;
    bool daVolta = false;  // of the search back from the goal (bidirectional search), whose root is the goal
    TDescarte motivo = TDescarte::Invalido;  // only when `descartado`
    std::optional<double> chave;             // its key, for a node that entered a frontier ordered by one
    // For an entry made when the call on its node returned (recursive best-first search), the step that
    // return followed: from then on the node waits again, under its backed-up f. -1 for every other.
    int esperaDesde = -1;
    // Recursive best-first search: the f-limit of the call on it, empty for none (the root's).
    std::optional<TCusto> limiteDaChamada;
};

// Recursive best-first search coming back from a node's call, the best f below it carried up: from
// then on the node stands for its subtree, which the search forgets, by that value.
struct TRecuoRegistrado {
    int passo = 0;            // the steps taken when it came back: it follows that step
    int no = -1;              // index in the record
    std::optional<TCusto> f;  // the backed-up f; empty when every way below is a dead end (infinite)
};

// The search between two takes: the head of its frontier in the order it will be taken, and counts.
struct TFronteiraRegistrada {
    static constexpr std::size_t kPrimeiros = 12;
    TVetorCobrado<int> primeiros;  // record indices of the first kPrimeiros nodes of the frontier
    std::size_t tamanho = 0;       // nodes in the frontier
    std::size_t nosEmMemoria = 0;  // nodes the search held: its frontier and what else it keeps
    std::size_t entraram = 0;      // nodes that have entered the frontier so far, the root included
};

// One run of a search in the record: iterative deepening makes one per depth limit, the others one.
struct TRodadaRegistrada {
    std::optional<TCusto> limite;  // the bound of a bounded run: a depth limit, or IDA*'s f bound
    std::size_t primeiroNo = 0;    // its nodes are Nos()[primeiroNo, fimDosNos)
    std::size_t fimDosNos = 0;
    int passosAntes = 0;            // the steps of the runs before it
    std::size_t entraramAntes = 0;  // the nodes that entered the frontier in the runs before it
    // [0] before its first take, [j] after its j-th node taken was dealt with.
    TVetorCobrado<TFronteiraRegistrada> fronteiras;

    int Passos() const { return static_cast<int>(fronteiras.size()) - 1; }
};

// Records how a search grew its tree: every node that entered the frontier, the order in which nodes
// were taken, every child it turned away, and the frontier between takes, run by run. A search given
// a record reports to it as it runs; without one it does nothing extra. Nodes are numbered, and steps
// counted, over all runs.
class TRegistroBusca {
public:
    // Keeps the nodes and frontiers of the first `passos` steps only, and merely counts the rest: what a
    // view that shows that many steps needs.
    explicit TRegistroBusca(std::optional<int> passos = std::nullopt) : passosDetalhados(passos) {}

    // Counts, for every state of `problema`, the nodes that entered the frontier and the nodes taken,
    // over all runs and every step, detailed or not. `problema` must outlive the record.
    void ContaPorEstado(const TProblema& problema);
    // By the states' numbers (TProblema::NumeroDoEstado); empty unless counting.
    const TVetorCobrado<std::uint32_t>& GeradosPorEstado() const { return geradosPorEstado; }
    const TVetorCobrado<std::uint32_t>& TomadosPorEstado() const { return tomadosPorEstado; }
    // How many distinct states entered the frontier, when counting by state: on a space too large to
    // number, the record keeps the set of them instead.
    std::size_t EstadosQueEntraram() const;

    void NovaRodada(std::optional<TCusto> limite = std::nullopt);
    // Whether the entries made from now on belong to the search back from the goal: bidirectional
    // search records its two trees in one run, each side's steps in the order it takes them.
    void DaVolta(bool volta) { daVolta = volta; }
    void Entrou(const TNo* no, std::optional<double> chave = std::nullopt);
    void Tomado(const TNo* no);
    void Descartado(const TNo* filho, TDescarte motivo);
    // The call on `no` returned, leaving `no` the backed-up value `f` (recursive best-first search):
    // the return is kept against the entry it came back from, and `no`, waiting again under `f`, gets
    // a new entry, so that every entry is taken once at most, without counting as entering the
    // frontier again.
    void Recuou(const TNo* no, std::optional<TCusto> f);
    // The call on `no`, just taken, explores while f stays within `limite` (none: no limit).
    void LimiteDaChamada(const TNo* no, std::optional<TCusto> limite);

    // The frontier as it stands, taken from its first element on; `noDe` gives the node of an element.
    template <typename Lista, typename NoDe>
    void Fronteira(const Lista& fronteira, std::size_t nosEmMemoria, NoDe noDe) {
        if (!Detalha()) {
            return;
        }
        TFronteiraRegistrada registrada{{}, fronteira.size(), nosEmMemoria, entraram};
        for (auto it = fronteira.begin();
             it != fronteira.end() && registrada.primeiros.size() < TFronteiraRegistrada::kPrimeiros; ++it) {
            registrada.primeiros.push_back(IndiceDe(noDe(*it)));
        }
        rodadas.back().fronteiras.push_back(std::move(registrada));
    }

    // Every node of every run, its index its id.
    const TVetorCobrado<TNoRegistrado>& Nos() const { return nos; }
    const TVetorCobrado<TRodadaRegistrada>& Rodadas() const { return rodadas; }
    // Every return of a call with its backed-up value, in order, during the detailed steps.
    const TVetorCobrado<TRecuoRegistrado>& Recuos() const { return recuos; }

    // The steps of all runs together, and the nodes that entered the frontier in them.
    int Passos() const;
    std::size_t Entraram() const { return entraram; }

    // The first steps, whose nodes and frontiers the record kept: all of them, or as many as it was
    // asked to keep.
    int PassosDetalhados() const;

    // The run that step `passo` (from 1) belongs to; step 0, before the first take, to the first.
    const TRodadaRegistrada& RodadaDoPasso(int passo) const;

    // The frontier after step `passo` (before the first take for 0).
    const TFronteiraRegistrada& DepoisDoPasso(int passo) const;

    // The index of a node that entered the frontier and is still alive, or -1.
    int IndiceDe(const TNo* no) const;

    // Whether the step under way is one whose details are kept.
    bool Detalha() const { return !passosDetalhados || tomados <= *passosDetalhados; }

private:
    TNoRegistrado Registrado(const TNo* no) const;
    // An entry for `no`, which its address names from now on, when the step under way is detailed.
    void NovaEntrada(const TNo* no, std::optional<double> chave);
    int IndiceDoPai(const TNo* no) const;

    TVetorCobrado<TNoRegistrado> nos;
    TVetorCobrado<TRodadaRegistrada> rodadas;
    TVetorCobrado<TRecuoRegistrado> recuos;
    // Nodes are released and their memory reused while a search runs, so an address names the node
    // of the current run that entered last with it.
    std::unordered_map<const TNo*, int, std::hash<const TNo*>, std::equal_to<>,
                       TAlocadorCobrado<std::pair<const TNo* const, int>>>
        indicePorNo;
    int tomados = 0;
    std::size_t entraram = 0;
    bool daVolta = false;
    std::optional<int> passosDetalhados;
    const TProblema* numeracao = nullptr;  // when counting by state
    TVetorCobrado<std::uint32_t> geradosPorEstado;
    TVetorCobrado<std::uint32_t> tomadosPorEstado;
    std::unordered_set<TEstado, THashDoEstado, std::equal_to<>, TAlocadorCobrado<TEstado>> geradosSemNumero;
};
