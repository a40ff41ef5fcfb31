#pragma once

// Helpers shared by the tests: building small chains of nodes and reading states back.

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "model/lista_nos.h"
#include "problemas/problema.h"

inline std::ostream& operator<<(std::ostream& saida, const TEstado& estado) {
    return saida << '(' << estado.Missionarios() << ", " << estado.Canibais() << ", " << estado.Barco()
                 << ')';
}

// Owns the nodes a test builds by hand and releases them at the end of the test.
class ArvoreDeTeste {
public:
    TNo* Cria(TEstado estado, TNo* pai = nullptr) {
        auto no = std::make_unique<TNo>();
        no->DefineEstado(estado);
        no->DefinePai(pai);
        no->DefineProfundidade(pai == nullptr ? 0 : pai->Profundidade() + 1);
        nos.push_back(std::move(no));
        return nos.back().get();
    }

private:
    std::vector<std::unique_ptr<TNo>> nos;
};

// The states from the root down to `no`.
inline std::vector<TEstado> CaminhoAte(const TNo* no) {
    std::vector<TEstado> caminho;
    for (; no != nullptr; no = no->Pai()) {
        caminho.insert(caminho.begin(), no->Estado());
    }
    return caminho;
}

inline std::vector<TEstado> EstadosDe(const TListaNos& lista) {
    std::vector<TEstado> estados;
    for (const TNo* no : lista) {
        estados.push_back(no->Estado());
    }
    return estados;
}

// The children `problema`'s family gives `estado`, in its order, each with its step's cost.
inline std::vector<std::pair<TEstado, int>> FilhosDe(const TProblema& problema, TEstado estado) {
    std::vector<std::pair<TEstado, int>> filhos;
    problema.Visita([&](const auto& familia) {
        familia.Filhos(estado, [&](TEstado filho, int custo) { filhos.emplace_back(filho, custo); });
    });
    return filhos;
}

// Their states alone.
inline std::vector<TEstado> EstadosDosFilhos(const TProblema& problema, TEstado estado) {
    std::vector<TEstado> estados;
    for (const auto& [filho, custo] : FilhosDe(problema, estado)) {
        estados.push_back(filho);
    }
    return estados;
}
