#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "memoria/sistema/memoria.h"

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
