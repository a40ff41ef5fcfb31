/*
 * Sets the budget to half the physical memory or three quarters of the free address space,
 * whichever is less.
 */
#include <algorithm>
#include <cstdint>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "memoria/sistema/memoria.h"

std::size_t OrcamentoDoSistema() {
    MEMORYSTATUSEX estado{};
    estado.dwLength = sizeof(estado);
    if (!GlobalMemoryStatusEx(&estado)) {
        return std::size_t{1} << 30;
    }
    // ullAvailVirtual already leaves out what is in use, hence the 0.
    return std::min(static_cast<std::size_t>(estado.ullTotalPhys / 2), SobraDe(estado.ullAvailVirtual, 0));
}
