#pragma once

#include <ostream>

// Writes what the engine offers as one JSON document: each strategy (its letter as identifier, its
// names, the rule of its frontier, whether it takes a limit or a heuristic), each heuristic and each
// check against repeated states (identifier, the name a person reads, what it is). Pages build their
// choices from it, so that a new strategy or heuristic needs no change to them. docs/descricao-json.md
// gives its shape.
void EscreveDescricao(std::ostream& saida);
