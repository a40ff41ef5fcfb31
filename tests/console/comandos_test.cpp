#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <sstream>
#include <string>

#include "console/comandos.h"
#include "console/execucao.h"
#include "memoria/pool.h"
#include "nucleo/estrategias.h"
#include "tests/apoio/guardas.h"

namespace {

std::string Sessao(const std::string& entrada, std::uint64_t maxNos = kSemTeto) {
    std::istringstream in(entrada);
    std::ostringstream out;
    std::ostringstream erros;
    EXPECT_EQ(ExecutaComandos(in, out, erros, maxNos), 0);
    EXPECT_EQ(erros.str(), "");
    return out.str();
}

std::size_t Ocorrencias(const std::string& texto, const std::string& trecho) {
    std::size_t n = 0;
    for (auto pos = texto.find(trecho); pos != std::string::npos; pos = texto.find(trecho, pos + 1)) {
        ++n;
    }
    return n;
}

const std::string kTituloLimitada = "------- Resultado Busca Limitada Profundidade --------- ";

}  // namespace

TEST(ExecutaComandos, DepthLimitedRunAMillionDeepPrintsTheWholePath) {
    const std::string saida = Sessao("B 1000001\nS\n");
    EXPECT_EQ(Ocorrencias(saida, "\n("), 1000002u) << "one line per node, the root to the goal";
    EXPECT_NE(saida.find("(0, 2, 1)\n(0, 0, 0)\n\nO tempo de execucao"), std::string::npos);
    EXPECT_NE(saida.find("Profundidade da Solucao              : 1000001\n"), std::string::npos);
}

TEST(ExecutaComandos, UnreadableLimitsRunNothingAndNeverRepeatACommand) {
    struct Caso {
        const char* entrada;
        std::size_t relatoriosLimitada;
    };
    const Caso casos[] = {
        {"B abc\nB 0\nS\n", 1},           // the rest of the bad line is dropped, the next line is read
        {"B 2147483648 L\nB 0\nS\n", 1},  // out of range; the L on that line is dropped with it
        {"B -2147483649\nS\n", 0},
        {"B", 0},  // end of input where the number should be
        {"B 0\nB x", 1},
        {"B +5\nS\n", 1},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(Ocorrencias(Sessao(caso.entrada), kTituloLimitada), caso.relatoriosLimitada)
            << caso.entrada;
    }
}

TEST(ExecutaComandos, TenThousandCommandsInOneSession) {
    std::string entrada;
    for (int i = 0; i < 2000; ++i) {
        entrada += "A P B 3 m x\n";
    }
    const std::string saida = Sessao(entrada + "S\n");
    EXPECT_EQ(Ocorrencias(saida, "Resultado Busca A*"), 2000u);
    EXPECT_EQ(Ocorrencias(saida, "Resultado Busca Profundidade -"), 2000u);
    EXPECT_EQ(Ocorrencias(saida, kTituloLimitada), 2000u);
    EXPECT_EQ(Ocorrencias(saida, "Comandos:"), 2001u);
    EXPECT_EQ(Ocorrencias(saida, "Digite a Opcao"), 8001u);
}

namespace {

// Holds the searches to a small memory budget for the length of a test.
constexpr std::size_t kQuatroMiB = std::size_t{4} << 20;

}  // namespace

TEST(ExecutaComandos, ASearchPastTheMemoryBudgetIsStoppedAndTheSessionGoesOn) {
    const TGuardaOrcamento orcamento(kQuatroMiB);
    const std::string saida = Sessao("B 2147483647\nA\nl\nS\n");

    const std::string tracos = "------------------------------------------------------- ";
    const std::string bloco = "\n" + tracos + "\n" + kTituloLimitada + "\n" + tracos +
                              "\nMemoria insuficiente: a busca foi interrompida.\n\n" + tracos +
                              "\n\n\nDigite a Opcao (S:Sair, M:Menu): ";
    const std::size_t fimDoMenu = saida.find("Digite a Opcao: ") + std::string("Digite a Opcao: ").size();
    EXPECT_EQ(saida.substr(fimDoMenu, bloco.size()), bloco);
    // A*'s report follows whole, and breadth-first fits in four MiB too.
    const std::string inicioAEstrela = "\n" + tracos + "\n----------------- Resultado Busca A* ";
    EXPECT_EQ(saida.substr(fimDoMenu + bloco.size(), inicioAEstrela.size()), inicioAEstrela);
    EXPECT_NE(saida.find("Nos Visitados                        : 18\n"), std::string::npos);
    EXPECT_NE(saida.find("Nos Visitados                        : 11878\n"), std::string::npos);
    EXPECT_EQ(Ocorrencias(saida, "Memoria insuficiente"), 1u);
}

