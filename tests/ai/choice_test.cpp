// The edge the computer cuts in whole positions, from the board to the edge number.
#include <gtest/gtest.h>

#include "ai/boardconfiguration.h"
#include "ai/choose.h"
#include "ai/levels.h"
#include "testboards.h"

namespace vx::test {
namespace {

// One whole position and what the computer must do with it. labels are the expected class labels
// of the configuration's components in order. summary is the expected summaryLabels entry. cut is
// the expected planet pair of the chosen edge in its stored order.
struct ChoiceCase {
    const char* name;
    EdgeList edges;
    std::vector<const char*> labels;
    const char* summary;
    std::pair<int, int> cut;
    // Board edge numbers follow the order of the edge list, so number is the index of the expected
    // pair: in the square with a diagonal, {0, 2} is fifth and numbered 4; in the two joined
    // triangles, {0, 3} is seventh and numbered 6.
    int number;
};

// Where cuts tie, the expected edge is the first in list order, as the square and the two
// triangles joined by a two-edge path show: both expect edge 0, {0, 1}.
const ChoiceCase choiceCases[] = {
    {"triangle: any cycle edge once no branching edge exists",
     {{0, 1}, {1, 2}, {2, 0}},
     {"Oo,v"},
     "010",
     {0, 1},
     0},
    {"square: every cut scores alike, the first is kept",
     {{0, 1}, {1, 2}, {2, 3}, {3, 0}},
     {"Ee,v"},
     "000",
     {0, 1},
     0},
    {"path of three: capture", {{0, 1}, {1, 2}}, {"Eo,e"}, "000", {0, 1}, 0},
    {"square with a diagonal: the diagonal is the only odd chain",
     {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}},
     {"Oe,v"},
     "001",
     {0, 2},
     4},
    {"two triangles joined by an edge: the odd tail of the loop",
     {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {0, 3}},
     {"Oe,v"},
     "001",
     {0, 3},
     6},
    {"triangle, two-edge path and square: an even tail leaves the loop's middle",
     {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 4}},
     {"Oe,v"},
     "001",
     {1, 2},
     1},
    {"triangle with a hanging planet: capture",
     {{0, 1}, {1, 2}, {2, 0}, {0, 3}},
     {"Ee,o"},
     "000",
     {0, 3},
     3},
    {"triangle beside a triangle with a hanging planet",
     {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {3, 6}},
     {"Oo,v", "Ee,o"},
     "010",
     {3, 6},
     6},
    {"triangle with a two-edge tail",
     {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}},
     {"Oo,e"},
     "010",
     {3, 4},
     4},
    {"lone edge beside a triangle",
     {{0, 1}, {2, 3}, {3, 4}, {4, 2}},
     {"IE", "Oo,v"},
     "110",
     {0, 1},
     0},
    {"lone edge after a capturable path",
     {{0, 1}, {1, 2}, {3, 4}},
     {"Eo,e", "IE"},
     "100",
     {3, 4},
     2},
    {"two triangles then a square: cutting the square scores lowest",
     {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {6, 7}, {7, 8}, {8, 9}, {9, 6}},
     {"Oo,v", "Oo,v", "Ee,v"},
     "000",
     {6, 7},
     6},
    {"two triangles joined by a two-edge path: all equal, the first is kept",
     {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {0, 6}, {6, 3}},
     {"Eo,v"},
     "000",
     {0, 1},
     0},
    {"subdivided four-clique: a cycle edge between branching planets first",
     {{0, 4}, {4, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}},
     {"Oo,v"},
     "010",
     {0, 2},
     2},
    {"path of three before a path of four: capture only in the odd-edge classes",
     {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {5, 6}},
     {"Eo,e", "Oe,o"},
     "001",
     {3, 4},
     2},
    {"path of four before a triangle with a hanging planet: that capture first",
     {{0, 1}, {1, 2}, {2, 3}, {4, 5}, {5, 6}, {6, 4}, {4, 7}},
     {"Oe,o", "Ee,o"},
     "001",
     {4, 7},
     6},
    {"both parity bits set: the first capture in list order",
     {{0, 1}, {1, 2}, {2, 3}, {4, 5}, {5, 6}, {6, 4}, {4, 7}, {7, 8}},
     {"Oe,o", "Oo,e"},
     "011",
     {0, 1},
     0},
};

TEST(ComputerChoice, TableOfPositions) {
    for (const auto& c : choiceCases) {
        SCOPED_TRACE(c.name);
        // Each row builds its own board, so no row sees cuts or cached classes from another.
        auto board = makeBoard(c.edges);
        auto config = configurationFromBoard(*board);
        // Classes and summary are checked before the choice, so a failing row shows whether the
        // classification or the choice itself is off.
        ASSERT_EQ(config->composantes.size(), c.labels.size());
        for (std::size_t k = 0; k < c.labels.size(); ++k)
            EXPECT_STREQ(classLabels[config->composantes[k]->classify()], c.labels[k]) << k;
        EXPECT_STREQ(summaryLabels[config->summarize()], c.summary);

        TArete* chosen = chooseComputerArete(*board);
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->number, c.number);
        // The planet order checked is the edge's stored order, exactly as the pair is written in
        // the row's edge list.
        EXPECT_EQ(chosen->sommet1->index, c.cut.first);
        EXPECT_EQ(chosen->sommet2->index, c.cut.second);
        // The normal level must return the very same edge object as the default choice, not just
        // an equal one.
        EXPECT_EQ(chooseAreteAtLevel(*board, ComputerLevel::normal), chosen);
    }
}

