#pragma once

// Helpers shared by the tests: building small chains of nodes and reading states back.

#include <memory>
#include <ostream>
#include <vector>

#include "model/lista_nos.h"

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
