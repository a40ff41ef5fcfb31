#include "tools/compara/pagina/pagina.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analise/estados.h"
#include "analise/heuristicas.h"
#include "analise/nomes.h"
#include "nucleo/texto.h"
#include "problemas/familias.h"
#include "tools/compara/graphviz/desenho_do_grafo.h"
#include "tools/compara/graphviz/graphviz.h"
#include "tools/compara/saida/json.h"
#include "tools/compara/vistas/arvore.h"
#include "tools/compara/vistas/busca_registrada.h"
#include "tools/compara/vistas/grafo_de_estados.h"
#include "tools/compara/vistas/passos.h"

// The page's own files, embedded at build time (embute.cmake).
extern const char kReplayHtml[];
extern const char kReplayCss[];
extern const char kReplayEmpacotadoJs[];
extern const char kD3HierarchyMinJs[];

namespace {

std::string TituloNaPagina(const TBuscaRegistrada& busca) {
    return busca.Titulo();
}

// What the heuristic lab knows of a side's heuristic over the states it enumerates: its values on the
// reachable states, in the order a walk from the start meets them, and whether it is admissible.
struct THeuristicaDoLado {
    std::vector<int> valores;
    bool admissivel = true;
};

// Of each side whose strategy takes a heuristic, on a puzzle whose states can be numbered; nothing of
// the others.
std::vector<std::optional<THeuristicaDoLado>> HeuristicasDosLados(
    const std::vector<const TBuscaRegistrada*>& buscas) {
    std::vector<std::optional<THeuristicaDoLado>> lados(buscas.size());
    const TProblema& problema = buscas.front()->problema;
    if (problema.EstadosNumerados() == 0 ||
        std::none_of(buscas.begin(), buscas.end(),
                     [](const TBuscaRegistrada* busca) { return busca->estrategia.usaHeuristica; })) {
        return lados;
    }
    const TMapaDeEstados mapa(problema);
    for (std::size_t l = 0; l < buscas.size(); ++l) {
        if (!buscas[l]->estrategia.usaHeuristica) {
            continue;
        }
        const THeuristica& heuristica = buscas[l]->parametros.heuristica;
        THeuristicaDoLado& lado = lados[l].emplace();
        lado.admissivel = Analisa(heuristica, mapa).Admissivel();
        lado.valores.reserve(mapa.EmOrdemDeAlcance().size());
        for (const TEstado estado : mapa.EmOrdemDeAlcance()) {
            lado.valores.push_back(heuristica(estado));
        }
    }
    return lados;
}

// Of two sides under different admissible heuristics, the one whose heuristic dominates the other's,
// and that other: [maior, menor]; nothing where neither does.
std::optional<std::pair<std::size_t, std::size_t>> Dominancia(
    const std::vector<const TBuscaRegistrada*>& buscas,
    const std::vector<std::optional<THeuristicaDoLado>>& heuristicas) {
    if (buscas.size() != 2 || !heuristicas[0] || !heuristicas[1] || !heuristicas[0]->admissivel ||
        !heuristicas[1]->admissivel || buscas[0]->nomeDaHeuristica == buscas[1]->nomeDaHeuristica) {
        return std::nullopt;
    }
    for (const auto& [maior, menor] : {std::pair<std::size_t, std::size_t>{0, 1}, {1, 0}}) {
        if (Domina(heuristicas[maior]->valores, heuristicas[menor]->valores)) {
            return std::pair{maior, menor};
        }
    }
    return std::nullopt;
}

// The nodes the page carries of every run of `busca` it shows, cut by `corte`, in the order of the
// record (a parent before its children).
std::vector<TNoDesenhado> NosDesenhados(const TBuscaRegistrada& busca, const TCorte& corte) {
    std::vector<TNoDesenhado> desenhados;
    for (std::size_t r = 0; r < busca.RodadasDetalhadas(); ++r) {
        PercorreDesenhados(busca, busca.registro.Rodadas()[r], corte,
                           [&](const TNoDesenhado& no) { desenhados.push_back(no); });
    }
    return desenhados;
}

// A state as the page's data carries it, quoted: "3,3,1" on the crossing, which the page writes as
// "(3, 3, 1)"; the family's own text otherwise (a node's name, a board's rows, the jugs' levels).
std::string EstadoCompacto(const TProblema& problema, TEstado estado) {
    if (problema.EATravessia()) {
        return "\"" + std::to_string(estado.Missionarios()) + "," + std::to_string(estado.Canibais()) + "," +
               std::to_string(estado.Barco()) + "\"";
    }
    return TextoJson(problema.Texto(estado));
}

// The prefix of the ids of one side's state graph.
std::string PrefixoDosEstados(int lado) {
    return "l" + std::to_string(lado);
}

// For each reachable state of one side's puzzle, the steps at which the nodes that stood on it were
// generated (a root when its run starts) and taken, in order, among the steps the page shows: what the
// state graph counts up to each step; then the tones it shades them with, and the least count of each
// tone, as the native graph draws them. Two members of the side's JSON object: "estados" and "tons".
void EscreveEstadosETons(std::ostream& json, const TBuscaRegistrada& busca, const TMapaDeEstados& mapa,
                         int lado) {
    // Generated and taken, by all the nodes and by those of the search back from the goal.
    struct TPassosDoEstado {
        std::vector<int> gerados, tomados, geradosNaVolta, tomadosNaVolta;
    };
    std::map<std::size_t, TPassosDoEstado> passos;
    const auto& nos = busca.registro.Nos();
    const auto& rodadas = busca.registro.Rodadas();
    for (std::size_t r = 0; r < busca.RodadasDetalhadas(); ++r) {
        for (std::size_t i = rodadas[r].primeiroNo; i < rodadas[r].fimDosNos; ++i) {
            const TNoRegistrado& no = nos[i];
            // Counted as the native graph counts: a node waiting again is no new node.
            if (no.descartado || no.esperaDesde >= 0) {
                continue;
            }
            TPassosDoEstado& doEstado = passos[busca.problema.NumeroDoEstado(no.estado)];
            const int gerado =
                no.pai < 0 ? rodadas[r].passosAntes : nos[static_cast<std::size_t>(no.pai)].ordemTomado;
            doEstado.gerados.push_back(gerado);
            if (no.daVolta) {
                doEstado.geradosNaVolta.push_back(gerado);
            }
            if (no.ordemTomado > 0) {
                doEstado.tomados.push_back(no.ordemTomado);
                if (no.daVolta) {
                    doEstado.tomadosNaVolta.push_back(no.ordemTomado);
                }
            }
        }
    }
    const auto numero = [&](auto valor) { json << valor; };
    std::uint32_t maior = 0;
    json << "\"estados\":";
    const bool bidirecional = busca.resultado.Bidirecional().has_value();
    EscreveListaJson(json, mapa.EmOrdemDeAlcance(), [&](TEstado estado) {
        TPassosDoEstado& doEstado = passos[busca.problema.NumeroDoEstado(estado)];
        for (auto* lista :
             {&doEstado.gerados, &doEstado.tomados, &doEstado.geradosNaVolta, &doEstado.tomadosNaVolta}) {
            std::sort(lista->begin(), lista->end());
        }
        maior = std::max(maior, static_cast<std::uint32_t>(doEstado.gerados.size()));
        json << "{\"e\":" << EstadoCompacto(busca.problema, estado) << ",\"id\":\""
             << IdDoEstadoNaPagina(estado, PrefixoDosEstados(lado)) << "\",\"g\":";
        EscreveListaJson(json, doEstado.gerados, numero);
        json << ",\"t\":";
        EscreveListaJson(json, doEstado.tomados, numero);
        // Bidirectional search: of those, the ones of its search back from the goal.
        if (bidirecional) {
            json << ",\"gv\":";
            EscreveListaJson(json, doEstado.geradosNaVolta, numero);
            json << ",\"tv\":";
            EscreveListaJson(json, doEstado.tomadosNaVolta, numero);
        }
        json << "}";
    });
    json << ",\"tons\":{\"cores\":";
    EscreveListaJson(json, kTonsDoGrafoDeEstados, [&](const char* cor) { json << "\"" << cor << "\""; });
    json << ",\"limiares\":";
    EscreveListaJson(json, LimiaresDosTons(maior), numero);
    json << "}";
}

// The nodes the page carries, as one array per field: the record index of each (its id in the page),
// of its parent (-1 for a root), its state, the step that took it (0 if none), whether and why it was
// turned away, and for the strategies with a key, its key.
void EscreveNos(std::ostream& json, const TBuscaRegistrada& busca,
                const std::vector<TNoDesenhado>& desenhados) {
    std::vector<std::size_t> cortados;
    std::vector<std::size_t> caminho;
    for (const TNoDesenhado& no : desenhados) {
        if (no.cortado) {
            cortados.push_back(no.indice);
        }
        if (busca.noCaminho[no.indice]) {
            caminho.push_back(no.indice);
        }
    }
    json << "{\"i\":";
    EscreveListaJson(json, desenhados, [&](const TNoDesenhado& no) { json << no.indice; });
    json << ",\"pai\":";
    EscreveListaJson(json, desenhados, [&](const TNoDesenhado& no) { json << no.no.pai; });
    json << ",\"e\":";
    EscreveListaJson(json, desenhados,
                     [&](const TNoDesenhado& no) { json << EstadoCompacto(busca.problema, no.no.estado); });
    json << ",\"t\":";
    EscreveListaJson(json, desenhados, [&](const TNoDesenhado& no) { json << no.no.ordemTomado; });
    // 0 for a node that entered the frontier; for one turned away, 1 + why (TDescarte).
    json << ",\"d\":";
    EscreveListaJson(json, desenhados, [&](const TNoDesenhado& no) {
        json << (no.no.descartado ? 1 + static_cast<int>(no.no.motivo) : 0);
    });
    // Bidirectional search: 1 for a node of its search back from the goal.
    if (busca.resultado.Bidirecional()) {
        json << ",\"v\":";
        EscreveListaJson(json, desenhados, [&](const TNoDesenhado& no) { json << (no.no.daVolta ? 1 : 0); });
    }
    // Recursive best-first search: for a node waiting again after its call returned, the step that
    // return followed, and -1 for the others.
    if (busca.resultado.Recursiva()) {
        json << ",\"s\":";
        EscreveListaJson(json, desenhados, [&](const TNoDesenhado& no) { json << no.no.esperaDesde; });
    }
    // g, and h where the rule uses one: the numbers a node shows beside its state.
    json << ",\"g\":";
    EscreveListaJson(json, desenhados, [&](const TNoDesenhado& no) { json << no.no.custo; });
    if (busca.estrategia.usaHeuristica) {
        json << ",\"h\":";
        EscreveListaJson(json, desenhados,
                         [&](const TNoDesenhado& no) { json << busca.parametros.heuristica(no.no.estado); });
        json << ",\"k\":";
        EscreveListaJson(json, desenhados,
                         [&](const TNoDesenhado& no) { json << NumeroOuNulo(no.no.chave); });
    }
    json << "},\"cortados\":";
    EscreveListaJson(json, cortados, [&](std::size_t indice) { json << indice; });
    json << ",\"caminho\":";
    EscreveListaJson(json, caminho, [&](std::size_t indice) { json << indice; });
}

// Why a search stopped by its cap had not ended, by the check against repeated states it makes: with
// none, a tree search, and with the current path's alone, it comes back to states again and again;
// with one of the graph, each state enters once at most ("fechados") or is expanded once at most.
const char* PorQueNaoTerminou(const TBuscaRegistrada& busca) {
    const std::optional<TRepetidos> escolhida = RepetidosEscolhidos(busca.estrategia, busca.parametros);
    const std::optional<TRepetidos> checagem =
        escolhida ? escolhida : RepetidosProprios(busca.estrategia, busca.parametros);
    if (!checagem) {
        return "expandidos";  // A*'s and greedy search's closed list of the nodes taken
    }
    return *checagem == TRepetidos::Nenhum ? "arvore" : NomeDosRepetidos(*checagem);
}

// A search stopped by its cap, as the page tells it: the cap, whether it was the page's own or the one
// asked for, why the search had not ended (PorQueNaoTerminou) and the states its puzzle can reach.
void EscreveParada(std::ostream& json, const TBuscaRegistrada& busca, const TMapaDeEstados& mapa) {
    const std::uint64_t teto = busca.parametros.maxNos;
    json << ",\"parada\":{\"max\":" << teto << ",\"teto\":\"" << (teto < kNosDaPagina ? "pedido" : "pagina")
         << "\",\"motivo\":\"" << PorQueNaoTerminou(busca) << "\",\"estados\":" << mapa.Alcancaveis() << "}";
}

// Whether a side draws its state graph: where it is small enough, or forced.
bool GrafoDesenhado(const TMapaDeEstados& mapa, const TCorte& corte) {
    return mapa.Alcancaveis() <= static_cast<std::size_t>(kMaisNosDesenhados) || corte.forca;
}

// The first nodes of the frontier after step `passo`, in the order they will be taken, among those
// the page carries.
constexpr std::size_t kFronteiraNaPagina = 8;

// What the page's script needs of one side: its nodes, each run, and each step: the figures after it,
// the node taken (and the nearest carried node on its way up, when the cut left it out), and the head
// of the frontier.
std::string DadosDoLado(const TBuscaRegistrada& busca, const TCorte& corte, int lado,
                        const std::optional<THeuristicaDoLado>& heuristica) {
    const TVetorCobrado<TNoRegistrado>& nos = busca.registro.Nos();
    const TVetorCobrado<TRodadaRegistrada>& rodadas = busca.registro.Rodadas();
    const std::vector<TNoDesenhado> carregados = NosDesenhados(busca, corte);
    std::vector<bool> desenhados(nos.size());
    for (const TNoDesenhado& no : carregados) {
        desenhados[no.indice] = true;
    }
    // A page shows the steps the record kept in detail; the search may have gone on past them. One
    // stopped by its cap in the middle of a step took the steps before it.
    const int mostrados = busca.PassosDetalhados();
    const int total =
        busca.resultado.Concluida() || busca.registro.Passos() > busca.registro.PassosDetalhados()
            ? busca.registro.Passos()
            : mostrados;
    const TMapaDeEstados mapa(busca.problema);
    std::ostringstream json;
    json << "{\"titulo\":" << TextoJson(TituloNaPagina(busca)) << ",\"regra\":"
         << TextoJson(busca.textos["estrategia." + std::string(1, busca.estrategia.letra) + ".descricao"])
         << ",\"achou\":" << (busca.resumo.achou && mostrados == total ? "true" : "false")
         << ",\"custos\":" << (busca.problema.CustosUnitarios() ? "false" : "true")
         << ",\"numeros\":" << TextoJson(busca.estrategia.numerosNoNo) << ",\"passos\":" << mostrados
         << ",\"total\":" << total
         << ",\"admissivel\":" << (heuristica ? (heuristica->admissivel ? "true" : "false") : "null");
    if (busca.resultado.Desfecho() == TDesfecho::Interrompida) {
        EscreveParada(json, busca, mapa);
    }
    json << ",\"rodadas\":[";
    for (std::size_t r = 0; r < busca.RodadasDetalhadas(); ++r) {
        json << (r == 0 ? "" : ",") << "{\"limite\":" << NumeroOuNulo(rodadas[r].limite)
             << ",\"inicio\":" << rodadas[r].passosAntes << ",\"passos\":" << rodadas[r].Passos() << "}";
    }
    json << "]";
    // Depth-limited search: its one limit, which the page's exercises name in their hints.
    if (busca.estrategia.pedeLimite) {
        json << ",\"limite\":" << busca.parametros.limite;
    }
    if (const auto& bidirecional = busca.resultado.Bidirecional(); bidirecional && busca.encontro) {
        json << ",\"encontro\":{\"ida\":" << busca.encontro->first << ",\"volta\":" << busca.encontro->second
             << ",\"e\":" << TextoJson(busca.problema.Texto(*bidirecional->encontro))
             << ",\"vi\":" << bidirecional->visitadosIda << ",\"gi\":" << bidirecional->geradosIda
             << ",\"vv\":" << bidirecional->visitadosVolta << ",\"gv\":" << bidirecional->geradosVolta << "}";
    }
    // Recursive best-first search: each return of a call on a node the page carries, as [the step it
    // follows, the node, its backed-up f or null for infinite].
    if (busca.resultado.Recursiva()) {
        std::vector<TRecuoRegistrado> recuos;
        for (const TRecuoRegistrado& recuo : busca.registro.Recuos()) {
            if (desenhados[static_cast<std::size_t>(recuo.no)] && recuo.passo <= mostrados) {
                recuos.push_back(recuo);
            }
        }
        json << ",\"recuos\":";
        EscreveListaJson(json, recuos, [&](const TRecuoRegistrado& recuo) {
            json << "[" << recuo.passo << "," << recuo.no << "," << NumeroOuNulo(recuo.f) << "]";
        });
    }
    json << ",\"nos\":";
    EscreveNos(json, busca, carregados);
    // The states, for the state graph the page draws: a puzzle too large to draw carries none, for it
    // would be most of the page (181,440 on the 8-puzzle).
    if (GrafoDesenhado(mapa, corte)) {
        json << ",";
        EscreveEstadosETons(json, busca, mapa, lado);
    }
    // The problem, for the picture of each state taken.
    json << ",\"problema\":";
    EscreveProblemaJson(json, busca.problema);
    json << ",\"etapas\":[";
    const std::vector<TPasso> passos = PassosDe(busca);
    for (int passo = 0; passo <= mostrados; ++passo) {
        const TFronteiraRegistrada& depois = busca.registro.DepoisDoPasso(passo);
        json << (passo == 0 ? "" : ",") << "{\"v\":" << passo << ",\"g\":" << depois.entraram
             << ",\"m\":" << depois.nosEmMemoria << ",\"f\":[";
        std::size_t naFronteira = 0;
        for (const int primeiro : depois.primeiros) {
            if (naFronteira < kFronteiraNaPagina && desenhados[static_cast<std::size_t>(primeiro)]) {
                json << (naFronteira == 0 ? "" : ",") << primeiro;
                ++naFronteira;
            }
        }
        json << "]";
        if (passo > 0) {
            const int tomado = passos[static_cast<std::size_t>(passo) - 1].tomado;
            const TNoRegistrado& no = nos[static_cast<std::size_t>(tomado)];
            int visivel = tomado;
            while (visivel >= 0 && !desenhados[static_cast<std::size_t>(visivel)]) {
                visivel = nos[static_cast<std::size_t>(visivel)].pai;
            }
            json << ",\"no\":" << tomado << ",\"e\":" << TextoJson(busca.problema.Texto(no.estado))
                 << ",\"p\":" << no.profundidade << ",\"c\":" << no.custo
                 << ",\"k\":" << NumeroOuNulo(no.chave) << ",\"a\":" << visivel;
            if (busca.resultado.Bidirecional()) {
                json << ",\"l\":" << (no.daVolta ? 1 : 0);
            }
            if (busca.resultado.Recursiva()) {
                json << ",\"lf\":" << NumeroOuNulo(no.limiteDaChamada);
            }
        }
        json << "}";
    }
    json << "]}";
    return json.str();
}

void Substitui(std::string& texto, const std::string& marca, const std::string& conteudo) {
    for (auto posicao = texto.find(marca); posicao != std::string::npos;
         posicao = texto.find(marca, posicao + conteudo.size())) {
        texto.replace(posicao, marca.size(), conteudo);
    }
}

// The picture alone: no XML prologue, and no namespace declarations, which an HTML page implies.
std::string FiguraDoSvg(const std::string& svg) {
    const std::size_t inicio = svg.find("<svg");
    std::string figura = inicio == std::string::npos ? svg : svg.substr(inicio);
    Substitui(figura, " xmlns=\"http://www.w3.org/2000/svg\"", "");
    Substitui(figura, " xmlns:xlink=\"http://www.w3.org/1999/xlink\"", "");
    return figura;
}

// The state graph's caption: the states the puzzle can reach, against those the search stood on.
std::string SobreOGrafo(const TBuscaRegistrada& busca, const TMapaDeEstados& mapa) {
    std::set<std::size_t> distintos;
    const auto& nos = busca.registro.Nos();
    const auto& rodadas = busca.registro.Rodadas();
    for (std::size_t r = 0; r < busca.RodadasDetalhadas(); ++r) {
        for (std::size_t i = rodadas[r].primeiroNo; i < rodadas[r].fimDosNos; ++i) {
            if (!nos[i].descartado) {
                distintos.insert(busca.problema.NumeroDoEstado(nos[i].estado));
            }
        }
    }
    const TIdioma idioma = busca.textos.Idioma();
    // The family's word for a step: the states some sequence of crossings, moves or edges reaches.
    const std::string passos =
        std::string("laboratorio.passo.") + NomeDaFamilia(busca.problema.Familia()) + ".n";
    return busca.textos("replay.sobre_o_grafo", {{"alcancaveis", NumeroAgrupado(mapa.Alcancaveis(), idioma)},
                                                 {"distintos", NumeroAgrupado(distintos.size(), idioma)},
                                                 {"passos", busca.textos[passos]}});
}

// The check against repeated states a side's search makes, in words: what its heading says under the
// strategy's name, so that two sides' counts are read knowing what each one turns away.
std::string ChecagemDoLado(const TBuscaRegistrada& busca) {
    const std::optional<TRepetidos> escolhida = RepetidosEscolhidos(busca.estrategia, busca.parametros);
    const std::optional<TRepetidos> checagem =
        escolhida ? escolhida : RepetidosProprios(busca.estrategia, busca.parametros);
    const std::string nome =
        checagem ? busca.textos[std::string("repetidos.") + NomeDosRepetidos(*checagem) + ".nome"]
                 : busca.textos["repetidos.lista_fechada"];
    return busca.textos("replay.checagem", {{"nome", nome}});
}

// One side of the page: its title, its figures, the node taken, the box the script draws the tree
// in, and under it the state graph, laid out by Graphviz.
std::optional<std::string> SecaoDoLado(const TBuscaRegistrada& busca, const TCorte& corte, int lado,
                                       bool naoAdmissivel, std::string& erro) {
    const std::string numero = std::to_string(lado);
    // A heuristic that may overestimate is told by the strategy's name, where A*'s promise rests on it.
    const std::string marca = naoAdmissivel ? " <span class=\"nao-admissivel\">(" +
                                                  busca.textos["replay.nao_admissivel"] + ")</span>"
                                            : "";
    std::string secao =
        "<section class=\"lado\" data-lado=\"" + numero + "\" aria-labelledby=\"titulo-" + numero +
        "\">\n  <h2 id=\"titulo-" + numero + "\">" + TituloNaPagina(busca) + marca +
        "</h2>\n  <p class=\"checagem\">" + ChecagemDoLado(busca) + "</p>\n" +
        // Where a search stopped by its cap stopped, and why: the script writes it.
        (busca.resultado.Desfecho() == TDesfecho::Interrompida ? "  <p class=\"parada\"></p>\n" : "") +
        "  <p class=\"rodada\"></p>\n  <p class=\"contadores\"" + (lado == 0 ? " id=\"contadores\"" : "") +
        "></p>\n  <p class=\"tomado\"></p>\n" + "  <svg class=\"figura-estado\" id=\"figura-estado" +
        (lado == 0 ? "" : "-" + numero) + "\" role=\"img\" xmlns=\"http://www.w3.org/2000/svg\"></svg>\n" +
        "  <div class=\"arvore\" tabindex=\"0\"></div>\n";
    // The states under the tree: the same puzzle as a graph, shaded step by step by the script.
    const TMapaDeEstados mapa(busca.problema);
    if (!GrafoDesenhado(mapa, corte)) {
        return secao + "  <div class=\"grafo\"><p class=\"sobre-o-grafo\">" +
               busca.textos("replay.grafo_grande",
                            {{"estados", NumeroAgrupado(mapa.Alcancaveis(), busca.textos.Idioma())},
                             {"maximo", NumeroAgrupado(static_cast<std::uint64_t>(kMaisNosDesenhados),
                                                       busca.textos.Idioma())}}) +
               "</p></div>\n</section>\n";
    }
    std::ostringstream dot;
    EscreveDotDosEstados(dot, mapa, PrefixoDosEstados(lado), busca.textos);
    const std::optional<std::string> svg = SvgDoGrafo(dot.str(), erro, busca.textos);
    if (!svg) {
        return std::nullopt;
    }
    return secao + "  <div class=\"grafo\" tabindex=\"0\" role=\"group\" aria-label=\"" +
           busca.textos["replay.grafo_rotulo"] + "\">\n" + "    <p class=\"sobre-o-grafo\">" +
           SobreOGrafo(busca, mapa) + "</p>\n" + FiguraDoSvg(*svg) + "  </div>\n</section>\n";
}

}  // namespace

