#include "search/registro_busca.h"

void TRegistroBusca::NovaCorrida() {
    nos.clear();
    indicePorNo.clear();
    tomados = 0;
}

void TRegistroBusca::Entrou(const TNo* no) {
    indicePorNo[no] = static_cast<int>(nos.size());
    nos.push_back({IndiceDoPai(no), no->Estado(), no->Profundidade()});
}

void TRegistroBusca::Tomado(const TNo* no) {
    const int indice = IndiceDe(no);
    if (indice >= 0) {
        nos[static_cast<std::size_t>(indice)].ordemTomado = ++tomados;
    }
}

void TRegistroBusca::Descartado(const TNo* filho, TDescarte motivo) {
    nos.push_back({IndiceDoPai(filho), filho->Estado(), filho->Profundidade(), 0, true, motivo});
}

int TRegistroBusca::IndiceDe(const TNo* no) const {
    const auto it = indicePorNo.find(no);
    return it == indicePorNo.end() ? -1 : it->second;
}

int TRegistroBusca::IndiceDoPai(const TNo* no) const {
    return no->Pai() == nullptr ? -1 : IndiceDe(no->Pai());
}
