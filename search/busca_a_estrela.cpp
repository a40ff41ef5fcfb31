#include "search/busca_a_estrela.h"

#include <optional>

#include "model/repeticao.h"
#include "search/admissao.h"
#include "search/lista_no_a_estrela.h"
#include "search/passos_comuns.h"
#include "search/sem_registro.h"

namespace {

// Crossings made so far plus missionaries still to carry over.
int Chave(const TNo* filho) {
    return filho->Profundidade() + filho->Estado().Missionarios();
}

void LiberaAbertos(TListaNoAEstrela& abertos) {
    for (const auto& [chave, no] : abertos) {
        delete no;
    }
    abertos.clear();
}

template <typename Registro>
TListaNos AEstrelaRegistrada(int totalMissionarios, int totalCanibais, std::uint32_t& maxNosMemoria,
                             std::uint32_t& nosGerados, std::uint32_t& nosVisitados,
                             std::uint32_t& nosNaArvore, std::int32_t& profundidadeMaxima,
                             Registro& registro) {
    TListaNoAEstrela abertos;
    TListaNos fechados;

    registro.NovaCorrida();
    abertos.emplace(0, CriaRaiz(totalMissionarios, totalCanibais));
    registro.Entrou(abertos.begin()->second);
    maxNosMemoria = 1;
    nosGerados = 1;
    nosVisitados = 0;
    profundidadeMaxima = 0;

    while (!abertos.empty()) {
        AmostraMemoria(maxNosMemoria, abertos.size() + fechados.size());
        ++nosVisitados;
        const auto primeiro = abertos.begin();
        TNo* atual = primeiro->second;
        AmostraProfundidade(profundidadeMaxima, atual);
        abertos.erase(primeiro);
        registro.Tomado(atual);

        fechados.push_back(atual);
        if (EstadoObjetivo(atual->Estado())) {
            break;
        }

        ExpandeEAdmite(
            atual, totalMissionarios, totalCanibais, registro,
            [&](TNo* filho) {
                return EstadoRepetido(filho, fechados) ? std::optional(TDescarte::Repetido) : std::nullopt;
            },
            [&](TNo* filho) {
                abertos.emplace(Chave(filho), filho);
                ++nosGerados;
            });
    }

    nosNaArvore = static_cast<std::uint32_t>(abertos.size() + fechados.size());
    LiberaAbertos(abertos);
    return fechados;
}

}  // namespace

TListaNos BuscaAEstrela(int totalMissionarios, int totalCanibais, std::uint32_t& maxNosMemoria,
                        std::uint32_t& nosGerados, std::uint32_t& nosVisitados, std::uint32_t& nosNaArvore,
                        std::int32_t& profundidadeMaxima, TRegistroBusca* registro) {
    return ComRegistro(registro, [&](auto& r) {
        return AEstrelaRegistrada(totalMissionarios, totalCanibais, maxNosMemoria, nosGerados, nosVisitados,
                                  nosNaArvore, profundidadeMaxima, r);
    });
}
