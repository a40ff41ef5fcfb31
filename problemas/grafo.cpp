/*
 * Reads a graph from text and answers questions about its edges and goals. Each line is split into
 * words and taken as a start, goal or h statement or as an edge, and nodes are numbered as edge
 * lines first name them. A statement may name a node before its edge appears, so those names are
 * resolved after the last line, once LigaAsArestas has turned the edges into each node's outgoing
 * list. Faults are collected and sorted by line at the end; only a text that is too large stops
 * the reading. A state carries its node's number in the first field.
 */
#include "problemas/grafo.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

// A piece of the text being read, valid only as long as that text. The quotes have to be
// remembered because a quoted word is a name, not a keyword, an arrow or a number.
struct TPalavra {
    std::string_view texto;
    bool entreAspas = false;
};

// The words of a line up to its comment, or the fault of a quote left open.
bool Palavras(std::string_view linha, std::vector<TPalavra>& palavras) {
    palavras.clear();
    std::size_t i = 0;
    while (i < linha.size()) {
        const char c = linha[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            const std::size_t fim = linha.find('"', i + 1);
            if (fim == std::string_view::npos) {
                return false;
            }
            // The view leaves the quotes out and may be empty. A "B C" 3 gives three words, only
            // the second marked as quoted.
            palavras.push_back({linha.substr(i + 1, fim - i - 1), true});
            i = fim + 1;
        } else {
            std::size_t fim = i;
            while (fim < linha.size() && linha[fim] != ' ' && linha[fim] != '\t' && linha[fim] != '\r' &&
                   linha[fim] != '#' && linha[fim] != '"') {
                ++fim;
            }
            palavras.push_back({linha.substr(i, fim - i), false});
            i = fim;
        }
    }
    return true;
}

// Quoting lets a node share its name with a keyword: "h" B 2 is an edge, while h B 2 gives a value
// to B.
bool EPalavraChave(const TPalavra& palavra, std::string_view a, std::string_view b) {
    return !palavra.entreAspas && (palavra.texto == a || palavra.texto == b);
}

// A name to resolve once every edge is read: the line that gave it, and what it is for.
struct TNomeAdiado {
    std::string nome;
    int linha;
};

}  // namespace

