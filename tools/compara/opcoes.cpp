#include "tools/compara/opcoes.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "analise/nomes.h"
#include "nucleo/texto.h"
#include "tools/compara/arvore.h"
#include "tools/compara/curva.h"
#include "tools/compara/pagina.h"
#include "tools/compara/passos.h"
#include "tools/compara/tabela.h"

namespace {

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

// "a, b ou c".
template <typename Lista, typename Nome>
std::string Enumera(const Lista& lista, Nome nome, const char* ultimo = " ou ") {
    std::string texto;
    for (auto it = std::begin(lista); it != std::end(lista); ++it) {
        texto += it == std::begin(lista) ? "" : (std::next(it) == std::end(lista) ? ultimo : ", ");
        texto += nome(*it);
    }
    return texto;
}

std::string LetrasDasEstrategias() {
    return Enumera(Estrategias(), [](const TEstrategia& e) { return std::string(1, e.letra); });
}

// The strategies a view's value names: "X", or "X,Y" where the view shows two.
TErro LeEstrategias(const TVista& vista, const std::string& letras, TPedido& pedido) {
    std::size_t inicio = 0;
    while (true) {
        const std::size_t virgula =
            pedido.estrategias.size() + 1 < static_cast<std::size_t>(vista.estrategias)
                ? letras.find(',', inicio)
                : std::string::npos;
        const std::string letra =
            letras.substr(inicio, virgula == std::string::npos ? virgula : virgula - inicio);
        const TEstrategia* estrategia = letra.size() == 1 ? EstrategiaDaLetra(letra[0]) : nullptr;
        if (estrategia == nullptr) {
            return "estrategia invalida para " + std::string(vista.nome) + ": '" + letra + "' (use " +
                   LetrasDasEstrategias() + ")";
        }
        pedido.estrategias.push_back(estrategia);
        if (virgula == std::string::npos) {
            return std::nullopt;
        }
        inicio = virgula + 1;
    }
}

// One option that is not a view: its name, the name of its value in the help (none for a flag), its
// help text and how it is read.
struct TOpcao {
    const char* nome;
    const char* valor;
    std::string (*ajuda)();
    TErro (*le)(TPedido& pedido, const std::string& valor);
};

// clang-format off
const TOpcao kOpcoes[] = {
    {"--missionarios", "M",
     [] { return "missionarios do problema, de 0 a " + std::to_string(kMaisPessoas) + " (padrao: " +
                 std::to_string(kMissionariosPadrao) + ")"; },
     [](TPedido& p, const std::string& v) { return LeNumero("--missionarios", v, 0, kMaisPessoas, p.missionarios); }},
    {"--canibais", "C",
     [] { return "canibais do problema, de 0 a " + std::to_string(kMaisPessoas) + " (padrao: " +
                 std::to_string(kCanibaisPadrao) + "); na margem inicial, nao mais\n"
                 "canibais do que missionarios, a nao ser sem missionario algum"; },
     [](TPedido& p, const std::string& v) { return LeNumero("--canibais", v, 0, kMaisPessoas, p.canibais); }},
    {"--barco", "K",
     [] { return "lugares no barco, de 1 a " + std::to_string(kMaiorBarco) + " (padrao: " +
                 std::to_string(kBarcoPadrao) + "); nunca mais canibais do que\nmissionarios a bordo, a nao ser sem missionario"; },
     [](TPedido& p, const std::string& v) { return LeNumero("--barco", v, 1, kMaiorBarco, p.lugaresNoBarco); }},
    {"--max-nos", "N",
     [] { return "interrompe cada busca quando mais de N nos entraram na fronteira (as rodadas da\n"
                 "iterativa somadas), de 1 a " + std::to_string(kMaiorMaxNos) + " (padrao: " +
                 std::to_string(kMaxNosPadrao) + ")"; },
     [](TPedido& p, const std::string& v) { return LeNumero<std::uint64_t>("--max-nos", v, 1, kMaiorMaxNos, p.maxNos); }},
    {"--limite", "N",
     [] { return "limite da busca em profundidade limitada (padrao: " + std::to_string(kLimitePadrao) +
                 "). -1 e \"sem limite,\nrecusando estados do caminho atual\", como no programa interativo;\n"
                 "abaixo de -1, so a raiz"; },
     [](TPedido& p, const std::string& v) { return LeNumero("--limite", v, kMenorInt, kMaiorInt, p.limite); }},
    {"--heuristica", "NOME",
     [] {
         std::string texto = "a chave do A* e da busca gulosa (padrao: " + std::string(kHeuristicaPadrao) + "):";
         for (const THeuristicaNomeada& h : Heuristicas()) {
             texto += "\n  " + std::string(h.nome) + std::string(14 - std::string(h.nome).size(), ' ') + h.descricao;
         }
         return texto;
     },
     [](TPedido& p, const std::string& v) -> TErro {
         const auto& todas = Heuristicas();
         if (std::none_of(todas.begin(), todas.end(), [&](const THeuristicaNomeada& h) { return v == h.nome; })) {
             return "heuristica desconhecida: '" + v + "' (use " +
                    Enumera(todas, [](const THeuristicaNomeada& h) { return std::string(h.nome); }, ", ") + ")";
         }
         p.heuristica = v;
         return std::nullopt;
     }},
    {"--repetidos", "NOME",
     [] { return std::string("a checagem de estados repetidos de cada estrategia escolhida, em vez da propria\n"
                             "(L, B e I: nenhuma; P: o caminho atual; A* e gulosa: os nos ja tomados):\n"
                             "  nenhum        nenhuma: busca em arvore\n"
                             "  caminho       recusa um filho cujo estado esta no caminho da raiz ate ele\n"
                             "  fechados      recusa um filho cujo estado ja foi gerado, tomado ou ainda na\n"
                             "                fronteira: busca em grafo, cada estado entra uma vez no maximo"); },
     [](TPedido& p, const std::string& v) -> TErro {
         for (const TRepetidos r : {TRepetidos::Nenhum, TRepetidos::Caminho, TRepetidos::Fechados}) {
             if (v == NomeDosRepetidos(r)) {
                 p.repetidos = r;
                 return std::nullopt;
             }
         }
         return "checagem de repetidos desconhecida: '" + v + "' (use nenhum, caminho ou fechados)";
     }},
    {"--csv", nullptr,
     [] { return std::string("as linhas em CSV, escritas uma a uma; a memoria em bytes, como numero inteiro"); },
     [](TPedido& p, const std::string&) -> TErro { p.csv = true; return std::nullopt; }},
    {"--de", "N",
     [] { return "o primeiro limite da curva (de 0 a " + std::to_string(kMaiorLimiteDaCurva) +
                 "), ou o primeiro n da escala (de 0 a " + std::to_string(kMaisPessoas) + ")"; },
     [](TPedido& p, const std::string& v) { return LeNumero("--de", v, kMenorInt, kMaiorInt, p.de); }},
    {"--ate", "M",
     [] { return std::string("o ultimo limite da curva, ou o ultimo n da escala, nos mesmos intervalos"); },
     [](TPedido& p, const std::string& v) { return LeNumero("--ate", v, kMenorInt, kMaiorInt, p.ate); }},
    {"--profundidade", "N",
     [] { return std::string("corta a arvore abaixo da profundidade N (0: so a raiz)"); },
     [](TPedido& p, const std::string& v) { return LeNumero("--profundidade", v, 0, kMaiorInt, p.corte.profundidade); }},
    {"--sem-descartes", nullptr,
     [] { return std::string("omite da arvore os filhos descartados (invalidos, alem do limite, repetidos)"); },
     [](TPedido& p, const std::string&) -> TErro { p.corte.semDescartes = true; return std::nullopt; }},
    {"--forca", nullptr,
     [] { return "desenha a arvore mesmo com mais de " + std::to_string(kMaisNosDesenhados) + " nos (o grafo, com mais " +
                 "de " + std::to_string(kMaisNosDesenhados) + " estados)"; },
     [](TPedido& p, const std::string&) -> TErro { p.corte.forca = true; return std::nullopt; }},
    {"--max-passos", "K",
     [] { return "mostra no maximo K passos: sem ela, o passo a passo mostra os primeiros " +
                 std::to_string(kPassosSemPedido) + " e a\npagina os primeiros " + std::to_string(kPassosDaPagina) +
                 " (cerca de 100 bytes cada: uma pagina fica em poucos MB)"; },
     [](TPedido& p, const std::string& v) { return LeNumero("--max-passos", v, 0, kMaiorInt, p.passos.maxPassos); }},
    {"--tarefas", "N",
     [] { return "quantas buscas da curva, da escala e do laboratorio correm ao mesmo tempo, de 1 a " +
                 std::to_string(kMaisTarefas) + "\n(padrao: os nucleos da maquina); as linhas saem na ordem, iguais com qualquer N,\n"
                 "menos tempo_ms; -j N e o mesmo"; },
     [](TPedido& p, const std::string& v) { return LeNumero<unsigned>("--tarefas", v, 1, kMaisTarefas, p.tarefas); }},
    {"--json", nullptr,
     [] { return std::string("o passo a passo como um documento JSON (a forma esta em docs/passos-json.md)"); },
     [](TPedido& p, const std::string&) -> TErro { p.passos.json = true; return std::nullopt; }},
};
// clang-format on

constexpr const char* kAjuda = "--help";

const TOpcao* OpcaoDeNome(const std::string& nome) {
    const auto it = std::find_if(std::begin(kOpcoes), std::end(kOpcoes),
                                 [&](const TOpcao& opcao) { return nome == opcao.nome; });
    return it == std::end(kOpcoes) ? nullptr : &*it;
}

// "a tabela", "--curva".
std::string NomeNaFrase(const TVista& vista) {
    return &vista == &Vistas().front() ? std::string("a ") + vista.nome : vista.nome;
}

// The range a view runs over, where it has one and the command line did not give its ends.
void PoeFaixaPadrao(const TVista& vista, TPedido& pedido, const std::vector<std::string>& dadas) {
    if (const auto& faixa = vista.faixa) {
        if (std::find(dadas.begin(), dadas.end(), "--de") == dadas.end()) {
            pedido.de = faixa->de;
        }
        if (std::find(dadas.begin(), dadas.end(), "--ate") == dadas.end()) {
            pedido.ate = faixa->ate;
        }
    }
}

// What is wrong with options that each read well but do not go together, or nothing. Changes nothing.
TErro Incompativeis(const TVista& vista, const TPedido& pedido, const std::vector<std::string>& dadas) {
    for (const std::string& opcao : dadas) {
        if (!vista.Aceita(opcao)) {
            std::vector<const TVista*> com;
            for (const TVista& outra : Vistas()) {
                if (outra.Aceita(opcao)) {
                    com.push_back(&outra);
                }
            }
            return opcao + " nao se aplica a " + vista.nome + " (vale com " +
                   Enumera(
                       com, [](const TVista* v) { return NomeNaFrase(*v); }, ", ") +
                   ")";
        }
    }
    // With two strategies side by side, an option applies when it applies to one of them.
    const auto algumaQue = [&](bool TEstrategia::*campo) {
        return std::any_of(pedido.estrategias.begin(), pedido.estrategias.end(),
                           [&](const TEstrategia* e) { return e->*campo; });
    };
    const std::string letras = Enumera(
        pedido.estrategias, [](const TEstrategia* e) { return std::string(1, e->letra); }, ",");
    if (!pedido.estrategias.empty() && pedido.heuristica && !algumaQue(&TEstrategia::usaHeuristica)) {
        return "--heuristica nao se aplica a estrategia " + letras + " (so ao A* e a busca gulosa)";
    }
    if (!pedido.estrategias.empty() && pedido.limite && !algumaQue(&TEstrategia::pedeLimite)) {
        return "--limite nao se aplica a estrategia " + letras +
               " (so a B, a busca em profundidade limitada)";
    }
    if (const auto& faixa = vista.faixa) {
        if (pedido.de < 0 || pedido.ate < pedido.de || pedido.ate > faixa->maior) {
            return std::string(faixa->vista) + " vai de " + faixa->unidade + " --de >= 0 ate " +
                   faixa->unidade + " --ate >= --de, no maximo " + std::to_string(faixa->maior);
        }
    }
    if (vista.Aceita("--canibais") && pedido.missionarios > 0 && pedido.canibais > pedido.missionarios) {
        return "o problema comeca inseguro: na margem inicial, " + std::to_string(pedido.canibais) +
               " canibais e " + std::to_string(pedido.missionarios) +
               " missionarios; os canibais nao podem ser mais do que os missionarios numa margem que tenha "
               "algum missionario";
    }
    return std::nullopt;
}

// "[--opcao VALOR]" for each option of `vista`, leaving out those of every puzzle.
std::string UsoDaVista(const TVista& vista) {
    constexpr const char* kDoProblema[] = {"--missionarios", "--canibais", "--barco", "--max-nos"};
    std::string uso = "travessia-compara";
    if (&vista != &Vistas().front()) {
        uso += std::string(" ") + vista.nome + (vista.valor ? std::string(" ") + vista.valor : "");
    }
    for (const char* nome : vista.opcoes) {
        if (std::find(std::begin(kDoProblema), std::end(kDoProblema), std::string_view(nome)) ==
            std::end(kDoProblema)) {
            const TOpcao& opcao = *OpcaoDeNome(nome);
            uso += std::string(" [") + nome + (opcao.valor ? std::string(" ") + opcao.valor : "") + "]";
        }
    }
    const bool todoProblema = std::all_of(std::begin(kDoProblema), std::end(kDoProblema),
                                          [&](const char* nome) { return vista.Aceita(nome); });
    return uso + (todoProblema ? " [problema]" : " [--barco K] [--max-nos N]");
}

// One entry of the help: the option and its value in a column, and its text beside it.
std::string EntradaDeAjuda(const std::string& nome, const char* valor, std::string texto) {
    constexpr std::size_t kColuna = 22;
    std::string inicio = "  " + nome + (valor ? std::string(" ") + valor : "");
    inicio.resize(std::max(kColuna, inicio.size() + 1), ' ');
    for (std::size_t quebra = texto.find('\n'); quebra != std::string::npos;
         quebra = texto.find('\n', quebra + 1)) {
        texto.insert(quebra + 1, kColuna, ' ');
    }
    return inicio + texto + "\n";
}

}  // namespace

