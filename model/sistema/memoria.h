#pragma once

#include <cstddef>

// What the node pools ask of the operating system. Each concern is one source file, the only place
// that knows the platform: regioes.cpp (memory regions) and orcamento.cpp (how much memory to use).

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
