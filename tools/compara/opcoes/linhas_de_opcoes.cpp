#include "tools/compara/opcoes/linhas_de_opcoes.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <type_traits>

#include "analise/heuristicas.h"
#include "analise/nomes.h"
#include "tools/compara/opcoes/escolhas.h"
#include "tools/compara/opcoes/vistas.h"
#include "tools/compara/pagina/pagina.h"
#include "tools/compara/saida/colunas.h"
#include "tools/compara/vistas/arvore.h"
#include "tools/compara/vistas/curva.h"
#include "tools/compara/vistas/passos.h"
#include "tools/compara/vistas/tabela.h"

namespace {

template <typename T>
struct TSemOpcional {
    using Tipo = T;
};
template <typename T>
struct TSemOpcional<std::optional<T>> {
    using Tipo = T;
};

// The field of the request that `kCaminho` leads to: a member of it, then a member of that, and so on.
template <auto... kCaminho>
auto& Campo(TPedido& pedido) {
    // clang-format off
    return (pedido .* ... .* kCaminho);
    // clang-format on
}

// Sets that field to a number read.
template <auto... kCaminho>
void Em(TPedido& pedido, double valor) {
    auto& campo = Campo<kCaminho...>(pedido);
    using TValor = typename TSemOpcional<std::remove_cvref_t<decltype(campo)>>::Tipo;
    campo = static_cast<TValor>(valor);
}

// Sets that flag.
template <auto... kCaminho>
void Liga(TPedido& pedido) {
    Campo<kCaminho...>(pedido) = true;
}

template <auto kValor>
std::optional<std::string> Padrao() {
    return std::to_string(kValor);
}

template <const char* const& kTexto>
std::optional<std::string> PadraoEscrito() {
    return std::string(kTexto);
}

constexpr long long kMenorInt = std::numeric_limits<int>::min();
constexpr long long kMaiorInt = std::numeric_limits<int>::max();

// A number as the command line writes it, with the decimals it has: "2", "0.999".
std::string Decimal(double valor) {
    std::string texto = ComCasas(valor, 6);
    while (texto.back() == '0') {
        texto.pop_back();
    }
    if (texto.back() == '.') {
        texto.pop_back();
    }
    return texto;
}

// "I,A/fora-do-lugar,A/manhattan": strategies by letter, each with the heuristic it runs with where it
// takes one (by its name in either language), each pair once. On a local family, local strategies by
// letter or id, each once: "H,tempera".
TFalhou LeEstrategiasPedidas(TPedido& pedido, const TOpcao& opcao, const TNomes& nomes,
                             const std::string& valor) {
    const std::string dada = nomes(opcao.id);
    // A view's own strategy, read before, is not one of these.
    const std::size_t jaDadas = pedido.estrategiasLocais.size();
    const auto le = [&](const std::string& item) -> TFalhou {
        const auto repetida = [&] { return Falha("repetida", {opcao.nome}, {{"opcao", dada + " " + item}}); };
        if (FamiliaLocal(pedido.familia) ||
            (ComBuscaLocal(pedido.familia) && EstrategiaLocal(item) != nullptr)) {
            const TEstrategiaLocal* local = nullptr;
            if (TFalhou falha = EstrategiaLocalDada(opcao.nome, dada, item, local)) {
                return falha;
            }
            const auto dadas = pedido.estrategiasLocais.begin() + static_cast<std::ptrdiff_t>(jaDadas);
            if (std::find(dadas, pedido.estrategiasLocais.end(), local) != pedido.estrategiasLocais.end()) {
                return repetida();
            }
            pedido.estrategiasLocais.push_back(local);
            return std::nullopt;
        }
        TEstrategiaPedida pedida;
        if (TFalhou falha = EstrategiaPedidaDada(opcao.nome, dada, item, pedido.familia, nomes, pedida)) {
            return falha;
        }
        if (std::any_of(pedido.estrategiasPedidas.begin(), pedido.estrategiasPedidas.end(),
                        [&](const TEstrategiaPedida& outra) {
                            return outra.estrategia == pedida.estrategia &&
                                   outra.heuristica == pedida.heuristica;
                        })) {
            return repetida();
        }
        pedido.estrategiasPedidas.push_back(pedida);
        return std::nullopt;
    };
    std::size_t inicio = 0;
    while (true) {
        const std::size_t virgula = valor.find(',', inicio);
        if (TFalhou falha =
                le(valor.substr(inicio, virgula == std::string::npos ? virgula : virgula - inicio))) {
            return falha;
        }
        if (virgula == std::string::npos) {
            return std::nullopt;
        }
        inicio = virgula + 1;
    }
}

// N queens' board: each column's row, from 1, left to right. Whether it has N of them, each at most
// N, is checked once N is known.
TFalhou LeTabuleiroDasRainhas(TPedido& pedido, const TOpcao& opcao, const TNomes& nomes,
                              const std::string& valor) {
    const auto lido = ListaDeNumeros(valor, 1, TRainhas::kMais);
    if (!lido) {
        return Falha(
            "tabuleiro_das_rainhas_invalido", {opcao.nome},
            {{"opcao", nomes(opcao.id)}, {"valor", valor}, {"maior", std::to_string(TRainhas::kMais)}});
    }
    pedido.linhasDasRainhas = *lido;
    return std::nullopt;
}

// A board: its tiles row by row, a square number of them from 4 to 25, each once. On N queens, --tabuleiro
// gives each column's row.
template <std::vector<int> TPedido::*kTabuleiro>
TFalhou LeTabuleiro(TPedido& pedido, const TOpcao& opcao, const TNomes& nomes, const std::string& valor) {
    if (pedido.familia == TFamilia::Rainhas) {
        return LeTabuleiroDasRainhas(pedido, opcao, nomes, valor);
    }
    const auto lido = ListaDeNumeros(valor, 0, TDeslizante::kMaisCasas - 1);
    const auto falha = lido ? TDeslizante::Verifica(*lido) : std::nullopt;
    if (falha && falha->tipo == TDeslizante::TFalha::Repetida) {
        return Falha("tabuleiro_com_peca_repetida", {opcao.nome},
                     {{"opcao", nomes(opcao.id)}, {"valor", valor}, {"peca", std::to_string(falha->peca)}});
    }
    if (!lido || falha) {
        return Falha("tabuleiro_invalido", {opcao.nome}, {{"opcao", nomes(opcao.id)}, {"valor", valor}});
    }
    pedido.*kTabuleiro = *lido;
    return std::nullopt;
}

TFalhou LeJarros(TPedido& pedido, const TOpcao& opcao, const TNomes& nomes, const std::string& valor) {
    const auto lido = ListaDeNumeros(valor, 1, TJarros::kMaiorJarro);
    if (!lido || lido->size() > static_cast<std::size_t>(TJarros::kMaisJarros)) {
        return Falha("jarros_invalidos", {opcao.nome},
                     {{"opcao", nomes(opcao.id)},
                      {"valor", valor},
                      {"jarros", std::to_string(TJarros::kMaisJarros)},
                      {"maior", std::to_string(TJarros::kMaiorJarro)}});
    }
    pedido.jarros = *lido;
    return std::nullopt;
}

// What a step costs: for the jugs, one or the litres it moves; for the crossing, a cost model, and for
// `remo` the two rowing times, "remo:M:C".
TFalhou PoeCusto(TPedido& pedido, const TOpcao& opcao, const TNomes& nomes, const std::string& escolha,
                 const std::string& valor) {
    const std::size_t parametros = valor.find(':');
    if (pedido.familia == TFamilia::Jarros) {
        if (parametros != std::string::npos) {
            return NomeDesconhecido(
                opcao, nomes, valor,
                ComVirgulas(ListaDeEscolhas("custos").Itens(pedido.familia),
                            [&](const TEscolha& custo) { return custo.NomeEm(nomes.Idioma()); }));
        }
        pedido.custoEmLitros = escolha == "litros";
        return std::nullopt;
    }
    const TModeloDeCusto modelo = *ModeloDeCustoDoNome(escolha);
    pedido.custos = {.modelo = modelo};
    if (parametros == std::string::npos) {
        return std::nullopt;
    }
    const std::string tempos = valor.substr(parametros + 1);
    const std::size_t doisPontos = tempos.find(':');
    const auto tempo = [&](const std::string& texto, int& lido) {
        const char* fim = texto.data() + texto.size();
        const auto [resto, erro] = std::from_chars(texto.data(), fim, lido);
        return !texto.empty() && erro == std::errc() && resto == fim && lido >= 1 && lido <= kMaiorRemo;
    };
    if (modelo != TModeloDeCusto::Remo || doisPontos == std::string::npos ||
        !tempo(tempos.substr(0, doisPontos), pedido.custos.remoDoMissionario) ||
        !tempo(tempos.substr(doisPontos + 1), pedido.custos.remoDoCanibal)) {
        return Falha("custo_invalido", {opcao.nome},
                     {{"opcao", nomes(opcao.id)},
                      {"valor", valor},
                      {"maior", std::to_string(kMaiorRemo)},
                      {"travessia", nomes.Escolha("custos", "travessia")},
                      {"carga", nomes.Escolha("custos", "carga")},
                      {"remo", nomes.Escolha("custos", "remo")}});
    }
    return std::nullopt;
}

TFalhou PoeProblema(TPedido& pedido, const TOpcao&, const TNomes&, const std::string& escolha,
                    const std::string&) {
    pedido.familia = *FamiliaDoNome(escolha);
    return std::nullopt;
}

TFalhou PoeOrdem(TPedido& pedido, const TOpcao&, const TNomes&, const std::string& escolha,
                 const std::string&) {
    pedido.ordemAlfabetica = escolha == "alfabetica";
    return std::nullopt;
}

TFalhou PoeHeuristica(TPedido& pedido, const TOpcao&, const TNomes&, const std::string& escolha,
                      const std::string&) {
    pedido.heuristica = escolha;
    return std::nullopt;
}

TFalhou PoeRepetidos(TPedido& pedido, const TOpcao&, const TNomes&, const std::string& escolha,
                     const std::string&) {
    const auto escolhiveis = RepetidosEscolhiveis();
    pedido.repetidos = *std::find_if(escolhiveis.begin(), escolhiveis.end(),
                                     [&](TRepetidos r) { return escolha == NomeDosRepetidos(r); });
    return std::nullopt;
}

TFalhou PoeIdioma(TPedido& pedido, const TOpcao&, const TNomes&, const std::string& escolha,
                  const std::string&) {
    pedido.idioma = *IdiomaDoCodigo(escolha);
    return std::nullopt;
}

TFalhou LeArquivo(TPedido& pedido, const TOpcao&, const TNomes&, const std::string& valor) {
    pedido.arquivo = valor;
    return std::nullopt;
}

// "a, b e c": the items in a sentence, the last two joined as the catalogue's `juncao` joins them.
std::string NaFrase(const std::vector<std::string>& itens, const TCatalogo& textos, const char* juncao) {
    if (itens.size() < 2) {
        return itens.empty() ? "" : itens.front();
    }
    std::string inicio;
    for (std::size_t i = 0; i + 1 < itens.size(); ++i) {
        inicio += (i == 0 ? "" : ", ") + itens[i];
    }
    return textos(juncao, {{"a", inicio}, {"b", itens.back()}});
}

// The strategies that take a heuristic, by name: "A*, gulosa, A* ponderada, IDA* e recursiva".
std::string EstrategiasComHeuristica(const TCatalogo& textos) {
    std::vector<std::string> nomes;
    for (const TEstrategia& estrategia : Estrategias()) {
        if (estrategia.usaHeuristica) {
            nomes.push_back(NomeDaEstrategia(estrategia, textos));
        }
    }
    return NaFrase(nomes, textos, "lista.e");
}

// The strategies whose totals the curve sets beside its rows, by letter: "I ou E".
std::string EstrategiasDaCurva(const TCatalogo& textos) {
    std::vector<std::string> letras;
    for (const TEstrategia& estrategia : Estrategias()) {
        if (NaCurva(estrategia)) {
            letras.emplace_back(1, estrategia.letra);
        }
    }
    return NaFrase(letras, textos, "lista.ou");
}

// Each strategy's own check against repeated states, the strategies of each check together: "L, B e
// I: nenhuma; P, E e R: o caminho atual; ...". A* and greedy search keep a closed list of the nodes
// taken, which is none of the checks a caller chooses.
std::string ChecagensProprias(const TCatalogo& textos) {
    std::vector<std::pair<std::string, std::vector<std::string>>> grupos;
    for (const TEstrategia& estrategia : Estrategias()) {
        const std::string checagem = estrategia.repetidos
                                         ? "repetidos." + std::string(NomeDosRepetidos(*estrategia.repetidos))
                                         : std::string("repetidos.lista_fechada");
        auto grupo =
            std::find_if(grupos.begin(), grupos.end(), [&](const auto& g) { return g.first == checagem; });
        if (grupo == grupos.end()) {
            grupo = grupos.insert(grupos.end(), {checagem, {}});
        }
        grupo->second.emplace_back(1, estrategia.letra);
    }
    std::string texto;
    for (const auto& [checagem, letras] : grupos) {
        texto += (texto.empty() ? "" : "; ") + NaFrase(letras, textos, "lista.e") + ": " +
                 textos[checagem + ".propria"];
    }
    return texto;
}

// The languages' codes: "pt ou en".
std::string Idiomas(const TCatalogo& textos) {
    std::vector<std::string> codigos;
    for (const TEscolha& idioma : ListaDeEscolhas("idiomas").itens()) {
        codigos.push_back(idioma.id);
    }
    return NaFrase(codigos, textos, "lista.ou");
}

// clang-format off
const TOpcao kOpcoes[] = {
    {.id = TIdDaOpcao::Missionarios, .nome = "--missionarios", .ingles = "--missionaries", .valor = "M",
     .tipo = TNumero{.menor = 0, .maior = kMaisPessoas, .poe = Em<&TPedido::missionarios>},
     .padrao = Padrao<kMissionariosPadrao>, .chave = "m", .grupo = "problema",
     .familias = {TFamilia::Travessia}},
    {.id = TIdDaOpcao::Canibais, .nome = "--canibais", .ingles = "--cannibals", .valor = "C",
     .tipo = TNumero{.menor = 0, .maior = kMaisPessoas, .poe = Em<&TPedido::canibais>},
     .padrao = Padrao<kCanibaisPadrao>, .chave = "c", .grupo = "problema",
     .familias = {TFamilia::Travessia}},
    {.id = TIdDaOpcao::Barco, .nome = "--barco", .ingles = "--boat", .valor = "K",
     .tipo = TNumero{.menor = 1, .maior = kMaiorBarco, .poe = Em<&TPedido::lugaresNoBarco>},
     .padrao = Padrao<kBarcoPadrao>, .chave = "k", .grupo = "problema",
     .familias = {TFamilia::Travessia}},
    {.id = TIdDaOpcao::Problema, .nome = "--problema", .ingles = "--problem", .valor = "NOME",
     .tipo = TEscolhaDaLista{.lista = "problemas", .poe = PoeProblema},
     .padrao = [] { return std::optional<std::string>(NomeDaFamilia(kFamiliaPadrao)); },
     .chave = "p", .grupo = "problema"},
    {.id = TIdDaOpcao::Tabuleiro, .nome = "--tabuleiro", .ingles = "--board", .valor = "T",
     .tipo = TTexto{LeTabuleiro<&TPedido::tabuleiro>},
     .padrao = PadraoEscrito<kTabuleiroPadrao>, .chave = "tab", .grupo = "problema",
     .familias = {TFamilia::Deslizante, TFamilia::Rainhas}},
    {.id = TIdDaOpcao::Objetivo, .nome = "--objetivo", .ingles = "--goal", .valor = "T",
     .tipo = TTexto{LeTabuleiro<&TPedido::objetivo>},
     .chave = "obj", .grupo = "problema",
     .familias = {TFamilia::Deslizante}},
    {.id = TIdDaOpcao::Jarros, .nome = "--jarros", .ingles = "--jugs", .valor = "L",
     .tipo = TTexto{LeJarros},
     .padrao = PadraoEscrito<kJarrosPadrao>, .chave = "j", .grupo = "problema",
     .valoresDaAjuda = [](const TCatalogo&) { return std::vector<TValorNoTexto>{{"jarros", std::to_string(TJarros::kMaisJarros)}, {"litros", std::to_string(TJarros::kMaiorJarro)}}; },
     .familias = {TFamilia::Jarros}},
    {.id = TIdDaOpcao::Alvo, .nome = "--alvo", .ingles = "--target", .valor = "N",
     .tipo = TNumero{.menor = 1, .maior = TJarros::kMaiorJarro, .poe = Em<&TPedido::alvo>},
     .padrao = Padrao<kAlvoPadrao>, .chave = "alvo", .grupo = "problema",
     .familias = {TFamilia::Jarros}},
    {.id = TIdDaOpcao::Arquivo, .nome = "--arquivo", .ingles = "--file", .valor = "F",
     .tipo = TTexto{LeArquivo},
     .familias = {TFamilia::Grafo}, .exigida = true},
    {.id = TIdDaOpcao::Ordem, .nome = "--ordem", .ingles = "--order", .valor = "NOME",
     .tipo = TEscolhaDaLista{.lista = "ordens", .poe = PoeOrdem},
     .padrao = [] { return std::optional<std::string>("arquivo"); }, .chave = "ordem", .grupo = "problema",
     .familias = {TFamilia::Grafo}},
    {.id = TIdDaOpcao::Rainhas, .nome = "--rainhas", .ingles = "--queens", .valor = "N",
     .tipo = TNumero{.menor = TRainhas::kMenos, .maior = TRainhas::kMais, .poe = Em<&TPedido::rainhas>, .falha = "rainhas_invalidas"},
     .padrao = Padrao<kRainhasPadrao>, .chave = "n", .grupo = "problema",
     .familias = {TFamilia::Rainhas}},
    {.id = TIdDaOpcao::Estrategias, .nome = "--estrategias", .ingles = "--strategies", .valor = "LISTA",
     .tipo = TTexto{LeEstrategiasPedidas},
     .valoresDaAjuda = [](const TCatalogo& t) { return std::vector<TValorNoTexto>{{"na_curva", EstrategiasDaCurva(t)}}; }},
    {.id = TIdDaOpcao::Amostras, .nome = "--amostras", .ingles = "--samples", .valor = "N",
     .tipo = TNumero{.menor = 1, .maior = kMaisAmostras, .poe = Em<&TPedido::amostras>},
     .padrao = Padrao<kAmostrasPadrao>,
     .familias = {TFamilia::Deslizante}},
    {.id = TIdDaOpcao::Semente, .nome = "--semente", .ingles = "--seed", .valor = "S",
     .tipo = TNumero{.menor = 0, .maior = kMaiorInt, .poe = Em<&TPedido::semente>},
     .padrao = Padrao<kSementePadrao>, .chave = "semente", .grupo = "problema",
     .familias = {TFamilia::Deslizante, TFamilia::Rainhas}},
    {.id = TIdDaOpcao::Laterais, .nome = "--laterais", .ingles = "--sideways", .valor = "K",
     .tipo = TNumero{.menor = 0, .maior = kMaisLaterais, .poe = Em<&TPedido::parametrosLocais, &TParametrosLocais::laterais>},
     .padrao = Padrao<TParametrosLocais{}.laterais>, .chave = "laterais", .grupo = "busca",
     .familias = {TFamilia::Rainhas, TFamilia::Deslizante}},
    {.id = TIdDaOpcao::ReiniciosMax, .nome = "--reinicios-max", .ingles = "--max-restarts", .valor = "N",
     .tipo = TNumero{.menor = 0, .maior = kMaisReinicios, .poe = Em<&TPedido::parametrosLocais, &TParametrosLocais::reiniciosMax>},
     .padrao = Padrao<TParametrosLocais{}.reiniciosMax>, .chave = "reinicios", .grupo = "busca",
     .familias = {TFamilia::Rainhas, TFamilia::Deslizante}},
    {.id = TIdDaOpcao::Temperatura, .nome = "--temperatura", .ingles = "--temperature", .valor = "T0",
     .tipo = TNumero{.menor = 0, .maior = kMaiorTemperatura, .poe = Em<&TPedido::parametrosLocais, &TParametrosLocais::resfriamento, &TResfriamento::inicial>, .decimais = 3, .falha = "temperatura_invalida"},
     .padrao = [] { return std::optional<std::string>(Decimal(TResfriamento{}.inicial)); }, .chave = "t0", .grupo = "busca",
     .familias = {TFamilia::Rainhas, TFamilia::Deslizante}},
    {.id = TIdDaOpcao::Resfriamento, .nome = "--resfriamento", .ingles = "--cooling", .valor = "R",
     .tipo = TNumero{.menor = 0, .maior = 1, .poe = Em<&TPedido::parametrosLocais, &TParametrosLocais::resfriamento, &TResfriamento::fator>, .decimais = 6, .falha = "resfriamento_invalido"},
     .padrao = [] { return std::optional<std::string>(Decimal(TResfriamento{}.fator)); }, .chave = "resfriamento", .grupo = "busca",
     .familias = {TFamilia::Rainhas, TFamilia::Deslizante}},
    {.id = TIdDaOpcao::Feixe, .nome = "--feixe", .ingles = "--beam", .valor = "K",
     .tipo = TNumero{.menor = 1, .maior = kMaiorFeixe, .poe = Em<&TPedido::parametrosLocais, &TParametrosLocais::feixe>},
     .padrao = Padrao<TParametrosLocais{}.feixe>, .chave = "feixe", .grupo = "busca",
     .familias = {TFamilia::Rainhas, TFamilia::Deslizante}},
    {.id = TIdDaOpcao::Populacao, .nome = "--populacao", .ingles = "--population", .valor = "N",
     .tipo = TNumero{.menor = 2, .maior = kMaiorPopulacao, .poe = Em<&TPedido::parametrosLocais, &TParametrosLocais::criacao, &TCriacao::populacao>},
     .padrao = Padrao<TCriacao{}.populacao>, .chave = "populacao", .grupo = "busca",
     .familias = {TFamilia::Rainhas}},
    {.id = TIdDaOpcao::Geracoes, .nome = "--geracoes", .ingles = "--generations", .valor = "G",
     .tipo = TNumero{.menor = 0, .maior = kMaisGeracoes, .poe = Em<&TPedido::parametrosLocais, &TParametrosLocais::criacao, &TCriacao::geracoes>},
     .padrao = Padrao<TCriacao{}.geracoes>, .chave = "geracoes", .grupo = "busca",
     .familias = {TFamilia::Rainhas}},
    {.id = TIdDaOpcao::Mutacao, .nome = "--mutacao", .ingles = "--mutation", .valor = "P",
     .tipo = TNumero{.menor = 0, .maior = 1, .poe = Em<&TPedido::parametrosLocais, &TParametrosLocais::criacao, &TCriacao::mutacao>, .decimais = 4, .falha = "probabilidade_invalida"},
     .padrao = [] { return std::optional<std::string>(Decimal(TCriacao{}.mutacao)); }, .chave = "mutacao", .grupo = "busca",
     .familias = {TFamilia::Rainhas}},
    {.id = TIdDaOpcao::MaxNos, .nome = "--max-nos", .ingles = "--max-nodes", .valor = "N",
     .tipo = TNumero{.menor = 1, .maior = kMaiorMaxNos, .poe = Em<&TPedido::maxNos>},
     .padrao = Padrao<kMaxNosPadrao>, .chave = "max", .grupo = "problema"},
    {.id = TIdDaOpcao::Limite, .nome = "--limite", .ingles = "--limit", .valor = "N",
     .tipo = TNumero{.menor = kMenorInt, .maior = kMaiorInt, .poe = Em<&TPedido::limite>},
     .padrao = Padrao<kLimitePadrao>, .chave = "limite", .grupo = "busca"},
    {.id = TIdDaOpcao::Custo, .nome = "--custo", .ingles = "--cost", .valor = "NOME",
     .tipo = TEscolhaDaLista{.lista = "custos", .poe = PoeCusto, .parametros = true},
     .padrao = [] { return std::optional<std::string>(NomeDoModeloDeCusto(TModeloDeCusto::Travessia)); },
     .chave = "custo", .grupo = "problema",
     .valoresDaAjuda = [](const TCatalogo&) { return std::vector<TValorNoTexto>{{"maior_remo", std::to_string(kMaiorRemo)}}; },
     .familias = {TFamilia::Travessia, TFamilia::Jarros}},
    {.id = TIdDaOpcao::Peso, .nome = "--peso", .ingles = "--weight", .valor = "W",
     .tipo = TNumero{.menor = 1, .maior = static_cast<long long>(kMaiorPeso), .poe = Em<&TPedido::peso>, .decimais = 2, .falha = "peso_invalido"},
     .padrao = Padrao<kPesoPadrao>, .chave = "peso", .grupo = "busca"},
    {.id = TIdDaOpcao::Heuristica, .nome = "--heuristica", .ingles = "--heuristic", .valor = "NOME",
     .tipo = TEscolhaDaLista{.lista = "heuristicas", .poe = PoeHeuristica},
     .padrao = [] { return std::optional<std::string>(kHeuristicaPadrao); }, .chave = "h", .grupo = "busca",
     .valoresDaAjuda = [](const TCatalogo& t) { return std::vector<TValorNoTexto>{{"estrategias", EstrategiasComHeuristica(t)}}; }},
    {.id = TIdDaOpcao::Repetidos, .nome = "--repetidos", .ingles = "--repeated", .valor = "NOME",
     .tipo = TEscolhaDaLista{.lista = "repetidos", .poe = PoeRepetidos},
     .chave = "r", .grupo = "busca",
     .valoresDaAjuda = [](const TCatalogo& t) { return std::vector<TValorNoTexto>{{"proprias", ChecagensProprias(t)}}; }},
    {.id = TIdDaOpcao::Csv, .nome = "--csv", .ingles = "--csv", .valor = nullptr, .tipo = TSinal{Liga<&TPedido::csv>}},
    {.id = TIdDaOpcao::EstadosDistintos, .nome = "--estados-distintos", .ingles = "--distinct-states", .valor = nullptr, .tipo = TSinal{Liga<&TPedido::estadosDistintos>},
     .valoresDaAjuda = [](const TCatalogo&) { return std::vector<TValorNoTexto>{{"gerados", std::to_string(kGeradosComEstados)}}; }},
    {.id = TIdDaOpcao::De, .nome = "--de", .ingles = "--from", .valor = "N",
     .tipo = TNumero{.menor = kMenorInt, .maior = kMaiorInt, .poe = Em<&TPedido::de>, .satura = true},
     .valoresDaAjuda = [](const TCatalogo&) { return std::vector<TValorNoTexto>{{"maior_da_curva", std::to_string(kMaiorLimiteDaCurva)},
                                                             {"maior_da_escala", std::to_string(kMaisPessoas)},
                                                             {"maior_da_profundidade", std::to_string(kMaiorProfundidadeDoOito)},
                                                             {"profundidade_de", std::to_string(kProfundidadeDe)}}; }},
    {.id = TIdDaOpcao::Ate, .nome = "--ate", .ingles = "--to", .valor = "M",
     .tipo = TNumero{.menor = kMenorInt, .maior = kMaiorInt, .poe = Em<&TPedido::ate>, .satura = true},
     .valoresDaAjuda = [](const TCatalogo&) { return std::vector<TValorNoTexto>{{"maior_da_profundidade", std::to_string(kMaiorProfundidadeDoOito)},
                                                             {"profundidade_ate", std::to_string(kProfundidadeAte)}}; }},
    {.id = TIdDaOpcao::Profundidade, .nome = "--profundidade", .ingles = "--depth", .valor = "N",
     .tipo = TNumero{.menor = 0, .maior = kMaiorInt, .poe = Em<&TPedido::corte, &TCorte::profundidade>},
     .chave = "corte", .grupo = "busca"},
    {.id = TIdDaOpcao::SemDescartes, .nome = "--sem-descartes", .ingles = "--no-rejected", .valor = nullptr, .tipo = TSinal{Liga<&TPedido::corte, &TCorte::semDescartes>}},
    {.id = TIdDaOpcao::Forca, .nome = "--forca", .ingles = "--force", .valor = nullptr, .tipo = TSinal{Liga<&TPedido::corte, &TCorte::forca>},
     .valoresDaAjuda = [](const TCatalogo&) { return std::vector<TValorNoTexto>{{"nos", std::to_string(kMaisNosDesenhados)}}; }},
    {.id = TIdDaOpcao::MaxPassos, .nome = "--max-passos", .ingles = "--max-steps", .valor = "K",
     .tipo = TNumero{.menor = 0, .maior = kMaiorInt, .poe = Em<&TPedido::passos, &TPassosPedidos::maxPassos>},
     .valoresDaAjuda = [](const TCatalogo&) { return std::vector<TValorNoTexto>{{"passos", std::to_string(kPassosSemPedido)},
                                                             {"passos_da_pagina", std::to_string(kPassosDaPagina)}}; }},
    {.id = TIdDaOpcao::Tarefas, .nome = "--tarefas", .ingles = "--jobs", .curta = "-j", .valor = "N",
     .tipo = TNumero{.menor = 1, .maior = kMaisTarefas, .poe = Em<&TPedido::tarefas>}},
    {.id = TIdDaOpcao::Json, .nome = "--json", .ingles = "--json", .valor = nullptr, .tipo = TSinal{Liga<&TPedido::passos, &TPassosPedidos::json>}},
    {.id = TIdDaOpcao::Idioma, .nome = "--idioma", .ingles = "--language", .valor = "pt|en",
     .tipo = TEscolhaDaLista{.lista = "idiomas", .poe = PoeIdioma},
     .chave = "lang",
     .valoresDaAjuda = [](const TCatalogo& t) { return std::vector<TValorNoTexto>{{"idiomas", Idiomas(t)}}; }},
    {.id = TIdDaOpcao::Ajuda, .nome = "--help", .ingles = "--help", .curta = "-h", .valor = nullptr, .tipo = TAjuda{}},
};
// clang-format on

}  // namespace

