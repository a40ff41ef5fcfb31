#include "search/busca.h"

#include <optional>

#include "model/repeticao.h"
#include "search/passos_comuns.h"

namespace {

// A queue frontier keeps every node taken (the closed list); a stack frontier keeps the current path.
enum class Fronteira { Fila, Pilha };

// Which children may enter the frontier, besides being valid.
enum class Admissao { Sempre, ForaDoCaminho, AteOLimite, Nunca };

struct Disciplina {
    Fronteira fronteira;
    Admissao admissao;
};

// Backtracking: the nodes in front of the parent of `atual` are finished dead ends.
void AvancaCaminho(TListaNos& caminho, TNo* atual) {
    while (!caminho.empty() && caminho.front() != atual->Pai()) {
        delete caminho.front();
        caminho.pop_front();
    }
    caminho.push_front(atual);
}

// Why a valid child may not enter the frontier, or nothing when it may.
std::optional<TDescarte> Recusa(Admissao admissao, TNo* filho, const TListaNos& caminho, int limite) {
    switch (admissao) {
        case Admissao::Sempre:
            return std::nullopt;
        case Admissao::ForaDoCaminho:
            return EstadoRepetido(filho, caminho) ? std::optional(TDescarte::Repetido) : std::nullopt;
        case Admissao::AteOLimite:
            return filho->Profundidade() <= limite ? std::nullopt : std::optional(TDescarte::AlemDoLimite);
        case Admissao::Nunca:
            break;
    }
    return TDescarte::Recusado;
}

// The one loop behind the three uninformed strategies: they differ only in the frontier's discipline and
// in which valid children they admit.
TListaNos BuscaNaoInformada(const TProblema& problema, Disciplina disciplina, int limite,
                            TEstatisticas& estatisticas, const TControleBusca& controle) {
    TRegistroBusca* const registro = controle.registro;
    TListaNos abertos;
    TListaNos fechados;  // with a stack frontier, the current path, newest first
    const TAoAbandonar liberaTudo([&] {
        LiberaNos(abertos);
        LiberaNos(fechados);
    });

    PoeRaiz(problema, [&](TNo* raiz) { abertos.push_back(raiz); });
    IniciaCorrida(estatisticas, registro, abertos.front(), std::nullopt,
                  disciplina.admissao == Admissao::AteOLimite ? std::optional(limite) : std::nullopt);

    while (!abertos.empty()) {
        VerificaTeto(estatisticas, controle);
        TNo* atual = abertos.front();
        ContaTomado(estatisticas, abertos, abertos.size() + fechados.size(), atual, registro);
        // Into the closed list or the path before it leaves the frontier, so that it is always in one.
        if (disciplina.fronteira == Fronteira::Fila) {
            fechados.push_back(atual);
        } else {
            AvancaCaminho(fechados, atual);
        }
        abertos.pop_front();
        if (EstadoObjetivo(atual->Estado())) {
            break;
        }

        ExpandeEAdmite(
            atual, problema, registro,
            [&](TNo* filho) { return Recusa(disciplina.admissao, filho, fechados, limite); },
            [&](TNo* filho) {
                if (disciplina.fronteira == Fronteira::Fila) {
                    abertos.push_back(filho);
                } else {
                    abertos.push_front(filho);
                }
                ++estatisticas.nosGerados;
                return std::optional<int>();
            });
    }

    estatisticas.nosNaArvore = static_cast<std::uint32_t>(abertos.size() + fechados.size());
    RegistraFronteira(registro, abertos, abertos.size() + fechados.size());
    LiberaNos(abertos);
    return fechados;
}

}  // namespace

TListaNos BuscaEmLargura(const TProblema& problema, TEstatisticas& estatisticas,
                         const TControleBusca& controle) {
    return BuscaNaoInformada(problema, {Fronteira::Fila, Admissao::Sempre}, 0, estatisticas, controle);
}

TListaNos BuscaEmProfundidade(const TProblema& problema, TEstatisticas& estatisticas,
                              const TControleBusca& controle) {
    return BuscaNaoInformada(problema, {Fronteira::Pilha, Admissao::ForaDoCaminho}, 0, estatisticas,
                             controle);
}

TListaNos BuscaLimitada(const TProblema& problema, int limite, TEstatisticas& estatisticas,
                        const TControleBusca& controle) {
    return BuscaNaoInformada(problema, {Fronteira::Pilha, Admissao::AteOLimite}, limite, estatisticas,
                             controle);
}

TListaNos Busca(std::string estrategia, int limite, int totalMissionarios, int totalCanibais,
                std::uint32_t& maxNosMemoria, std::uint32_t& nosGerados, std::uint32_t& nosVisitados,
                std::uint32_t& nosNaArvore, std::int32_t& profundidadeMaxima) {
    const TProblema problema(totalMissionarios, totalCanibais, 2);
    TEstatisticas estatisticas;
    TListaNos resultado;
    if (estrategia == kLargura) {
        resultado = BuscaEmLargura(problema, estatisticas);
    } else if (estrategia == kProfundidade && limite == kSemLimite) {
        resultado = BuscaEmProfundidade(problema, estatisticas);
    } else if (estrategia == kProfundidade) {
        resultado = BuscaLimitada(problema, limite, estatisticas);
    } else {
        resultado = BuscaNaoInformada(problema, {Fronteira::Pilha, Admissao::Nunca}, 0, estatisticas, {});
    }
    estatisticas.CopiaPara(maxNosMemoria, nosGerados, nosVisitados, nosNaArvore, profundidadeMaxima);
    return resultado;
}
