#include "tools/compara/opcoes/ajuda.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "analise/nomes.h"
#include "idiomas/texto_na_tela.h"
#include "nucleo/texto.h"
#include "tools/compara/opcoes/escolhas.h"
#include "tools/compara/opcoes/linhas_de_opcoes.h"
#include "tools/compara/opcoes/pedido.h"
#include "tools/compara/opcoes/vistas.h"
#include "tools/compara/vistas/tabela.h"

namespace {

// The help's width, and the column where the texts of its entries start.
constexpr std::size_t kLarguraDaAjuda = 100;
constexpr std::size_t kColunaDaAjuda = 22;

// "[--opcao VALOR]".
std::string Uso(TIdDaOpcao id) {
    const TOpcao& opcao = Opcao(id);
    return std::string("[") + opcao.nome + (opcao.valor ? std::string(" ") + opcao.valor : "") + "]";
}

// "[--opcao VALOR]" for each option of `vista`, the crossing's last, or "[problema]" where it takes
// any problem.
std::string UsoDaVista(const TVista& vista, const TCatalogo& textos) {
    const auto daTravessia = OpcoesDaTravessia();
    const auto eDaTravessia = [&](TIdDaOpcao opcao) {
        return std::find(daTravessia.begin(), daTravessia.end(), opcao) != daTravessia.end();
    };
    std::string uso = "travessia-compara";
    if (&vista != &Vistas().front()) {
        uso += std::string(" ") + vista.nome + (vista.valor ? std::string(" ") + vista.valor : "");
    }
    for (const TIdDaOpcao opcao : vista.opcoes) {
        if (!eDaTravessia(opcao)) {
            uso += " " + Uso(opcao);
        }
    }
    if (vista.qualquerProblema) {
        return uso + " [" + textos["ajuda.problema"] + "]";
    }
    for (const TIdDaOpcao opcao : daTravessia) {
        if (vista.Aceita(opcao)) {
            uso += " " + Uso(opcao);
        }
    }
    return uso;
}

// One entry of the help: the option and its value in a column, and its text beside it, then the
// items of a list under the text (each name, then what it is).
using TItensDaAjuda = std::vector<std::pair<std::string, std::string>>;
std::string EntradaDeAjuda(const std::string& nome, const char* valor, const std::string& texto,
                           const TItensDaAjuda& itens = {}) {
    constexpr std::size_t kColunaDosItens = kColunaDaAjuda + 16;
    std::string inicio = "  " + nome + (valor ? std::string(" ") + valor : "");
    inicio.resize(std::max(kColunaDaAjuda, inicio.size() + 1), ' ');
    std::string entrada = inicio + Quebrado(texto, kLarguraDaAjuda, kColunaDaAjuda) + "\n";
    for (const auto& [item, descricao] : itens) {
        entrada += std::string(kColunaDaAjuda, ' ') +
                   Alinhado("  " + item, kColunaDosItens - kColunaDaAjuda) +
                   Quebrado(descricao, kLarguraDaAjuda, kColunaDosItens) + "\n";
    }
    return entrada;
}

// The choices of an option, each with what it is; an item of fewer problems than the option's says
// which ("deslizante: ...").
TItensDaAjuda ItensDaOpcao(const TOpcao& opcao, const TCatalogo& textos) {
    TItensDaAjuda itens;
    const TEscolhaDaLista* escolha = opcao.Escolha();
    if (escolha == nullptr) {
        return itens;
    }
    const TListaDeEscolhas& lista = ListaDeEscolhas(escolha->lista);
    if (lista.prefixo == nullptr) {
        return itens;
    }
    for (const TEscolha& item : lista.itens()) {
        std::string familias;
        for (const TFamilia familia : kFamilias) {
            if (item.De(familia)) {
                familias += (familias.empty() ? "" : ", ") + std::string(NomeDaFamilia(familia));
            }
        }
        const bool deTodasAsDaOpcao = std::all_of(std::begin(kFamilias), std::end(kFamilias),
                                                  [&](TFamilia f) { return !opcao.De(f) || item.De(f); });
        itens.emplace_back(item.id,
                           (deTodasAsDaOpcao ? "" : familias + ": ") + lista.Descricao(item, textos));
    }
    return itens;
}

}  // namespace

std::string TextoDeAjuda(const TCatalogo& textos) {
    std::string ajuda = textos["ajuda.uso"] + " ";
    const std::string recuo(LarguraNaTela(ajuda), ' ');
    for (const TVista& vista : Vistas()) {
        ajuda += (&vista == &Vistas().front() ? "" : recuo) + UsoDaVista(vista, textos) + "\n";
    }
    ajuda += recuo + textos["ajuda.problema"] + ":";
    for (const TIdDaOpcao opcao : OpcoesDaTravessia()) {
        ajuda += " " + Uso(opcao);
    }
    ajuda += "\n\n";
    const std::string estrategias = ComVirgulas(Estrategias(), [&](const TEstrategia& e) {
        return std::string(1, e.letra) + " " + NomeDaEstrategia(e, textos);
    });
    const std::string problema =
        NomeDoProblema(TProblema(kMissionariosPadrao, kCanibaisPadrao, kBarcoPadrao), textos);
    ajuda += Quebrado(textos("ajuda.resumo", {{"estrategias", estrategias}, {"problema", problema}}),
                      kLarguraDaAjuda) +
             "\n";
    std::vector<TValorNoTexto> daTabela = ValoresDaMedicao();
    daTabela.emplace_back("bytes", std::to_string(kBytesPorNo));
    ajuda +=
        Quebrado(textos("ajuda.tabela", daTabela), kLarguraDaAjuda) + "\n\n" + textos["ajuda.vistas"] + "\n";
    for (const TVista& vista : Vistas()) {
        ajuda += EntradaDeAjuda(vista.nome, vista.valor, vista.ajuda(textos));
    }
    ajuda += "\n" + textos["ajuda.opcoes"] + "\n";
    for (const TOpcao& opcao : Opcoes()) {
        ajuda += EntradaDeAjuda(opcao.nome, opcao.valor, opcao.Ajuda(textos), ItensDaOpcao(opcao, textos));
    }
    ajuda += "\n" + Quebrado(textos["ajuda.status"], kLarguraDaAjuda) + "\n\n";
    const std::string exemplos = textos["ajuda.exemplos"] + " ";
    const std::string recuoDosExemplos(LarguraNaTela(exemplos), ' ');
    ajuda += exemplos + "travessia-compara --arvore A | dot -Tsvg > a-estrela.svg\n" + recuoDosExemplos +
             "travessia-compara --html A > a-estrela.html\n" + recuoDosExemplos +
             "travessia-compara --missionarios 5 --canibais 5 --barco 3\n" + recuoDosExemplos +
             "travessia-compara --escala --barco 3 --csv\n";
    return ajuda;
}
