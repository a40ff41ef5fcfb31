/*
 * Builds the five children of a node, each linked to its parent and one level deeper.
 */
#include "model/expansao.h"

#include "model/operadores.h"

namespace {

TNo* NovoFilho(TNo* pai, TEstado estado) {
    TNo* filho = new TNo;
    filho->DefinePai(pai);
    filho->DefineProfundidade(pai->Profundidade() + 1);
    filho->DefineEstado(estado);
    return filho;
}

}  // namespace

// Impossible moves still yield a child: (0, 0, 1) gives (-1, 0, 0) first, so the moved states need
// checking before use.
TListaNos GeraFilhos(TNo* no) {
    const TOperadores operadores;
    const TEstado estado = no->Estado();
    TListaNos filhos;
    filhos.push_back(NovoFilho(no, operadores.MoveUmMissionario(estado)));
    filhos.push_back(NovoFilho(no, operadores.MoveUmCanibal(estado)));
    filhos.push_back(NovoFilho(no, operadores.MoveDoisMissionarios(estado)));
    filhos.push_back(NovoFilho(no, operadores.MoveDoisCanibais(estado)));
    filhos.push_back(NovoFilho(no, operadores.MoveMissionarioECanibal(estado)));
    return filhos;
}
