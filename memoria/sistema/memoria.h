#pragma once

#include <cstddef>
#include <cstdint>

// What the node pools ask of the operating system: memory regions (regioes_*.cpp) and how much memory
// to use (orcamento_*.cpp). One source file per platform for each, chosen by the build: Linux, Windows,
// and the portable one for any other system, for a build that asks for it and for AddressSanitizer,
// whose leak checker sees only what the global allocator hands out.

// The size of a huge page where the system has them.
inline constexpr std::size_t kGraoDeRegiao = std::size_t{2} << 20;

// A region of `tamanho` bytes (a multiple of 64 KiB), readable and writable, its pages ready so that
// the first touch is cheap, aligned to a page at least. Where the system has huge pages, a region whose
// size is a multiple of kGraoDeRegiao is aligned to it and made of them. Null when the system has no
// memory to give.
void* ReservaRegiao(std::size_t tamanho);

// Gives a region of ReservaRegiao back.
void LiberaRegiao(void* regiao, std::size_t tamanho);

// How many bytes the searches may hold so that the machine stays usable: half the physical memory,
// or less where the process is held to less.
std::size_t OrcamentoDoSistema();

// What is left of a limit once the program's own use is taken off, less a quarter for everything
// that is not a node: stream buffers, and the path a report collects before printing it.
inline std::size_t SobraDe(std::uint64_t limite, std::uint64_t emUso) {
    return limite > emUso ? static_cast<std::size_t>((limite - emUso) / 4 * 3) : 0;
}
