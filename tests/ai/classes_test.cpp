// Classes, dangling paths, summaries and scores of small positions.
#include <gtest/gtest.h>

#include "testboards.h"

namespace vx::test {
namespace {

// A board forming a single component, with its expected class label and its expected
// pendantLength.
struct ComponentCase {
    const char* name;
    EdgeList edges;
    // Nonzero only for the lone planet, which no edge names; every other row passes 0.
    int planets;
    const char* label;
    int pendant;
};

// Every board here is one component.
const ComponentCase componentCases[] = {
    {"lone planet", {}, 1, "IV", 0},
    {"lone edge", {{0, 1}}, 0, "IE", 1},
    {"triangle", {{0, 1}, {1, 2}, {2, 0}}, 0, "Oo,v", 0},
    {"square", {{0, 1}, {1, 2}, {2, 3}, {3, 0}}, 0, "Ee,v", 0},
    {"path of three", {{0, 1}, {1, 2}}, 0, "Eo,e", 2},
    {"path of four", {{0, 1}, {1, 2}, {2, 3}}, 0, "Oe,o", 3},
    {"path of four listed from the middle", {{1, 2}, {0, 1}, {2, 3}}, 0, "Oe,o", 3},
    {"star of three leaves", {{0, 1}, {0, 2}, {0, 3}}, 0, "Oe,o", 3},
    {"star of four leaves", {{0, 1}, {0, 2}, {0, 3}, {0, 4}}, 0, "Eo,e", 4},
    {"triangle with a hanging planet", {{0, 1}, {1, 2}, {2, 0}, {0, 3}}, 0, "Ee,o", 1},
    {"triangle with a two-edge tail", {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}}, 0, "Oo,e", 2},
    {"square with a diagonal", {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}}, 0, "Oe,v", 0},
    // Leaves hanging from two different corners: the walks stop at the first branching vertex.
    {"triangle with tails of one and two edges",
     {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 4}, {4, 5}},
     0,
     "Ee,o",
     3},
    {"two triangles joined by a two-edge path",
     {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {0, 6}, {6, 3}},
     0,
     "Eo,v",
     0},
    {"pentagon", {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}}, 0, "Oo,v", 0},
    {"branch of two leaves on a path", {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {2, 5}}, 0, "Oe,o", 5},
    {"star of three leaves with one long arm", {{0, 1}, {0, 2}, {0, 3}, {3, 4}}, 0, "Eo,e", 4},
    {"two-edge arm on a square", {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {4, 5}}, 0, "Ee,e", 2},
    {"one-edge arm on a pentagon", {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 0}, {0, 5}}, 0, "Ee,o", 1},
    {"star of five leaves", {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}, 0, "Oe,o", 5},
    {"path of five", {{0, 1}, {1, 2}, {2, 3}, {3, 4}}, 0, "Eo,e", 4},
    {"square with an arm at two corners",
     {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {2, 5}},
     0,
     "Ee,e",
     2},
    {"triangle with an arm at every corner",
     {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {1, 4}, {2, 5}},
     0,
     "Ee,o",
     3},
    {"hexagon with a chord and an arm",
     {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 0}, {0, 3}, {1, 6}},
     0,
     "Eo,o",
     1},
};

TEST(ComponentClass, TableOfSmallComponents) {
    for (const auto& c : componentCases) {
        // Each row must form exactly one component before its label and dangling-path length are
        // compared.
        SCOPED_TRACE(c.name);
        auto config = makeConfiguration(c.edges, c.planets);
        ASSERT_EQ(config->composantes.size(), 1u);
        Tcomposante& comp = *config->composantes[0];
        EXPECT_STREQ(classLabels[comp.classify()], c.label);
        // The path of four listed from the middle gives the same label and length as the plain
        // path of four, so edge order changes neither result.
        EXPECT_EQ(comp.pendantLength(), c.pendant);
    }
}

TEST(ComponentClass, EmptyComponentIsEvenEvenWithoutDanglingPath) {
    // A default-built component has no planets or edges and still classifies, as "Ee,v".
    Tcomposante comp;
    EXPECT_STREQ(classLabels[comp.classify()], "Ee,v");
}

