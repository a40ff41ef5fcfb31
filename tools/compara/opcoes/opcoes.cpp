#include "tools/compara/opcoes/opcoes.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "tools/compara/opcoes/escolhas.h"
#include "tools/compara/opcoes/linhas_de_opcoes.h"
#include "tools/compara/opcoes/pedido_valido.h"

namespace {

// The strategies a view's value names: "X", or "X,Y" where the view shows two.
TFalhou LeEstrategias(const TVista& vista, const std::string& letras,
                      std::vector<const TEstrategia*>& estrategias) {
    std::size_t inicio = 0;
    while (true) {
        const std::size_t virgula = estrategias.size() + 1 < static_cast<std::size_t>(vista.estrategias)
                                        ? letras.find(',', inicio)
                                        : std::string::npos;
        const std::string letra =
            letras.substr(inicio, virgula == std::string::npos ? virgula : virgula - inicio);
        const TEstrategia* estrategia = nullptr;
        if (TFalhou falha = EstrategiaDada(vista.nome, letra, estrategia)) {
            return falha;
        }
        estrategias.push_back(estrategia);
        if (virgula == std::string::npos) {
            return std::nullopt;
        }
        inicio = virgula + 1;
    }
}

// 10^decimais: how many units of a number with that many decimals make one.
long long Escala(int decimais) {
    long long escala = 1;
    for (int i = 0; i < decimais; ++i) {
        escala *= 10;
    }
    return escala;
}

// A number in units of 10^-decimais ("1.25" is 125 with two), or nothing when `texto` is not one with
// at most that many decimals. Where `satura`, a whole number beyond what a long long holds is taken
// as the nearest it holds.
std::optional<long long> Unidades(std::string_view texto, int decimais, bool satura) {
    const std::size_t ponto = decimais > 0 ? texto.find('.') : std::string_view::npos;
    const std::string_view inteira = texto.substr(0, ponto);
    long long valor = 0;
    const char* fim = inteira.data() + inteira.size();
    const auto [resto, erro] = std::from_chars(inteira.data(), fim, valor);
    if (inteira.empty() || resto != fim) {
        return std::nullopt;
    }
    if (erro == std::errc::result_out_of_range && satura) {
        return inteira.front() == '-' ? std::numeric_limits<long long>::min()
                                      : std::numeric_limits<long long>::max();
    }
    const long long escala = Escala(decimais);
    if (erro != std::errc() || valor > std::numeric_limits<long long>::max() / escala ||
        valor < std::numeric_limits<long long>::min() / escala) {
        return std::nullopt;
    }
    if (ponto == std::string_view::npos) {
        return valor * escala;
    }
    const std::string_view fracao = texto.substr(ponto + 1);
    if (fracao.empty() || fracao.size() > static_cast<std::size_t>(decimais) ||
        !std::all_of(fracao.begin(), fracao.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    long long decimo = escala;
    long long partes = 0;
    for (const char c : fracao) {
        decimo /= 10;
        partes += (c - '0') * decimo;
    }
    return valor * escala + (inteira.front() == '-' ? -partes : partes);
}

// A number in the row's range, or the row's fault naming that range.
TFalhou LeNumero(TPedido& pedido, const TOpcao& opcao, const TNumero& numero, const std::string& texto) {
    const long long escala = Escala(numero.decimais);
    std::optional<long long> unidades = Unidades(texto, numero.decimais, numero.satura);
    if (unidades && numero.satura) {
        unidades = std::clamp(*unidades, numero.menor, numero.maior);
    }
    if (!unidades || *unidades < numero.menor * escala || *unidades > numero.maior * escala) {
        return Falha(numero.falha, {opcao.nome},
                     {{"opcao", opcao.nome},
                      {"valor", texto},
                      {"menor", std::to_string(numero.menor)},
                      {"maior", std::to_string(numero.maior)}});
    }
    numero.poe(pedido, static_cast<double>(*unidades) / static_cast<double>(escala));
    return std::nullopt;
}

// A name among the items of the problem asked for: where the option takes parameters, the name
// ends at the first ':'.
TFalhou LeEscolha(TPedido& pedido, const TOpcao& opcao, const TEscolhaDaLista& escolha,
                  const std::string& valor) {
    const std::string nome = escolha.parametros ? valor.substr(0, valor.find(':')) : valor;
    const std::vector<TEscolha> itens = ListaDeEscolhas(escolha.lista).Itens(pedido.familia);
    if (std::none_of(itens.begin(), itens.end(), [&](const TEscolha& item) { return item.id == nome; })) {
        return NomeDesconhecido(opcao, valor,
                                ComVirgulas(itens, [](const TEscolha& item) { return item.id; }));
    }
    return escolha.poe(pedido, opcao, nome, valor);
}

// Reads `valor` by the option's row into `pedido`. The help's row sets nothing of it: LeOpcoes reads
// that one itself.
TFalhou LeValor(TPedido& pedido, const TOpcao& opcao, const std::string& valor) {
    if (const TNumero* numero = opcao.Numero()) {
        return LeNumero(pedido, opcao, *numero, valor);
    }
    if (const TEscolhaDaLista* escolha = opcao.Escolha()) {
        return LeEscolha(pedido, opcao, *escolha, valor);
    }
    if (const auto* sinal = std::get_if<TSinal>(&opcao.tipo)) {
        sinal->poe(pedido);
        return std::nullopt;
    }
    return std::get<TTexto>(opcao.tipo).le(pedido, opcao, valor);
}

// The value a command line gives `opcao` first, wherever it stands ("--opcao V" or "--opcao=V"), for
// what must be known before the options are read in order.
std::optional<std::string_view> ValorAntecipado(const std::vector<std::string>& argumentos,
                                                std::string_view opcao) {
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const std::string_view argumento = argumentos[i];
        if (argumento.starts_with(opcao) && argumento.size() > opcao.size() &&
            argumento[opcao.size()] == '=') {
            return argumento.substr(opcao.size() + 1);
        }
        if (argumento == opcao && i + 1 < argumentos.size()) {
            return argumentos[i + 1];
        }
    }
    return std::nullopt;
}

// The language a command line asks for with a valid --idioma, so that even a fault before it is told
// in that language.
std::optional<TIdioma> IdiomaPedido(const std::vector<std::string>& argumentos) {
    const auto valor = ValorAntecipado(argumentos, Opcao(TIdDaOpcao::Idioma).nome);
    return valor ? IdiomaDoCodigo(*valor) : std::nullopt;
}

// The problem a command line asks for with a valid --problema, so that the options read before it
// are read as that problem's.
std::optional<TFamilia> FamiliaPedida(const std::vector<std::string>& argumentos) {
    const auto valor = ValorAntecipado(argumentos, Opcao(TIdDaOpcao::Problema).nome);
    return valor ? FamiliaDoNome(*valor) : std::nullopt;
}

// The fault of an option of another problem than `familia`, or nothing.
TFalhou DeOutroProblema(const TOpcao& opcao, TFamilia familia) {
    if (opcao.De(familia)) {
        return std::nullopt;
    }
    return Falha("opcao_de_outro_problema", {opcao.nome},
                 {{"opcao", opcao.nome},
                  {"problema", NomeDaFamilia(familia)},
                  {"problemas", ComVirgulas(opcao.familias, NomeDaFamilia)}});
}

}  // namespace

TLeituraOpcoes LeOpcoes(const std::vector<std::string>& argumentos, TIdioma idioma) {
    TLeituraOpcoes leitura;
    leitura.idioma = IdiomaPedido(argumentos).value_or(idioma);
    TPedido pedido;
    pedido.idioma = leitura.idioma;
    pedido.familia = FamiliaPedida(argumentos).value_or(kFamiliaPadrao);
    const bool problemaLegivel =
        FamiliaPedida(argumentos) || !ValorAntecipado(argumentos, Opcao(TIdDaOpcao::Problema).nome);
    const TVista* vista = nullptr;
    std::vector<TIdDaOpcao> dadas;
    const auto falha = [&](TFalhaDeOpcoes falha) {
        TLeituraOpcoes falhou;
        falhou.falha = std::move(falha);
        falhou.idioma = leitura.idioma;
        return falhou;
    };
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        std::string nome = argumentos[i];
        std::optional<std::string> valor;
        if (const auto igual = nome.find('='); nome.rfind("--", 0) == 0 && igual != std::string::npos) {
            valor = nome.substr(igual + 1);
            nome.resize(igual);
        }
        const TVista* vistaPedida = VistaDaOpcao(nome);
        const TOpcao* opcao = OpcaoDeNome(nome);
        if (vistaPedida == nullptr && opcao == nullptr) {
            return falha(Falha("opcao_desconhecida", {}, {{"opcao", argumentos[i]}}));
        }
        if (opcao != nullptr) {
            nome = opcao->nome;
        }
        const bool levaValor = vistaPedida ? vistaPedida->valor != nullptr : opcao && opcao->LevaValor();
        if (levaValor && !valor) {
            if (i + 1 == argumentos.size()) {
                return falha(Falha("falta_valor", {nome}, {{"opcao", nome}}));
            }
            valor = argumentos[++i];
        } else if (!levaValor && valor) {
            return falha(Falha("nao_leva_valor", {nome}, {{"opcao", nome}}));
        }
        if ((opcao && std::find(dadas.begin(), dadas.end(), opcao->id) != dadas.end()) ||
            (vistaPedida && vista == vistaPedida)) {
            return falha(Falha("repetida", {nome}, {{"opcao", nome}}));
        }
        if (vistaPedida != nullptr) {
            if (vista != nullptr) {
                return falha(
                    Falha("vistas_juntas", {vista->nome, nome}, {{"opcao", vista->nome}, {"outra", nome}}));
            }
            vista = vistaPedida;
            if (vista->estrategias > 0) {
                if (TFalhou erro = LeEstrategias(*vista, *valor, pedido.estrategias)) {
                    return falha(*erro);
                }
            }
            continue;
        }
        if (opcao->PedeAjuda()) {
            leitura.ajuda = true;
            continue;
        }
        // An option of another problem is told so before its value is read as that problem's. While
        // --problema names no problem, its own reading tells that first.
        if (TFalhou erro = problemaLegivel ? DeOutroProblema(*opcao, pedido.familia) : std::nullopt) {
            return falha(*erro);
        }
        if (TFalhou erro = LeValor(pedido, *opcao, valor.value_or(""))) {
            return falha(*erro);
        }
        dadas.push_back(opcao->id);
    }
    if (leitura.ajuda) {
        return leitura;
    }
    leitura.vista = vista != nullptr ? vista : &Vistas().front();
    if (TFalhou erro = ConfereOPedido(*leitura.vista, pedido, dadas)) {
        return falha(*erro);
    }
    leitura.pedido = pedido;
    return leitura;
}
