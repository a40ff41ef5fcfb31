#include "search/busca.h"

#include "model/expansao.h"
#include "model/repeticao.h"
#include "model/validade.h"
#include "search/contadores.h"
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

// What a refused child is recorded as.
TDescarte MotivoDaRecusa(Admissao admissao) {
    switch (admissao) {
        case Admissao::ForaDoCaminho:
            return TDescarte::Repetido;
        case Admissao::AteOLimite:
            return TDescarte::AlemDoLimite;
        default:
            return TDescarte::Recusado;
    }
}

bool Admite(Admissao admissao, TNo* filho, const TListaNos& fechados, int limite) {
    switch (admissao) {
        case Admissao::Sempre:
            return true;
        case Admissao::ForaDoCaminho:
            return !EstadoRepetido(filho, fechados);
        case Admissao::AteOLimite:
            return filho->Profundidade() <= limite;
        case Admissao::Nunca:
            break;
    }
    return false;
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

        TListaNos filhos = GeraFilhos(atual);
        while (!filhos.empty()) {
            TNo* filho = filhos.front();
            filhos.pop_front();
            if (!EstadoValido(filho->Estado(), totalMissionarios, totalCanibais)) {
                registro.Descartado(filho, TDescarte::Invalido);
                delete filho;
                continue;
            }
            if (!Admite(disciplina.admissao, filho, fechados, limite)) {
                registro.Descartado(filho, MotivoDaRecusa(disciplina.admissao));
                delete filho;
                continue;
            }
            if (disciplina.fila) {
                abertos.push_back(filho);
            } else {
                abertos.push_front(filho);
            }
            registro.Entrou(filho);
            ++nosGerados;
        }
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