bool TOpcao::De(TFamilia familia) const {
    return DaFamilia(familias, familia);
}

std::string TOpcao::Ajuda(const TCatalogo& textos, const TNomes& nomes) const {
    std::vector<TValorNoTexto> valores = nomes.NoTexto();
    if (valoresDaAjuda) {
        for (TValorNoTexto& valor : valoresDaAjuda(textos)) {
            valores.push_back(std::move(valor));
        }
    }
    if (const TNumero* numero = Numero()) {
        valores.emplace_back("menor", std::to_string(numero->menor));
        valores.emplace_back("maior", std::to_string(numero->maior));
    }
    if (padrao) {
        const std::string dado = padrao().value_or("");
        valores.emplace_back("padrao",
                             Escolha() && !dado.empty() ? nomes.Escolha(Escolha()->lista, dado) : dado);
    }
    return textos("opcao." + std::string(nome + 2) + ".ajuda", valores);
}

std::span<const TOpcao> Opcoes() {
    return kOpcoes;
}

const TOpcao* OpcaoDeNome(std::string_view nome) {
    const auto it = std::find_if(std::begin(kOpcoes), std::end(kOpcoes),
                                 [&](const TOpcao& opcao) { return opcao.Chamada(nome); });
    return it == std::end(kOpcoes) ? nullptr : &*it;
}

