/*
 * Builds the log of a search as events arrive, then answers questions about it by step number.
 * Entries are appended to one vector shared by all runs, and a map from node address to entry
 * index links children to parents and takes to entries. NovaRodada must come before any entry,
 * since entries extend the last run's range. Totals and per-state counts go on after the detailed
 * steps end.
 */
#include "search/registro_busca.h"

#include <algorithm>

void TRegistroBusca::ContaPorEstado(const TProblema& problema) {
    numeracao = &problema;
    // A problem reporting zero numbered states leaves both vectors empty, which later selects the
    // set of states instead.
    geradosPorEstado.assign(problema.EstadosNumerados(), 0);
    tomadosPorEstado.assign(problema.EstadosNumerados(), 0);
}

void TRegistroBusca::NovaRodada(std::optional<TCusto> limite) {
    // Addresses can be reused by the next run, so an old mapping could give a node the wrong
    // parent.
    indicePorNo.clear();
    if (!rodadas.empty()) {
        rodadas.back().fimDosNos = nos.size();
    }
    rodadas.push_back({.limite = limite,
                       .primeiroNo = nos.size(),
                       .fimDosNos = nos.size(),
                       .passosAntes = tomados,
                       .entraramAntes = entraram,
                       .fronteiras = {}});
}

int TRegistroBusca::Passos() const {
    return tomados;
}

int TRegistroBusca::PassosDetalhados() const {
    return passosDetalhados ? std::min(tomados, *passosDetalhados) : tomados;
}

const TRodadaRegistrada& TRegistroBusca::RodadaDoPasso(int passo) const {
    // Finds the first run starting at or after this step, then goes one back. With passosAntes of
    // 0, 4 and 9, step 4 gives the first run and step 5 the second.
    const auto depois =
        std::upper_bound(rodadas.begin(), rodadas.end(), passo,
                         [](int p, const TRodadaRegistrada& c) { return p <= c.passosAntes; });
    return depois == rodadas.begin() ? rodadas.front() : *(depois - 1);
}

const TFronteiraRegistrada& TRegistroBusca::DepoisDoPasso(int passo) const {
    const TRodadaRegistrada& rodada = RodadaDoPasso(passo);
    // Valid only for a step whose frontier was kept. If the run began after 4 steps, step 6 reads
    // index 2.
    return rodada.fronteiras[static_cast<std::size_t>(std::max(passo - rodada.passosAntes, 0))];
}

void TRegistroBusca::Entrou(const TNo* no, std::optional<double> chave) {
    ++entraram;
    if (numeracao != nullptr) {
        if (!geradosPorEstado.empty()) {
            ++geradosPorEstado[numeracao->NumeroDoEstado(no->Estado())];
        } else {
            geradosSemNumero.insert(no->Estado());
        }
    }
    NovaEntrada(no, chave);
}

void TRegistroBusca::NovaEntrada(const TNo* no, std::optional<double> chave) {
    if (!Detalha()) {
        return;
    }
    rodadas.back().fimDosNos = nos.size() + 1;
    // Overwrites any earlier index for this address, so later lookups reach the newest entry.
    indicePorNo[no] = static_cast<int>(nos.size());
    nos.push_back(Registrado(no));
    nos.back().chave = chave;
}

void TRegistroBusca::Tomado(const TNo* no) {
    // Incremented before Detalha is asked: with 3 detailed steps, the third take is stamped and
    // the fourth is not.
    ++tomados;
    if (numeracao != nullptr && !tomadosPorEstado.empty()) {
        ++tomadosPorEstado[numeracao->NumeroDoEstado(no->Estado())];
    }
    if (const int indice = Detalha() ? IndiceDe(no) : -1; indice >= 0) {
        nos[static_cast<std::size_t>(indice)].ordemTomado = tomados;
    }
}

void TRegistroBusca::Descartado(const TNo* filho, TDescarte motivo) {
    if (!Detalha()) {
        return;
    }
    TNoRegistrado descartado = Registrado(filho);
    descartado.descartado = true;
    descartado.motivo = motivo;
    // Gets no address mapping, as a refused child is never taken or expanded.
    nos.push_back(descartado);
    rodadas.back().fimDosNos = nos.size();
}

void TRegistroBusca::Recuou(const TNo* no, std::optional<TCusto> f) {
    if (const int indice = Detalha() ? IndiceDe(no) : -1; indice >= 0) {
        // Uses the old index, read before NovaEntrada points the address at the new entry.
        recuos.push_back({.passo = tomados, .no = indice, .f = f});
        NovaEntrada(no, f ? std::optional<double>(*f) : std::nullopt);
        nos.back().esperaDesde = tomados;
    }
}

void TRegistroBusca::LimiteDaChamada(const TNo* no, std::optional<TCusto> limite) {
    if (const int indice = Detalha() ? IndiceDe(no) : -1; indice >= 0) {
        nos[static_cast<std::size_t>(indice)].limiteDaChamada = limite;
    }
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
    registrado.custo = no->CustoDoCaminho();
    registrado.daVolta = daVolta;
    return registrado;
}

int TRegistroBusca::IndiceDoPai(const TNo* no) const {
    return no->Pai() == nullptr ? -1 : IndiceDe(no->Pai());
}

std::size_t TRegistroBusca::EstadosQueEntraram() const {
    if (geradosPorEstado.empty()) {
        return geradosSemNumero.size();
    }
    return static_cast<std::size_t>(std::count_if(geradosPorEstado.begin(), geradosPorEstado.end(),
                                                  [](std::uint32_t n) { return n > 0; }));
}
