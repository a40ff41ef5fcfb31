#pragma once

#include <list>

#include "memoria/pool.h"
#include "model/no.h"

// A list of node pointers: frontier, closed list, current path, children or solution. A list never
// owns its nodes; copying it copies pointers and destroying it releases list cells only.
using TListaNos = std::list<TNo*, TAlocadorDePool<TNo*>>;

// Releases every node of `lista` and empties it. The one place where the holder of a search result
// gives its nodes back: the result of a search holds each of its nodes once, together with every
// ancestor of each of them. A holder releases its old result before the next search runs, so that
// only one run's nodes are alive at a time.
inline void LiberaNos(TListaNos& lista) {
    for (TNo* no : lista) {
        delete no;
    }
    lista.clear();
}