const TOpcao& Opcao(TIdDaOpcao id) {
    return *std::find_if(std::begin(kOpcoes), std::end(kOpcoes),
                         [&](const TOpcao& opcao) { return opcao.id == id; });
}

std::optional<std::vector<int>> ListaDeNumeros(const std::string& valor, int menor, int maior) {
    std::vector<int> numeros;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t virgula = valor.find(',', inicio);
        const std::string parte =
            valor.substr(inicio, virgula == std::string::npos ? virgula : virgula - inicio);
        int numero = 0;
        const char* fim = parte.data() + parte.size();
        const auto [resto, erro] = std::from_chars(parte.data(), fim, numero);
        if (parte.empty() || erro != std::errc() || resto != fim || numero < menor || numero > maior ||
            numeros.size() > 64) {
            return std::nullopt;
        }
        numeros.push_back(numero);
        if (virgula == std::string::npos) {
            return numeros;
        }
        inicio = virgula + 1;
    }
}

TFalhaDeOpcoes NomeDesconhecido(const TOpcao& opcao, const TNomes& nomes, const std::string& valor,
                                std::string validas) {
    return Falha("nome_desconhecido", {opcao.nome},
                 {{"opcao", nomes(opcao.id)}, {"valor", valor}, {"validas", std::move(validas)}});
}