TEST(ComponentClass, LabelTablesNameEveryCode) {
    // The sixteen codes come in groups of four whose last slot is blank, then "IE" at 16 and "IV"
    // at 17.
    const char* expected[] = {"Oo,o", "Oo,e", "Oo,v", "    ", "Oe,o", "Oe,e",
                              "Oe,v", "    ", "Eo,o", "Eo,e", "Eo,v", "    ",
                              "Ee,o", "Ee,e", "Ee,v", "    ", "IE",   "IV"};
    for (int k = 0; k < classcode::count; ++k)
        EXPECT_STREQ(classLabels[k], expected[k]) << k;
    // Summary code k is labelled with its three bits, most significant first: 5 is "101".
    const char* summaries[] = {"000", "001", "010", "011", "100", "101", "110", "111"};
    for (int k = 0; k < 8; ++k)
        EXPECT_STREQ(summaryLabels[k], summaries[k]) << k;
}

TEST(ComponentClass, LoneEdgeCapturesBothPlanets) {
    // Component 0 is the lone edge {0, 1}, which takes both of its planets. The first edge of the
    // path 2-3-4 takes only planet 2, the one left with no link, so capturesAny holds but
    // capturesBoth does not.
    auto config = makeConfiguration({{0, 1}, {2, 3}, {3, 4}});
    const Tcomposante& edge = *config->composantes[0];
    EXPECT_TRUE(edge.aretes[0]->capturesBoth());
    const Tcomposante& path = *config->composantes[1];
    EXPECT_FALSE(path.aretes[0]->capturesBoth());
    EXPECT_TRUE(path.aretes[0]->capturesAny());
}

// The class is cached: a change that bypasses the component's own operations goes unseen
// until the component is marked dirty again.
TEST(ComponentClass, ClassIsCachedUntilDirty) {
    auto config = makeConfiguration({{0, 1}, {1, 2}, {2, 0}, {0, 3}});
    Tcomposante& comp = *config->composantes[0];
    // A fresh component starts dirty, and classify clears the flag once it has worked the class
    // out.
    EXPECT_TRUE(comp.dirty);
    ASSERT_EQ(comp.classify(), classcode::Eeo);
    EXPECT_FALSE(comp.dirty);
    // These four queries read the component without setting or clearing the dirty flag, as the
    // check after them shows.
    comp.labelParts();
    comp.linkedWithout(comp.sommets[0].get(), comp.sommets[1].get(), comp.aretes[0].get());
    comp.pendantLength();
    comp.longestOddChain();
    EXPECT_FALSE(comp.dirty);
    // Board edge 3 is {0, 3}, the hanging planet's edge. Detaching it from both planets directly
    // leaves it in the component's edge list and leaves the flag clear.
    TCarete* hanging = areteNumber(comp, 3);
    hanging->sommet1->removeArete(hanging);
    hanging->sommet2->removeArete(hanging);
    // Still the cached class, although the planets now form a triangle and an unlinked planet.
    EXPECT_EQ(comp.classify(), classcode::Eeo);
    comp.dirty = true;
    // Four edges in the list, three of its planets still linked, no dangling path now.
    EXPECT_EQ(comp.classify(), classcode::Eov);
}

TEST(ComponentClass, RemovingAnEdgeMarksDirtyOnlyWhenItWasListed) {
    auto config = makeConfiguration({{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}});
    Tcomposante& triangle = *config->composantes[0];
    triangle.classify();
    // An edge the component does not list is detached from its planets, and that is all.
    TCsommet a(0, 10), b(1, 11);
    TCarete stray(&a, &b, 99);
    a.addArete(&stray);
    b.addArete(&stray);
    // removeArete detaches the stray edge from a and b, dropping a's degree to 0. It returns null
    // because the triangle does not list the edge, and leaves the triangle's list and dirty flag
    // as they were.
    EXPECT_EQ(triangle.removeArete(&stray), nullptr);
    EXPECT_FALSE(triangle.dirty);
    EXPECT_EQ(a.degree, 0);
    EXPECT_EQ(triangle.aretes.size(), 3u);
    // Removing the listed edge {0, 1}, board edge 0, hands it back and marks the component dirty.
    // What remains is the path 1-2-0, which classifies like the table's path of three, "Eo,e".
    auto taken = triangle.removeArete(triangle.aretes[0].get());
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->boardIndex, 0);
    EXPECT_TRUE(triangle.dirty);
    EXPECT_STREQ(classLabels[triangle.classify()], "Eo,e");
}

