#pragma once

// While the progress line stands on the terminal, a signal that ends the program (SIGINT, SIGTERM,
// SIGHUP) clears it first, so that the shell's next prompt starts on a clean line; the program then
// ends as the signal ends it, with the usual status. Where the platform has no such signals, nothing.
void ApagaALinhaSeEncerrado(bool linhaNaTela);
