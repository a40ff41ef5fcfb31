/*
 * Rebuilds the steps of a recorded search from its flat list of nodes and writes them as text or
 * as JSON. ImprimePassos picks the writer; both writers get their steps from PassosDe, which
 * groups the nodes by the step that took them and by parent, and both cut the list by the same
 * rule. A step refers to nodes by index and to frontiers and returned calls by reference or
 * pointer, so the TBuscaRegistrada must outlive it. What follows the steps, such as a meeting
 * state or the path to the final node, comes from the search's result and not from the steps.
 */
#include "tools/compara/vistas/passos.h"

#include <string>
#include <vector>

#include "analise/nomes.h"
#include "nucleo/texto.h"
#include "tools/compara/saida/json.h"

namespace {

void ImprimeFronteira(std::ostream& saida, const TProblema& problema, const TVetorCobrado<TNoRegistrado>& nos,
                      const TFronteiraRegistrada& fronteira, const TCatalogo& textos) {
    saida << "  " << textos("passos.fronteira", {{"tamanho", std::to_string(fronteira.tamanho)}});
    // Without this word an empty frontier would leave the line bare after its size, since the loop
    // below has nothing to print.
    if (fronteira.tamanho == 0) {
        saida << " " << textos["passos.vazia"];
    }
    for (const int indice : fronteira.primeiros) {
        saida << ' ' << problema.Texto(nos[static_cast<std::size_t>(indice)].estado);
    }
    // The size counts the whole frontier, while primeiros holds only the nodes recorded from its
    // front: with a size of 15 and 12 recorded, the line ends by saying that 3 more wait.
    if (fronteira.tamanho > fronteira.primeiros.size()) {
        saida << " "
              << textos("passos.e_mais",
                        {{"n", std::to_string(fronteira.tamanho - fronteira.primeiros.size())}});
    }
    saida << '\n';
}

// What became of a child, as data (the JSON trace's "destino").
const char* Destino(const TNoRegistrado& filho) {
    return filho.descartado ? NomeDoDescarte(filho.motivo) : "entrou";
}

// And in words.
const std::string& DestinoEmPalavras(const TNoRegistrado& filho, const TCatalogo& textos) {
    return filho.descartado ? NomeDoDescarte(filho.motivo, textos) : textos["passos.entrou"];
}

// A backed-up f, infinite when every way below is a dead end; or a call's f-limit, infinite for none.
std::string FOuInfinito(std::optional<TCusto> f) {
    return f ? std::to_string(*f) : "∞";
}

// How many steps a trace shows: `maxPassos`, or all of them up to kPassosSemPedido when not given.
int PassosMostrados(int passos, std::optional<int> maxPassos) {
    // With 500 steps and no maximum this gives 200; with 500 steps and a maximum of 1000 it gives
    // 500. A maximum that is given may exceed kPassosSemPedido, which bounds only the default.
    return std::min(passos, maxPassos.value_or(passos > kPassosSemPedido ? kPassosSemPedido : passos));
}

}  // namespace

