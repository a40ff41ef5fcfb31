#include "search/busca_recursiva.h"

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "search/passos_comuns.h"
#include "search/repetidos.h"

namespace {

constexpr int kInfinito = std::numeric_limits<int>::max();

// A child waiting in its parent's call: its backed-up f, and the node, which the call owns.
struct TSucessor {
    int f;
    TNo* no;
};
using TSucessores = std::vector<TSucessor>;

class TBuscaRecursiva {
public:
    TBuscaRecursiva(const TProblema& problema, const THeuristica& heuristica, const TControleBusca& controle)
        : problema(problema),
          heuristica(heuristica),
          registro(controle.registro),
          checagem(controle.repetidos.value_or(TRepetidos::Caminho), problema),
          teto(controle) {}

    TResultadoBusca Busca() {
        TNo* raiz = nullptr;
        PoeRaiz(problema, [&](TNo* no) { raiz = no; });
        const TAoAbandonar liberaTudo([&] {
            LiberaNos(caminho);
            delete raiz;
        });
        const int f = heuristica(raiz->Estado());
        IniciaRodada(estatisticas, registro, raiz, f);
        nosEmMemoria = 1;
        if (!Rbfs(raiz, f, kInfinito, 0).first) {
            caminho.clear();
        }
        caminho.push_back(raiz);
        // After the last take, nothing waits: every call has returned.
        RegistraFronteira(registro, std::vector<const TNo*>(), caminho.size());
        estatisticas.nosNaArvore = static_cast<std::uint32_t>(caminho.size());
        const TNo* final = caminho.front();
        return {TNosDaBusca(std::move(caminho)), final, estatisticas, std::nullopt, recursiva, std::nullopt};
    }

private:
    // Explores below `no`, whose backed-up f is `fDoNo`, while f stays within `limite`. Returns whether
    // it reached the goal (then `caminho` holds the path below `no`, the goal first), and the best f
    // seen beyond the limit: the backed-up value `no` takes on.
    std::pair<bool, int> Rbfs(TNo* no, int fDoNo, int limite, int recursao) {
        teto.Verifica(estatisticas);
        recursiva.maiorRecursao = std::max(recursiva.maiorRecursao, recursao);
        ContaTomado(estatisticas, Esperando(no), nosEmMemoria, no, registro);
        if (registro != nullptr) [[unlikely]] {
            registro->LimiteDaChamada(no, limite == kInfinito ? std::nullopt : std::optional(limite));
        }
        if (EstadoObjetivo(no->Estado())) {
            return {true, fDoNo};
        }
        if (!expandidos.insert(ChaveDoEstado(no->Estado())).second) {
            ++recursiva.reexpansoes;
        }

        TSucessores sucessores;
        quadros.push_back(&sucessores);
        struct Libera {
            TBuscaRecursiva& busca;
            TSucessores& sucessores;
            ~Libera() {
                for (const TSucessor& s : sucessores) {
                    delete s.no;
                }
                busca.nosEmMemoria -= sucessores.size();
                busca.quadros.pop_back();
            }
        } libera{*this, sucessores};

        ExpandeEAdmite(
            no, problema, registro, [&](TNo* filho) { return checagem(filho); },
            [&](TNo* filho) {
                const int f = std::max(filho->CustoDoCaminho() + heuristica(filho->Estado()), fDoNo);
                sucessores.push_back({f, filho});
                ++estatisticas.nosGerados;
                ++nosEmMemoria;
                return std::optional<double>(f);
            });
        if (sucessores.empty()) {
            return {false, kInfinito};
        }
        while (true) {
            // The best child first; among equal values, the one generated first.
            std::stable_sort(sucessores.begin(), sucessores.end(),
                             [](const TSucessor& a, const TSucessor& b) { return a.f < b.f; });
            TSucessor& melhor = sucessores.front();
            // Every child a dead end (f infinite) fails too, even under no limit.
            if (melhor.f > limite || melhor.f == kInfinito) {
                return {false, melhor.f};
            }
            const int alternativa = sucessores.size() > 1 ? sucessores[1].f : kInfinito;
            const auto [achou, fAtras] =
                Rbfs(melhor.no, melhor.f, std::min(limite, alternativa), recursao + 1);
            melhor.f = fAtras;
            if (!achou && registro != nullptr) [[unlikely]] {
                registro->Recuou(melhor.no, fAtras == kInfinito ? std::nullopt : std::optional(fAtras));
            }
            if (achou) {
                caminho.push_back(melhor.no);
                sucessores.erase(sucessores.begin());
                --nosEmMemoria;
                return {true, fAtras};
            }
        }
    }

    // What stands for a frontier in the record as `no` is taken: `no`, then the nodes waiting in the
    // calls under way, the best first. Gathered only for a record.
    std::vector<const TNo*> Esperando(const TNo* no) const {
        std::vector<const TNo*> nos;
        if (registro == nullptr) [[likely]] {
            return nos;
        }
        std::vector<TSucessor> esperando;
        for (const TSucessores* quadro : quadros) {
            // The first child of each call is the one on the path, `no` for the last call.
            esperando.insert(esperando.end(), quadro->begin() + 1, quadro->end());
        }
        std::stable_sort(esperando.begin(), esperando.end(),
                         [](const TSucessor& a, const TSucessor& b) { return a.f < b.f; });
        nos.push_back(no);
        for (const TSucessor& s : esperando) {
            nos.push_back(s.no);
        }
        return nos;
    }

    const TProblema& problema;
    const THeuristica& heuristica;
    TRegistroBusca* registro;
    TChecagemDeRepetidos checagem;
    TTetoAcompanhado teto;
    TEstatisticas estatisticas;
    TRecursiva recursiva;
    TListaNos caminho;  // on success, the path below the root, the goal first
    std::size_t nosEmMemoria = 0;
    std::vector<TSucessores*> quadros;  // the children of each call under way, the root's first
    std::unordered_set<std::uint64_t> expandidos;
};

}  // namespace

TResultadoBusca BuscaRecursivaPelaMelhor(const TProblema& problema, const THeuristica& heuristica,
                                         const TControleBusca& controle) {
    return TBuscaRecursiva(problema, heuristica, controle).Busca();
}
