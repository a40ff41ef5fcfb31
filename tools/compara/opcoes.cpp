#include "tools/compara/opcoes.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <span>

#include "nucleo/texto.h"
#include "tools/compara/arvore.h"
#include "tools/compara/curva.h"
#include "tools/compara/passos.h"
#include "tools/compara/tabela.h"

namespace {

using TVistas = unsigned;  // a set of views, one bit each

constexpr TVistas Em(TVista vista) {
    return 1u << static_cast<unsigned>(vista);
}
constexpr TVistas kDesenhos = Em(TVista::Arvore) | Em(TVista::Pagina);
constexpr TVistas kUmaBusca = kDesenhos | Em(TVista::Passos);
constexpr TVistas kTodas =
    kUmaBusca | Em(TVista::Tabela) | Em(TVista::Curva) | Em(TVista::Escala) | Em(TVista::Laboratorio);

// How the messages name each view, in the order of TVista.
constexpr const char* kNomesDasVistas[] = {"tabela",   "--curva", "--escala",     "--arvore",
                                           "--passos", "--html",  "--heuristicas"};

using TErro = std::optional<std::string>;

// A whole number from `menor` to `maior`, or the message that says it is not.
template <typename Numero>
TErro LeNumero(const std::string& opcao, const std::string& texto, Numero menor, Numero maior,
               Numero& valor) {
    const char* fim = texto.data() + texto.size();
    const auto [resto, erro] = std::from_chars(texto.data(), fim, valor);
    if (texto.empty() || erro != std::errc() || resto != fim || valor < menor || valor > maior) {
        return "numero invalido para " + opcao + ": '" + texto + "' (use de " + std::to_string(menor) +
               " a " + std::to_string(maior) + ")";
    }
    return std::nullopt;
}

template <typename Numero>
TErro LeNumero(const std::string& opcao, const std::string& texto, Numero menor, Numero maior,
               std::optional<Numero>& valor) {
    Numero lido{};
    TErro erro = LeNumero(opcao, texto, menor, maior, lido);
    valor = lido;
    return erro;
}

constexpr int kMenorInt = std::numeric_limits<int>::min();
constexpr int kMaiorInt = std::numeric_limits<int>::max();

// The strategy of `letra`, or the message that names the letters there are.
TErro LeEstrategia(const std::string& opcao, const std::string& letra, const TEstrategia*& estrategia) {
    estrategia = letra.size() == 1 ? EstrategiaDaLetra(letra[0]) : nullptr;
    if (estrategia == nullptr) {
        std::string letras;
        for (const TEstrategia& uma : Estrategias()) {
            letras += letras.empty() ? "" : (&uma == &Estrategias().back() ? " ou " : ", ");
            letras += uma.letra;
        }
        return "estrategia invalida para " + opcao + ": '" + letra + "' (use " + letras + ")";
    }
    return std::nullopt;
}

TErro EscolheBusca(TOpcoesCompara& opcoes, TVista vista, const std::string& opcao, const std::string& letra) {
    opcoes.vista = vista;
    return LeEstrategia(opcao, letra, opcoes.estrategia);
}

// One strategy, or two side by side: "X" or "X,Y".
TErro EscolheBuscas(TOpcoesCompara& opcoes, const std::string& opcao, const std::string& letras) {
    opcoes.vista = TVista::Pagina;
    const auto virgula = letras.find(',');
    if (TErro erro = LeEstrategia(opcao, letras.substr(0, virgula), opcoes.estrategia)) {
        return erro;
    }
    if (virgula == std::string::npos) {
        return std::nullopt;
    }
    return LeEstrategia(opcao, letras.substr(virgula + 1), opcoes.outra);
}

// One option: its name, the name of its value in the help (none for a flag), the views it applies to,
// its help text and how it is read.
struct TOpcao {
    const char* nome;
    const char* valor;
    TVistas vistas;
    bool escolheVista;
    std::string (*ajuda)();
    TErro (*le)(TOpcoesCompara& opcoes, const std::string& valor);
};

// clang-format off
const TOpcao kOpcoes[] = {
    {"--csv", nullptr, Em(TVista::Tabela) | Em(TVista::Curva) | Em(TVista::Escala) | Em(TVista::Laboratorio), false,
     [] { return std::string("a tabela (a curva, a escala) em CSV; a memoria em bytes, como numero inteiro"); },
     [](TOpcoesCompara& o, const std::string&) -> TErro { o.csv = true; return std::nullopt; }},
    {"--missionarios", "M", kTodas & ~Em(TVista::Escala), false,
     [] { return "missionarios do problema, de 0 a " + std::to_string(kMaisPessoas) + " (padrao: " +
                 std::to_string(kMissionariosPadrao) + ")"; },
     [](TOpcoesCompara& o, const std::string& v) { return LeNumero("--missionarios", v, 0, kMaisPessoas, o.missionarios); }},
    {"--canibais", "C", kTodas & ~Em(TVista::Escala), false,
     [] { return "canibais do problema, de 0 a " + std::to_string(kMaisPessoas) + " (padrao: " +
                 std::to_string(kCanibaisPadrao) + "); na margem inicial, nao mais\n"
                 "canibais do que missionarios, a nao ser sem missionario algum"; },
     [](TOpcoesCompara& o, const std::string& v) { return LeNumero("--canibais", v, 0, kMaisPessoas, o.canibais); }},
    {"--barco", "K", kTodas, false,
     [] { return "lugares no barco, de 1 a " + std::to_string(kMaiorBarco) + " (padrao: " +
                 std::to_string(kBarcoPadrao) + "); nunca mais canibais do que\nmissionarios a bordo, a nao ser sem missionario"; },
     [](TOpcoesCompara& o, const std::string& v) { return LeNumero("--barco", v, 1, kMaiorBarco, o.barco); }},
    {"--max-nos", "N", kTodas, false,
     [] { return "interrompe cada busca quando mais de N nos entraram na fronteira (as rodadas da\n"
                 "iterativa somadas), de 1 a " + std::to_string(kMaiorMaxNos) + " (padrao: " +
                 std::to_string(kMaxNosPadrao) + ")"; },
     [](TOpcoesCompara& o, const std::string& v) { return LeNumero<std::uint64_t>("--max-nos", v, 1, kMaiorMaxNos, o.maxNos); }},
    {"--limite", "N", kTodas & ~Em(TVista::Curva) & ~Em(TVista::Laboratorio), false,
     [] { return "limite da busca em profundidade limitada (padrao: " + std::to_string(kLimitePadrao) +
                 "). -1 e \"sem limite,\nrecusando estados do caminho atual\", como no programa interativo;\n"
                 "abaixo de -1, so a raiz"; },
     [](TOpcoesCompara& o, const std::string& v) { return LeNumero("--limite", v, kMenorInt, kMaiorInt, o.limite); }},
    {"--curva", nullptr, kTodas, true,
     [] { return "a busca limitada limite a limite, de --de (padrao: " + std::to_string(kCurvaDe) +
                 ") ate --ate (padrao: " + std::to_string(kCurvaAte) + "),\ncom os totais que a iterativa "
                 "teria depois das rodadas 1 a n"; },
     [](TOpcoesCompara& o, const std::string&) -> TErro { o.vista = TVista::Curva; return std::nullopt; }},
    {"--escala", nullptr, kTodas, true,
     [] { return "as estrategias nos problemas de n missionarios e n canibais, de n = --de\n(padrao: " +
                 std::to_string(kEscalaDe) + ") a --ate (padrao: " + std::to_string(kEscalaAte) +
                 "), com o barco de --barco: estados alcancaveis,\nmenor numero de travessias e, por "
                 "estrategia, solucao, profundidade, visitados,\ngerados, memoria e tempo"; },
     [](TOpcoesCompara& o, const std::string&) -> TErro { o.vista = TVista::Escala; return std::nullopt; }},
    {"--de", "N", Em(TVista::Curva) | Em(TVista::Escala), false,
     [] { return "o primeiro limite da curva (de 0 a " + std::to_string(kMaiorLimiteDaCurva) +
                 "), ou o primeiro n da escala (de 0 a " + std::to_string(kMaisPessoas) + ")"; },
     [](TOpcoesCompara& o, const std::string& v) { return LeNumero("--de", v, kMenorInt, kMaiorInt, o.de); }},
    {"--ate", "M", Em(TVista::Curva) | Em(TVista::Escala), false,
     [] { return std::string("o ultimo limite da curva, ou o ultimo n da escala, nos mesmos intervalos"); },
     [](TOpcoesCompara& o, const std::string& v) { return LeNumero("--ate", v, kMenorInt, kMaiorInt, o.ate); }},
    {"--heuristica", "NOME", kTodas & ~Em(TVista::Curva) & ~Em(TVista::Laboratorio), false,
     [] {
         std::string texto = "a chave do A* e da busca gulosa (padrao: " + std::string(kHeuristicaPadrao) + "):";
         for (const THeuristicaNomeada& h : Heuristicas()) {
             texto += "\n  " + std::string(h.nome) + std::string(14 - std::string(h.nome).size(), ' ') + h.descricao;
         }
         return texto;
     },
     [](TOpcoesCompara& o, const std::string& v) -> TErro {
         const auto& todas = Heuristicas();
         if (std::none_of(todas.begin(), todas.end(), [&](const THeuristicaNomeada& h) { return v == h.nome; })) {
             std::string nomes;
             for (const THeuristicaNomeada& h : todas) {
                 nomes += (nomes.empty() ? "" : ", ") + std::string(h.nome);
             }
             return "heuristica desconhecida: '" + v + "' (use " + nomes + ")";
         }
         o.heuristica = v;
         return std::nullopt;
     }},
    {"--heuristicas", nullptr, kTodas, true,
     [] { return std::string("o laboratorio de heuristicas: cada uma conferida com o custo exato de cada estado\n"
                             "(admissivel? consistente?) e o A* e a busca gulosa com ela"); },
     [](TOpcoesCompara& o, const std::string&) -> TErro { o.vista = TVista::Laboratorio; return std::nullopt; }},
    {"--arvore", "X", kTodas, true,
     [] { return std::string("escreve em formato Graphviz (dot) a arvore de busca da estrategia X:\n"
                             "L largura, P profundidade, B limitada, I iterativa (a ultima rodada), A A*"); },
     [](TOpcoesCompara& o, const std::string& v) { return EscolheBusca(o, TVista::Arvore, "--arvore", v); }},
    {"--profundidade", "N", kDesenhos, false,
     [] { return std::string("corta a arvore abaixo da profundidade N (0: so a raiz)"); },
     [](TOpcoesCompara& o, const std::string& v) { return LeNumero("--profundidade", v, 0, kMaiorInt, o.profundidadeCorte); }},
    {"--sem-descartes", nullptr, kDesenhos, false,
     [] { return std::string("omite da arvore os filhos descartados (invalidos, alem do limite, repetidos)"); },
     [](TOpcoesCompara& o, const std::string&) -> TErro { o.semDescartes = true; return std::nullopt; }},
    {"--forca", nullptr, kDesenhos, false,
     [] { return "desenha a arvore mesmo com mais de " + std::to_string(kMaisNosDesenhados) + " nos"; },
     [](TOpcoesCompara& o, const std::string&) -> TErro { o.forca = true; return std::nullopt; }},
    {"--passos", "X", kTodas, true,
     [] { return std::string("a busca da estrategia X passo a passo, em texto: cada no tomado, o destino de\n"
                             "cada filho, a fronteira depois do passo e os numeros ate ali"); },
     [](TOpcoesCompara& o, const std::string& v) { return EscolheBusca(o, TVista::Passos, "--passos", v); }},
    {"--max-passos", "K", Em(TVista::Passos), false,
     [] { return "mostra no maximo K passos (sem ela, buscas longas mostram os primeiros " +
                 std::to_string(kPassosSemPedido) + ")"; },
     [](TOpcoesCompara& o, const std::string& v) { return LeNumero("--max-passos", v, 0, kMaiorInt, o.maxPassos); }},
    {"--json", nullptr, Em(TVista::Passos), false,
     [] { return std::string("o passo a passo como um documento JSON (a forma esta em docs/passos-json.md)"); },
     [](TOpcoesCompara& o, const std::string&) -> TErro { o.json = true; return std::nullopt; }},
    {"--html", "X", kTodas, true,
     [] { return std::string("uma pagina HTML, sem nada da rede, que reproduz a busca da estrategia X passo a\n"
                             "passo sobre a arvore (precisa do Graphviz); X,Y poe duas buscas lado a lado;\n"
                             "abra-a com #passo=k no fim do endereco para comecar no passo k"); },
     [](TOpcoesCompara& o, const std::string& v) { return EscolheBuscas(o, "--html", v); }},
    {"--help", nullptr, kTodas, false,
     [] { return std::string("esta ajuda"); },
     [](TOpcoesCompara& o, const std::string&) -> TErro { o.ajuda = true; return std::nullopt; }},
};
// clang-format on

const TOpcao* OpcaoDeNome(const std::string& nome) {
    const std::string procurado = nome == "-h" ? "--help" : nome;
    const auto it = std::find_if(std::begin(kOpcoes), std::end(kOpcoes),
                                 [&](const TOpcao& opcao) { return procurado == opcao.nome; });
    return it == std::end(kOpcoes) ? nullptr : &*it;
}

std::string VistasDe(TVistas vistas) {
    std::string nomes;
    for (std::size_t v = 0; v < std::size(kNomesDasVistas); ++v) {
        if ((vistas & (1u << v)) != 0) {
            nomes += (nomes.empty() ? "" : ", ") + std::string(v == 0 ? "a " : "") + kNomesDasVistas[v];
        }
    }
    return nomes;
}

// What is wrong with options that each read well but do not go together, or nothing.
TErro Incompativeis(const TOpcoesCompara& opcoes, const std::vector<const TOpcao*>& dadas) {
    for (const TOpcao* opcao : dadas) {
        if ((opcao->vistas & Em(opcoes.vista)) == 0) {
            return std::string(opcao->nome) + " nao se aplica a " +
                   kNomesDasVistas[static_cast<int>(opcoes.vista)] + " (vale com " + VistasDe(opcao->vistas) +
                   ")";
        }
    }
    // With two strategies side by side, an option applies when it applies to one of them.
    const auto algumaQue = [&](bool TEstrategia::*campo) {
        return (opcoes.estrategia->*campo) || (opcoes.outra != nullptr && opcoes.outra->*campo);
    };
    const std::string letras = opcoes.estrategia == nullptr
                                   ? ""
                                   : std::string(1, opcoes.estrategia->letra) +
                                         (opcoes.outra ? std::string(",") + opcoes.outra->letra : "");
    if (opcoes.estrategia != nullptr && opcoes.heuristica && !algumaQue(&TEstrategia::usaHeuristica)) {
        return "--heuristica nao se aplica a estrategia " + letras + " (so ao A* e a busca gulosa)";
    }
    if (opcoes.estrategia != nullptr && opcoes.limite && !algumaQue(&TEstrategia::pedeLimite)) {
        return "--limite nao se aplica a estrategia " + letras +
               " (so a B, a busca em profundidade limitada)";
    }
    if (opcoes.vista == TVista::Curva &&
        (opcoes.De() < 0 || opcoes.Ate() < opcoes.De() || opcoes.Ate() > kMaiorLimiteDaCurva)) {
        return "a curva vai de um limite --de >= 0 ate um limite --ate >= --de, no maximo " +
               std::to_string(kMaiorLimiteDaCurva);
    }
    if (opcoes.vista == TVista::Escala &&
        (opcoes.De() < 0 || opcoes.Ate() < opcoes.De() || opcoes.Ate() > kMaisPessoas)) {
        return "a escala vai de um n --de >= 0 ate um n --ate >= --de, no maximo " +
               std::to_string(kMaisPessoas);
    }
    if (opcoes.vista != TVista::Escala && opcoes.missionarios > 0 && opcoes.canibais > opcoes.missionarios) {
        return "o problema comeca inseguro: na margem inicial, " + std::to_string(opcoes.canibais) +
               " canibais e " + std::to_string(opcoes.missionarios) +
               " missionarios; os canibais nao podem ser mais do que os missionarios numa margem que tenha "
               "algum missionario";
    }
    return std::nullopt;
}

}  // namespace

