#pragma once

#include <map>

#include "memoria/pool.h"
#include "model/no.h"

// The open list of A*: nodes ordered by ascending key; among equal keys, the one inserted first comes
// first (a multimap inserts behind every entry with an equal key). It refers to nodes, never owns them.
using TListaNoAEstrela =
    std::multimap<int, TNo*, std::less<int>, TAlocadorDePool<std::pair<const int, TNo*>>>;
