#include "tools/compara/opcoes/ajuda.h"

#include <algorithm>
#include <span>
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

// The examples, each a command line after the program's name, with the names of its options and
// values put in.
constexpr const char* kExemplos[] = {
    "{--arvore} A | dot -Tsvg > a-estrela.svg",
    "{--html} A > a-estrela.html",
    "{--missionarios} 5 {--canibais} 5 {--barco} 3",
    "{--escala} {--barco} 3 {--csv}",
    // In parentheses, the two literals are one on purpose.
    ("{--problema} {problemas.deslizante} {--tabuleiro} 8,7,6,5,4,3,2,1,0 {--estrategias} A {--heuristica} "
     "{heuristicas.manhattan}"),
    "{--problema} {problemas.jarros} {--jarros} 3,5 {--alvo} 4 {--passos} U",
    "{--problema} {problemas.rainhas} {--ensaios} 1000 {--estrategias} H,C {--laterais} 100",
};

// The name of an option's value in the help: "NOME" and "LISTA" in the language's words, the letters
// as they are.
std::string ValorNaAjuda(const char* valor, const TCatalogo& textos) {
    std::string chave = "ajuda.valor.";
    for (const char* c = valor; *c != '\0'; ++c) {
        chave += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
    }
    return textos.Tem(chave) ? textos[chave] : valor;
}

// "[--opcao VALOR]", or "--opcao VALOR" where its problems need it.
std::string Uso(TIdDaOpcao id, const TCatalogo& textos, const TNomes& nomes, bool exigivel = false) {
    const TOpcao& opcao = Opcao(id);
    const std::string uso = nomes(id) + (opcao.valor ? " " + ValorNaAjuda(opcao.valor, textos) : "");
    return exigivel && opcao.exigida ? uso : "[" + uso + "]";
}

// "[--opcao VALOR]" for each option of `vista`, the crossing's last, or "[problema]" where it takes
// any problem.
std::string UsoDaVista(const TVista& vista, const TCatalogo& textos, const TNomes& nomes) {
    const auto daTravessia = OpcoesDaTravessia();
    const auto eDaTravessia = [&](TIdDaOpcao opcao) {
        return std::find(daTravessia.begin(), daTravessia.end(), opcao) != daTravessia.end();
    };
    std::string uso = "travessia-compara";
    if (&vista != &Vistas().front()) {
        uso += " " + nomes(vista) + (vista.valor ? std::string(" ") + vista.valor : "");
    }
    // A view of local search alone: its problems, and what its strategies take.
    if (!vista.familias.empty() && std::all_of(vista.familias.begin(), vista.familias.end(), ComBuscaLocal)) {
        uso += " " + nomes(TIdDaOpcao::Problema) + " ";
        for (const TFamilia familia : vista.familias) {
            uso += (familia == vista.familias.front() ? "" : "|") + nomes(familia);
        }
        for (const auto& opcoes : {OpcoesDaBuscaLocal(), vista.opcoesLocais}) {
            for (const TIdDaOpcao opcao : opcoes) {
                uso += " " + Uso(opcao, textos, nomes);
            }
        }
        return uso;
    }
    for (const TIdDaOpcao opcao : vista.opcoes) {
        if (!eDaTravessia(opcao)) {
            uso += " " + Uso(opcao, textos, nomes);
        }
    }
    if (vista.qualquerProblema) {
        return uso + " [" + textos["ajuda.problema"] + "]";
    }
    for (const TIdDaOpcao opcao : daTravessia) {
        if (vista.Aceita(opcao)) {
            uso += " " + Uso(opcao, textos, nomes);
        }
    }
    return uso;
}

// The options of each problem, one line each: the crossing's, by default, then "--problema NOME" and
// the others' own, each with the crossing's that apply to it.
std::vector<std::string> UsoDosProblemas(const TCatalogo& textos, const TNomes& nomes) {
    std::vector<std::string> linhas;
    for (const TFamilia familia : kFamilias) {
        std::string linha;
        if (familia != kFamiliaPadrao) {
            linha = nomes(TIdDaOpcao::Problema) + " " + nomes(familia);
        }
        const auto poe = [&](std::span<const TIdDaOpcao> opcoes, bool proprias) {
            for (const TIdDaOpcao opcao : opcoes) {
                const TOpcao& linhaDaOpcao = Opcao(opcao);
                if (linhaDaOpcao.De(familia) && (!proprias || !linhaDaOpcao.familias.empty())) {
                    linha += (linha.empty() ? "" : " ") + Uso(opcao, textos, nomes, true);
                }
            }
        };
        if (FamiliaLocal(familia)) {
            // Its own options alone: its strategies climb no crossing and have no cap of nodes.
            for (const TOpcao& opcao : Opcoes()) {
                if (!opcao.familias.empty() && opcao.De(familia)) {
                    linha += " " + Uso(opcao.id, textos, nomes, true);
                }
            }
            linhas.push_back(linha);
            continue;
        }
        poe(OpcoesDosProblemas(), true);
        poe(OpcoesDaTravessia(), false);
        linhas.push_back(linha);
    }
    return linhas;
}

