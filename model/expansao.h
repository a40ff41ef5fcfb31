#pragma once

#include "model/lista_nos.h"

// Expands `no` into exactly five new children, one per move in the fixed order: one missionary, one
// cannibal, two missionaries, two cannibals, one missionary and one cannibal. Nothing is filtered;
// the caller owns the children and decides which of them to keep.
TListaNos GeraFilhos(TNo* no);
