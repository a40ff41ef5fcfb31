#include <algorithm>
#include <cstdint>

#include "model/sistema/memoria.h"

namespace {

// What is left of a limit once the program's own use is taken off, less a quarter for everything
// that is not a node: stream buffers, and the path a report collects before printing it.
[[maybe_unused]] std::size_t SobraDe(std::uint64_t limite, std::uint64_t emUso) {
    return limite > emUso ? static_cast<std::size_t>((limite - emUso) / 4 * 3) : 0;
}

}  // namespace

#if defined(__linux__) && !defined(TRAVESSIA_PORTAVEL)

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <charconv>
#include <optional>

namespace {

// The number a small system file starts with; nothing for a missing file or for "max".
std::optional<std::uint64_t> LeNumero(const char* caminho) {
    const int arquivo = open(caminho, O_RDONLY | O_CLOEXEC);
    if (arquivo < 0) {
        return std::nullopt;
    }
    char texto[64];
    const ssize_t lidos = read(arquivo, texto, sizeof(texto));
    close(arquivo);
    std::uint64_t valor = 0;
    if (lidos <= 0 || std::from_chars(texto, texto + lidos, valor).ec != std::errc()) {
        return std::nullopt;
    }
    return valor;
}

}  // namespace

std::size_t OrcamentoDoSistema() {
    const auto pagina = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    std::size_t orcamento =
        static_cast<std::size_t>(static_cast<std::uint64_t>(sysconf(_SC_PHYS_PAGES)) * pagina / 2);

    // A memory cgroup (version 2) that holds the process to less.
    if (const auto maximo = LeNumero("/sys/fs/cgroup/memory.max")) {
        orcamento =
            std::min(orcamento, SobraDe(*maximo, LeNumero("/sys/fs/cgroup/memory.current").value_or(0)));
    }
    // An address-space limit (ulimit -v), of which the program already uses its mapped size.
    rlimit limite{};
    if (getrlimit(RLIMIT_AS, &limite) == 0 && limite.rlim_cur != RLIM_INFINITY) {
        const std::uint64_t mapeado = LeNumero("/proc/self/statm").value_or(0) * pagina;
        orcamento = std::min(orcamento, SobraDe(limite.rlim_cur, mapeado));
    }
    return orcamento;
}

#elif defined(_WIN32) && !defined(TRAVESSIA_PORTAVEL)

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

std::size_t OrcamentoDoSistema() {
    MEMORYSTATUSEX estado{};
    estado.dwLength = sizeof(estado);
    if (!GlobalMemoryStatusEx(&estado)) {
        return std::size_t{1} << 30;
    }
    return std::min(static_cast<std::size_t>(estado.ullTotalPhys / 2), SobraDe(estado.ullAvailVirtual, 0));
}

#else

// Nothing to ask the system: a budget that any machine this program runs on can hold.
std::size_t OrcamentoDoSistema() {
    return std::size_t{1} << 30;
}

#endif
