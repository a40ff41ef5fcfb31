#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "model/estado.h"

// How both programs write states and memory amounts.

// A state as "(3, 3, 1)", with no line end.
void EscreveEstado(std::ostream& saida, TEstado estado);
std::string TextoDoEstado(TEstado estado);

// A key or a weight as "7" when whole, else with up to two decimals and no trailing zeros ("7.5"),
// the same in every language (a point, as in CSV and JSON).
std::string TextoDoNumero(double valor);

// The memory a node stands for in the figures: two ints and a pointer, and the three ints of the
// state, with a 32-bit pointer, whatever the machine's pointers are.
inline constexpr std::uint64_t kBytesPorNo = 24;

inline std::uint64_t BytesDosNos(std::uint32_t nos) {
    return nos * kBytesPorNo;
}

// A node count as memory: "1008 Bytes" up to 1024 bytes, whole kilobytes rounded down above ("1 KB").
std::string MemoriaUtilizada(std::uint32_t nos);