TLeituraOpcoes LeOpcoes(const std::vector<std::string>& argumentos) {
    TLeituraOpcoes leitura;
    TPedido pedido;
    const TVista* vista = nullptr;
    std::vector<std::string> dadas;
    const auto falha = [](std::string erro) {
        TLeituraOpcoes falhou;
        falhou.erro = std::move(erro);
        return falhou;
    };
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        std::string nome = argumentos[i];
        std::optional<std::string> valor;
        if (const auto igual = nome.find('='); nome.rfind("--", 0) == 0 && igual != std::string::npos) {
            valor = nome.substr(igual + 1);
            nome.resize(igual);
        }
        if (nome == "-h") {
            nome = kAjuda;
        } else if (nome == "-j") {
            nome = "--tarefas";
        }
        const TVista* vistaPedida = VistaDaOpcao(nome);
        const TOpcao* opcao = OpcaoDeNome(nome);
        if (vistaPedida == nullptr && opcao == nullptr && nome != kAjuda) {
            return falha("opcao desconhecida: '" + argumentos[i] + "'");
        }
        const bool levaValor = vistaPedida ? vistaPedida->valor != nullptr : opcao && opcao->valor != nullptr;
        if (levaValor && !valor) {
            if (i + 1 == argumentos.size()) {
                return falha("falta o valor de " + nome);
            }
            valor = argumentos[++i];
        } else if (!levaValor && valor) {
            return falha(nome + " nao leva valor");
        }
        if (std::find(dadas.begin(), dadas.end(), nome) != dadas.end() ||
            (vistaPedida && vista == vistaPedida)) {
            return falha(nome + " repetida");
        }
        if (vistaPedida != nullptr) {
            if (vista != nullptr) {
                return falha(std::string(vista->nome) + " e " + nome + " nao vao juntas");
            }
            vista = vistaPedida;
            if (vista->estrategias > 0) {
                if (TErro erro = LeEstrategias(*vista, *valor, pedido)) {
                    return falha(*erro);
                }
            }
            continue;
        }
        if (nome == kAjuda) {
            leitura.ajuda = true;
            continue;
        }
        if (TErro erro = opcao->le(pedido, valor.value_or(""))) {
            return falha(*erro);
        }
        dadas.push_back(nome);
    }
    if (leitura.ajuda) {
        return leitura;
    }
    leitura.vista = vista != nullptr ? vista : &Vistas().front();
    PoeFaixaPadrao(*leitura.vista, pedido, dadas);
    if (TErro erro = Incompativeis(*leitura.vista, pedido, dadas)) {
        return falha(*erro);
    }
    leitura.pedido = pedido;
    return leitura;
}

