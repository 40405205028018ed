/*
 * Checks the text form of a board. readBoardText takes a planet count, then one edge per line as
 * two planet numbers with an optional x for a cut edge, and "# planet k x y z" lines that place a
 * planet. Good text yields a board with adjacency and component labels built and an empty error.
 * Bad text yields no board and an error naming the line. boardText writes a board back, and
 * reading that text must give the same board and the same text again.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "board/boardtext.h"
#include "core/random.h"

namespace vx {
namespace {

TEST(BoardText, ReadsCountEdgesCutsAndPlacements) {
    // Leading spaces and a CRLF ending are tolerated, a comment that is not a placement is
    // skipped, and a placement line may sit between the count and the edges.
    auto r = readBoardText("# a hand-made position\n"
                           "\n"
                           "5\n"
                           "# planet 3 1.5 -2 0.25\n"
                           "0 1\n"
                           "  2 1 x\r\n"
                           "1 3\n"
                           "3 4 x\n");
    ASSERT_EQ(r.error, "");
    ASSERT_TRUE(r.board);
    const Tgraphe& b = *r.board;
    ASSERT_EQ(b.listSommets.size(), 5u);
    ASSERT_EQ(b.listAretes.size(), 4u);
    // Edge 1 keeps its endpoints in the order written, 2 then 1, rather than lowest first.
    EXPECT_EQ(b.arete(1).sommet1->index, 2);
    EXPECT_EQ(b.arete(1).sommet2->index, 1);
    EXPECT_FALSE(b.arete(0).removed);
    EXPECT_TRUE(b.arete(1).removed);
    EXPECT_TRUE(b.arete(3).removed);
    // Degrees count only live edges: planet 1 has 0-1 and 1-3, while planets 2 and 4 are reached
    // only by cut edges.
    EXPECT_EQ(b.sommet(1).degree, 2);
    EXPECT_EQ(b.sommet(2).degree, 0);
    EXPECT_EQ(b.sommet(4).degree, 0);
    EXPECT_EQ(b.adjacency[1][2], 0);
    EXPECT_EQ(b.adjacency[0][1], 1);
    EXPECT_EQ(b.adjacency[3][1], 1);
    // {0, 1, 3}, {2}, {4}
    EXPECT_EQ(b.componentCount, 3);
    // Labels start at 1 and go by each component's lowest planet: planets 0, 1 and 3 get 1, planet
    // 2 gets 2 and planet 4 gets 3.
    EXPECT_EQ(b.sommet(3).componentId, 1);
    EXPECT_EQ(b.sommet(2).componentId, 2);
    EXPECT_EQ(b.sommet(3).position, Vec3(1.5f, -2, 0.25f));
    EXPECT_EQ(b.sommet(0).position, Vec3(0, 0, 0));
    EXPECT_EQ(b.selectedArete, nullptr);
}

TEST(BoardText, OnePlanetWithoutEdges) {
    auto r = readBoardText("1\n");
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.board->listSommets.size(), 1u);
    EXPECT_FALSE(r.board->hasAreteLeft());
    EXPECT_EQ(r.board->componentCount, 1);
}

TEST(BoardText, GeneratedBoardSurvivesTheRoundTrip) {
    seedRandom(77);
    Tgraphe original;
    original.generate(40);
    Tplayer p;
    // Cut a few edges so the removed flags travel too.
    for (int k = 0; k < 10; ++k)
        original.removeAreteBetween(k, k + 1, p);
    std::string text = boardText(original);

    auto r = readBoardText(text);
    ASSERT_EQ(r.error, "");
    const Tgraphe& copy = *r.board;
    ASSERT_EQ(copy.listSommets.size(), original.listSommets.size());
    ASSERT_EQ(copy.listAretes.size(), original.listAretes.size());
    for (std::size_t k = 0; k < original.listAretes.size(); ++k) {
        EXPECT_EQ(copy.listAretes[k]->sommet1->index, original.listAretes[k]->sommet1->index);
        EXPECT_EQ(copy.listAretes[k]->sommet2->index, original.listAretes[k]->sommet2->index);
        EXPECT_EQ(copy.listAretes[k]->removed, original.listAretes[k]->removed);
    }
    for (std::size_t k = 0; k < original.listSommets.size(); ++k) {
        EXPECT_EQ(copy.listSommets[k]->position, original.listSommets[k]->position);
        EXPECT_EQ(copy.listSommets[k]->degree, original.listSommets[k]->degree);
        EXPECT_EQ(copy.listSommets[k]->componentId, original.listSommets[k]->componentId);
    }
    EXPECT_EQ(copy.adjacency, original.adjacency);
    EXPECT_EQ(copy.componentCount, original.componentCount);
    // Writing the copy gives the very same text, so boardText output does not drift over a read
    // and write.
    EXPECT_EQ(boardText(copy), text);
}

TEST(BoardText, LargestBoardWithEveryPairLinkedReads) {
    const int n = maxBoardTextPlanets;
    std::ostringstream text;
    text << n << '\n';
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            text << i << ' ' << j << (j % 2 ? " x\n" : "\n");
    auto r = readBoardText(text.str());
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.board->listAretes.size(), static_cast<std::size_t>(n) * (n - 1) / 2);
    // Edges to odd planets are cut, so the last planet, reached only by those, stands alone.
    EXPECT_EQ(r.board->componentCount, 2);
    EXPECT_EQ(r.board->sommet(n - 1).degree, 0);
    // An edge is cut when its higher planet j is odd, so with n even planet 0 keeps live edges
    // only to the even planets 2..n-2. For n = 6 that is 2 and 4, which is 6/2 - 1 = 2, and planet
    // 5 is left with none.
    EXPECT_EQ(r.board->sommet(0).degree, n / 2 - 1);
}

struct BadText {
    const char* name;
    const char* text;
    const char* error;
};

// Names a case by its label so that a failing parameter prints readably instead of as raw bytes.
void PrintTo(const BadText& c, std::ostream* os) {
    *os << c.name;
}

class BadBoardText : public ::testing::TestWithParam<BadText> {};

TEST_P(BadBoardText, GivesTheLineAndNoBoard) {
    const BadText& c = GetParam();
    BoardTextResult r;
    // Bad text must come back as an error string, never as an exception.
    ASSERT_NO_THROW(r = readBoardText(std::string(c.text)));
    EXPECT_EQ(r.board, nullptr);
    EXPECT_EQ(r.error, c.error);
}

// Reported lines count blank and comment lines, so a text of only comments reports the missing
// count on the line after its last. An overflowing count reads as not a number. A placement before
// the count is checked once the count is known, yet blamed on its own line. A pair written the
// other way round, even with a cut mark, is still joined twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadBoardText,
    ::testing::Values(
        BadText{"empty", "", "line 1: the planet count is missing"},
        BadText{"onlyComments", "# x\n\n# y\n", "line 4: the planet count is missing"},
        BadText{"countNotANumber", "# c\nten\n", "line 2: planet count \"ten\" is not a number"},
        BadText{"countWithJunk", "4x\n", "line 1: planet count \"4x\" is not a number"},
        BadText{"countThenWord", "4 planets\n", "line 1: unexpected \"planets\" after the count"},
        BadText{"countZero", "0\n", "line 1: planet count 0 is outside 1..1000"},
        BadText{"countTooLarge", "1001\n", "line 1: planet count 1001 is outside 1..1000"},
        BadText{"countNegative", "-3\n", "line 1: planet count -3 is outside 1..1000"},
        BadText{"countOverflows", "99999999999999999999\n",
                "line 1: planet count \"99999999999999999999\" is not a number"},
        BadText{"edgeOneToken", "3\n0\n", "line 2: an edge needs two planets"},
        BadText{"edgeNotANumber", "3\n0 1\n1 b\n", "line 3: planet \"b\" is not a number"},
        BadText{"edgeOutOfRange", "3\n0 3\n", "line 2: planet 3 is outside 0..2"},
        BadText{"edgeNegative", "3\n\n-1 2\n", "line 3: planet -1 is outside 0..2"},
        BadText{"edgeToItself", "3\n1 1\n", "line 2: planet 1 is joined to itself"},
        BadText{"pairTwice", "3\n0 1\n1 2\n1 0 x\n", "line 4: planets 1 and 0 are joined twice"},
        BadText{"badCutMark", "3\n0 1 y\n", "line 2: unexpected \"y\" (only x marks a cut edge)"},
        BadText{"edgeTrailingJunk", "3\n0 1 x 7\n", "line 2: unexpected \"7\" after the edge"},
        BadText{"placementShort", "2\n# planet 0 1 2\n",
                "line 2: a placement reads \"# planet k x y z\""},
        BadText{"placementNotFinite", "2\n# planet 1 0 nan 0\n",
                "line 2: coordinate \"nan\" is not a finite number"},
        BadText{"placementOutOfRange", "# planet 5 0 0 0\n2\n0 1\n",
                "line 1: placed planet 5 is outside 0..1"},
        BadText{"placementTwice", "2\n# planet 1 0 0 0\n# planet 1 1 1 1\n",
                "line 3: planet 1 is placed twice"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vx
