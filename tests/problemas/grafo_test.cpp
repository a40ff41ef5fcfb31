/*
 * Feeds the graph reader short texts through string streams and checks both what it builds and
 * what it refuses. The helpers split those two sides: Falhas keeps the faults and drops the graph,
 * the local Le insists that there are none and hands the graph on, and Filhos turns a state's
 * successors into strings that are easy to compare. Faults are compared as a line number and a
 * code, in the order the reader reports them, so a change of number, code or order fails a test.
 * Each test parses its own text and shares nothing with the others.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "problemas/grafo/grafo.h"

namespace {

using ::testing::ElementsAre;

// The faults of a text, as "line:code".
std::vector<std::string> Falhas(const std::string& texto) {
    std::istringstream entrada(texto);
    std::vector<TGrafo::TFalha> falhas;
    TGrafo::Le(entrada, falhas);
    std::vector<std::string> ditas;
    for (const TGrafo::TFalha& falha : falhas) {
        // A fault that belongs to no single line carries 0: an empty text gives "0:sem_inicio" and
        // "0:sem_objetivo".
        ditas.push_back(std::to_string(falha.linha) + ":" + falha.codigo);
    }
    return ditas;
}

// Parses a text meant to be free of faults. EXPECT_TRUE records a failure without stopping, so the
// graph is returned even then and the calling test runs on with it; the text is printed to tell
// which call failed.
TGrafo Le(const std::string& texto) {
    std::istringstream entrada(texto);
    std::vector<TGrafo::TFalha> falhas;
    TGrafo grafo = TGrafo::Le(entrada, falhas);
    EXPECT_TRUE(falhas.empty()) << texto;
    return grafo;
}

// Gives each child as its name and the cost of the edge, so B at cost 4 reads "B 4". The list is
// left in the order the graph calls back, because that order is itself under test.
std::vector<std::string> Filhos(const TGrafo& grafo, TEstado estado) {
    std::vector<std::string> filhos;
    grafo.Filhos(estado, [&](TEstado filho, int custo) {
        filhos.push_back(grafo.Nome(filho) + " " + std::to_string(custo));
    });
    return filhos;
}

TEST(Grafo, EdgesGoBothWaysOrOneWayInTheFilesOrderWithTheirCostsAndHeuristic) {
    TGrafo grafo =
        Le("# an exam's graph\n"
           "start S   # where it begins\n"
           "goal G1 G2\n"
           "S B 4\n"
           "S -> A 2\n"
           "\"node C\" S\n"
           "A G1 7\n"
           "B G2 1\n"
           "h S 5\n"
           "h \"node C\" 3\n");
    EXPECT_EQ(grafo.Nome(grafo.Inicial()), "S");
    // Children follow the order of the lines. The line of "node C" names S second, yet gives S a
    // child because a plain edge runs both ways, and having no cost it counts as 1.
    EXPECT_THAT(Filhos(grafo, grafo.Inicial()), ElementsAre("B 4", "A 2", "node C 1"));
    EXPECT_EQ(grafo.H(grafo.Inicial()), 5);
    EXPECT_FALSE(grafo.CustosUnitarios());
    EXPECT_FALSE(grafo.Reversivel());  // one-way edge, two goals
    // Sorts the children inside the graph itself, which is why `grafo` is not const.
    grafo.OrdenaPorNome();
    EXPECT_THAT(Filhos(grafo, grafo.Inicial()), ElementsAre("A 2", "B 4", "node C 1"));
    int objetivos = 0;
    for (std::size_t n = 0; n < grafo.Nos(); ++n) {
        objetivos += grafo.Objetivo(grafo.EstadoDoNumero(n)) ? 1 : 0;
    }
    EXPECT_EQ(objetivos, 2);
    // Only B is 4 away from S, so state 1 is B, the second node the edges name. It keeps that
    // number after the sort by name.
    EXPECT_EQ(grafo.CustoDaAresta(grafo.Inicial(), TEstado(1, 0, 0)), 4);

    // The three edge lines describe one edge: a missing cost is 1, and the order of the ends does
    // not matter without an arrow. One goal and no one-way edge make the graph reversible.
    const TGrafo sentidoUnico = Le("inicio A\nobjetivo B\nA B\nB A\nA B 1\n");
    EXPECT_TRUE(sentidoUnico.Reversivel());
    EXPECT_TRUE(sentidoUnico.CustosUnitarios());
    EXPECT_EQ(sentidoUnico.Arestas(), 1U);
    // Opposite one-way edges at different costs, 2 and 3, stay two edges, and the plain B C is the
    // third.
    EXPECT_EQ(Le("inicio A\nobjetivo B\nA -> B 2\nB -> A 3\nB C\n").Arestas(), 3U);
}

TEST(Grafo, EachBadLineIsToldWithItsNumberAndNothingElseIsTakenForAGraph) {
    // An edge given again is a fault only where its cost differs: A B 2 followed by B A 3 is one,
    // followed by B A 2 is not. A plain edge counts in both directions, so A B 2 clashes with an
    // earlier B -> A 5 even though A -> B 2 agrees. The cost 10001 fits an int and still gets the
    // code of a number far too long for one, so the limit is the reader's and not the type's.
    const std::vector<std::pair<std::string, std::vector<std::string>>> casos = {
        {"", {"0:sem_inicio", "0:sem_objetivo"}},
        {"inicio A\nobjetivo B\nfoo\nA B\n", {"3:desconhecida"}},
        {"inicio A\nobjetivo B\nA B -3\n", {"3:custo_negativo"}},
        // A bad cost is no node: a goal named so is told as well.
        {"inicio A\nobjetivo -5\nA B -5\n", {"2:fora", "3:custo_negativo"}},
        {"inicio A\nobjetivo B\nA B x\n", {"3:custo_invalido"}},
        {"inicio A\nobjetivo B\nA B 99999999999999999999\n", {"3:custo_invalido"}},
        {"inicio A\nobjetivo B\nA B 10001\n", {"3:custo_invalido"}},
        {"inicio Z\nobjetivo B\nA B\n", {"1:fora"}},
        {"inicio A\nobjetivo B Y\nA B\n", {"2:fora"}},
        {"objetivo B\nA B\n", {"0:sem_inicio"}},
        {"inicio A\nA B\n", {"0:sem_objetivo"}},
        {"inicio A\nobjetivo B\nA B 2\nB A 3\n", {"4:aresta_repetida"}},
        {"inicio A\nobjetivo B\nA B 2\nA -> B 2\nB A 2\n", {}},
        {"inicio A\nobjetivo B\nA B 2\nA B 3\nA B 4\n", {"4:aresta_repetida", "5:aresta_repetida"}},
        {"inicio A\nobjetivo B\nA -> B 2\nB -> A 5\nA B 2\n", {"5:aresta_repetida"}},
        {"inicio A\ninicio B\nobjetivo B\nA B\n", {"2:inicio_repetido"}},
        {"inicio A B\nobjetivo B\nA B\n", {"1:forma_inicio"}},
        {"inicio A\nobjetivo\nA B\n", {"2:forma_objetivo"}},
        {"inicio A\nobjetivo B\nA B 1 2\n", {"3:forma_aresta"}},
        {"inicio \"A\nobjetivo B\nA B\n", {"1:aspas", "0:sem_inicio"}},
        {"inicio A\nobjetivo B\nA B\nh A -1\nh B 2 3\n", {"4:h_negativo", "5:forma_h"}},
        {"inicio A\nobjetivo B\nA B\nh A 1\nh A 2\n", {"5:h_repetido"}},
        {"inicio A\nobjetivo B\nA \"\"\n", {"2:fora", "3:nome_vazio"}},
        {"inicio A\nobjetivo B\nA " + std::string(10000, 'x') + "\nA B\n", {"3:nome_longo"}},
        {"inicio A\nobjetivo A\nA A 0\n", {}},
        // A minus sign before 0 makes no negative number, nor any other.
        {"inicio A\nobjetivo B\nA B -0\n", {"3:custo_invalido"}},
        {"inicio A\nobjetivo B\nA B --5\n", {"3:custo_invalido"}},
        {"inicio A\nobjetivo B\nA B\nh A -00\n", {"4:h_invalido"}},
        // Bytes that are not UTF-8, and control characters, each told on its own line.
        {"inicio A\nobjetivo B\nA B\nB Bel\xe9m 2\n", {"4:bytes"}},
        {"inicio A\nobjetivo B\nA B\nB \"C\xc0\xaf\"\n", {"4:bytes"}},  // written in too many bytes
        {"inicio A\nobjetivo B\nA B\nB C\xed\xa0\x80\n", {"4:bytes"}},  // a surrogate
        {"inicio A\nobjetivo B\nA B\nB C\xc3 3\n", {"4:bytes"}},        // cut short
        {"inicio A\nobjetivo B\nA B\nB \"C" + std::string(1, '\0') + "D\"\n", {"4:controle"}},
        {"inicio A\nobjetivo B\nA B\nB \"C\tD\"\n", {"4:controle"}},
        {"inicio A\nobjetivo B\nA B\nB C\x7f\n", {"4:controle"}},
        {"inicio A\nobjetivo B\nA B\nB C\xc2\x85\n", {"4:controle"}},
        {"inicio A\nobjetivo Bel\xe9m\nA B\n", {"2:bytes"}},
        {"inicio A\nobjetivo B\nA B  # dist\xe2ncia, written in Latin-1\n", {}},
        // A malformed edge is told on its own line, and the names it gives stay nodes.
        {"inicio A\nobjetivo B\nA \"->\" B 1\n", {"3:forma_aresta"}},
        {"inicio A\nobjetivo B\nA ->B 1\n", {"3:forma_aresta"}},
        {"inicio A\nobjetivo B\nA-> B\n", {"3:forma_aresta"}},
        {"inicio A\nobjetivo B\nA->B 3\n", {"3:forma_aresta"}},
        {"inicio A\nobjetivo B\nA B\nA ->\n", {"4:forma_aresta"}},
        {"inicio A\nobjetivo B\nA -> -> B\n", {"3:forma_aresta"}},
        {"inicio A\nobjetivo B\nA => B\n", {"3:custo_invalido"}},
        {"inicio A\nobjetivo B\nA B x\n", {"3:custo_invalido"}},
        {"inicio A\nobjetivo B\n\"->\" A\n\"->\" B\n", {}},
        {"inicio A\nobjetivo G\nA B\nh G x\n", {"4:h_invalido"}},
        // A node with an h and no edge, such as an isolated goal, is a node; a name with neither is not.
        {"inicio A\nobjetivo G\nA B\nh G 0\n", {}},
        {"inicio G\nobjetivo G\nh G 0\n", {}},
        {"inicio A\nobjetivo G\nA B\nh H 0\n", {"2:fora"}},
    };
    // Whole lists are compared, so a fault too many fails as surely as a missing one. A goal
    // outside the graph is known only once the later lines are read, yet it is expected before
    // their faults, as in "2:fora" ahead of "3:custo_negativo".
    for (const auto& [texto, esperadas] : casos) {
        EXPECT_EQ(Falhas(texto), esperadas) << texto;
    }
}

TEST(Grafo, AnEdgeGivenAgainAtAnotherCostNamesItsEndsAndBothCosts) {
    std::istringstream texto("inicio A\nobjetivo B\nA B 2\nX Y\nB A 7\n");
    std::vector<TGrafo::TFalha> falhas;
    TGrafo::Le(texto, falhas);
    // Stops the test when the count is off, since falhas[0] is read right below.
    ASSERT_EQ(falhas.size(), 1U);
    EXPECT_EQ(falhas[0].linha, 5);
    const std::vector<std::pair<std::string, std::string>> valores(falhas[0].valores.begin(),
                                                                   falhas[0].valores.end());
    // The order of the values is left open here; the ElementsAre checks on Valores further down do
    // fix it.
    EXPECT_THAT(valores, ::testing::UnorderedElementsAre(std::pair<std::string, std::string>("de", "B"),
                                                         std::pair<std::string, std::string>("para", "A"),
                                                         std::pair<std::string, std::string>("antes", "2"),
                                                         std::pair<std::string, std::string>("custo", "7")));
}

// A fault's values as the message names them.
std::vector<std::pair<std::string, std::string>> Valores(const std::string& texto) {
    std::istringstream entrada(texto);
    std::vector<TGrafo::TFalha> falhas;
    TGrafo::Le(entrada, falhas);
    // An ASSERT cannot be used in a function that returns a value, so the code goes on after a
    // failure and the next statement must cope with an empty list.
    EXPECT_EQ(falhas.size(), 1U) << texto;
    return falhas.empty() ? std::vector<std::pair<std::string, std::string>>{}
                          : std::vector<std::pair<std::string, std::string>>(falhas[0].valores.begin(),
                                                                             falhas[0].valores.end());
}

TEST(Grafo, AFaultNamesWhatIsWrongAsTextToShowAndANumberAsTyped) {
    using Par = std::pair<std::string, std::string>;
    // 0xE9 would open a sequence of three bytes in UTF-8, but the m after it cannot continue one,
    // so the fault names the byte and not a character.
    EXPECT_THAT(Valores("inicio A\nobjetivo B\nA B\nA Bel\xe9m\n"), ElementsAre(Par("byte", "0xE9")));
    // The zero byte is joined as a std::string of its own because a plain literal converted to
    // std::string ends at its first zero.
    EXPECT_THAT(Valores("inicio A\nobjetivo B\nA B\nB \"C" + std::string(1, '\0') + "\"\n"),
                ElementsAre(Par("caractere", "U+0000")));
    // The two bytes are valid UTF-8: 0xC2 gives 0x80 and 0x9B adds 0x1B, which makes U+009B. Being
    // a control character, it is told by its code point and not as a byte.
    EXPECT_THAT(Valores("inicio A\nobjetivo B\nA B\nB C\xc2\x9b\n"), ElementsAre(Par("caractere", "U+009B")));
    // The value comes back as "-0", just as typed, where a parsed number would have lost the sign.
    EXPECT_THAT(Valores("inicio A\nobjetivo B\nA B -0\n"),
                ElementsAre(Par("valor", "-0"), Par("maior", std::to_string(TGrafo::kMaiorCusto))));
}

TEST(Grafo, AByteOrderMarkIsNoPartOfTheFirstName) {
    const std::string bom = "\xEF\xBB\xBF";
    // The texts open with a bare name, a keyword and a quoted name. In the first, a mark kept as
    // part of the name would make a second S, and the graph would have 5 nodes instead of 4.
    for (const std::string& texto : {std::string("S A 1\ninicio S\nobjetivo G\nS B 1\nA G 2\nB G 4\n"),
                                     std::string("inicio S\nobjetivo G\nS A 1\nS B 1\nA G 2\nB G 4\n"),
                                     std::string("\"S\" A 1\ninicio S\nobjetivo A\n")}) {
        const TGrafo semMarca = Le(texto);
        const TGrafo comMarca = Le(bom + texto);
        EXPECT_EQ(comMarca.Nome(comMarca.Inicial()), "S") << texto;
        EXPECT_EQ(comMarca.Nos(), semMarca.Nos()) << texto;
        EXPECT_EQ(Filhos(comMarca, comMarca.Inicial()), Filhos(semMarca, semMarca.Inicial())) << texto;
    }
    // Only at the start of the text: a mark further on is text like any other.
    EXPECT_THAT(Falhas(bom + "inicio A\nobjetivo B\nA B\nB " + bom + "C\n"), ElementsAre());
    EXPECT_THAT(Falhas(bom + "foo\ninicio A\nobjetivo B\nA B\n"), ElementsAre("1:desconhecida"));
}

TEST(Grafo, UTF8NamesAreTakenWholeAndANodeGivenOnlyAnHHasNoEdges) {
    // The h lines come first: the ends of the edges keep the numbers they have without them.
    const TGrafo grafo =
        Le("h G 7\nh Bel\xc3\xa9m 2\ninicio S\nobjetivo G Bel\xc3\xa9m\nS A 1\nA \"\xf0\x9f\x90\x91\" 2\n");
    ASSERT_EQ(grafo.Nos(), 5U);
    std::vector<std::string> nomes;
    for (std::size_t n = 0; n < grafo.Nos(); ++n) {
        nomes.push_back(grafo.Nome(grafo.EstadoDoNumero(n)));
    }
    // S, A and the quoted name are ends of edges and take the numbers 0 to 2. G and the last name
    // have only their h lines to make them nodes, so they come after, as 3 and 4, although those
    // lines open the text.
    EXPECT_THAT(nomes, ElementsAre("S", "A", "\xf0\x9f\x90\x91", "G", "Bel\xc3\xa9m"));
    // Number 3 is G, a goal with an h of 7 and no edge.
    const TEstado isolado = grafo.EstadoDoNumero(3);
    EXPECT_TRUE(grafo.Objetivo(isolado));
    EXPECT_EQ(grafo.H(isolado), 7);
    EXPECT_THAT(Filhos(grafo, isolado), ElementsAre());
    EXPECT_EQ(grafo.Arestas(), 2U);
}

// A self-loop is one edge and its node's own child; goals add up line by line; an edge written again,
// in either form, is the same edge.
TEST(Grafo, SelfLoopsGoalLinesAndEdgesWrittenTwice) {
    // The plain and the one-way loop are the same edge, so A lists itself once; with A B that
    // makes two edges.
    const TGrafo laco = Le("inicio A\nobjetivo B\nobjetivo B\nA A 3\nA -> A 3\nA B\n");
    EXPECT_THAT(Filhos(laco, laco.Inicial()), ElementsAre("A 3", "B 1"));
    EXPECT_EQ(laco.Arestas(), 2U);
    EXPECT_TRUE(laco.Reversivel());  // one goal, given twice

    // The two one-way edges at cost 2 and the plain A B 2 merge into one edge, and B C with C B
    // into another, hence two.
    const TGrafo duasVezes = Le("inicio A\nobjetivo B\nobjetivo C\nA -> B 2\nB -> A 2\nA B 2\nB C\nC B\n");
    EXPECT_THAT(Filhos(duasVezes, duasVezes.Inicial()), ElementsAre("B 2"));
    EXPECT_EQ(duasVezes.Arestas(), 2U);
    EXPECT_FALSE(duasVezes.Reversivel());  // two goals
    // A loop follows the same rule as other edges: given again at cost 4 instead of 3, it is a
    // fault.
    EXPECT_THAT(Falhas("inicio A\nobjetivo A\nA A 3\nA -> A 4\n"), ElementsAre("4:aresta_repetida"));
}

TEST(Grafo, AFileLargerThanTheLimitIsRefusedWithoutReadingOn) {
    // One byte over the limit, all of it a single comment. Read to the end, such a text would lack
    // a start and a goal and give two faults, as the empty text does, so a lone "grande" shows
    // that the size ended the reading.
    std::istringstream enorme(std::string(TGrafo::kMaiorArquivo + 1, '#'));
    std::vector<TGrafo::TFalha> falhas;
    TGrafo::Le(enorme, falhas);
    ASSERT_EQ(falhas.size(), 1U);
    EXPECT_EQ(falhas[0].codigo, "grande");
}

}  // namespace