// The graph comes back even when `falhas` is not empty, with the edges, start or goals at fault
// possibly left out, so the caller has to look at `falhas` before using it.
TGrafo TGrafo::Le(std::istream& entrada, std::vector<TFalha>& falhas) {
    TGrafo grafo;
    falhas.clear();
    std::string texto;
    {
        char bloco[1 << 16];
        // The last block is usually short: the read then fails, but gcount still tells how much
        // arrived. The next read on the failed stream gets 0 and ends the loop.
        while (entrada.read(bloco, sizeof(bloco)) || entrada.gcount() > 0) {
            texto.append(bloco, static_cast<std::size_t>(entrada.gcount()));
            // Tested after each block, so an endless input is cut off within 64 KB of the limit,
            // with the graph still empty.
            if (texto.size() > kMaiorArquivo) {
                falhas.push_back({"grande", 0, {{"maior", std::to_string(kMaiorArquivo >> 20)}}});
                return grafo;
            }
        }
    }

    // Looked up by the line's own text, without a string made for each: a graph of a hundred thousand
    // nodes and three hundred thousand edges is read in well under a second.
    struct THashDoNome {
        using is_transparent = void;
        std::size_t operator()(std::string_view nome) const noexcept {
            return std::hash<std::string_view>{}(nome);
        }
    };
    std::unordered_map<std::string, int, THashDoNome, std::equal_to<>> numeroDoNome;
    // The last line may have no line end, hence the 1 more. An edge both ways takes two entries in
    // `lidas`, hence the double below.
    const std::size_t linhasPrevistas =
        static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\n')) + 1;
    numeroDoNome.reserve(linhasPrevistas);
    std::vector<TArestaLida> lidas;  // every edge in the order of the file, each way it goes
    lidas.reserve(2 * linhasPrevistas);
    const auto numero = [&](std::string_view nome) {
        if (const auto it = numeroDoNome.find(nome); it != numeroDoNome.end()) {
            return it->second;
        }
        // The number is the node's index in both `nomes` and `saidas`, so the two grow together,
        // and it is taken before either does.
        const int novo = static_cast<int>(grafo.nomes.size());
        numeroDoNome.emplace(std::string(nome), novo);
        grafo.nomes.emplace_back(nome);
        grafo.saidas.emplace_back();
        return novo;
    };
    std::optional<TNomeAdiado> inicio;
    bool inicioDito = false;  // on a line at fault
    bool objetivoDito = false;
    std::vector<TNomeAdiado> objetivos;
    std::vector<std::pair<TNomeAdiado, int>> valoresDeH;

    std::vector<TPalavra> palavras;
    int numeroDaLinha = 0;
    std::size_t comeco = 0;
    while (comeco < texto.size()) {
        std::size_t fim = texto.find('\n', comeco);
        if (fim == std::string::npos) {
            fim = texto.size();
        }
        const std::string_view linha(texto.data() + comeco, fim - comeco);
        comeco = fim + 1;
        // Counted before any line is skipped, so that blank lines and comments do not shift the
        // numbers in the faults.
        ++numeroDaLinha;
        const auto falha = [&](std::string codigo,
                               std::vector<std::pair<const char*, std::string>> valores = {}) {
            falhas.push_back({std::move(codigo), numeroDaLinha, std::move(valores)});
        };

        if (!Palavras(linha, palavras)) {
            falha("aspas");
            continue;
        }
        if (palavras.empty()) {
            continue;
        }
        if (const auto longa = std::find_if(palavras.begin(), palavras.end(),
                                            [](const TPalavra& p) { return p.texto.size() > kMaiorNome; });
            longa != palavras.end()) {
            falha("nome_longo", {{"maior", std::to_string(kMaiorNome)}});
            continue;
        }
        const TPalavra& primeira = palavras.front();
        if (std::any_of(palavras.begin(), palavras.end(),
                        [](const TPalavra& p) { return p.texto.empty(); })) {
            falha("nome_vazio");
            // The other ends of a bad edge are still nodes, so that only the line at fault is told.
            const bool chave = EPalavraChave(primeira, "inicio", "start") ||
                               EPalavraChave(primeira, "objetivo", "goal") ||
                               EPalavraChave(primeira, "h", "h");
            for (const TPalavra& palavra : palavras) {
                if (!chave && !palavra.texto.empty() && (palavra.entreAspas || palavra.texto != "->")) {
                    numero(palavra.texto);
                }
            }
            continue;
        }
        // A number: the cost of an edge or a value of h.
        const auto lido = [&](const TPalavra& palavra, const char* codigo,
                              long long maior) -> std::optional<int> {
            // The minus is taken off by hand, so that a negative number gets a fault of its own:
            // -3 is `_negativo`, while 3x, +3 and a quoted 3 are `_invalido`. An empty result
            // means the fault has already been told.
            long long valor = 0;
            const char* fimDoNumero = palavra.texto.data() + palavra.texto.size();
            const bool negativo = !palavra.texto.empty() && palavra.texto.front() == '-';
            const auto [resto, erro] =
                std::from_chars(palavra.texto.data() + (negativo ? 1 : 0), fimDoNumero, valor);
            // Overflow is let through here: a number too long for a long long is still a number,
            // judged below by its sign first and then by its size.
            if (palavra.entreAspas || resto != fimDoNumero || palavra.texto.size() == (negativo ? 1U : 0U) ||
                (erro != std::errc() && erro != std::errc::result_out_of_range)) {
                falha(std::string(codigo) + "_invalido",
                      {{"valor", std::string(palavra.texto)}, {"maior", std::to_string(maior)}});
                return std::nullopt;
            }
            if (negativo) {
                falha(std::string(codigo) + "_negativo", {{"valor", std::string(palavra.texto)}});
                return std::nullopt;
            }
            if (erro == std::errc::result_out_of_range || valor > maior) {
                falha(std::string(codigo) + "_invalido",
                      {{"valor", std::string(palavra.texto)}, {"maior", std::to_string(maior)}});
                return std::nullopt;
            }
            return static_cast<int>(valor);
        };

        if (EPalavraChave(primeira, "inicio", "start")) {
            if (palavras.size() != 2) {
                falha("forma_inicio");
                // Keeps a malformed start line from being told a second time as a missing start.
                inicioDito = true;
            } else if (inicio) {
                // The first start stays, and the fault names its line.
                falha("inicio_repetido", {{"antes", std::to_string(inicio->linha)}});
            } else {
                inicio = TNomeAdiado{std::string(palavras[1].texto), numeroDaLinha};
            }
            continue;
        }
        if (EPalavraChave(primeira, "objetivo", "goal")) {
            if (palavras.size() < 2) {
                falha("forma_objetivo");
                objetivoDito = true;
            }
            for (std::size_t i = 1; i < palavras.size(); ++i) {
                objetivos.push_back({std::string(palavras[i].texto), numeroDaLinha});
            }
            continue;
        }
        if (EPalavraChave(primeira, "h", "h")) {
            if (palavras.size() != 3) {
                falha("forma_h");
            } else if (const std::optional<int> valor = lido(palavras[2], "h", kMaiorH)) {
                valoresDeH.push_back({{std::string(palavras[1].texto), numeroDaLinha}, *valor});
            }
            continue;
        }

        // An edge: A B [cost], or A -> B [cost].
        const bool umSentido = palavras.size() >= 3 && !palavras[1].entreAspas && palavras[1].texto == "->";
        // The position just after the second name, where a cost may follow: A -> B 3 has its cost
        // at 3, A B 3 at 2. A quoted arrow is a name.
        const std::size_t nomes = umSentido ? 3 : 2;
        // A lone unquoted word makes no node. A quoted one does, and is then told as a badly
        // formed edge.
        if (palavras.size() == 1 && !primeira.entreAspas) {
            falha("desconhecida", {{"palavra", std::string(primeira.texto)}});
            continue;
        }
        // The ends of a bad edge are still nodes, so that only the line at fault is told.
        const int de = numero(palavras.front().texto);
        const int para = palavras.size() >= nomes ? numero(palavras[nomes - 1].texto) : de;
        if (palavras.size() < nomes || palavras.size() > nomes + 1) {
            falha("forma_aresta");
            continue;
        }
        int custo = 1;
        if (palavras.size() == nomes + 1) {
            const std::optional<int> valor = lido(palavras.back(), "custo", kMaiorCusto);
            // The fault has been told by `lido`; the edge is dropped, but its nodes stay.
            if (!valor) {
                continue;
            }
            custo = *valor;
        }
        lidas.push_back({de, para, custo, numeroDaLinha});
        // An edge from a node to itself is the same both ways, so it goes in once.
        if (!umSentido && de != para) {
            lidas.push_back({para, de, custo, numeroDaLinha});
        }
        grafo.unitarios = grafo.unitarios && custo == 1;
    }

    grafo.LigaAsArestas(std::move(lidas), falhas);

    // The names the statements gave, now that the nodes are known.
    const auto resolve = [&](const TNomeAdiado& nome) -> std::optional<int> {
        const auto it = numeroDoNome.find(nome.nome);
        if (it == numeroDoNome.end()) {
            falhas.push_back({"fora", nome.linha, {{"no", nome.nome}}});
            return std::nullopt;
        }
        return it->second;
    };
    // Sized only now that no more nodes can appear. A node given no value has h 0.
    grafo.h.assign(grafo.nomes.size(), 0);
    grafo.objetivos.assign(grafo.nomes.size(), 0);
    if (inicio) {
        if (const std::optional<int> n = resolve(*inicio)) {
            grafo.inicio = *n;
        }
    } else if (!inicioDito) {
        falhas.push_back({"sem_inicio", 0, {}});
    }
    if (objetivos.empty() && !objetivoDito) {
        falhas.push_back({"sem_objetivo", 0, {}});
    }
    for (const TNomeAdiado& objetivo : objetivos) {
        if (const std::optional<int> n = resolve(objetivo)) {
            unsigned char& marca = grafo.objetivos[static_cast<std::size_t>(*n)];
            // Counted before the mark is set, so a goal named twice counts once.
            grafo.quantosObjetivos += marca == 0 ? 1 : 0;
            marca = 1;
        }
    }
    // 0 means no value yet, since lines are numbered from 1.
    std::vector<int> linhaDoH(grafo.nomes.size(), 0);
    for (const auto& [nome, valor] : valoresDeH) {
        if (const std::optional<int> n = resolve(nome)) {
            const auto i = static_cast<std::size_t>(*n);
            // The same value given again is accepted; only a different one is a fault, told with
            // the line of the one before.
            if (linhaDoH[i] != 0 && grafo.h[i] != valor) {
                falhas.push_back(
                    {"h_repetido", nome.linha, {{"no", nome.nome}, {"antes", std::to_string(linhaDoH[i])}}});
            }
            linhaDoH[i] = nome.linha;
            grafo.h[i] = valor;
        }
    }
    // Line by line, then what concerns the whole text.
    const auto ordem = [](const TFalha& falha) {
        return falha.linha == 0 ? std::numeric_limits<int>::max() : falha.linha;
    };
    // Faults of edges and names were added after the reading loop, so the list is out of order
    // here. A stable sort keeps the faults of one line in the order they were found.
    std::stable_sort(falhas.begin(), falhas.end(),
                     [&](const TFalha& a, const TFalha& b) { return ordem(a) < ordem(b); });
    return grafo;
}