// Scores of every cut in the two fallback positions: the lowest wins, ties go to the earliest.
TEST(ComputerChoice, LookAheadScoresEveryCut) {
    auto squares = makeConfiguration({{0, 1}, {1, 2}, {2, 3}, {3, 0}});
    // Every position in this test checks both search and searchReference, and the two must give
    // the same number.
    EXPECT_EQ(squares->search(), 0);
    EXPECT_EQ(squares->searchReference(), 0);

    auto config = makeConfiguration(
        {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {6, 7}, {7, 8}, {8, 9}, {9, 6}});
    // Cutting a triangle leaves a path of three (1) beside the other triangle (1) and the
    // square (2): 4. Cutting the square leaves a path of four (1) and two triangles: 3.
    auto copy = config->clone();
    Tcomposante& triangle = *copy->composantes[0];
    // The first listed edge of the first triangle and the fourth edge of the square are removed,
    // turning each into a path.
    triangle.removeArete(triangle.aretes[0].get());
    EXPECT_EQ(copy->evaluate(), 4);
    auto other = config->clone();
    Tcomposante& square = *other->composantes[2];
    square.removeArete(square.aretes[3].get());
    EXPECT_EQ(other->evaluate(), 3);
    EXPECT_EQ(config->search(), 6);
    EXPECT_EQ(config->searchReference(), 6);
}

TEST(ComputerChoice, TheLastEdgeIsCut) {
    auto board = makeBoard({{0, 1}, {1, 2}, {2, 3}});
    Tplayer player;
    // Cutting both end links of the path 0-1-2-3 leaves only the middle one, board edge 1 between
    // planets 1 and 2. The second cut names its planets in reverse and still finds the edge {2,
    // 3}.
    board->removeAreteBetween(0, 1, player);
    board->removeAreteBetween(3, 2, player);
    TArete* chosen = chooseComputerArete(*board);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->number, 1);

    auto config = configurationFromBoard(*board);
    EXPECT_EQ(config->totalAretes(), 1);
    // The configuration's edge carries the board number, 1, in boardIndex.
    EXPECT_EQ(config->lastComposanteArete()->boardIndex, 1);
    EXPECT_EQ(config->search(), 1);
    EXPECT_EQ(config->searchReference(), 1);
}

TEST(ComputerChoice, NoEdgeLeftGivesNone) {
    // One planet and no edges gives nothing to cut; the second board reaches the same state by
    // cutting both of its edges.
    auto lone = makeBoard({}, 1);
    EXPECT_EQ(chooseComputerArete(*lone), nullptr);
    auto board = makeBoard({{0, 1}, {1, 2}});
    Tplayer player;
    board->removeAreteBetween(1, 2, player);
    board->removeAreteBetween(0, 1, player);
    EXPECT_EQ(chooseComputerArete(*board), nullptr);
}

// The copy follows the board after cuts: captured planets stand alone, edge numbers keep the
// holes left by removed edges.
TEST(ComputerChoice, ConfigurationFollowsTheBoardAfterCuts) {
    // Edge numbers here: {5, 6} is 0 and {0, 1} through {4, 0} are 1 to 6. The two cuts remove
    // edges 0 and 6, leaving planets 5 and 6 alone and the main component with edges 1 to 5.
    auto board = makeBoard({{5, 6}, {0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {4, 0}});
    Tplayer player;
    board->removeAreteBetween(6, 5, player);
    board->removeAreteBetween(4, 0, player);
    auto config = configurationFromBoard(*board);
    ASSERT_EQ(config->composantes.size(), 3u);
    const Tcomposante& main = *config->composantes[0];
    EXPECT_EQ(boardIndices(main.sommets), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(boardIndices(main.aretes), (std::vector<int>{1, 2, 3, 4, 5}));
    // Each captured planet becomes a component of its own; they follow the main one because
    // components are ordered by their lowest planet.
    EXPECT_EQ(boardIndices(config->composantes[1]->sommets), (std::vector<int>{5}));
    EXPECT_EQ(boardIndices(config->composantes[2]->sommets), (std::vector<int>{6}));
    EXPECT_STREQ(classLabels[config->composantes[1]->classify()], "IV");
    // Triangle with a two-edge tail: capture at the tail's end, edge number 5.
    TArete* chosen = chooseComputerArete(*board);
    ASSERT_NE(chosen, nullptr);
    // Edge 5 is {3, 4}, the same tail end the table picks for a triangle with a two-edge tail;
    // here the numbers keep the holes left at 0 and 6.
    EXPECT_EQ(chosen->number, 5);
}

// Vertex order in a component is planet order even when the edges list a later planet first.
TEST(ComputerChoice, ComponentsFollowTheBoardLabels) {
    // Components come out ordered by their lowest planet (0, 1, then 3), and each lists its
    // planets in ascending order whatever order the edges give.
    auto board = makeBoard({{7, 3}, {3, 5}, {0, 2}, {2, 4}, {1, 6}}, 8);
    auto config = configurationFromBoard(*board);
    ASSERT_EQ(config->composantes.size(), 3u);
    EXPECT_EQ(boardIndices(config->composantes[0]->sommets), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(boardIndices(config->composantes[1]->sommets), (std::vector<int>{1, 6}));
    EXPECT_EQ(boardIndices(config->composantes[2]->sommets), (std::vector<int>{3, 5, 7}));
    // This component's edges are board edges 0 and 1, {7, 3} and {3, 5}. An edge keeps its listed
    // orientation, so sommet1 is planet 7 even though the component lists planet 3 first.
    EXPECT_EQ(boardIndices(config->composantes[2]->aretes), (std::vector<int>{0, 1}));
    EXPECT_EQ(config->composantes[2]->aretes[0]->sommet1->boardIndex, 7);
}

} // namespace
} // namespace vx::test
