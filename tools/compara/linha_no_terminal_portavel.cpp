/*
 * Ignores the flag and leaves the handling of signals as it was.
 */
#include "tools/compara/linha_no_terminal.h"

void ApagaALinhaSeEncerrado(bool) {}
