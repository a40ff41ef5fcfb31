#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/estado.h"
#include "problemas/conceito.h"

// A graph written as text, one statement a line:
//   # a comment, to the end of the line
//   inicio Arad                 (or: start Arad)
//   objetivo Bucharest          (or: goal; one or more names)
//   Arad Sibiu 140              an edge both ways, with its cost (1 when left out)
//   Arad -> Zerind 75           an edge one way
//   h Arad 366                  the heuristic's value at a node (0 when left out)
// A name is one word, or any text in double quotes, in UTF-8 and with no control character. The nodes
// are the ends of the edges and the nodes an h line names; the children of a node are the ends of its
// edges in the order the file gives them.
class TGrafo {
public:
    using Estado = TEstado;
    using Movimento = int;  // the edge's place among the node's
    using HashDoEstado = THashDoEstado;
    static constexpr int kMaiorCusto = 10000;
    static constexpr int kMaiorH = 1000000;
    static constexpr std::size_t kMaiorNome = 200;
    static constexpr std::size_t kMaiorArquivo = std::size_t{64} << 20;

    struct TAresta {
        int para;
        int custo;
    };

    // What is wrong with the text: the catalogue's code (after "grafo."), the line (from 1; 0 for the
    // whole text) and the values the message names.
    struct TFalha {
        std::string codigo;
        int linha = 0;
        std::vector<std::pair<const char*, std::string>> valores;  // names are literals
    };

    // Reads a graph; on any fault, `falhas` lists them all (each line's first), in order, and the graph
    // is not to be used.
    static TGrafo Le(std::istream& texto, std::vector<TFalha>& falhas);

    // Sorts each node's children by name, as exam questions often do.
    void OrdenaPorNome();

    TEstado Inicial() const { return TEstado(inicio, 0, 0); }
    bool Objetivo(TEstado estado) const {
        return objetivos[static_cast<std::size_t>(estado.Missionarios())] != 0;
    }

    template <typename Filho>
    void Filhos(TEstado estado, Filho&& filho) const {
        int indice = 0;
        for (const TAresta& aresta : saidas[static_cast<std::size_t>(estado.Missionarios())]) {
            EntregaFilho(filho, TEstado(aresta.para, 0, 0), aresta.custo, indice++);
        }
    }

    int H(TEstado estado) const { return h[static_cast<std::size_t>(estado.Missionarios())]; }
    bool CustosUnitarios() const { return unitarios; }
    // Every edge both ways at the same cost, and one goal: a search back from the goal walks the same
    // edges.
    bool Reversivel() const { return !maoUnica && quantosObjetivos == 1; }
    TEstado UnicoObjetivo() const;
    // The cost of the edge from `de` to `para` (the cheapest, for a pair joined twice), or -1.
    int CustoDaAresta(TEstado de, TEstado para) const;

    std::size_t Nos() const { return nomes.size(); }
    // The edges as the file gives them: one both ways counts once.
    std::size_t Arestas() const { return arestas; }
    std::size_t EstadosNumerados() const { return nomes.size(); }
    std::size_t NumeroDoEstado(TEstado estado) const {
        return static_cast<std::size_t>(estado.Missionarios());
    }
    TEstado EstadoDoNumero(std::size_t numero) const { return TEstado(static_cast<int>(numero), 0, 0); }
    std::string Texto(TEstado estado) const { return Nome(estado); }
    const std::string& Nome(TEstado estado) const {
        return nomes[static_cast<std::size_t>(estado.Missionarios())];
    }

private:
    // An edge as a line gives it, one way.
    struct TArestaLida {
        int de;
        int para;
        int custo;
        int linha;
    };
    // Puts the edges read into `saidas`, in the order of the file: an edge given again at the same cost
    // is the same edge; at another cost, a fault of its line (one per line). Then counts them: an edge
    // both ways at one cost counts once, and leaves the graph reversible.
    void LigaAsArestas(std::vector<TArestaLida> lidas, std::vector<TFalha>& falhas);

    std::vector<std::string> nomes;
    std::vector<std::vector<TAresta>> saidas;
    std::vector<int> h;
    std::vector<unsigned char> objetivos;
    int inicio = 0;
    std::size_t quantosObjetivos = 0;
    std::size_t arestas = 0;
    bool maoUnica = false;
    bool unitarios = true;
};

// The h the graph's file gives each node, as the views hold a heuristic: the graph shared, so that it may
// outlive the problem it came from.
struct THeuristicaDoArquivo {
    std::shared_ptr<const TGrafo> grafo;

    int operator()(TEstado estado) const { return grafo->H(estado); }
};