// One pass over the nodes inverts two links: ordemTomado, from a node to the step that took it,
// and pai, from a child to its parent. The steps are then built by index, with no search through
// the nodes for each one.
std::vector<TPasso> PassosDe(const TBuscaRegistrada& busca) {
    const TVetorCobrado<TNoRegistrado>& nos = busca.registro.Nos();
    // Steps count from 1, so index 0 stays unused; -1 marks a step for which no taken node was
    // found.
    std::vector<int> tomados(static_cast<std::size_t>(busca.registro.Passos()) + 1, -1);
    std::vector<std::vector<int>> filhos(nos.size());
    for (std::size_t i = 0; i < nos.size(); ++i) {
        if (nos[i].ordemTomado > 0) {
            tomados[static_cast<std::size_t>(nos[i].ordemTomado)] = static_cast<int>(i);
        }
        // A node waiting again after its call returned is no child of its parent's step.
        if (nos[i].pai >= 0 && nos[i].esperaDesde < 0) {
            // Ids grow along the loop, so each list keeps its children in the order of the record,
            // and both writers print them in that order.
            filhos[static_cast<std::size_t>(nos[i].pai)].push_back(static_cast<int>(i));
        }
    }
    std::vector<TPasso> passos;
    // The steps whose details the record kept whole.
    for (int k = 1; k <= busca.PassosDetalhados() && tomados[static_cast<std::size_t>(k)] >= 0; ++k) {
        const int tomado = tomados[static_cast<std::size_t>(k)];
        const TRodadaRegistrada& rodada = busca.registro.RodadaDoPasso(k);
        passos.push_back({k,
                          tomado,
                          std::move(filhos[static_cast<std::size_t>(tomado)]),
                          busca.registro.DepoisDoPasso(k),
                          busca.resultado.Rodadas() ? rodada.limite : std::nullopt,
                          {}});
    }
    for (const TRecuoRegistrado& recuo : busca.registro.Recuos()) {
        // Calls that returned after a step without details have no entry to go to and are left
        // out; the lower test keeps the index from falling below 0.
        if (recuo.passo >= 1 && static_cast<std::size_t>(recuo.passo) <= passos.size()) {
            passos[static_cast<std::size_t>(recuo.passo) - 1].recuos.push_back(&recuo);
        }
    }
    return passos;
}

