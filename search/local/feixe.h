#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "search/local/local.h"

// Local beam search: `k` states at once, the first `inicio` and the others drawn at random. At each step
// it measures every neighbour of every state it holds, and keeps the k lowest of them, distinct, ties
// broken at random. It stops when a state it holds is a goal, or when no neighbour is lower than the
// lowest state it holds. Its result is its lowest state; the trace follows that one.
template <ProblemaLocal P, typename H, typename Observador = TSemObservador>
TResultadoLocal<P> Feixe(const P& problema, const H& h, typename P::Estado inicio, int k, TSorteio& sorteio,
                         Observador&& observador = {}) {
    assert(k >= 1);
    using Estado = typename P::Estado;
    struct TCandidato {
        int h;
        std::uint64_t sorte;  // breaks ties, drawn for each
        std::size_t de;       // the state it is a neighbour of
        std::size_t indice;   // its place among the candidates, which makes the order total
        typename P::Movimento movimento;
        auto Ordem() const { return std::tie(h, sorte, indice); }
    };
    std::vector<Estado> estados{inicio};
    for (int i = 1; i < k; ++i) {
        estados.push_back(problema.Aleatorio(sorteio));
    }
    std::vector<int> hs;
    for (const Estado& estado : estados) {
        hs.push_back(h(estado));
    }
    TResultadoLocal<P> resultado;
    std::vector<TCandidato> candidatos;
    std::vector<Estado> proximos;
    std::vector<int> hsProximos;
    while (true) {
        const auto menor = static_cast<std::size_t>(std::min_element(hs.begin(), hs.end()) - hs.begin());
        resultado.estado = estados[menor];
        resultado.h = hs[menor];
        TPassoLocal<P> passo(resultado.estado, resultado.h);
        const auto objetivo = std::find_if(estados.begin(), estados.end(),
                                           [&](const Estado& estado) { return problema.Objetivo(estado); });
        if (objetivo != estados.end()) {
            resultado.estado = *objetivo;
            resultado.h = hs[static_cast<std::size_t>(objetivo - estados.begin())];
            resultado.resolvido = true;
            passo.estado = resultado.estado;
            passo.h = resultado.h;
            observador.Passo(passo);
            return resultado;
        }
        candidatos.clear();
        for (std::size_t de = 0; de < estados.size(); ++de) {
            AvaliaVizinhos(problema, h, estados[de], [&](const typename P::Movimento& movimento, int valor) {
                candidatos.push_back({valor, sorteio.Bits(), de, candidatos.size(), movimento});
            });
        }
        resultado.avaliacoes += candidatos.size();
        // A total order, so that every standard library's sort leaves the same candidates first.
        std::sort(candidatos.begin(), candidatos.end(),
                  [](const TCandidato& a, const TCandidato& b) { return a.Ordem() < b.Ordem(); });
        if (!candidatos.empty()) {
            passo.melhorVizinho = candidatos.front().h;
        }
        if (candidatos.empty() || candidatos.front().h >= resultado.h) {
            observador.Passo(passo);
            return resultado;
        }
        proximos.clear();
        hsProximos.clear();
        for (const TCandidato& candidato : candidatos) {
            if (proximos.size() == static_cast<std::size_t>(k)) {
                break;
            }
            const Estado estado = problema.Aplica(estados[candidato.de], candidato.movimento);
            if (std::find(proximos.begin(), proximos.end(), estado) == proximos.end()) {
                proximos.push_back(estado);
                hsProximos.push_back(candidato.h);
            }
        }
        if (candidatos.front().de == menor) {
            passo.movimento = candidatos.front().movimento;
        }
        observador.Passo(passo);
        estados.swap(proximos);
        hs.swap(hsProximos);
        ++resultado.passos;
    }
}
