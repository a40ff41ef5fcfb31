#pragma once

// Whether standard error is a terminal, where a long view shows its progress.
#if defined(_WIN32)
#include <io.h>
#include <stdio.h>
inline bool ErrosNumTerminal() {
    return _isatty(_fileno(stderr)) != 0;
}
#else
#include <unistd.h>
inline bool ErrosNumTerminal() {
    return isatty(STDERR_FILENO) != 0;
}
#endif