TParametrosBusca TOpcoesCompara::ParametrosPara(const TProblema& problema) const {
    return {.limite = limite.value_or(kLimitePadrao),
            .maxNos = maxNos,
            .heuristica = *HeuristicaDoNome(NomeDaHeuristica(), problema)};
}

int TOpcoesCompara::De() const {
    return de.value_or(vista == TVista::Escala ? kEscalaDe : kCurvaDe);
}

int TOpcoesCompara::Ate() const {
    return ate.value_or(vista == TVista::Escala ? kEscalaAte : kCurvaAte);
}

std::string NomeDoProblema(const TProblema& problema) {
    return std::to_string(problema.Missionarios()) + " missionarios, " + std::to_string(problema.Canibais()) +
           " canibais, barco para " + std::to_string(problema.LugaresNoBarco());
}

TLeituraOpcoes LeOpcoes(const std::vector<std::string>& argumentos) {
    TOpcoesCompara opcoes;
    std::vector<const TOpcao*> dadas;
    const TOpcao* vistaEscolhida = nullptr;
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        std::string nome = argumentos[i];
        std::optional<std::string> valor;
        if (const auto igual = nome.find('='); nome.rfind("--", 0) == 0 && igual != std::string::npos) {
            valor = nome.substr(igual + 1);
            nome.resize(igual);
        }
        const TOpcao* opcao = OpcaoDeNome(nome);
        if (opcao == nullptr) {
            return {std::nullopt, "opcao desconhecida: '" + argumentos[i] + "'"};
        }
        if (opcao->valor != nullptr && !valor) {
            if (i + 1 == argumentos.size()) {
                return {std::nullopt, "falta o valor de " + nome};
            }
            valor = argumentos[++i];
        } else if (opcao->valor == nullptr && valor) {
            return {std::nullopt, nome + " nao leva valor"};
        }
        if (std::find(dadas.begin(), dadas.end(), opcao) != dadas.end()) {
            return {std::nullopt, nome + " repetida"};
        }
        if (opcao->escolheVista && vistaEscolhida != nullptr) {
            return {std::nullopt, std::string(vistaEscolhida->nome) + " e " + nome + " nao vao juntas"};
        }
        if (TErro erro = opcao->le(opcoes, valor.value_or(""))) {
            return {std::nullopt, *erro};
        }
        if (opcao->escolheVista) {
            vistaEscolhida = opcao;
        }
        dadas.push_back(opcao);
    }
    if (opcoes.ajuda) {
        return {opcoes, {}};
    }
    if (TErro erro = Incompativeis(opcoes, dadas)) {
        return {std::nullopt, *erro};
    }
    return {opcoes, {}};
}