// Keeps the first edge of each ordered pair of nodes and fills `saidas` in the order of the file;
// `nomes` and `saidas` must already hold every node. For A B 3 and then A B 5, `lidas` has four
// entries: the first two stay, the other two share a line and make one fault, and the graph counts
// 1 edge.
void TGrafo::LigaAsArestas(std::vector<TArestaLida> lidas, std::vector<TFalha>& falhas) {
    // By their ends, each pair's edges in the order of the file: sorting finds the repeated ones at a
    // fraction of the cost of a map of pairs, whose cache misses took most of the reading of a large
    // graph.
    struct TNoPar {
        std::uint64_t par;  // the ends, `de` in the high half
        std::uint32_t i;    // in `lidas`
        // Compares the fields as declared, so `par` has to come before `i`.
        auto operator<=>(const TNoPar&) const = default;
    };
    const auto par = [](int de, int para) {
        return (static_cast<std::uint64_t>(de) << 32) | static_cast<std::uint32_t>(para);
    };
    std::vector<TNoPar> porPar(lidas.size());
    for (std::uint32_t i = 0; i < porPar.size(); ++i) {
        porPar[i] = {par(lidas[i].de, lidas[i].para), i};
    }
    std::sort(porPar.begin(), porPar.end());
    // The first edge of a pair, the one that stays, or none.
    const auto primeira = [&](std::uint64_t procurado) -> const TArestaLida* {
        // With `i` at 0, the search lands on the pair's first entry, the earliest in the file.
        const auto it = std::lower_bound(porPar.begin(), porPar.end(), TNoPar{procurado, 0});
        return it != porPar.end() && it->par == procurado ? &lidas[it->i] : nullptr;
    };

    std::vector<unsigned char> fica(lidas.size(), 0);
    std::vector<std::uint32_t> repetidas;  // given again at another cost
    std::size_t primeiraDoPar = 0;
    for (std::size_t k = 0; k < porPar.size(); ++k) {
        // Equal pairs are side by side after the sort, so a new one opens where the neighbour
        // differs. A repeat at the same cost is dropped without a fault.
        if (k == 0 || porPar[k - 1].par != porPar[k].par) {
            primeiraDoPar = k;
            fica[porPar[k].i] = 1;
        } else if (lidas[porPar[k].i].custo != lidas[porPar[primeiraDoPar].i].custo) {
            repetidas.push_back(porPar[k].i);
        }
    }
    // One fault per line: an edge both ways given again may differ both ways.
    std::sort(repetidas.begin(), repetidas.end());
    int ultimaLinha = 0;
    for (const std::uint32_t i : repetidas) {
        const TArestaLida& aresta = lidas[i];
        // The sorted indexes put the entries of one line side by side, so comparing with the last
        // line told is enough.
        if (aresta.linha == ultimaLinha) {
            continue;
        }
        ultimaLinha = aresta.linha;
        falhas.push_back({"aresta_repetida",
                          aresta.linha,
                          {{"de", nomes[static_cast<std::size_t>(aresta.de)]},
                           {"para", nomes[static_cast<std::size_t>(aresta.para)]},
                           {"antes", std::to_string(primeira(par(aresta.de, aresta.para))->custo)},
                           {"custo", std::to_string(aresta.custo)}}});
    }

    // Counting first lets each outgoing list take its memory once, for just the edges that stay.
    std::vector<std::size_t> grau(nomes.size(), 0);
    for (std::size_t i = 0; i < lidas.size(); ++i) {
        grau[static_cast<std::size_t>(lidas[i].de)] += fica[i];
    }
    for (std::size_t n = 0; n < nomes.size(); ++n) {
        saidas[n].reserve(grau[n]);
    }
    // An edge both ways at one cost counts once, and leaves the graph reversible.
    for (std::size_t i = 0; i < lidas.size(); ++i) {
        if (fica[i] == 0) {
            continue;
        }
        const TArestaLida& aresta = lidas[i];
        saidas[static_cast<std::size_t>(aresta.de)].push_back({aresta.para, aresta.custo});
        // For an edge from a node to itself, the way back is that same edge, and the <= below
        // counts it. A -> B 2 with B -> A 2 counts as one edge both ways; with B -> A 3 they count
        // as two and set `maoUnica`.
        const TArestaLida* volta = primeira(par(aresta.para, aresta.de));
        const bool desfeita = volta != nullptr && volta->custo == aresta.custo;
        maoUnica = maoUnica || !desfeita;
        arestas += !desfeita || aresta.de <= aresta.para ? 1 : 0;
    }
}

