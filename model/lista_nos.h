#pragma once

#include <list>

#include "memoria/pool.h"
#include "model/no.h"

// A list of node pointers: frontier, closed list, current path, children or solution. A list never
// owns its nodes; copying it copies pointers and destroying it releases list cells only.
template <typename E>
using TListaNosDe = std::list<TNoDe<E>*, TAlocadorDePool<TNoDe<E>*>>;
using TListaNos = TListaNosDe<TEstado>;

// Releases every node of `lista` and empties it. The one place where the holder of a search result
// gives its nodes back: the result of a search holds each of its nodes once, together with every
// ancestor of each of them. A holder releases its old result before the next search runs, so that
// only one run's nodes are alive at a time.
template <typename E>
void LiberaNos(TListaNosDe<E>& lista) {
    for (TNoDe<E>* no : lista) {
        delete no;
    }
    lista.clear();
}