std::string TextoDeAjuda() {
    std::string ajuda =
        "Uso: travessia-compara [--csv] [--limite N] [problema]\n"
        "     travessia-compara --curva [--de N] [--ate M] [--csv] [problema]\n"
        "     travessia-compara --escala [--de N] [--ate M] [--barco K] [--csv]\n"
        "     travessia-compara --arvore X [--limite N] [--profundidade N] [--sem-descartes] [--forca] "
        "[problema]\n"
        "     travessia-compara --passos X [--limite N] [--max-passos K] [--json] [problema]\n"
        "     travessia-compara --html X[,Y] [--limite N] [--profundidade N] [--sem-descartes] [--forca] "
        "[problema]\n"
        "     problema: [--missionarios M] [--canibais C] [--barco K] [--max-nos N] [--heuristica NOME]\n"
        "\n"
        "Compara as estrategias de busca na travessia de missionarios e canibais\n(padrao: " +
        NomeDoProblema(TProblema(kMissionariosPadrao, kCanibaisPadrao, kBarcoPadrao)) +
        ").\n"
        "Sem opcoes, mostra uma tabela com uma linha por estrategia, na ordem do menu: solucao\n"
        "encontrada (sim, nao, ou interrompida quando passou de --max-nos), profundidade da solucao,\n"
        "estados no caminho, nos visitados e gerados (os que entraram na fronteira, a raiz inclusive),\n"
        "maximo de nos em memoria, nos na arvore ao final, a memoria de cada um (" +
        std::to_string(kBytesPorNo) + " bytes por no) e o\ntempo em milissegundos (mediana de " +
        std::to_string(kRepeticoes) +
        " execucoes). Na iterativa, visitados e gerados somam todas as\nrodadas. Depois, duas medidas "
        "da literatura: o fator de ramificacao efetivo b*, tal que\ngerados = 1 + b* + b*^2 + ... + b*^d "
        "(Russell e Norvig, secao 3.6.1; a raiz conta como o 1),\ne a penetrancia d / gerados (Nilsson), "
        "com d a profundidade da solucao; '-' sem solucao.\n\n";
    constexpr std::size_t kColuna = 22;
    for (const TOpcao& opcao : kOpcoes) {
        std::string inicio =
            std::string("  ") + opcao.nome + (opcao.valor ? std::string(" ") + opcao.valor : "");
        inicio.resize(std::max(kColuna, inicio.size() + 1), ' ');
        std::string texto = opcao.ajuda();
        for (std::size_t quebra = texto.find('\n'); quebra != std::string::npos;
             quebra = texto.find('\n', quebra + 1)) {
            texto.insert(quebra + 1, kColuna, ' ');
        }
        ajuda += inicio + texto + "\n";
    }
    ajuda +=
        "\n"
        "Status de saida: 0 sucesso; 1 a saida nao pode ser escrita, ou a busca de uma arvore, de um\n"
        "passo a passo ou de uma pagina ficou sem memoria ou passou de --max-nos, ou o Graphviz faltou\n"
        "a --html; 2 opcoes invalidas, ou uma arvore grande demais.\n"
        "\n"
        "Exemplos: travessia-compara --arvore A | dot -Tsvg > a-estrela.svg\n"
        "          travessia-compara --html A > a-estrela.html\n"
        "          travessia-compara --missionarios 5 --canibais 5 --barco 3\n"
        "          travessia-compara --escala --barco 3 --csv\n";
    return ajuda;
}