TEST(ExecutaBusca, RunOutOfMemoryLeavesNoNodeAndGivesTheMemoryBack) {
    struct Caso {
        char letra;
        int limite;
        std::size_t orcamento;
        bool esgota;
    };
    constexpr std::size_t kDoisMiB = std::size_t{2} << 20;
    const Caso casos[] = {
        {'B', 2147483647, kQuatroMiB, true},
        {'B', 2147483647, kDoisMiB, true},
        {'B', 2147483647, 0, true},  // not even one region
        {'L', 0, kDoisMiB, false},   // breadth-first holds about 27,000 nodes at most: it fits
        // Depth-first search counts the current path's states in a table of their own, charged beside
        // the nodes' first region.
        {'P', 0, kDoisMiB + (std::size_t{64} << 10), false},
        {'I', 0, kDoisMiB, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(1, caso.letra) + " " + std::to_string(caso.limite));
        const TGuardaOrcamento orcamento(caso.orcamento);
        TResultado resultado;
        ExecutaBusca(*EstrategiaDaLetra(caso.letra), caso.limite, resultado);
        if (caso.esgota) {
            EXPECT_EQ(resultado.Desfecho(), TDesfecho::SemMemoria);
            EXPECT_TRUE(resultado.Nos().empty());
            EXPECT_EQ(MemoriaDosPools(), 0u)
                << "every node and list cell released, and the memory given back";
        } else {
            EXPECT_TRUE(resultado.Achou());
            EXPECT_LE(MemoriaDosPools(), caso.orcamento);
        }
    }
}

namespace {

// Output that takes the first `aceitos` bytes, then fails like a full disk.
class SaidaQueEnche : public std::streambuf {
public:
    explicit SaidaQueEnche(std::size_t aceitos) : aceitos(aceitos) {}

protected:
    int_type overflow(int_type c) override {
        if (c == traits_type::eof() || escritos == aceitos) {
            return traits_type::eof();
        }
        ++escritos;
        return c;
    }

private:
    std::size_t aceitos;
    std::size_t escritos = 0;
};

}  // namespace

TEST(ExecutaComandos, OutputThatCannotBeWrittenEndsTheSessionAtOnceWithStatusOne) {
    struct Caso {
        std::size_t aceitos;
        const char* resto;  // the input left unread
    };
    const Caso casos[] = {
        {0, "L\nA\nS\n"},   // not even the menu
        {300, "\nA\nS\n"},  // the menu, then L's report is lost: A is never read
    };
    for (const Caso& caso : casos) {
        std::istringstream in("L\nA\nS\n");
        SaidaQueEnche cheia(caso.aceitos);
        std::ostream out(&cheia);
        std::ostringstream erros;
        EXPECT_EQ(ExecutaComandos(in, out, erros), 1) << caso.aceitos;
        std::string resto;
        std::getline(in, resto, '\0');
        EXPECT_EQ(resto, caso.resto);
        const std::string mensagem = erros.str();
        EXPECT_EQ(mensagem.rfind("travessia: nao foi possivel escrever na saida padrao", 0), 0u) << mensagem;
        EXPECT_EQ(std::count(mensagem.begin(), mensagem.end(), '\n'), 1);
    }
}

namespace {

// Input whose reading fails after `bytes`, as a device error would: the stream sees an error, not an end.
class EntradaQueFalha : public std::streambuf {
public:
    explicit EntradaQueFalha(std::string bytes) : bytes(std::move(bytes)) {
        setg(this->bytes.data(), this->bytes.data(), this->bytes.data() + this->bytes.size());
    }

protected:
    int_type underflow() override { throw std::ios_base::failure("erro de leitura"); }

private:
    std::string bytes;
};

}  // namespace

TEST(ExecutaComandos, InputThatCannotBeReadIsAFailureNotAnEnd) {
    for (const char* lido : {"", "A\n", "B "}) {
        EntradaQueFalha falha(lido);
        std::istream in(&falha);
        std::ostringstream out;
        std::ostringstream erros;
        EXPECT_EQ(ExecutaComandos(in, out, erros), 1) << lido;
        EXPECT_EQ(erros.str(), "travessia: nao foi possivel ler a entrada padrao\n");
        EXPECT_EQ(Ocorrencias(out.str(), "Resultado Busca A*"), std::string(lido) == "A\n" ? 1u : 0u);
    }
}

// Where a harness caps the searches, a search past the cap says so in place of its report, and the
// session goes on.
TEST(ExecutaComandos, ASearchPastTheHarnesssCapIsStoppedAndSaidSo) {
    const std::string saida = Sessao("L\nP\nS\n", 100);
    EXPECT_EQ(Ocorrencias(saida, "\nTeto de nos: a busca foi interrompida.\n"), 1u);
    EXPECT_NE(saida.find("Nos Visitados                        : 12\n"), std::string::npos)
        << "P admits 16 nodes";
}

// A strategy is one row of the table: no two rows share a letter, and none takes a letter the session
// keeps for its own commands, in either case.
TEST(Comandos, EachStrategyHasALetterOfItsOwn) {
    std::set<char> letras;
    for (const TEstrategia& estrategia : Estrategias()) {
        SCOPED_TRACE(std::string(1, estrategia.letra));
        EXPECT_TRUE(letras.insert(estrategia.letra).second) << "two strategies share the letter";
        EXPECT_NE(estrategia.letra, kLetraMenu);
        EXPECT_NE(estrategia.letra, kLetraSair);
        EXPECT_EQ(EstrategiaDaLetra(static_cast<char>(std::tolower(estrategia.letra))), &estrategia);
    }
}