std::string TextoDeAjuda() {
    std::string ajuda = "Uso: ";
    for (const TVista& vista : Vistas()) {
        ajuda += (&vista == &Vistas().front() ? "" : "     ") + UsoDaVista(vista) + "\n";
    }
    ajuda +=
        "     problema: [--missionarios M] [--canibais C] [--barco K] [--max-nos N]\n"
        "\n"
        "Compara as estrategias de busca (" +
        Enumera(
            Estrategias(), [](const TEstrategia& e) { return std::string(1, e.letra) + " " + e.nome; },
            ", ") +
        ")\nna travessia de missionarios e canibais (padrao: " +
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
        "com d a profundidade da solucao, em ate 3 algarismos\nsignificativos, sem zeros a direita; '-' sem "
        "solucao. Por fim, "
        "os estados distintos entre os nos gerados (todas as\nrodadas) e os nos gerados por estado: quanto a "
        "busca voltou a estados que ja tinha\nvisto. As vistas longas escrevem cada linha assim que a tem, e "
        "mostram o progresso na\nsaida de erros quando ela e um terminal.\n\nVistas:\n";
    for (const TVista& vista : Vistas()) {
        ajuda += EntradaDeAjuda(vista.nome, vista.valor, vista.ajuda());
    }
    ajuda += "\nOpcoes:\n";
    for (const TOpcao& opcao : kOpcoes) {
        ajuda += EntradaDeAjuda(opcao.nome, opcao.valor, opcao.ajuda());
    }
    ajuda += EntradaDeAjuda(kAjuda, nullptr, "esta ajuda");
    ajuda +=
        "\n"
        "Status de saida: 0 sucesso; 1 a saida nao pode ser escrita, a memoria acabou, ou a busca de\n"
        "uma arvore, de um passo a passo ou de uma pagina ficou sem memoria ou passou de --max-nos,\n"
        "ou o Graphviz faltou ou falhou em --html; 2 opcoes invalidas, ou uma arvore grande demais\n"
        "para desenhar.\n"
        "\n"
        "Exemplos: travessia-compara --arvore A | dot -Tsvg > a-estrela.svg\n"
        "          travessia-compara --html A > a-estrela.html\n"
        "          travessia-compara --missionarios 5 --canibais 5 --barco 3\n"
        "          travessia-compara --escala --barco 3 --csv\n";
    return ajuda;
}