// Replaces the file's order of each outgoing list by that of the target names, compared byte by
// byte: 10 comes before 2. The node numbers do not change, so start, goals and h stay valid.
void TGrafo::OrdenaPorNome() {
    for (std::vector<TAresta>& arestasDoNo : saidas) {
        std::stable_sort(arestasDoNo.begin(), arestasDoNo.end(), [&](const TAresta& a, const TAresta& b) {
            return nomes[static_cast<std::size_t>(a.para)] < nomes[static_cast<std::size_t>(b.para)];
        });
    }
}

TEstado TGrafo::UnicoObjetivo() const {
    // Takes the lowest-numbered goal when there are several. With none, the number is one past the
    // last node, so a goal must exist.
    const auto it = std::find(objetivos.begin(), objetivos.end(), 1);
    return TEstado(static_cast<int>(it - objetivos.begin()), 0, 0);
}

int TGrafo::CustoDaAresta(TEstado de, TEstado para) const {
    // -1 means no edge, and cannot be mistaken for a cost, since Le refuses negative ones; 0 is a
    // cost like the others.
    int menor = -1;
    for (const TAresta& aresta : saidas[static_cast<std::size_t>(de.Missionarios())]) {
        if (aresta.para == para.Missionarios() && (menor < 0 || aresta.custo < menor)) {
            menor = aresta.custo;
        }
    }
    return menor;
}
