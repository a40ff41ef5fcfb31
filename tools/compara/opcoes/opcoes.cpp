#include "tools/compara/opcoes/opcoes.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "tools/compara/opcoes/escolhas.h"
#include "tools/compara/opcoes/linhas_de_opcoes.h"
#include "tools/compara/opcoes/pedido_valido.h"

namespace {

// The strategies a view's value names: "X", or "X,Y" where the view shows two, each with the heuristic
// it runs with where it names one: "A/fora-do-lugar,A/manhattan".
TFalhou LeEstrategias(const TVista& vista, const TNomes& nomes, const std::string& valor, TPedido& pedido) {
    // On a local family, a local strategy by letter or id; a view that does not climb is refused once the
    // command line is read.
    // On a family of paths that takes local strategies too, a local one by its letter or id.
    const bool local = FamiliaLocal(pedido.familia) ||
                       (ComBuscaLocal(pedido.familia) && vista.local && EstrategiaLocal(valor) != nullptr);
    if (local) {
        if (!vista.local) {
            return std::nullopt;
        }
        const TEstrategiaLocal* local = nullptr;
        if (TFalhou falha = EstrategiaLocalDada(vista.nome, nomes(vista), valor, local)) {
            return falha;
        }
        pedido.estrategiasLocais.push_back(local);
        return std::nullopt;
    }
    std::size_t inicio = 0;
    while (true) {
        const std::size_t virgula =
            pedido.estrategias.size() + 1 < static_cast<std::size_t>(vista.estrategias)
                ? valor.find(',', inicio)
                : std::string::npos;
        const std::string item =
            valor.substr(inicio, virgula == std::string::npos ? virgula : virgula - inicio);
        TEstrategiaPedida pedida;
        if (TFalhou falha =
                EstrategiaPedidaDada(vista.nome, nomes(vista), item, pedido.familia, nomes, pedida)) {
            return falha;
        }
        pedido.estrategias.push_back(pedida.estrategia);
        pedido.heuristicasDosLados.push_back(pedida.heuristica);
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
TFalhou LeNumero(TPedido& pedido, const TOpcao& opcao, const TNomes& nomes, const TNumero& numero,
                 const std::string& texto) {
    const long long escala = Escala(numero.decimais);
    std::optional<long long> unidades = Unidades(texto, numero.decimais, numero.satura);
    if (unidades && numero.satura) {
        unidades = std::clamp(*unidades, numero.menor, numero.maior);
    }
    if (!unidades || *unidades < numero.menor * escala || *unidades > numero.maior * escala) {
        return Falha(numero.falha, {opcao.nome},
                     {{"opcao", nomes(opcao.id)},
                      {"valor", texto},
                      {"menor", std::to_string(numero.menor)},
                      {"maior", std::to_string(numero.maior)}});
    }
    numero.poe(pedido, static_cast<double>(*unidades) / static_cast<double>(escala));
    return std::nullopt;
}

// A name among the items of the problem asked for, in either language: where the option takes
// parameters, the name ends at the first ':'. A name that is none of them is told with the names of
// the language `nomes` gives values in.
TFalhou LeEscolha(TPedido& pedido, const TOpcao& opcao, const TNomes& nomes, const TEscolhaDaLista& escolha,
                  const std::string& valor) {
    const std::string nome = escolha.parametros ? valor.substr(0, valor.find(':')) : valor;
    const TListaDeEscolhas& lista = ListaDeEscolhas(escolha.lista);
    const std::optional<TEscolha> item = lista.DoNome(nome, pedido.familia);
    if (!item) {
        return NomeDesconhecido(opcao, nomes, valor,
                                ComVirgulas(lista.Itens(pedido.familia),
                                            [&](const TEscolha& i) { return i.NomeEm(nomes.Idioma()); }));
    }
    return escolha.poe(pedido, opcao, nomes, item->id, valor);
}

// Reads `valor` by the option's row into `pedido`. The help's row sets nothing of it: LeOpcoes reads
// that one itself.
TFalhou LeValor(TPedido& pedido, const TOpcao& opcao, const TNomes& nomes, const std::string& valor) {
    if (const TNumero* numero = opcao.Numero()) {
        return LeNumero(pedido, opcao, nomes, *numero, valor);
    }
    if (const TEscolhaDaLista* escolha = opcao.Escolha()) {
        return LeEscolha(pedido, opcao, nomes, *escolha, valor);
    }
    if (const auto* sinal = std::get_if<TSinal>(&opcao.tipo)) {
        sinal->poe(pedido);
        return std::nullopt;
    }
    return std::get<TTexto>(opcao.tipo).le(pedido, opcao, nomes, valor);
}

// An argument as an option's name and the value it carries after '=' ("--opcao=V"), if it does.
std::pair<std::string, std::optional<std::string>> NomeEValor(const std::string& argumento) {
    const auto igual = argumento.find('=');
    if (argumento.rfind("--", 0) != 0 || igual == std::string::npos) {
        return {argumento, std::nullopt};
    }
    return {argumento.substr(0, igual), argumento.substr(igual + 1)};
}

// The value a command line gives `opcao` first, by either of its names, wherever it stands ("--opcao
// V" or "--opcao=V"), for what must be known before the options are read in order.
std::optional<std::string> ValorAntecipado(const std::vector<std::string>& argumentos, TIdDaOpcao opcao) {
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        const auto [nome, valor] = NomeEValor(argumentos[i]);
        if (!Opcao(opcao).Chamada(nome)) {
            continue;
        }
        if (valor) {
            return valor;
        }
        if (i + 1 < argumentos.size()) {
            return argumentos[i + 1];
        }
    }
    return std::nullopt;
}

// The language a command line asks for with a valid --idioma, so that even a fault before it is told
// in that language.
std::optional<TIdioma> IdiomaPedido(const std::vector<std::string>& argumentos) {
    const auto valor = ValorAntecipado(argumentos, TIdDaOpcao::Idioma);
    return valor ? IdiomaDoCodigo(*valor) : std::nullopt;
}

// The problem a command line asks for with a valid --problema, in either language, so that the
// options read before it are read as that problem's.
std::optional<TFamilia> FamiliaPedida(const std::vector<std::string>& argumentos) {
    const auto valor = ValorAntecipado(argumentos, TIdDaOpcao::Problema);
    const auto item = valor ? ListaDeEscolhas("problemas").DoNome(*valor, kFamiliaPadrao) : std::nullopt;
    return item ? FamiliaDoNome(item->id) : std::nullopt;
}

// The language of the names a command line gives its options and views in: English where it gives
// one by an English name that is not its Portuguese one, Portuguese otherwise.
TIdioma IdiomaDosNomes(const std::vector<std::string>& argumentos) {
    for (const std::string& argumento : argumentos) {
        const std::string nome = NomeEValor(argumento).first;
        const TOpcao* opcao = OpcaoDeNome(nome);
        const TVista* vista = VistaDaOpcao(nome);
        if ((opcao && nome == opcao->NomeEm(TIdioma::Ingles) && nome != opcao->nome) ||
            (vista && nome == vista->NomeEm(TIdioma::Ingles) && nome != vista->nome)) {
            return TIdioma::Ingles;
        }
    }
    return TIdioma::Portugues;
}

// The fault of an option of another problem than `familia`, or nothing.
TFalhou DeOutroProblema(const TOpcao& opcao, const TNomes& nomes, TFamilia familia) {
    if (opcao.De(familia)) {
        return std::nullopt;
    }
    return Falha("opcao_de_outro_problema", {opcao.nome},
                 {{"opcao", nomes(opcao.id)},
                  {"problema", nomes(familia)},
                  {"problemas", ComVirgulas(opcao.familias, [&](TFamilia f) { return nomes(f); })}});
}

}  // namespace

TLeituraOpcoes LeOpcoes(const std::vector<std::string>& argumentos, TIdioma idioma) {
    TLeituraOpcoes leitura;
    leitura.idioma = IdiomaPedido(argumentos).value_or(idioma);
    TPedido pedido;
    pedido.idioma = leitura.idioma;
    pedido.familia = FamiliaPedida(argumentos).value_or(kFamiliaPadrao);
    const bool problemaLegivel =
        FamiliaPedida(argumentos) || !ValorAntecipado(argumentos, TIdDaOpcao::Problema);
    TNomes nomes(IdiomaDosNomes(argumentos));
    const TVista* vista = nullptr;
    std::vector<TIdDaOpcao> dadas;
    const auto falha = [&](TFalhaDeOpcoes falha) {
        TLeituraOpcoes falhou;
        falhou.falha = std::move(falha);
        falhou.idioma = leitura.idioma;
        return falhou;
    };
    for (std::size_t i = 0; i < argumentos.size(); ++i) {
        auto [chamada, valor] = NomeEValor(argumentos[i]);
        const TVista* vistaPedida = VistaDaOpcao(chamada);
        const TOpcao* opcao = OpcaoDeNome(chamada);
        if (vistaPedida == nullptr && opcao == nullptr) {
            return falha(Falha("opcao_desconhecida", {}, {{"opcao", argumentos[i]}}));
        }
        // The faults' fields name it by its identifier; their texts, by the name the command line gave
        // it, a short form by its long name.
        const std::string nome = opcao != nullptr ? opcao->nome : vistaPedida->nome;
        const std::string dado =
            opcao && opcao->curta && chamada == opcao->curta ? opcao->NomeEm(nomes.Idioma()) : chamada;
        const bool levaValor = vistaPedida ? vistaPedida->valor != nullptr : opcao && opcao->LevaValor();
        if (levaValor && !valor) {
            if (i + 1 == argumentos.size()) {
                return falha(Falha("falta_valor", {nome}, {{"opcao", dado}}));
            }
            valor = argumentos[++i];
        } else if (!levaValor && valor) {
            return falha(Falha("nao_leva_valor", {nome}, {{"opcao", dado}}));
        }
        if ((opcao && std::find(dadas.begin(), dadas.end(), opcao->id) != dadas.end()) ||
            (vistaPedida && vista == vistaPedida)) {
            return falha(Falha("repetida", {nome}, {{"opcao", dado}}));
        }
        if (vistaPedida != nullptr) {
            if (vista != nullptr) {
                return falha(
                    Falha("vistas_juntas", {vista->nome, nome}, {{"opcao", nomes(*vista)}, {"outra", dado}}));
            }
            vista = vistaPedida;
            nomes.ComoDada(*vista, dado);
            if (vista->estrategias > 0) {
                if (TFalhou erro = LeEstrategias(*vista, nomes, *valor, pedido)) {
                    return falha(*erro);
                }
            }
            if (const auto& numero = vista->numero) {
                const std::optional<long long> lido = Unidades(*valor, 0, false);
                if (!lido || *lido < numero->menor || *lido > numero->maior) {
                    return falha(Falha(numero->falha, {vista->nome},
                                       {{"opcao", dado},
                                        {"valor", *valor},
                                        {"menor", std::to_string(numero->menor)},
                                        {"maior", std::to_string(numero->maior)}}));
                }
                numero->poe(pedido, static_cast<double>(*lido));
            }
            continue;
        }
        if (opcao->PedeAjuda()) {
            leitura.ajuda = true;
            continue;
        }
        // An option of another problem is told so before its value is read as that problem's. While
        // --problema names no problem, its own reading tells that first.
        nomes.ComoDada(opcao->id, dado);
        if (TFalhou erro = problemaLegivel ? DeOutroProblema(*opcao, nomes, pedido.familia) : std::nullopt) {
            return falha(*erro);
        }
        if (TFalhou erro = LeValor(pedido, *opcao, nomes, valor.value_or(""))) {
            return falha(*erro);
        }
        dadas.push_back(opcao->id);
    }
    if (leitura.ajuda) {
        return leitura;
    }
    leitura.vista = vista != nullptr ? vista : &Vistas().front();
    if (TFalhou erro = ConfereOPedido(*leitura.vista, pedido, dadas, nomes)) {
        return falha(*erro);
    }
    leitura.pedido = pedido;
    return leitura;
}
