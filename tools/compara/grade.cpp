#include "tools/compara/grade.h"

#include <algorithm>
#include <iomanip>

void ImprimeAlinhada(std::ostream& saida, const TGrade& grade) {
    std::vector<std::size_t> larguras;
    for (const auto& fila : grade) {
        larguras.resize(std::max(larguras.size(), fila.size()), 0);
        for (std::size_t c = 0; c < fila.size(); ++c) {
            larguras[c] = std::max(larguras[c], fila[c].size());
        }
    }
    for (const auto& fila : grade) {
        for (std::size_t c = 0; c < fila.size(); ++c) {
            saida << (c == 0 ? std::left : std::right) << std::setw(static_cast<int>(larguras[c])) << fila[c]
                  << (c + 1 < fila.size() ? "  " : "\n");
        }
    }
    saida << std::flush;
}

void ImprimeCsv(std::ostream& saida, const TGrade& grade) {
    for (const auto& fila : grade) {
        for (std::size_t c = 0; c < fila.size(); ++c) {
            saida << fila[c] << (c + 1 < fila.size() ? "," : "\n");
        }
    }
    saida << std::flush;
}
