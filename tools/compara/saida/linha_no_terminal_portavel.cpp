/*
 * Does nothing, for platforms without the signals that interrupt a line.
 */
#include "tools/compara/saida/linha_no_terminal.h"

void ApagaALinhaSeEncerrado(bool) {}
