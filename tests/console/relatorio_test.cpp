/*
 * Checks the text of a search's report: the memory figure worked out from a node count, the path
 * from the root to a final node, and the line giving the time. The nodes are built by hand and
 * linked child to parent, so no search runs. Output is captured in memory, once by a buffer that
 * also counts flushes.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "console/relatorio.h"
#include "nucleo/texto.h"
#include "tests/apoio/arvore.h"
#include "tests/apoio/descargas.h"

TEST(MemoriaUtilizada, BytesUpTo1024ThenWholeKilobytes) {
    struct Caso {
        std::uint32_t nos;
        const char* texto;
    };
    // Each node counts as 24 bytes and kilobytes are cut, not rounded: 85 nodes make 2040 bytes,
    // shown as 1 KB, and 86 make 2064, shown as 2 KB. In 32 bits, 178956971 nodes would wrap to 8
    // bytes.
    const Caso casos[] = {
        {0, "0 Bytes"},
        {1, "24 Bytes"},
        {42, "1008 Bytes"},
        {43, "1 KB"},
        {85, "1 KB"},
        {86, "2 KB"},
        {27000, "632 KB"},
        {178956970, "4194303 KB"},  // the largest count whose bytes fit in 32 bits
        {178956971, "4194304 KB"},  // past it the byte count must not wrap around
        {4294967295u, "100663295 KB"},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(MemoriaUtilizada(caso.nos), caso.texto) << caso.nos << " nodes";
    }
}

TEST(ImprimeCaminho, PrintsFromTheRootAndNothingForNull) {
    ArvoreDeTeste arvore;
    TNo* raiz = arvore.Cria({3, 3, 1});
    TNo* filho = arvore.Cria({2, 2, 0}, raiz);
    std::ostringstream saida;
    ImprimeCaminho(saida, filho);
    ImprimeCaminho(saida, nullptr);
    EXPECT_EQ(saida.str(), "(3, 3, 1)\n(2, 2, 0)\n");
}

TEST(ImprimeCaminho, AMillionNodesDeepPathIsPrintedWhole) {
    constexpr int kProfundidade = 1000001;
    // Sized once, so parent pointers into the vector stay valid. At this depth, a printer
    // recursing once per node could exhaust the stack.
    std::vector<TNo> cadeia(kProfundidade + 1);
    for (int i = 0; i <= kProfundidade; ++i) {
        cadeia[i].DefineEstado(i % 2 == 0 ? TEstado(3, 3, 1) : TEstado(2, 2, 0));
        cadeia[i].DefineProfundidade(i);
        cadeia[i].DefinePai(i == 0 ? nullptr : &cadeia[i - 1]);
    }
    // The last index is odd and got (2, 2, 0) in the loop, so the goal is set here.
    cadeia.back().DefineEstado(TEstado(0, 0, 0));

    std::ostringstream saida;
    ImprimeCaminho(saida, &cadeia.back());
    const std::string texto = saida.str();
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), kProfundidade + 1);
    // A line takes 10 characters with its newline, so 20 cover two nodes.
    EXPECT_EQ(texto.substr(0, 20), "(3, 3, 1)\n(2, 2, 0)\n");
    EXPECT_EQ(texto.substr(texto.size() - 20), "(3, 3, 1)\n(0, 0, 0)\n");
}

// A deep path goes through the buffer: a few flushes for the whole report, not one per line, and the
// report still ends flushed, its prompt shown.
TEST(ImprimeResultado, ADeepPathIsNotFlushedLineByLine) {
    constexpr int kProfundidade = 100000;
    std::vector<TNo> cadeia(kProfundidade + 1);
    for (int i = 0; i <= kProfundidade; ++i) {
        cadeia[i].DefineEstado(TEstado(3, 3, 1));
        cadeia[i].DefineProfundidade(i);
        cadeia[i].DefinePai(i == 0 ? nullptr : &cadeia[i - 1]);
    }
    ContaDescargas buffer;
    std::ostream saida(&buffer);
    ImprimeCaminho(saida, &cadeia.back());
    EXPECT_EQ(buffer.descargas, 0);
    const std::string texto = buffer.str();
    EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), kProfundidade + 1);
}

TEST(ImprimeResultado, TimeIsPrintedInTheStreamsDefaultFormat) {
    TListaNos raiz = {new TNo};
    // Taken before the move below, after which raiz cannot be counted on to hold the node.
    const TNo* noFinal = raiz.front();
    const TResultado resultado(TResultadoBusca{TNosDaBusca(std::move(raiz)), noFinal, {}, {}}, false);
    struct Caso {
        double tempoMs;
        const char* texto;
    };
    // Default formatting keeps six significant digits: 999999 prints whole, 1000000 becomes 1e+06.
    for (const Caso& caso :
         {Caso{0, "0"}, Caso{15, "15"}, Caso{1234, "1234"}, Caso{999999, "999999"}, Caso{1000000, "1e+06"}}) {
        std::ostringstream saida;
        ImprimeResultado(saida, *EstrategiaDaLetra('A'), resultado, caso.tempoMs);
        EXPECT_NE(saida.str().find(std::string("O tempo de execucao foi              : ") + caso.texto +
                                   " milisegundos\n"),
                  std::string::npos)
            << caso.tempoMs;
    }
}
