#include "problemas/grafo/grafo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace {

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

bool EPalavraChave(const TPalavra& palavra, std::string_view a, std::string_view b) {
    return !palavra.entreAspas && (palavra.texto == a || palavra.texto == b);
}

// What makes a word no text to show: a byte that is not UTF-8, or a control character. The catalogue's
// code, and the value its message names.
struct TDefeito {
    const char* codigo;
    const char* nome;
    std::string valor;
};

std::string Escrito(const char* molde, unsigned valor) {
    char escrito[16];
    std::snprintf(escrito, sizeof escrito, molde, valor);
    return escrito;
}

std::optional<TDefeito> DefeitoDoTexto(std::string_view texto) {
    // Below it, a point written in so many bytes could have taken fewer.
    static constexpr char32_t kMenorPonto[] = {0, 0, 0x80, 0x800, 0x10000};
    std::size_t i = 0;
    while (i < texto.size()) {
        const auto primeiro = static_cast<unsigned char>(texto[i]);
        const std::size_t tamanho = primeiro < 0x80               ? 1
                                    : (primeiro & 0xE0U) == 0xC0U ? 2
                                    : (primeiro & 0xF0U) == 0xE0U ? 3
                                    : (primeiro & 0xF8U) == 0xF0U ? 4
                                                                  : 0;
        char32_t ponto = tamanho <= 1 ? primeiro : primeiro & (0x7FU >> tamanho);
        bool inteiro = tamanho != 0 && i + tamanho <= texto.size();
        for (std::size_t k = 1; inteiro && k < tamanho; ++k) {
            const auto seguinte = static_cast<unsigned char>(texto[i + k]);
            inteiro = (seguinte & 0xC0U) == 0x80U;
            ponto = (ponto << 6) | (seguinte & 0x3FU);
        }
        if (!inteiro || ponto < kMenorPonto[tamanho] || (ponto >= 0xD800 && ponto <= 0xDFFF) ||
            ponto > 0x10FFFF) {
            return TDefeito{"bytes", "byte", Escrito("0x%02X", primeiro)};
        }
        if (ponto < 0x20 || (ponto >= 0x7F && ponto <= 0x9F)) {
            return TDefeito{"controle", "caractere", Escrito("U+%04X", static_cast<unsigned>(ponto))};
        }
        i += tamanho;
    }
    return std::nullopt;
}

// A name to resolve once every edge is read: the line that gave it, and what it is for.
struct TNomeAdiado {
    std::string nome;
    int linha;
};

}  // namespace

