#include "search/registro_busca.h"

void TRegistroBusca::NovaCorrida() {
    nos.clear();
    fronteiras.clear();
    indicePorNo.clear();
    tomados = 0;
    entraram = 0;
}

void TRegistroBusca::Entrou(const TNo* no, std::optional<int> chave) {
    indicePorNo[no] = static_cast<int>(nos.size());
    nos.push_back(Registrado(no));
    nos.back().chave = chave;
    ++entraram;
}

void TRegistroBusca::Tomado(const TNo* no) {
    const int indice = IndiceDe(no);
    if (indice >= 0) {
        nos[static_cast<std::size_t>(indice)].ordemTomado = ++tomados;
    }
}

void TRegistroBusca::Descartado(const TNo* filho, TDescarte motivo) {
    TNoRegistrado descartado = Registrado(filho);
    descartado.descartado = true;
    descartado.motivo = motivo;
    nos.push_back(descartado);
}

int TRegistroBusca::IndiceDe(const TNo* no) const {
    const auto it = indicePorNo.find(no);
    return it == indicePorNo.end() ? -1 : it->second;
}

TNoRegistrado TRegistroBusca::Registrado(const TNo* no) const {
    TNoRegistrado registrado;
    registrado.pai = IndiceDoPai(no);
    registrado.estado = no->Estado();
    registrado.profundidade = no->Profundidade();
    return registrado;
}

int TRegistroBusca::IndiceDoPai(const TNo* no) const {
    return no->Pai() == nullptr ? -1 : IndiceDe(no->Pai());
}
