#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "problemas/deslizante/descritor.h"
#include "problemas/familia.h"
#include "problemas/grafo/descritor.h"
#include "problemas/jarros/descritor.h"
#include "problemas/rainhas/descritor.h"
#include "problemas/travessia/descritor.h"

// Every family, one line each, in the order the views list them.
inline constexpr const TDescritorDaFamilia* kDescritores[] = {
    &kDescritorDaTravessia, &kDescritorDoDeslizante, &kDescritorDosJarros,
    &kDescritorDoGrafo,     &kDescritorDasRainhas,
};

// The families alone, in the same order.
inline constexpr auto kFamilias = [] {
    std::array<TFamilia, std::size(kDescritores)> familias{};
    for (std::size_t i = 0; i < familias.size(); ++i) {
        familias[i] = kDescritores[i]->familia;
    }
    return familias;
}();

inline const TDescritorDaFamilia& Descritor(TFamilia familia) {
    return **std::find_if(
        std::begin(kDescritores), std::end(kDescritores),
        [&](const TDescritorDaFamilia* descritor) { return descritor->familia == familia; });
}

// Each family's identifier, in options, links, CSV and JSON: "travessia", "deslizante", "jarros", "grafo",
// "rainhas".
inline const char* NomeDaFamilia(TFamilia familia) {
    return Descritor(familia).nome;
}
// The family of an identifier, or nothing.
inline std::optional<TFamilia> FamiliaDoNome(std::string_view nome) {
    for (const TDescritorDaFamilia* descritor : kDescritores) {
        if (nome == descritor->nome) {
            return descritor->familia;
        }
    }
    return std::nullopt;
}
// Whether something that belongs to `familias` (none: to every family) belongs to `familia`.
inline bool DaFamilia(const std::vector<TFamilia>& familias, TFamilia familia) {
    return familias.empty() || std::find(familias.begin(), familias.end(), familia) != familias.end();
}
// Whether the family's strategies are the local ones (Descritor(familia).local).
inline bool FamiliaLocal(TFamilia familia) {
    return Descritor(familia).local;
}
// Whether the local strategies run on the family: its own, or those of a family of paths too.
inline bool ComBuscaLocal(TFamilia familia) {
    return Descritor(familia).local || Descritor(familia).comBuscaLocal;
}