// A whole position: the expected label of each component in order, the summary label, the
// configuration's eeoCount and oovCount, and the evaluate() score.
struct PositionCase {
    const char* name;
    EdgeList edges;
    std::vector<const char*> labels;
    const char* summary;
    // In every row eeo equals the number of "Ee,o" labels and oov the number of "Oo,v" labels.
    int eeo;
    int oov;
    int score;
    // Left at 0 in every row but the last. There, 8 planets include planet 7, which no edge names,
    // and it appears as the third component, "IV".
    int planets = 0;
};

const PositionCase positionCases[] = {
    {"triangle", {{0, 1}, {1, 2}, {2, 0}}, {"Oo,v"}, "010", 0, 1, 1},
    {"square", {{0, 1}, {1, 2}, {2, 3}, {3, 0}}, {"Ee,v"}, "000", 0, 0, 2},
    {"lone edge beside a triangle",
     {{0, 1}, {2, 3}, {3, 4}, {4, 2}},
     {"IE", "Oo,v"},
     "110",
     0,
     1,
     1},
    {"two lone edges and a path of four",
     {{0, 1}, {2, 3}, {4, 5}, {5, 6}, {6, 7}},
     {"IE", "IE", "Oe,o"},
     "001",
     0,
     0,
     1},
    {"triangle and a triangle with a hanging planet",
     {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {3, 6}},
     {"Oo,v", "Ee,o"},
     "010",
     1,
     1,
     1},
    {"three triangles with a hanging planet",
     {{0, 1},
      {1, 2},
      {2, 0},
      {0, 3},
      {4, 5},
      {5, 6},
      {6, 4},
      {4, 7},
      {8, 9},
      {9, 10},
      {10, 8},
      {8, 11}},
     {"Ee,o", "Ee,o", "Ee,o"},
     "000",
     3,
     0,
     1},
    {"four triangles with a hanging planet and a path of three",
     {{0, 1},
      {1, 2},
      {2, 0},
      {0, 3},
      {4, 5},
      {5, 6},
      {6, 4},
      {4, 7},
      {8, 9},
      {9, 10},
      {10, 8},
      {8, 11},
      {12, 13},
      {13, 14},
      {14, 12},
      {12, 15},
      {16, 17},
      {17, 18}},
     {"Ee,o", "Ee,o", "Ee,o", "Ee,o", "Eo,e"},
     "000",
     4,
     0,
     3},
    {"triangle with a two-edge tail and a square with an arm",
     {{0, 1}, {1, 2}, {2, 0}, {0, 3}, {3, 4}, {5, 6}, {6, 7}, {7, 8}, {8, 5}, {5, 9}, {9, 10}},
     {"Oo,e", "Ee,e"},
     "010",
     0,
     0,
     3},
    {"path of three, star, captured planet",
     {{0, 1}, {1, 2}, {3, 4}, {3, 5}, {3, 6}},
     {"Eo,e", "Oe,o", "IV"},
     "001",
     0,
     0,
     2,
     8},
};

TEST(PositionSummary, TableOfPositions) {
    for (const auto& c : positionCases) {
        SCOPED_TRACE(c.name);
        auto config = makeConfiguration(c.edges, c.planets);
        // Each row checks labels and summary before the counts and score, so a wrong score can be
        // traced back to the classification it came from.
        ASSERT_EQ(config->composantes.size(), c.labels.size());
        for (std::size_t k = 0; k < c.labels.size(); ++k)
            EXPECT_STREQ(classLabels[config->composantes[k]->classify()], c.labels[k]) << k;
        EXPECT_STREQ(summaryLabels[config->summarize()], c.summary);
        EXPECT_EQ(config->eeoCount, c.eeo);
        EXPECT_EQ(config->oovCount, c.oov);
        EXPECT_EQ(config->evaluate(), c.score);
    }
}

} // namespace
} // namespace vx::test
