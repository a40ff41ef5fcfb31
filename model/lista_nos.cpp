#include "model/lista_nos.h"

void LiberaNos(TListaNos& lista) {
    for (TNo* no : lista) {
        delete no;
    }
    lista.clear();
}

void SubstituiSolucao(TListaNos& solucao, TListaNos&& resultado) {
    LiberaNos(solucao);
    solucao = std::move(resultado);
}
