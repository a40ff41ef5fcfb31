#include "search/busca.h"

#include <optional>

#include "model/repeticao.h"
#include "search/admissao.h"
#include "search/passos_comuns.h"
#include "search/sem_registro.h"

namespace {

// Which children may enter the frontier, besides being valid.
enum class Admissao { Sempre, ForaDoCaminho, AteOLimite, Nunca };

struct Disciplina {
    bool fila;  // breadth-first: a queue frontier and every taken node kept; otherwise a stack and a path
    Admissao admissao;
};

Disciplina EscolheDisciplina(const std::string& estrategia, int limite) {
    if (estrategia == kLargura) {
        return {true, Admissao::Sempre};
    }
    if (estrategia == kProfundidade) {
        return {false, limite == kSemLimite ? Admissao::ForaDoCaminho : Admissao::AteOLimite};
    }
    return {false, Admissao::Nunca};
}

// Backtracking: the nodes in front of the parent of `atual` are finished dead ends.
void AvancaCaminho(TListaNos& caminho, TNo* atual) {
    while (!caminho.empty() && caminho.front() != atual->Pai()) {
        delete caminho.front();
        caminho.pop_front();
    }
    caminho.push_front(atual);
}

// Why a valid child may not enter the frontier, or nothing when it may.
std::optional<TDescarte> Recusa(Admissao admissao, TNo* filho, const TListaNos& fechados, int limite) {
    switch (admissao) {
        case Admissao::Sempre:
            return std::nullopt;
        case Admissao::ForaDoCaminho:
            return EstadoRepetido(filho, fechados) ? std::optional(TDescarte::Repetido) : std::nullopt;
        case Admissao::AteOLimite:
            return filho->Profundidade() <= limite ? std::nullopt : std::optional(TDescarte::AlemDoLimite);
        case Admissao::Nunca:
            break;
    }
    return TDescarte::Recusado;
}

template <typename Registro>
TListaNos BuscaRegistrada(Disciplina disciplina, int limite, int totalMissionarios, int totalCanibais,
                          std::uint32_t& maxNosMemoria, std::uint32_t& nosGerados,
                          std::uint32_t& nosVisitados, std::uint32_t& nosNaArvore,
                          std::int32_t& profundidadeMaxima, Registro& registro) {
    TListaNos abertos;
    TListaNos fechados;

    registro.NovaCorrida();
    abertos.push_back(CriaRaiz(totalMissionarios, totalCanibais));
    registro.Entrou(abertos.front());
    maxNosMemoria = 1;
    nosGerados = 1;
    nosVisitados = 0;
    profundidadeMaxima = 0;

    while (!abertos.empty()) {
        AmostraMemoria(maxNosMemoria, abertos.size() + fechados.size());
        ++nosVisitados;
        TNo* atual = abertos.front();
        AmostraProfundidade(profundidadeMaxima, atual);
        abertos.pop_front();
        registro.Tomado(atual);

        if (disciplina.fila) {
            fechados.push_back(atual);
        } else {
            AvancaCaminho(fechados, atual);
        }
        if (EstadoObjetivo(atual->Estado())) {
            break;
        }

        ExpandeEAdmite(
            atual, totalMissionarios, totalCanibais, registro,
            [&](TNo* filho) { return Recusa(disciplina.admissao, filho, fechados, limite); },
            [&](TNo* filho) {
                if (disciplina.fila) {
                    abertos.push_back(filho);
                } else {
                    abertos.push_front(filho);
                }
                ++nosGerados;
            });
    }

    nosNaArvore = static_cast<std::uint32_t>(abertos.size() + fechados.size());
    LiberaNos(abertos);
    return fechados;
}

}  // namespace

TListaNos Busca(std::string estrategia, int limite, int totalMissionarios, int totalCanibais,
                std::uint32_t& maxNosMemoria, std::uint32_t& nosGerados, std::uint32_t& nosVisitados,
                std::uint32_t& nosNaArvore, std::int32_t& profundidadeMaxima, TRegistroBusca* registro) {
    const Disciplina disciplina = EscolheDisciplina(estrategia, limite);
    return ComRegistro(registro, [&](auto& r) {
        return BuscaRegistrada(disciplina, limite, totalMissionarios, totalCanibais, maxNosMemoria,
                               nosGerados, nosVisitados, nosNaArvore, profundidadeMaxima, r);
    });
}
