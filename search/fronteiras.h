#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>

#include "model/lista_nos.h"

// The frontiers a search takes its nodes from, and what it keeps of the nodes it has taken.
//
// A frontier puts a node in (`Poe`, which returns the key the record files it under, if any), shows the
// node it gives next (`Primeiro`) and lets it go (`Retira`). Its `TGuardados` says what the search keeps
// of the nodes taken: the closed list (every one) or the current path.

// The key a node is recorded under in a frontier not ordered by one: none, unless the search has one
// to show (IDA*'s f).
struct TSemChave {
    template <typename No>
    std::optional<double> operator()(const No*) const {
        return std::nullopt;
    }
};

// Told of each node that joins what the search keeps of the nodes taken, and of each that leaves it;
// by default, no one is.
struct TSemSeguidor {
    template <typename No>
    void Fecha(const No*) const {}  // joined the closed list
    template <typename No>
    void Entra(const No*) const {}  // joined the current path
    template <typename No>
    void Sai(const No*) const {}  // left it, a finished dead end
};

// What the search keeps of a node taken is done in two steps, with the node leaving the frontier
// between them: `Guarda` puts it among the nodes kept, and `Conta` tells the follower, which may run
// out of memory; the node is then in exactly one of the two, and released once.

// Every node taken, in the order taken: the path ends at the node taken last.
struct TListaFechada {
    template <typename E, typename Seguidor>
    static void Guarda(TListaNosDe<E>& tomados, TNoDe<E>* atual, Seguidor&) {
        tomados.push_back(atual);
    }
    template <typename No, typename Seguidor>
    static void Conta(No* atual, Seguidor& seguidor) {
        seguidor.Fecha(atual);
    }
    template <typename E>
    static const TNoDe<E>* Final(const TListaNosDe<E>& tomados) {
        return tomados.back();
    }
};

// The current path alone, newest first: taking `atual` ends the dead ends in front of its parent.
struct TCaminhoAtual {
    template <typename E, typename Seguidor>
    static void Guarda(TListaNosDe<E>& caminho, TNoDe<E>* atual, Seguidor& seguidor) {
        while (!caminho.empty() && caminho.front() != atual->Pai()) {
            seguidor.Sai(caminho.front());
            delete caminho.front();
            caminho.pop_front();
        }
        caminho.push_front(atual);
    }
    template <typename No, typename Seguidor>
    static void Conta(No* atual, Seguidor& seguidor) {
        seguidor.Entra(atual);
    }
    template <typename E>
    static const TNoDe<E>* Final(const TListaNosDe<E>& caminho) {
        return caminho.front();
    }
};

// A list of nodes taken from its front: put in at the back, a queue (breadth-first search); at the
// front, a stack (depth-first search and its kin). Its nodes are of states of type `E`.
template <bool kPilha, typename ChaveDoRegistro, typename E = TEstado>
class TFronteiraEmLista {
public:
    using No = TNoDe<E>;
    using TGuardados = std::conditional_t<kPilha, TCaminhoAtual, TListaFechada>;

    explicit TFronteiraEmLista(ChaveDoRegistro chave = {}) : chave(std::move(chave)) {}
    TFronteiraEmLista(const TFronteiraEmLista&) = delete;
    TFronteiraEmLista& operator=(const TFronteiraEmLista&) = delete;
    ~TFronteiraEmLista() { LiberaNos(nos); }

    bool Vazia() const { return nos.empty(); }
    std::size_t Tamanho() const { return nos.size(); }
    No* Primeiro() const { return nos.front(); }
    void Retira() { nos.pop_front(); }
    // The key first: if working it out fails (for want of memory), the node is not in the frontier,
    // and its caller still owns it.
    std::optional<double> Poe(No* no) {
        const std::optional<double> chaveDoNo = chave(no);
        if constexpr (kPilha) {
            nos.push_front(no);
        } else {
            nos.push_back(no);
        }
        return chaveDoNo;
    }
    const TListaNosDe<E>& Nos() const { return nos; }

private:
    TListaNosDe<E> nos;
    ChaveDoRegistro chave;
};

template <typename ChaveDoRegistro = TSemChave, typename E = TEstado>
using TFila = TFronteiraEmLista<false, ChaveDoRegistro, E>;
template <typename ChaveDoRegistro = TSemChave, typename E = TEstado>
using TPilha = TFronteiraEmLista<true, ChaveDoRegistro, E>;

// Nodes ordered by a key, `chaveDe` of each (an int for A*, a double for weighted A*): among equal
// keys, the one put in first comes first. Keeps the closed list.
template <typename ChaveDe, typename E = TEstado>
class TFronteiraOrdenada {
public:
    using No = TNoDe<E>;
    using TChave = std::invoke_result_t<ChaveDe, const No*>;
    using TNos = std::multimap<TChave, No*, std::less<TChave>, TAlocadorDePool<std::pair<const TChave, No*>>>;
    using TGuardados = TListaFechada;

    explicit TFronteiraOrdenada(ChaveDe chaveDe) : chaveDe(std::move(chaveDe)) {}
    TFronteiraOrdenada(const TFronteiraOrdenada&) = delete;
    TFronteiraOrdenada& operator=(const TFronteiraOrdenada&) = delete;
    ~TFronteiraOrdenada() {
        for (const auto& [chave, no] : nos) {
            delete no;
        }
    }

    bool Vazia() const { return nos.empty(); }
    std::size_t Tamanho() const { return nos.size(); }
    No* Primeiro() const { return nos.begin()->second; }
    TChave MenorChave() const { return nos.begin()->first; }
    void Retira() { nos.erase(nos.begin()); }
    std::optional<double> Poe(No* no) {
        const TChave chave = chaveDe(no);
        nos.emplace(chave, no);
        return chave;
    }
    // Takes `no` out, unreleased, wherever it waits.
    void Tira(const No* no) {
        for (auto it = nos.lower_bound(chaveDe(no)); it != nos.end(); ++it) {
            if (it->second == no) {
                nos.erase(it);
                return;
            }
        }
    }
    const TNos& Nos() const { return nos; }

private:
    TNos nos;
    ChaveDe chaveDe;
};