int ImprimePagina(std::ostream& saida, std::ostream& erros,
                  const std::vector<const TBuscaRegistrada*>& buscas, const TCorte& corte) {
    // A search stopped by its cap is drawn as it stood; one that ran out of memory is not.
    for (const TBuscaRegistrada* busca : buscas) {
        if (busca->resultado.Desfecho() == TDesfecho::SemMemoria && DizSeNaoConcluiu(*busca, erros)) {
            return 1;
        }
    }
    const std::vector<std::optional<THeuristicaDoLado>> heuristicas = HeuristicasDosLados(buscas);
    std::string lados;
    std::string dados = "{\"lados\":[";
    int passos = 0;
    for (std::size_t l = 0; l < buscas.size(); ++l) {
        std::string erro;
        const std::optional<std::string> secao = SecaoDoLado(
            *buscas[l], corte, static_cast<int>(l), heuristicas[l] && !heuristicas[l]->admissivel, erro);
        if (!secao) {
            erros << "travessia-compara: " << erro << "\n" << std::flush;
            return 1;
        }
        lados += *secao;
        dados += (l == 0 ? "" : ",") + DadosDoLado(*buscas[l], corte, static_cast<int>(l), heuristicas[l]);
        passos = std::max(passos, buscas[l]->PassosDetalhados());
    }
    // The page's words: the catalogue's for the replay, in the language asked for.
    const TCatalogo& textos = buscas.front()->textos;
    dados += "],\"passos\":" + std::to_string(passos) + ",\"motivos\":[";
    for (const TDescarte motivo : {TDescarte::Invalido, TDescarte::AlemDoLimite, TDescarte::Repetido}) {
        dados += (motivo == TDescarte::Invalido ? "" : ",") + TextoJson(NomeDoDescarte(motivo, textos));
    }
    const auto dominancia = Dominancia(buscas, heuristicas);
    dados += "],\"dominancia\":" + (dominancia ? "{\"maior\":" + std::to_string(dominancia->first) +
                                                     ",\"menor\":" + std::to_string(dominancia->second) + "}"
                                               : std::string("null"));
    dados += ",\"sobre_o_problema\":" + TextoJson(NomeDoProblema(buscas.front()->problema, textos));
    dados += ",\"textos\":{";
    const char* separador = "";
    for (const auto& [chave, texto] : textos.Entradas()) {
        if (chave.starts_with("replay.")) {
            dados += separador + TextoJson(chave) + ":" + TextoJson(texto);
            separador = ",";
        }
    }
    dados += "}}";

    std::string titulo = TituloNaPagina(*buscas.front());
    if (buscas.size() > 1) {
        titulo = textos("lista.e", {{"a", titulo}, {"b", TituloNaPagina(*buscas.back())}});
    }
    std::string pagina = kReplayHtml;
    Substitui(pagina, "/*IDIOMA*/", textos.Idioma() == TIdioma::Ingles ? "en" : "pt-BR");
    Substitui(pagina, "/*TITULO*/", textos("replay.titulo", {{"titulo", titulo}}));
    Substitui(pagina, "/*SUBTITULO*/",
              textos("replay.subtitulo", {{"problema", NomeDoProblema(buscas.front()->problema, textos)}}));
    // Two searches that check repeated states differently: their counts differ partly for that.
    std::string diferenca;
    if (buscas.size() > 1 && ChecagemDoLado(*buscas.front()) != ChecagemDoLado(*buscas.back())) {
        diferenca = "<p class=\"diferenca\">" +
                    textos("replay.checagens_diferem",
                           {{"a", TituloNaPagina(*buscas.front())}, {"b", TituloNaPagina(*buscas.back())}}) +
                    "</p>";
    }
    // Under the pair, where one side's heuristic dominates the other's: why it takes fewer nodes.
    if (dominancia) {
        const auto nome = [&](std::size_t l) {
            return textos["heuristica." + buscas[l]->nomeDaHeuristica + ".nome"];
        };
        diferenca +=
            "<p class=\"dominancia\">" +
            textos("replay.domina",
                   {{"maior", nome(dominancia->first)},
                    {"menor", nome(dominancia->second)},
                    {"estados", NumeroAgrupado(heuristicas.front()->valores.size(), textos.Idioma())}}) +
            "</p>";
    }
    Substitui(pagina, "<!--DIFERENCA-->", diferenca);
    // A graph's sheet to print draws the graph as its text gives it: costs on the edges, h by the nodes.
    std::string desenho;
    if (const TGrafo* grafo = buscas.front()->problema.Da<TGrafo>()) {
        std::ostringstream dot;
        EscreveDotDoGrafo(dot, *grafo, textos);
        std::string erro;
        const std::optional<std::string> svg = SvgDoGrafo(dot.str(), erro, textos);
        if (!svg) {
            erros << "travessia-compara: " << erro << "\n" << std::flush;
            return 1;
        }
        desenho = FiguraDoSvg(*svg);
    }
    Substitui(pagina, "<!--DESENHO-->", desenho);
    Substitui(pagina, "/*ESTILO*/", kReplayCss);
    Substitui(pagina, "/*HIERARQUIA*/", kD3HierarchyMinJs);
    // The page's modules, bundled into one script when the program was built.
    Substitui(pagina, "/*SCRIPT*/", kReplayEmpacotadoJs);
    Substitui(pagina, "/*DADOS*/", dados);
    Substitui(pagina, "<!--LADOS-->", lados);
    saida << pagina << std::flush;
    return 0;
}
