#include "tools/compara/opcoes/pedido_valido.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>

#include "analise/nomes.h"
#include "tools/compara/opcoes/linhas_de_opcoes.h"
#include "tools/compara/vistas/curva.h"

namespace {

// Options that every view takes, and that the views' tables do not list.
constexpr const char* kDeTodaVista[] = {"--idioma"};

bool DeTodaVista(std::string_view nome) {
    return std::find(std::begin(kDeTodaVista), std::end(kDeTodaVista), nome) != std::end(kDeTodaVista);
}

// Whether the view runs over solution depth: the sliding puzzle's scale, as the textbook's table does.
bool PorProfundidade(const TVista& vista, const TPedido& pedido) {
    return pedido.familia == TFamilia::Deslizante && std::string_view(vista.nome) == "--escala";
}

// The range a view runs over, where it has one and the command line did not give its ends.
void PoeFaixaPadrao(const TVista& vista, TPedido& pedido, const std::vector<std::string>& dadas) {
    if (const auto& faixa = vista.faixa) {
        const bool porProfundidade = PorProfundidade(vista, pedido);
        if (porProfundidade && std::find(dadas.begin(), dadas.end(), "--de") == dadas.end()) {
            pedido.de = kProfundidadeDe;
        }
        if (porProfundidade && std::find(dadas.begin(), dadas.end(), "--ate") == dadas.end()) {
            pedido.ate = kProfundidadeAte;
        }
        if (porProfundidade) {
            return;
        }
        if (std::find(dadas.begin(), dadas.end(), "--de") == dadas.end()) {
            pedido.de = faixa->de;
        }
        if (std::find(dadas.begin(), dadas.end(), "--ate") == dadas.end()) {
            pedido.ate = faixa->ate;
        }
    }
}

// What is wrong with options that each read well but do not go together, or nothing. Changes nothing.
TFalhou Incompativeis(const TVista& vista, const TPedido& pedido, const std::vector<std::string>& dadas) {
    for (const std::string& opcao : dadas) {
        if (!vista.Aceita(opcao) && !DeTodaVista(opcao)) {
            std::vector<const TVista*> com;
            for (const TVista& outra : Vistas()) {
                if (outra.Aceita(opcao)) {
                    com.push_back(&outra);
                }
            }
            return Falha("nao_se_aplica", {opcao},
                         {{"opcao", opcao},
                          {"vista", vista.nome},
                          {"vistas", ComVirgulas(com, [](const TVista* v) { return v->nome; })}});
        }
    }
    // The curve sets beside its rows the totals of the strategies that run it again and again.
    if (std::string_view(vista.nome) == "--curva") {
        for (const TEstrategiaPedida& pedida : pedido.estrategiasPedidas) {
            if (!NaCurva(*pedida.estrategia)) {
                return Falha("estrategia_fora_da_curva", {"--estrategias"},
                             {{"estrategia", std::string(1, pedida.estrategia->letra)}});
            }
        }
    }
    // With two strategies side by side, an option applies when it applies to one of them.
    // An option given for strategies none of which takes it (`aceita` says which do): the fault that
    // names them and those that would.
    const auto naoSeAplica = [&](bool dada, const std::string& opcao,
                                 const std::function<bool(const TEstrategia&)>& aceita) -> TFalhou {
        if (!dada || pedido.estrategias.empty() ||
            std::any_of(pedido.estrategias.begin(), pedido.estrategias.end(),
                        [&](const TEstrategia* e) { return aceita(*e); })) {
            return std::nullopt;
        }
        std::vector<const TEstrategia*> validas;
        for (const TEstrategia& estrategia : Estrategias()) {
            if (aceita(estrategia)) {
                validas.push_back(&estrategia);
            }
        }
        const auto letra = [](const TEstrategia* e) { return std::string(1, e->letra); };
        return Falha("nao_se_aplica_a_estrategia", {opcao.substr(0, opcao.find(' '))},
                     {{"opcao", opcao},
                      {"estrategias", ComVirgulas(pedido.estrategias, letra)},
                      {"validas", ComVirgulas(validas, letra)}});
    };
    const std::string repetidos = pedido.repetidos ? NomeDosRepetidos(*pedido.repetidos) : "";
    for (TFalhou falha :
         {naoSeAplica(pedido.heuristica.has_value(), "--heuristica",
                      [](const TEstrategia& e) { return e.usaHeuristica; }),
          naoSeAplica(pedido.limite.has_value(), "--limite",
                      [](const TEstrategia& e) { return e.pedeLimite; }),
          naoSeAplica(pedido.peso.has_value(), "--peso", [](const TEstrategia& e) { return e.usaPeso; }),
          naoSeAplica(pedido.repetidos.has_value(), "--repetidos " + repetidos,
                      [&](const TEstrategia& e) { return e.AceitaChecagem(*pedido.repetidos); })}) {
        if (falha) {
            return falha;
        }
    }
    if (const auto& faixa = vista.faixa) {
        const bool porProfundidade = PorProfundidade(vista, pedido);
        const int maior = porProfundidade ? kMaiorProfundidadeDoOito : faixa->maior;
        if (pedido.de < 0 || pedido.ate < pedido.de || pedido.ate > maior) {
            return Falha(
                "faixa_invalida", {pedido.de < 0 ? "--de" : "--ate"},
                {{"vista", vista.nome}, {"de", "--de"}, {"ate", "--ate"}, {"maior", std::to_string(maior)}});
        }
        if (porProfundidade && ProfundidadesDaEscala(pedido.de, pedido.ate).empty()) {
            return Falha("escala_sem_profundidade_par", {"--de", "--ate"},
                         {{"de", std::to_string(pedido.de)}, {"ate", std::to_string(pedido.ate)}});
        }
    }
    if (pedido.familia == TFamilia::Travessia && vista.Aceita("--canibais") && pedido.missionarios > 0 &&
        pedido.canibais > pedido.missionarios) {
        return Falha("problema_inseguro", {"--missionarios", "--canibais"},
                     {{"missionarios", std::to_string(pedido.missionarios)},
                      {"canibais", std::to_string(pedido.canibais)}});
    }
    return std::nullopt;
}

// What is wrong with the problem itself: a board that cannot be solved, a target no jug can hold, a
// graph file that cannot be read or has faults. Reads the graph into `pedido`.
TFalhou ProblemaInvalido(const TVista& vista, TPedido& pedido) {
    const std::string familia = NomeDaFamilia(pedido.familia);
    switch (pedido.familia) {
        case TFamilia::Travessia:
            break;
        case TFamilia::Deslizante: {
            if (pedido.tabuleiro.empty()) {
                pedido.tabuleiro = *ListaDeNumeros(kTabuleiroPadrao, 0, 8);
            }
            if (!pedido.objetivo.empty() && pedido.objetivo.size() != pedido.tabuleiro.size()) {
                return Falha("objetivo_de_outro_tamanho", {"--objetivo"},
                             {{"objetivo", "--objetivo"}, {"tabuleiro", "--tabuleiro"}});
            }
            const std::vector<int> objetivo = pedido.objetivo.empty()
                                                  ? TDeslizante::ObjetivoPadrao(pedido.tabuleiro.size())
                                                  : pedido.objetivo;
            if (!TDeslizante::Soluvel(pedido.tabuleiro, objetivo)) {
                return Falha("tabuleiro_insoluvel", {"--tabuleiro"}, {});
            }
            break;
        }
        case TFamilia::Jarros:
            if (pedido.jarros.empty()) {
                pedido.jarros = *ListaDeNumeros(kJarrosPadrao, 1, TJarros::kMaiorJarro);
            }
            if (!TJarros::AlvoPossivel(pedido.jarros, pedido.alvo)) {
                return Falha("alvo_impossivel", {"--alvo"}, {{"alvo", std::to_string(pedido.alvo)}});
            }
            break;
        case TFamilia::Grafo: {
            if (pedido.arquivo.empty()) {
                return Falha("falta_arquivo", {"--arquivo"}, {{"opcao", "--arquivo"}});
            }
            std::ifstream arquivo;
            if (pedido.arquivo != "-") {
                arquivo.open(pedido.arquivo, std::ios::binary);
                if (!arquivo) {
                    return Falha("arquivo_ilegivel", {"--arquivo"}, {{"arquivo", pedido.arquivo}});
                }
            }
            std::vector<TGrafo::TFalha> falhas;
            TGrafo grafo = TGrafo::Le(pedido.arquivo == "-" ? std::cin : arquivo, falhas);
            if (!falhas.empty()) {
                const TGrafo::TFalha& primeira = falhas.front();
                std::vector<TValorNoTexto> valores = ValoresDaFalhaDoGrafo(primeira, pedido.arquivo);
                valores.emplace_back("outras", std::to_string(falhas.size() - 1));
                return Falha("grafo." + primeira.codigo, {"--arquivo"}, std::move(valores));
            }
            if (pedido.ordemAlfabetica) {
                grafo.OrdenaPorNome();
            }
            pedido.grafo = std::make_shared<const TGrafo>(std::move(grafo));
            break;
        }
    }
    // The scale: the crossing's over n, the sliding puzzle's over solution depth on 3 x 3 boards.
    if (std::string_view(vista.nome) == "--escala") {
        if (pedido.familia == TFamilia::Jarros || pedido.familia == TFamilia::Grafo) {
            return Falha("escala_do_problema", {"--problema"}, {{"problema", familia}});
        }
        if (pedido.familia == TFamilia::Deslizante) {
            return std::nullopt;
        }
    }
    // What needs every state numbered: the exact heuristic, the states' graph, the lab and the page (which
    // draws that graph).
    const TProblema problema = pedido.Problema();
    if (problema.EstadosNumerados() == 0) {
        const std::string_view nome = vista.nome;
        if (nome == "--grafo" || nome == "--heuristicas" || nome == "--html") {
            return Falha("espaco_grande", {vista.nome}, {{"vista", vista.nome}});
        }
        if (pedido.NomeDaHeuristica() == "exata") {
            return Falha("espaco_grande", {"--heuristica"}, {{"vista", "--heuristica exata"}});
        }
    }
    // A strategy its problem cannot run: bidirectional search where steps cannot be walked back.
    for (const TEstrategia* estrategia : pedido.estrategias) {
        if (!estrategia->SeAplica(problema)) {
            return Falha("estrategia_nao_se_aplica_ao_problema", {},
                         {{"estrategia", std::string(1, estrategia->letra)}, {"problema", familia}});
        }
    }
    return std::nullopt;
}

}  // namespace

TFalhou ConfereOPedido(const TVista& vista, TPedido& pedido, const std::vector<std::string>& dadas) {
    PoeFaixaPadrao(vista, pedido, dadas);
    if (TFalhou falha = Incompativeis(vista, pedido, dadas)) {
        return falha;
    }
    return ProblemaInvalido(vista, pedido);
}
