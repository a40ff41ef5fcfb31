/*
 * Deletes a list's nodes, then clears it so no dangling pointers remain.
 */
#include "model/lista_nos.h"

void LiberaNos(TListaNos& lista) {
    for (TNo* no : lista) {
        delete no;
    }
    lista.clear();
}
