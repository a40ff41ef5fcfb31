#include "tools/compara/opcoes/pedido_valido.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iostream>

#include "analise/nomes.h"
#include "tools/compara/opcoes/linhas_de_opcoes.h"

namespace {

// Options that every view takes, and that the views' tables do not list.
constexpr TIdDaOpcao kDeTodaVista[] = {TIdDaOpcao::Idioma};

bool DeTodaVista(TIdDaOpcao opcao) {
    return std::find(std::begin(kDeTodaVista), std::end(kDeTodaVista), opcao) != std::end(kDeTodaVista);
}

// An option's identifier, for the faults' fields.
const char* Nome(TIdDaOpcao opcao) {
    return Opcao(opcao).nome;
}

bool Dada(const std::vector<TIdDaOpcao>& dadas, TIdDaOpcao opcao) {
    return std::find(dadas.begin(), dadas.end(), opcao) != dadas.end();
}

// The range a view runs over, where it has one and the command line did not give its ends.
void PoeFaixaPadrao(const TVista& vista, TPedido& pedido, const std::vector<TIdDaOpcao>& dadas) {
    if (const auto& faixa = vista.faixa) {
        const TFaixaDoProblema* doProblema = vista.FaixaDoProblema(pedido.familia);
        if (!Dada(dadas, TIdDaOpcao::De)) {
            pedido.de = doProblema ? doProblema->de : faixa->de;
        }
        if (!Dada(dadas, TIdDaOpcao::Ate)) {
            pedido.ate = doProblema ? doProblema->ate : faixa->ate;
        }
    }
}

// The problem's own options the command line did not give, each its row's default read by its row, as
// if given: the board and the jugs, the problems' values of a form of their own. A default its row
// refuses is a fault of the program, told as the row tells it.
TFalhou PoeOsPadroesDoProblema(TPedido& pedido, const std::vector<TIdDaOpcao>& dadas, const TNomes& nomes) {
    // A local family starts from the board given, or one drawn from the seed.
    if (FamiliaLocal(pedido.familia)) {
        return std::nullopt;
    }
    for (const TIdDaOpcao id : OpcoesDosProblemas()) {
        const TOpcao& opcao = Opcao(id);
        const auto* texto = std::get_if<TTexto>(&opcao.tipo);
        const std::optional<std::string> padrao = opcao.padrao ? opcao.padrao() : std::nullopt;
        if (texto && padrao && !opcao.familias.empty() && opcao.De(pedido.familia) && !Dada(dadas, id)) {
            if (TFalhou falha = texto->le(pedido, opcao, nomes, *padrao)) {
                return falha;
            }
        }
    }
    return std::nullopt;
}

// What is wrong with the parameters of the local strategies: one given to strategies none of which
// takes it, or one out of its range; or nothing.
TFalhou LocaisIncompativeis(const TPedido& pedido, const std::vector<TIdDaOpcao>& dadas,
                            const TNomes& nomes) {
    const std::vector<const TEstrategiaLocal*> estrategias = pedido.EstrategiasLocaisPedidas();
    // The genetic algorithm breeds strings of genes, which a sliding puzzle's board is not.
    const auto daFamilia = pedido.EstrategiasLocaisDaFamilia();
    for (const TEstrategiaLocal* estrategia : estrategias) {
        if (std::find(daFamilia.begin(), daFamilia.end(), estrategia) == daFamilia.end()) {
            return Falha("estrategia_local_sem_genes", {Nome(TIdDaOpcao::Estrategias)},
                         {{"estrategia", estrategia->nome}, {"problema", nomes(pedido.familia)}});
        }
    }
    // On the sliding puzzle, h is one of the heuristics measured tile by tile.
    if (pedido.familia == TFamilia::Deslizante && pedido.NomeDaHeuristica() != "fora-do-lugar" &&
        pedido.NomeDaHeuristica() != "manhattan") {
        return Falha("heuristica_da_busca_local", {Nome(TIdDaOpcao::Heuristica)},
                     {{"heuristica", nomes.Escolha("heuristicas", pedido.NomeDaHeuristica())},
                      {"problema", nomes(pedido.familia)},
                      {"fora", nomes.Escolha("heuristicas", "fora-do-lugar")},
                      {"manhattan", nomes.Escolha("heuristicas", "manhattan")}});
    }
    const auto naoSeAplica = [&](TIdDaOpcao opcao, bool TEstrategiaLocal::*usa) -> TFalhou {
        if (!Dada(dadas, opcao) || std::any_of(estrategias.begin(), estrategias.end(),
                                               [&](const TEstrategiaLocal* e) { return e->*usa; })) {
            return std::nullopt;
        }
        std::vector<const TEstrategiaLocal*> validas;
        for (const TEstrategiaLocal& estrategia : EstrategiasLocais()) {
            if (estrategia.*usa) {
                validas.push_back(&estrategia);
            }
        }
        const auto nome = [](const TEstrategiaLocal* e) { return std::string(e->nome); };
        return Falha("nao_se_aplica_a_estrategia", {Nome(opcao)},
                     {{"opcao", nomes(opcao)},
                      {"estrategias", ComVirgulas(estrategias, nome)},
                      {"validas", ComVirgulas(validas, nome)}});
    };
    for (TFalhou falha : {naoSeAplica(TIdDaOpcao::Laterais, &TEstrategiaLocal::usaLaterais),
                          naoSeAplica(TIdDaOpcao::ReiniciosMax, &TEstrategiaLocal::usaReinicios),
                          naoSeAplica(TIdDaOpcao::Temperatura, &TEstrategiaLocal::usaResfriamento),
                          naoSeAplica(TIdDaOpcao::Resfriamento, &TEstrategiaLocal::usaResfriamento),
                          naoSeAplica(TIdDaOpcao::Feixe, &TEstrategiaLocal::usaFeixe),
                          naoSeAplica(TIdDaOpcao::Populacao, &TEstrategiaLocal::usaCriacao),
                          naoSeAplica(TIdDaOpcao::Geracoes, &TEstrategiaLocal::usaCriacao),
                          naoSeAplica(TIdDaOpcao::Mutacao, &TEstrategiaLocal::usaCriacao)}) {
        if (falha) {
            return falha;
        }
    }
    // The ends of the ranges the rows cannot hold: a temperature above 0, a rate between 0 and 1.
    const TResfriamento& resfriamento = pedido.parametrosLocais.resfriamento;
    if (resfriamento.inicial <= 0) {
        return Falha("temperatura_invalida", {Nome(TIdDaOpcao::Temperatura)},
                     {{"opcao", nomes(TIdDaOpcao::Temperatura)},
                      {"valor", "0"},
                      {"maior", std::to_string(kMaiorTemperatura)}});
    }
    if (resfriamento.fator <= 0 || resfriamento.fator >= 1) {
        return Falha(
            "resfriamento_invalido", {Nome(TIdDaOpcao::Resfriamento)},
            {{"opcao", nomes(TIdDaOpcao::Resfriamento)}, {"valor", resfriamento.fator <= 0 ? "0" : "1"}});
    }
    return std::nullopt;
}

// What is wrong with options that each read well but do not go together, or nothing. Changes nothing.
TFalhou Incompativeis(const TVista& vista, const TPedido& pedido, const std::vector<TIdDaOpcao>& dadas,
                      const TNomes& nomes) {
    // The problems the view takes, where its row narrows them (the trials'), before what the view takes
    // of them.
    if (!DaFamilia(vista.familias, pedido.familia) && !vista.faixa) {
        return Falha("vista_do_problema", {vista.nome},
                     {{"vista", nomes(vista)},
                      {"problema", nomes(pedido.familia)},
                      {"valido", ComVirgulas(vista.familias, [&](TFamilia f) { return nomes(f); })}});
    }
    // A local family, and the local strategies, run in the views that climb alone.
    if (pedido.Local() && !vista.local) {
        std::vector<const TVista*> locais;
        for (const TVista& outra : Vistas()) {
            if (outra.local) {
                locais.push_back(&outra);
            }
        }
        const std::string vistas = ComVirgulas(locais, [&](const TVista* v) { return nomes(*v); });
        if (!FamiliaLocal(pedido.familia)) {
            return Falha(
                "estrategias_locais_fora_da_vista", {Nome(TIdDaOpcao::Estrategias)},
                {{"vista", nomes(vista)}, {"opcao", nomes(TIdDaOpcao::Estrategias)}, {"vistas", vistas}});
        }
        return Falha("vista_sem_busca_local", {vista.nome},
                     {{"vista", nomes(vista)}, {"problema", nomes(pedido.familia)}, {"vistas", vistas}});
    }
    if (vista.numero && !pedido.estrategiasPedidas.empty()) {
        return Falha("ensaios_de_caminho", {Nome(TIdDaOpcao::Estrategias)},
                     {{"vista", nomes(vista)},
                      {"estrategia", std::string(1, pedido.estrategiasPedidas.front().estrategia->letra)}});
    }
    if (!pedido.estrategiasLocais.empty() && !pedido.estrategiasPedidas.empty()) {
        return Falha("estrategias_de_dois_tipos", {Nome(TIdDaOpcao::Estrategias)},
                     {{"opcao", nomes(TIdDaOpcao::Estrategias)}});
    }
    for (const TIdDaOpcao opcao : dadas) {
        if (!vista.Aceita(opcao, pedido.familia, pedido.Local()) && !DeTodaVista(opcao)) {
            std::vector<const TVista*> com;
            for (const TVista& outra : Vistas()) {
                if (outra.Aceita(opcao, pedido.familia, pedido.Local())) {
                    com.push_back(&outra);
                }
            }
            // A parameter of the local strategies, given to searches that build paths.
            if (com.empty() && vista.local && vista.Aceita(opcao, pedido.familia, true)) {
                const auto letra = [](const TEstrategiaLocal* e) { return std::string(1, e->letra); };
                return Falha("so_com_estrategias_locais", {Nome(opcao)},
                             {{"opcao", nomes(opcao)},
                              {"validas", ComVirgulas(pedido.EstrategiasLocaisDaFamilia(), letra)}});
            }
            // An option of the searches that build paths, given to the local strategies.
            if (com.empty() && !FamiliaLocal(pedido.familia)) {
                const auto nome = [](const TEstrategiaLocal* e) { return std::string(e->nome); };
                return Falha("nao_se_aplica_as_locais", {Nome(opcao)},
                             {{"opcao", nomes(opcao)},
                              {"estrategias", ComVirgulas(pedido.EstrategiasLocaisPedidas(), nome)}});
            }
            // An option of the searches that build paths, given on a local family.
            if (com.empty()) {
                std::vector<TFamilia> familias;
                for (const TFamilia familia : kFamilias) {
                    if (!FamiliaLocal(familia)) {
                        familias.push_back(familia);
                    }
                }
                return Falha("opcao_de_outro_problema", {Nome(opcao)},
                             {{"opcao", nomes(opcao)},
                              {"problema", nomes(pedido.familia)},
                              {"problemas", ComVirgulas(familias, [&](TFamilia f) { return nomes(f); })}});
            }
            return Falha("nao_se_aplica", {Nome(opcao)},
                         {{"opcao", nomes(opcao)},
                          {"vista", nomes(vista)},
                          {"vistas", ComVirgulas(com, [&](const TVista* v) { return nomes(*v); })}});
        }
    }
    if (pedido.Local()) {
        return LocaisIncompativeis(pedido, dadas, nomes);
    }
    // The strategies --estrategias may name, where the view's row narrows them: the curve's.
    if (vista.daLista != nullptr) {
        for (const TEstrategiaPedida& pedida : pedido.estrategiasPedidas) {
            if (!vista.daLista(*pedida.estrategia)) {
                return Falha("estrategia_fora_da_curva", {Nome(TIdDaOpcao::Estrategias)},
                             {{"estrategia", std::string(1, pedida.estrategia->letra)},
                              {"curva", nomes(vista)},
                              {"opcao", nomes(TIdDaOpcao::Estrategias)}});
            }
        }
    }
    // With two strategies side by side, an option applies when it applies to one of them.
    // An option given for strategies none of which takes it (`aceita` says which do): the fault that
    // names them and those that would.
    const auto naoSeAplica = [&](bool dada, TIdDaOpcao opcao, const std::string& valor,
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
        return Falha("nao_se_aplica_a_estrategia", {Nome(opcao)},
                     {{"opcao", nomes(opcao) + valor},
                      {"estrategias", ComVirgulas(pedido.estrategias, letra)},
                      {"validas", ComVirgulas(validas, letra)}});
    };
    const std::string repetidos =
        pedido.repetidos ? " " + nomes.Escolha("repetidos", NomeDosRepetidos(*pedido.repetidos)) : "";
    for (TFalhou falha :
         {naoSeAplica(pedido.heuristica.has_value(), TIdDaOpcao::Heuristica, "",
                      [](const TEstrategia& e) { return e.usaHeuristica; }),
          naoSeAplica(pedido.limite.has_value(), TIdDaOpcao::Limite, "",
                      [](const TEstrategia& e) { return e.pedeLimite; }),
          naoSeAplica(pedido.peso.has_value(), TIdDaOpcao::Peso, "",
                      [](const TEstrategia& e) { return e.usaPeso; }),
          naoSeAplica(pedido.repetidos.has_value(), TIdDaOpcao::Repetidos, repetidos,
                      [&](const TEstrategia& e) { return e.AceitaChecagem(*pedido.repetidos); })}) {
        if (falha) {
            return falha;
        }
    }
    if (const auto& faixa = vista.faixa) {
        const TFaixaDoProblema* doProblema = vista.FaixaDoProblema(pedido.familia);
        const int maior = doProblema ? doProblema->maior : faixa->maior;
        if (pedido.de < 0 || pedido.ate < pedido.de || pedido.ate > maior) {
            return Falha("faixa_invalida", {pedido.de < 0 ? Nome(TIdDaOpcao::De) : Nome(TIdDaOpcao::Ate)},
                         {{"vista", nomes(vista)},
                          {"de", nomes(TIdDaOpcao::De)},
                          {"ate", nomes(TIdDaOpcao::Ate)},
                          {"maior", std::to_string(maior)}});
        }
        // The sliding puzzle's scale runs over the even depths alone, as the textbook's table does.
        if (doProblema && ProfundidadesDaEscala(pedido.de, pedido.ate).empty()) {
            return Falha("escala_sem_profundidade_par", {Nome(TIdDaOpcao::De), Nome(TIdDaOpcao::Ate)},
                         {{"de", std::to_string(pedido.de)},
                          {"ate", std::to_string(pedido.ate)},
                          {"problema", nomes(pedido.familia)},
                          {"vista", nomes(vista)},
                          {"opcao_de", nomes(TIdDaOpcao::De)},
                          {"opcao_ate", nomes(TIdDaOpcao::Ate)}});
        }
    }
    if (pedido.familia == TFamilia::Travessia && vista.Aceita(TIdDaOpcao::Canibais) &&
        pedido.missionarios > 0 && pedido.canibais > pedido.missionarios) {
        return Falha("problema_inseguro", {Nome(TIdDaOpcao::Missionarios), Nome(TIdDaOpcao::Canibais)},
                     {{"missionarios", std::to_string(pedido.missionarios)},
                      {"canibais", std::to_string(pedido.canibais)}});
    }
    return std::nullopt;
}

// What is wrong with the problem itself: a board that cannot be solved, a target no jug can hold, a
// graph file that cannot be read or has faults. Reads the graph into `pedido`.
TFalhou ProblemaInvalido(const TVista& vista, TPedido& pedido, const TNomes& nomes) {
    const std::string familia = nomes(pedido.familia);
    switch (pedido.familia) {
        case TFamilia::Travessia:
            break;
        case TFamilia::Deslizante: {
            if (!pedido.objetivo.empty() && pedido.objetivo.size() != pedido.tabuleiro.size()) {
                return Falha(
                    "objetivo_de_outro_tamanho", {Nome(TIdDaOpcao::Objetivo)},
                    {{"objetivo", nomes(TIdDaOpcao::Objetivo)}, {"tabuleiro", nomes(TIdDaOpcao::Tabuleiro)}});
            }
            const std::vector<int> objetivo = pedido.objetivo.empty()
                                                  ? TDeslizante::ObjetivoPadrao(pedido.tabuleiro.size())
                                                  : pedido.objetivo;
            if (!TDeslizante::Soluvel(pedido.tabuleiro, objetivo)) {
                return Falha("tabuleiro_insoluvel", {Nome(TIdDaOpcao::Tabuleiro)}, {});
            }
            break;
        }
        case TFamilia::Jarros:
            if (!TJarros::AlvoPossivel(pedido.jarros, pedido.alvo)) {
                return Falha("alvo_impossivel", {Nome(TIdDaOpcao::Alvo)},
                             {{"alvo", std::to_string(pedido.alvo)}});
            }
            break;
        case TFamilia::Rainhas: {
            if (pedido.linhasDasRainhas.empty()) {
                break;
            }
            const auto falha = TRainhas::Verifica(pedido.linhasDasRainhas, pedido.rainhas);
            if (falha == TRainhas::TFalha::Tamanho) {
                return Falha("tabuleiro_das_rainhas_de_outro_tamanho", {Nome(TIdDaOpcao::Tabuleiro)},
                             {{"opcao", nomes(TIdDaOpcao::Tabuleiro)},
                              {"rainhas", std::to_string(pedido.rainhas)},
                              {"dadas", std::to_string(pedido.linhasDasRainhas.size())},
                              {"opcao_rainhas", nomes(TIdDaOpcao::Rainhas)}});
            }
            if (falha == TRainhas::TFalha::ForaDaFaixa) {
                return Falha(
                    "tabuleiro_das_rainhas_fora", {Nome(TIdDaOpcao::Tabuleiro)},
                    {{"opcao", nomes(TIdDaOpcao::Tabuleiro)}, {"rainhas", std::to_string(pedido.rainhas)}});
            }
            break;
        }
        case TFamilia::Grafo: {
            if (pedido.arquivo.empty()) {
                return Falha("falta_arquivo", {Nome(TIdDaOpcao::Arquivo)},
                             {{"opcao", nomes(TIdDaOpcao::Arquivo)}, {"problema", familia}});
            }
            std::ifstream arquivo;
            if (pedido.arquivo != "-") {
                arquivo.open(pedido.arquivo, std::ios::binary);
                if (!arquivo) {
                    return Falha("arquivo_ilegivel", {Nome(TIdDaOpcao::Arquivo)},
                                 {{"arquivo", pedido.arquivo}});
                }
            }
            std::vector<TGrafo::TFalha> falhas;
            TGrafo grafo = TGrafo::Le(pedido.arquivo == "-" ? std::cin : arquivo, falhas);
            if (!falhas.empty()) {
                const TGrafo::TFalha& primeira = falhas.front();
                std::vector<TValorNoTexto> valores = ValoresDaFalhaDoGrafo(primeira, pedido.arquivo);
                valores.emplace_back("outras", std::to_string(falhas.size() - 1));
                return Falha("grafo." + primeira.codigo, {Nome(TIdDaOpcao::Arquivo)}, std::move(valores));
            }
            if (pedido.ordemAlfabetica) {
                grafo.OrdenaPorNome();
            }
            pedido.grafo = std::make_shared<const TGrafo>(std::move(grafo));
            break;
        }
    }
    // The problems the view takes, where its row narrows them: the scale's, which its fault names.
    if (!DaFamilia(vista.familias, pedido.familia)) {
        return Falha("escala_do_problema", {Nome(TIdDaOpcao::Problema)},
                     {{"problema", familia},
                      {"travessia", nomes(TFamilia::Travessia)},
                      {"deslizante", nomes(TFamilia::Deslizante)}});
    }
    // On a problem where the view has a range of its own, it runs puzzles of its own, not the one asked
    // for: nothing more of that one is checked.
    if (vista.FaixaDoProblema(pedido.familia) != nullptr || pedido.Local()) {
        return std::nullopt;
    }
    // What needs every state numbered: the views whose rows say so, and the exact heuristic.
    const TProblema problema = pedido.Problema();
    if (problema.EstadosNumerados() == 0) {
        if (vista.numerados) {
            return Falha("espaco_grande", {vista.nome}, {{"vista", nomes(vista)}});
        }
        const auto exata = [&](std::size_t lado) { return pedido.NomeDaHeuristica(lado) == "exata"; };
        if (exata(0) || exata(1)) {
            return Falha(
                "espaco_grande", {Nome(TIdDaOpcao::Heuristica)},
                {{"vista", nomes(TIdDaOpcao::Heuristica) + " " + nomes.Escolha("heuristicas", "exata")}});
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

TFalhou ConfereOPedido(const TVista& vista, TPedido& pedido, const std::vector<TIdDaOpcao>& dadas,
                       const TNomes& nomes) {
    PoeFaixaPadrao(vista, pedido, dadas);
    pedido.tabuleiroDado = Dada(dadas, TIdDaOpcao::Tabuleiro);
    // The trials run local strategies alone: every one that runs on the problem, unless named.
    if (vista.numero && pedido.estrategiasLocais.empty() && pedido.estrategiasPedidas.empty() &&
        ComBuscaLocal(pedido.familia)) {
        pedido.estrategiasLocais = pedido.EstrategiasLocaisDaFamilia();
    }
    if (TFalhou falha = PoeOsPadroesDoProblema(pedido, dadas, nomes)) {
        return falha;
    }
    // Trials on the sliding puzzle draw their boards: of the goal's size, where a goal is given.
    if (vista.numero && pedido.familia == TFamilia::Deslizante && !pedido.tabuleiroDado &&
        !pedido.objetivo.empty()) {
        pedido.tabuleiro = pedido.objetivo;
    }
    if (TFalhou falha = Incompativeis(vista, pedido, dadas, nomes)) {
        return falha;
    }
    return ProblemaInvalido(vista, pedido, nomes);
}
