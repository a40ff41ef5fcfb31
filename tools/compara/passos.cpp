/*
 * Writes a recorded search as plain text, one block per node taken. The nodes lie in the order the
 * search met them, not the order it took them, so two indexes are built first: from step number to
 * node, and from node to its children. ImprimePassos walks the steps through both and reads the
 * frontier recorded under the same step number.
 */
#include "tools/compara/passos.h"

#include <string>
#include <vector>

#include "nucleo/texto.h"
#include "tools/compara/opcoes.h"

namespace {

// The index of the node taken at each step, [0] unused.
std::vector<int> TomadosPorPasso(const std::vector<TNoRegistrado>& nos) {
    std::vector<int> tomados(1, -1);
    for (std::size_t i = 0; i < nos.size(); ++i) {
        if (nos[i].ordemTomado > 0) {
            // Grows only when this order lies past the end, as orders may come unsorted: a 3 met
            // first gives size 4, with slots 1 and 2 at -1 until their nodes turn up.
            // ImprimePassos uses the slots as indexes unchecked, so the orders must run from 1
            // without a gap.
            tomados.resize(std::max(tomados.size(), static_cast<std::size_t>(nos[i].ordemTomado) + 1), -1);
            tomados[static_cast<std::size_t>(nos[i].ordemTomado)] = static_cast<int>(i);
        }
    }
    return tomados;
}

// Each node's children, in the order the search met them.
std::vector<std::vector<int>> FilhosDeCada(const std::vector<TNoRegistrado>& nos) {
    std::vector<std::vector<int>> filhos(nos.size());
    for (std::size_t i = 0; i < nos.size(); ++i) {
        // A negative `pai` marks a node without a parent, which goes in no list.
        if (nos[i].pai >= 0) {
            filhos[static_cast<std::size_t>(nos[i].pai)].push_back(static_cast<int>(i));
        }
    }
    return filhos;
}

void ImprimeFronteira(std::ostream& saida, const std::vector<TNoRegistrado>& nos,
                      const TFronteiraRegistrada& fronteira) {
    saida << "  fronteira (" << fronteira.tamanho << "):";
    if (fronteira.tamanho == 0) {
        saida << " vazia";
    }
    for (const int indice : fronteira.primeiros) {
        saida << ' ' << TextoDoEstado(nos[static_cast<std::size_t>(indice)].estado);
    }
    // `tamanho` counts the whole frontier, `primeiros` only the nodes kept of it: 15 with 12 kept
    // ends in "... e mais 3".
    if (fronteira.tamanho > fronteira.primeiros.size()) {
        saida << " ... e mais " << fronteira.tamanho - fronteira.primeiros.size();
    }
    saida << '\n';
}

}  // namespace

void ImprimePassos(std::ostream& saida, const TBuscaRegistrada& busca, std::optional<int> maxPassos) {
    const std::vector<TNoRegistrado>& nos = busca.registro.Nos();
    const std::vector<TFronteiraRegistrada>& fronteiras = busca.registro.Fronteiras();
    const std::vector<int> tomados = TomadosPorPasso(nos);
    const std::vector<std::vector<int>> filhos = FilhosDeCada(nos);
    const int passos = static_cast<int>(tomados.size()) - 1;
    // With 350 steps and no request, 200 are shown; a request for 500 shows 350.
    const int mostrados =
        std::min(passos, maxPassos.value_or(passos > kPassosSemPedido ? kPassosSemPedido : passos));

    saida << busca.Titulo() << ", passo a passo (" << NomeDoProblema(busca.problema) << "): " << passos
          << " nos tomados";
    // The hint is for the default cut alone: whoever gave a limit gets just the closing count.
    if (mostrados < passos && !maxPassos) {
        saida << "; mostrando os primeiros " << mostrados << " (use --max-passos N para ver mais ou menos)";
    }
    saida << "\n\n";
    for (int passo = 1; passo <= mostrados; ++passo) {
        const TNoRegistrado& tomado = nos[static_cast<std::size_t>(tomados[static_cast<std::size_t>(passo)])];
        saida << '#' << passo << ' ' << TextoDoEstado(tomado.estado) << " profundidade "
              << tomado.profundidade;
        if (tomado.chave) {
            saida << " chave " << *tomado.chave;
        }
        saida << '\n';
        for (const int indice : filhos[static_cast<std::size_t>(tomados[static_cast<std::size_t>(passo)])]) {
            const TNoRegistrado& filho = nos[static_cast<std::size_t>(indice)];
            saida << "  filho " << TextoDoEstado(filho.estado) << ' '
                  << (filho.descartado ? NomeDoDescarte(filho.motivo) : "entrou") << '\n';
        }
        // Indexed by the step itself, so the record needs an entry for every step shown, besides
        // entry 0.
        const TFronteiraRegistrada& depois = fronteiras[static_cast<std::size_t>(passo)];
        ImprimeFronteira(saida, nos, depois);
        saida << "  visitados " << passo << ", entraram " << depois.entraram << ", nos em memoria "
              << depois.nosEmMemoria << "\n\n";
    }
    if (mostrados < passos) {
        saida << "... faltam " << passos - mostrados << " passos\n";
    } else {
        saida << (busca.resumo.achou ? "objetivo alcancado no passo " : "fim da busca sem solucao no passo ")
              << passos << '\n';
    }
    saida << std::flush;
}
