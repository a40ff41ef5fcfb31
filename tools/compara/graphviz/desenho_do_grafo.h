#pragma once

#include <ostream>

#include "idiomas/catalogo.h"
#include "problemas/grafo/grafo.h"

// A graph as its text describes it, for Graphviz: each node by its name with its h beside it where
// any node has one, the start in bold and the goals ringed twice, each edge with its cost where the
// costs differ; an edge both ways at one cost is one line with no arrow.
void EscreveDotDoGrafo(std::ostream& saida, const TGrafo& grafo, const TCatalogo& textos);