// One entry of the help: the option and its value in a column, and its text beside it, then the
// items of a list under the text (each name, then what it is).
using TItensDaAjuda = std::vector<std::pair<std::string, std::string>>;
std::string EntradaDeAjuda(const std::string& nome, const std::string& valor, const std::string& texto,
                           const TItensDaAjuda& itens = {}) {
    constexpr std::size_t kColunaDosItens = kColunaDaAjuda + 16;
    std::string inicio = "  " + nome + (valor.empty() ? "" : " " + valor);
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
TItensDaAjuda ItensDaOpcao(const TOpcao& opcao, const TCatalogo& textos, const TNomes& nomes) {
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
                familias += (familias.empty() ? "" : ", ") + nomes(familia);
            }
        }
        // An option of every problem is, on a local family, one no view takes there.
        const auto daOpcao = [&](TFamilia f) {
            return opcao.De(f) && (!FamiliaLocal(f) || !opcao.familias.empty());
        };
        const bool deTodasAsDaOpcao = std::all_of(std::begin(kFamilias), std::end(kFamilias),
                                                  [&](TFamilia f) { return !daOpcao(f) || item.De(f); });
        itens.emplace_back(item.NomeEm(nomes.Idioma()), (deTodasAsDaOpcao ? "" : familias + ": ") +
                                                            lista.Descricao(item, textos, nomes.NoTexto()));
    }
    return itens;
}

}  // namespace

std::string TextoDeAjuda(const TCatalogo& textos) {
    const TNomes nomes(textos.Idioma());
    std::string ajuda = textos["ajuda.uso"] + " ";
    const std::string recuo(LarguraNaTela(ajuda), ' ');
    for (const TVista& vista : Vistas()) {
        ajuda += (&vista == &Vistas().front() ? "" : recuo) + UsoDaVista(vista, textos, nomes) + "\n";
    }
    const std::string problema = textos["ajuda.problema"] + ": ";
    const std::string recuoDoProblema(LarguraNaTela(recuo + problema), ' ');
    const std::vector<std::string> problemas = UsoDosProblemas(textos, nomes);
    for (std::size_t i = 0; i < problemas.size(); ++i) {
        ajuda += (i == 0 ? recuo + problema : recuoDoProblema) + problemas[i] + "\n";
    }
    ajuda += "\n";
    const std::string estrategias = ComVirgulas(Estrategias(), [&](const TEstrategia& e) {
        return std::string(1, e.letra) + " " + NomeDaEstrategia(e, textos);
    });
    const std::string padrao =
        NomeDoProblema(TProblema(kMissionariosPadrao, kCanibaisPadrao, kBarcoPadrao), textos);
    const TNomes portugues(TIdioma::Portugues);
    const TNomes ingles(TIdioma::Ingles);
    const auto exemplo = [&](const TNomes& em) {
        return em(TIdDaOpcao::Problema) + " " + em(TFamilia::Deslizante);
    };
    ajuda += Quebrado(textos("ajuda.resumo", {{"estrategias", estrategias}, {"problema", padrao}}),
                      kLarguraDaAjuda) +
             "\n" +
             Quebrado(nomes.Preenche(textos(
                          "ajuda.locais",
                          {{"estrategias",
                            ComVirgulas(EstrategiasLocais(),
                                        [&](const TEstrategiaLocal& e) {
                                            return std::string(1, e.letra) + " " + e.nome + " (" +
                                                   textos["estrategia." + std::string(1, e.letra) + ".nome"] +
                                                   ")";
                                        })}})),
                      kLarguraDaAjuda) +
             "\n" +
             Quebrado(textos("ajuda.nomes", {{"portugues", exemplo(portugues)}, {"ingles", exemplo(ingles)}}),
                      kLarguraDaAjuda) +
             "\n";
    std::vector<TValorNoTexto> daTabela = ValoresDaMedicao();
    daTabela.emplace_back("bytes", std::to_string(kBytesPorNo));
    ajuda += Quebrado(nomes.Preenche(textos("ajuda.tabela", daTabela)), kLarguraDaAjuda) + "\n\n" +
             textos["ajuda.vistas"] + "\n";
    for (const TVista& vista : Vistas()) {
        ajuda +=
            EntradaDeAjuda(nomes(vista), vista.valor ? vista.valor : "", nomes.Preenche(vista.ajuda(textos)));
    }
    ajuda += "\n" + textos["ajuda.opcoes"] + "\n";
    for (const TOpcao& opcao : Opcoes()) {
        ajuda += EntradaDeAjuda(nomes(opcao.id), opcao.valor ? ValorNaAjuda(opcao.valor, textos) : "",
                                opcao.Ajuda(textos, nomes), ItensDaOpcao(opcao, textos, nomes));
    }
    ajuda += "\n" + Quebrado(nomes.Preenche(textos["ajuda.status"]), kLarguraDaAjuda) + "\n\n";
    const std::string exemplos = textos["ajuda.exemplos"] + " ";
    const std::string recuoDosExemplos(LarguraNaTela(exemplos), ' ');
    for (const char* linha : kExemplos) {
        ajuda += (linha == kExemplos[0] ? exemplos : recuoDosExemplos) + "travessia-compara " +
                 nomes.Preenche(linha) + "\n";
    }
    return ajuda;
}