namespace {

void ImprimePassosEmTexto(std::ostream& saida, const TBuscaRegistrada& busca, std::optional<int> maxPassos) {
    const TVetorCobrado<TNoRegistrado>& nos = busca.registro.Nos();
    const std::vector<TPasso> passos = PassosDe(busca);
    const int total = busca.registro.Passos();
    // The record may keep details of fewer steps than may be shown, so the count is cut a second
    // time, while total still counts them all. With 500 steps, a maximum of 300 and 250 kept, the
    // trace shows 250 and its last lines report 250 left out.
    const int mostrados = std::min(PassosMostrados(total, maxPassos), static_cast<int>(passos.size()));

    const TCatalogo& textos = busca.textos;
    saida << textos("passos.titulo", {{"busca", busca.Titulo()},
                                      {"problema", NomeDoProblema(busca.problema, textos)},
                                      {"tomados", Quantidade(total, textos, "no_tomado")}});
    // Announced at the top only when no maximum was given; the line after the last block tells of
    // the missing steps in both cases.
    if (mostrados < total && !maxPassos) {
        saida << "; " << textos("passos.mostrando", {{"n", std::to_string(mostrados)}});
    }
    saida << "\n\n";
    for (int k = 0; k < mostrados; ++k) {
        const TPasso& passo = passos[static_cast<std::size_t>(k)];
        const TNoRegistrado& tomado = nos[static_cast<std::size_t>(passo.tomado)];
        saida << '#' << passo.numero << ' ' << busca.problema.Texto(tomado.estado) << ' '
              << textos("passos.profundidade", {{"n", std::to_string(tomado.profundidade)}});
        // Where every crossing costs 1, g is the depth.
        if (!busca.problema.CustosUnitarios()) {
            saida << ' ' << textos("passos.custo", {{"n", std::to_string(tomado.custo)}});
        }
        if (tomado.chave) {
            saida << ' ' << textos("passos.chave", {{"n", TextoDoNumero(*tomado.chave)}});
        }
        // This asks whether a bound is present, not whether it differs from zero, so a limit of 0
        // is still printed.
        if (passo.limite) {
            saida << ' ' << textos("passos.limite", {{"n", std::to_string(*passo.limite)}});
        }
        if (busca.resultado.Bidirecional()) {
            saida << ' ' << textos[tomado.daVolta ? "passos.lado.volta" : "passos.lado.ida"];
        }
        if (busca.resultado.Recursiva()) {
            saida << ' ' << textos("passos.limite_f", {{"n", FOuInfinito(tomado.limiteDaChamada)}});
        }
        saida << '\n';
        for (const int indice : passo.filhos) {
            const TNoRegistrado& filho = nos[static_cast<std::size_t>(indice)];
            saida << "  " << textos("passos.filho", {{"estado", busca.problema.Texto(filho.estado)}}) << ' '
                  << DestinoEmPalavras(filho, textos) << '\n';
        }
        for (const TRecuoRegistrado* recuo : passo.recuos) {
            saida << "  "
                  << textos(
                         "passos.recuo",
                         {{"estado", busca.problema.Texto(nos[static_cast<std::size_t>(recuo->no)].estado)},
                          {"f", FOuInfinito(recuo->f)}})
                  << '\n';
        }
        ImprimeFronteira(saida, busca.problema, nos, passo.depois, textos);
        // Each step takes one node, so the step's number also serves as the count of nodes visited
        // so far.
        saida << "  "
              << textos("passos.numeros", {{"visitados", std::to_string(passo.numero)},
                                           {"entraram", std::to_string(passo.depois.entraram)},
                                           {"memoria", std::to_string(passo.depois.nosEmMemoria)}})
              << "\n\n";
    }
    // How the search ended is told only when the trace reaches its last step; a trace cut short
    // gives the number of steps left out instead, with a separate text for exactly one.
    if (mostrados < total) {
        saida << "... "
              << textos(total - mostrados == 1 ? "passos.falta.1" : "passos.falta.n",
                        {{"n", std::to_string(total - mostrados)}})
              << '\n';
    } else {
        saida << textos(busca.resumo.achou ? "passos.objetivo" : "passos.sem_solucao",
                        {{"n", std::to_string(total)}})
              << '\n';
    }
    // The line needs both a bidirectional search and a state where its two sides met; without
    // either it is left out.
    if (const auto& bidirecional = busca.resultado.Bidirecional(); bidirecional && bidirecional->encontro) {
        saida << textos("passos.encontro", {{"estado", busca.problema.Texto(*bidirecional->encontro)},
                                            {"visitados_ida", std::to_string(bidirecional->visitadosIda)},
                                            {"gerados_ida", std::to_string(bidirecional->geradosIda)},
                                            {"visitados_volta", std::to_string(bidirecional->visitadosVolta)},
                                            {"gerados_volta", std::to_string(bidirecional->geradosVolta)}})
              << '\n';
    }
    saida << std::flush;
}

// The JSON is put together by hand, so each optional member carries its own comma. Those before
// total_de_passos end with one and those after the list of steps begin with one, because
// total_de_passos and passos are always there between them. A new optional member has to follow
// the side it stands on, or the document stops being valid JSON when the member is absent.
void ImprimePassosEmJson(std::ostream& saida, const TBuscaRegistrada& busca, std::optional<int> maxPassos) {
    const TVetorCobrado<TNoRegistrado>& nos = busca.registro.Nos();
    const std::vector<TPasso> passos = PassosDe(busca);
    const int total = busca.registro.Passos();
    const int mostrados = std::min(PassosMostrados(total, maxPassos), static_cast<int>(passos.size()));
    // A crossing's state as its three numbers; another family's as it writes it.
    const TProblema& problema = busca.problema;
    const auto estado = [&](TEstado e) {
        if (!problema.EATravessia()) {
            // The result is written as a bare JSON value, so the quotes have to be part of the
            // string returned here; the crossing's array below needs none.
            return TextoJson(problema.Texto(e));
        }
        return "[" + std::to_string(e.Missionarios()) + "," + std::to_string(e.Canibais()) + "," +
               std::to_string(e.Barco()) + "]";
    };

    saida << "{\n  \"versao\": 2,\n  \"problema\": ";
    EscreveProblemaJson(saida, problema);
    saida << ",\n"
          << "  \"estrategia\": \"" << busca.estrategia.nome << "\",\n";
    if (busca.estrategia.usaHeuristica) {
        saida << "  \"heuristica\": \"" << busca.nomeDaHeuristica << "\",\n";
    }
    if (busca.estrategia.usaPeso) {
        saida << "  \"peso\": " << TextoDoNumero(busca.parametros.peso) << ",\n";
    }
    if (const auto repetidos = RepetidosEscolhidos(busca.estrategia, busca.parametros)) {
        saida << "  \"repetidos\": \"" << NomeDosRepetidos(*repetidos) << "\",\n";
    }
    if (busca.estrategia.pedeLimite) {
        saida << "  \"limite\": " << busca.parametros.limite << ",\n";
    }
    saida << "  \"total_de_passos\": " << total << ",\n"
          << "  \"achou\": " << (busca.resumo.achou ? "true" : "false") << ",\n"
          << "  \"passos\": [";
    for (int k = 0; k < mostrados; ++k) {
        const TPasso& passo = passos[static_cast<std::size_t>(k)];
        const TNoRegistrado& tomado = nos[static_cast<std::size_t>(passo.tomado)];
        // The id under "no" is the node's index in the record. Children, returned calls and the
        // frontier use the same ids, so a reader can follow a child to the later step that takes
        // it.
        saida << (k == 0 ? "\n" : ",\n") << "    {\"passo\": " << passo.numero << ", \"no\": " << passo.tomado
              << ", \"estado\": " << estado(tomado.estado) << ", \"profundidade\": " << tomado.profundidade
              << ", \"custo\": " << tomado.custo;
        if (tomado.chave) {
            saida << ", \"chave\": " << TextoDoNumero(*tomado.chave);
        }
        if (passo.limite) {
            saida << ", \"limite\": " << *passo.limite;
        }
        if (busca.resultado.Bidirecional()) {
            saida << ", \"lado\": \"" << (tomado.daVolta ? "volta" : "ida") << '"';
        }
        if (busca.resultado.Recursiva()) {
            saida << ", \"limite_f\": " << NumeroOuNulo(tomado.limiteDaChamada);
        }
        saida << ",\n     \"filhos\": [";
        for (std::size_t f = 0; f < passo.filhos.size(); ++f) {
            const TNoRegistrado& filho = nos[static_cast<std::size_t>(passo.filhos[f])];
            saida << (f == 0 ? "" : ", ") << "{\"estado\": " << estado(filho.estado);
            // Only a child that entered carries an id; one turned away is described by its state
            // and the reason in "destino".
            if (!filho.descartado) {
                saida << ", \"no\": " << passo.filhos[f];
            }
            saida << ", \"destino\": \"" << Destino(filho) << "\"}";
        }
        saida << "]";
        // This depends on the kind of search and not on the step: a recursive search writes the
        // member at each step, even where no call returned.
        if (busca.resultado.Recursiva()) {
            saida << ",\n     \"recuos\": ";
            EscreveListaJson(
                saida, passo.recuos,
                [&](const TRecuoRegistrado* recuo) {
                    saida << "{\"no\": " << recuo->no
                          << ", \"estado\": " << estado(nos[static_cast<std::size_t>(recuo->no)].estado)
                          << ", \"f\": " << NumeroOuNulo(recuo->f) << "}";
                },
                "", ", ");
        }
        // These are only the ids recorded from the front of the frontier; the full count goes in
        // "tamanho_da_fronteira", which may be larger than the list is long.
        saida << ",\n     \"fronteira\": [";
        for (std::size_t f = 0; f < passo.depois.primeiros.size(); ++f) {
            saida << (f == 0 ? "" : ", ") << passo.depois.primeiros[f];
        }
        saida << "], \"tamanho_da_fronteira\": " << passo.depois.tamanho
              << ", \"visitados\": " << passo.numero << ", \"gerados\": " << passo.depois.entraram
              << ", \"nos_em_memoria\": " << passo.depois.nosEmMemoria << "}";
    }
    // When no step is shown the bracket closes right after the one that opened it, which gives an
    // empty list.
    saida << (mostrados > 0 ? "\n  ]" : "]");
    if (const auto& bidirecional = busca.resultado.Bidirecional(); bidirecional && bidirecional->encontro) {
        saida << ",\n  \"encontro\": " << estado(*bidirecional->encontro);
    }
    // The path from the start to the final node, so that a reader can check the plan.
    std::vector<const TNo*> caminho;
    // Pai() leads from the final node back to the start, so each node is inserted at the front to
    // give the order of the plan. Without a final node the loop does not run and the path is
    // written as a list of no nodes.
    for (const TNo* no = busca.resultado.NoFinal(); no != nullptr; no = no->Pai()) {
        caminho.insert(caminho.begin(), no);
    }
    saida << ",\n  \"caminho\": ";
    EscreveListaJson(
        saida, caminho,
        [&](const TNo* no) {
            saida << "{\"estado\": " << estado(no->Estado()) << ", \"custo\": " << no->CustoDoCaminho()
                  << "}";
        },
        "\n    ", ",\n    ", "\n  ");
    saida << "\n}\n" << std::flush;
}

}  // namespace