TGrafo TGrafo::Le(std::istream& entrada, std::vector<TFalha>& falhas) {
    TGrafo grafo;
    falhas.clear();
    std::string texto;
    {
        char bloco[1 << 16];
        while (entrada.read(bloco, sizeof(bloco)) || entrada.gcount() > 0) {
            texto.append(bloco, static_cast<std::size_t>(entrada.gcount()));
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
    const std::size_t linhasPrevistas =
        static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\n')) + 1;
    numeroDoNome.reserve(linhasPrevistas);
    std::vector<TArestaLida> lidas;  // every edge in the order of the file, each way it goes
    lidas.reserve(2 * linhasPrevistas);
    const auto numero = [&](std::string_view nome) {
        if (const auto it = numeroDoNome.find(nome); it != numeroDoNome.end()) {
            return it->second;
        }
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
    // A byte-order mark opens the text of many an editor: it is not part of the first name.
    std::size_t comeco = texto.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    while (comeco < texto.size()) {
        std::size_t fim = texto.find('\n', comeco);
        if (fim == std::string::npos) {
            fim = texto.size();
        }
        const std::string_view linha(texto.data() + comeco, fim - comeco);
        comeco = fim + 1;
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
        const TPalavra& primeira = palavras.front();
        const bool eInicio = EPalavraChave(primeira, "inicio", "start");
        const bool eObjetivo = EPalavraChave(primeira, "objetivo", "goal");
        const bool eH = EPalavraChave(primeira, "h", "h");
        const bool umSentido = palavras.size() >= 3 && !palavras[1].entreAspas && palavras[1].texto == "->";
        // A line at fault: the names it gives stay nodes (those glued to an arrow too), so that only the
        // line at fault is told. A start or goal it gives is not missing as well.
        const auto recusa = [&](std::string codigo,
                                std::vector<std::pair<const char*, std::string>> valores = {}) {
            falha(std::move(codigo), std::move(valores));
            inicioDito = inicioDito || eInicio;
            objetivoDito = objetivoDito || eObjetivo;
            if (eInicio || eObjetivo) {
                return;
            }
            const auto guarda = [&](std::string_view nome) {
                if (!nome.empty() && nome.size() <= kMaiorNome && !DefeitoDoTexto(nome)) {
                    numero(nome);
                }
            };
            // An h line names one node; an edge's last word, from the third on, is its cost when it
            // reads as a number, a bad one included.
            const auto ehCusto = [](const TPalavra& palavra) {
                const std::string_view texto = palavra.texto;
                return !palavra.entreAspas && !texto.empty() &&
                       (std::isdigit(static_cast<unsigned char>(texto.front())) != 0 ||
                        texto.front() == '-' || texto.front() == '+');
            };
            const std::size_t ate = eH ? std::min<std::size_t>(palavras.size(), 2)
                                    : palavras.size() >= 3 && ehCusto(palavras.back()) ? palavras.size() - 1
                                                                                       : palavras.size();
            for (std::size_t i = eH ? 1 : 0; i < ate; ++i) {
                std::string_view resto = palavras[i].texto;
                for (std::size_t seta = 0; !palavras[i].entreAspas && (seta = resto.find("->")) != resto.npos;
                     resto.remove_prefix(seta + 2)) {
                    guarda(resto.substr(0, seta));
                }
                guarda(resto);
            }
        };

        std::optional<TDefeito> defeito;
        for (std::size_t i = 0; i < palavras.size() && !defeito; ++i) {
            defeito = DefeitoDoTexto(palavras[i].texto);
        }
        if (defeito) {
            recusa(defeito->codigo, {{defeito->nome, std::move(defeito->valor)}});
            continue;
        }
        if (std::any_of(palavras.begin(), palavras.end(),
                        [](const TPalavra& p) { return p.texto.size() > kMaiorNome; })) {
            recusa("nome_longo", {{"maior", std::to_string(kMaiorNome)}});
            continue;
        }
        if (std::any_of(palavras.begin(), palavras.end(),
                        [](const TPalavra& p) { return p.texto.empty(); })) {
            recusa("nome_vazio");
            continue;
        }
        // A number: the cost of an edge or a value of h. A sign is no part of it: a minus before a
        // number other than 0 is told as a negative one.
        const auto lido = [&](const TPalavra& palavra, const char* codigo,
                              long long maior) -> std::optional<int> {
            long long valor = 0;
            const char* fimDoNumero = palavra.texto.data() + palavra.texto.size();
            const bool negativo = !palavra.texto.empty() && palavra.texto.front() == '-';
            const auto [resto, erro] =
                std::from_chars(palavra.texto.data() + (negativo ? 1 : 0), fimDoNumero, valor);
            const std::string_view algarismos = palavra.texto.substr(negativo ? 1 : 0);
            const bool numeral = !palavra.entreAspas && resto == fimDoNumero && !algarismos.empty() &&
                                 algarismos.front() >= '0' && algarismos.front() <= '9' &&
                                 (erro == std::errc() || erro == std::errc::result_out_of_range);
            if (negativo && numeral && (valor != 0 || erro != std::errc())) {
                recusa(std::string(codigo) + "_negativo", {{"valor", std::string(palavra.texto)}});
                return std::nullopt;
            }
            if (!numeral || negativo || erro == std::errc::result_out_of_range || valor > maior) {
                recusa(std::string(codigo) + "_invalido",
                       {{"valor", std::string(palavra.texto)}, {"maior", std::to_string(maior)}});
                return std::nullopt;
            }
            return static_cast<int>(valor);
        };

        if (eInicio) {
            if (palavras.size() != 2) {
                falha("forma_inicio");
                inicioDito = true;
            } else if (inicio) {
                falha("inicio_repetido", {{"antes", std::to_string(inicio->linha)}});
            } else {
                inicio = TNomeAdiado{std::string(palavras[1].texto), numeroDaLinha};
            }
            continue;
        }
        if (eObjetivo) {
            if (palavras.size() < 2) {
                falha("forma_objetivo");
                objetivoDito = true;
            }
            for (std::size_t i = 1; i < palavras.size(); ++i) {
                objetivos.push_back({std::string(palavras[i].texto), numeroDaLinha});
            }
            continue;
        }
        if (eH) {
            if (palavras.size() != 3) {
                recusa("forma_h");
            } else if (const std::optional<int> valor = lido(palavras[2], "h", kMaiorH)) {
                valoresDeH.push_back({{std::string(palavras[1].texto), numeroDaLinha}, *valor});
            }
            continue;
        }

        // An edge: A B [cost], or A -> B [cost]. An arrow anywhere else, or written against a name, is
        // a malformed edge, not a name.
        const std::size_t nomes = umSentido ? 3 : 2;
        if (palavras.size() == 1 && !primeira.entreAspas) {
            falha("desconhecida", {{"palavra", std::string(primeira.texto)}});
            continue;
        }
        bool setaFora = false;
        for (std::size_t i = 0; i < palavras.size(); ++i) {
            setaFora = setaFora || (!(umSentido && i == 1) && !palavras[i].entreAspas &&
                                    palavras[i].texto.find("->") != std::string_view::npos);
        }
        if (palavras.size() < nomes || palavras.size() > nomes + 1 || setaFora) {
            recusa("forma_aresta");
            continue;
        }
        int custo = 1;
        if (palavras.size() == nomes + 1) {
            const std::optional<int> valor = lido(palavras.back(), "custo", kMaiorCusto);
            if (!valor) {
                continue;
            }
            custo = *valor;
        }
        const int de = numero(palavras.front().texto);
        const int para = numero(palavras[nomes - 1].texto);
        lidas.push_back({de, para, custo, numeroDaLinha});
        if (!umSentido && de != para) {
            lidas.push_back({para, de, custo, numeroDaLinha});
        }
        grafo.unitarios = grafo.unitarios && custo == 1;
    }

    grafo.LigaAsArestas(std::move(lidas), falhas);
    // A node an h line names that is no edge's end, such as an isolated goal: it has no edges. After the
    // ends of the edges, so that these keep their numbers wherever the h lines stand.
    for (const auto& dado : valoresDeH) {
        numero(dado.first.nome);
    }

    // The names the statements gave, now that the nodes are known.
    const auto resolve = [&](const TNomeAdiado& nome) -> std::optional<int> {
        const auto it = numeroDoNome.find(nome.nome);
        if (it == numeroDoNome.end()) {
            falhas.push_back({"fora", nome.linha, {{"no", nome.nome}}});
            return std::nullopt;
        }
        return it->second;
    };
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
            grafo.quantosObjetivos += marca == 0 ? 1 : 0;
            marca = 1;
        }
    }
    std::vector<int> linhaDoH(grafo.nomes.size(), 0);
    for (const auto& [nome, valor] : valoresDeH) {
        if (const std::optional<int> n = resolve(nome)) {
            const auto i = static_cast<std::size_t>(*n);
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
    std::stable_sort(falhas.begin(), falhas.end(),
                     [&](const TFalha& a, const TFalha& b) { return ordem(a) < ordem(b); });
    return grafo;
}

void TGrafo::LigaAsArestas(std::vector<TArestaLida> lidas, std::vector<TFalha>& falhas) {
    // By their ends, each pair's edges in the order of the file: sorting finds the repeated ones at a
    // fraction of the cost of a map of pairs, whose cache misses took most of the reading of a large
    // graph.
    struct TNoPar {
        std::uint64_t par;  // the ends, `de` in the high half
        std::uint32_t i;    // in `lidas`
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
        const auto it = std::lower_bound(porPar.begin(), porPar.end(), TNoPar{procurado, 0});
        return it != porPar.end() && it->par == procurado ? &lidas[it->i] : nullptr;
    };

    std::vector<unsigned char> fica(lidas.size(), 0);
    std::vector<std::uint32_t> repetidas;  // given again at another cost
    std::size_t primeiraDoPar = 0;
    for (std::size_t k = 0; k < porPar.size(); ++k) {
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
        const TArestaLida* volta = primeira(par(aresta.para, aresta.de));
        const bool desfeita = volta != nullptr && volta->custo == aresta.custo;
        maoUnica = maoUnica || !desfeita;
        arestas += !desfeita || aresta.de <= aresta.para ? 1 : 0;
    }
}

void TGrafo::OrdenaPorNome() {
    for (std::vector<TAresta>& arestasDoNo : saidas) {
        std::stable_sort(arestasDoNo.begin(), arestasDoNo.end(), [&](const TAresta& a, const TAresta& b) {
            return nomes[static_cast<std::size_t>(a.para)] < nomes[static_cast<std::size_t>(b.para)];
        });
    }
}

TEstado TGrafo::UnicoObjetivo() const {
    const auto it = std::find(objetivos.begin(), objetivos.end(), 1);
    return TEstado(static_cast<int>(it - objetivos.begin()), 0, 0);
}

int TGrafo::CustoDaAresta(TEstado de, TEstado para) const {
    int menor = -1;
    for (const TAresta& aresta : saidas[static_cast<std::size_t>(de.Missionarios())]) {
        if (aresta.para == para.Missionarios() && (menor < 0 || aresta.custo < menor)) {
            menor = aresta.custo;
        }
    }
    return menor;
}