TFalhou EstrategiaDada(const char* campo, const std::string& opcao, const std::string& letra,
                       const TEstrategia*& estrategia) {
    estrategia = letra.size() == 1 ? EstrategiaDaLetra(letra[0]) : nullptr;
    if (estrategia != nullptr) {
        return std::nullopt;
    }
    return Falha(
        "estrategia_invalida", {campo},
        {{"opcao", opcao}, {"valor", letra}, {"validas", ComVirgulas(Estrategias(), [](const TEstrategia& e) {
                                                  return std::string(1, e.letra);
                                              })}});
}

TFalhou EstrategiaLocalDada(const char* campo, const std::string& opcao, const std::string& item,
                            const TEstrategiaLocal*& estrategia) {
    estrategia = EstrategiaLocal(item);
    if (estrategia != nullptr) {
        return std::nullopt;
    }
    return Falha("estrategia_local_invalida", {campo},
                 {{"opcao", opcao},
                  {"valor", item},
                  {"validas", ComVirgulas(EstrategiasLocais(), [](const TEstrategiaLocal& e) {
                       return std::string(1, e.letra) + " (" + e.nome + ")";
                   })}});
}

TFalhou EstrategiaPedidaDada(const char* campo, const std::string& opcao, const std::string& item,
                             TFamilia familia, const TNomes& nomes, TEstrategiaPedida& pedida) {
    const std::size_t barra = item.find('/');
    if (TFalhou falha = EstrategiaDada(campo, opcao, item.substr(0, barra), pedida.estrategia)) {
        return falha;
    }
    pedida.heuristica = std::nullopt;
    if (barra == std::string::npos) {
        return std::nullopt;
    }
    const std::string heuristica = item.substr(barra + 1);
    if (!pedida.estrategia->usaHeuristica) {
        return Falha("heuristica_sem_uso", {campo}, {{"opcao", opcao}, {"valor", item}});
    }
    const TListaDeEscolhas& heuristicas = ListaDeEscolhas("heuristicas");
    const std::optional<TEscolha> escolhida = heuristicas.DoNome(heuristica, familia);
    if (!escolhida) {
        return Falha("nome_desconhecido", {campo},
                     {{"opcao", opcao},
                      {"valor", heuristica},
                      {"validas", ComVirgulas(heuristicas.Itens(familia),
                                              [&](const TEscolha& h) { return h.NomeEm(nomes.Idioma()); })}});
    }
    pedida.heuristica = escolhida->id;
    return std::nullopt;
}