void EscreveProblemaJson(std::ostream& saida, const TProblema& problema) {
    // The text starts as a lone bracket, so a size above 1 means a number is already in and a
    // comma is due: 3 and 5 grow it from "[" to "[3" to "[3,5". No numbers give "[]".
    const auto lista = [](const auto& numeros) {
        std::string texto = "[";
        for (const auto numero : numeros) {
            texto += (texto.size() > 1 ? "," : "") + std::to_string(numero);
        }
        return texto + "]";
    };
    if (const TDeslizante* tabuleiro = problema.Da<TDeslizante>()) {
        const TDeslizante::TTabuleiro inicio = tabuleiro->Tabuleiro(tabuleiro->Inicial());
        const TDeslizante::TTabuleiro objetivo = tabuleiro->Tabuleiro(tabuleiro->EstadoObjetivo());
        // Only the first Lado() * Lado() cells belong to the board, 9 for a side of 3, so both
        // lists are cut there and leave out whatever the array holds beyond them.
        const auto casas = static_cast<std::size_t>(tabuleiro->Lado() * tabuleiro->Lado());
        saida << "{\"familia\": \"deslizante\", \"tabuleiro\": "
              << lista(std::vector<int>(inicio.begin(), inicio.begin() + static_cast<std::ptrdiff_t>(casas)))
              << ", \"objetivo\": "
              << lista(std::vector<int>(objetivo.begin(),
                                        objetivo.begin() + static_cast<std::ptrdiff_t>(casas)))
              << "}";
    } else if (const TJarros* jarros = problema.Da<TJarros>()) {
        saida << "{\"familia\": \"jarros\", \"jarros\": " << lista(jarros->Capacidades())
              << ", \"alvo\": " << jarros->Alvo() << ", \"custo\": \""
              << (jarros->CustoEmLitros() ? "litros" : "acoes") << "\"}";
    } else if (const TGrafo* grafo = problema.Da<TGrafo>()) {
        saida << "{\"familia\": \"grafo\", \"nos\": " << grafo->Nos() << ", \"arestas\": " << grafo->Arestas()
              << ", \"inicio\": " << TextoJson(grafo->Nome(grafo->Inicial())) << "}";
    } else {
        // The crossing is what remains when no other family matches, and it alone is written
        // without "familia"; a reader has to take the missing member as the sign of a crossing.
        saida << "{\"missionarios\": " << problema.Missionarios() << ", \"canibais\": " << problema.Canibais()
              << ", \"barco\": " << problema.LugaresNoBarco() << ", \"custo\": \""
              << NomeDosCustos(problema.Custos()) << "\"}";
    }
}

// Both writers have the same signature, so the conditional selects a function and one call serves
// both; a parameter added to one must be added to the other.
void ImprimePassos(std::ostream& saida, const TBuscaRegistrada& busca, const TPassosPedidos& pedidos) {
    (pedidos.json ? ImprimePassosEmJson : ImprimePassosEmTexto)(saida, busca, pedidos.maxPassos);
}
