// List orders and structural questions of the analysis vertices, edges, chains and components.
#include <gtest/gtest.h>

#include <functional>

#include "core/assertion.h"
#include "testboards.h"

namespace vx::test {
namespace {

using Ints = std::vector<int>;

TEST(AnalysisVertex, RemovalMovesTheLastEdgeIntoTheHole) {
    TCsommet hub(0, 0), a(1, 1), b(2, 2), c(3, 3);
    TCarete ea(&hub, &a, 10), eb(&hub, &b, 11), ec(&hub, &c, 12);
    hub.addArete(&ea);
    hub.addArete(&eb);
    hub.addArete(&ec);
    hub.removeArete(&ea);
    EXPECT_EQ(hub.degree, 2);
    EXPECT_EQ(boardIndices(hub.aretes), (Ints{12, 11}));
    // An edge that is not attached changes nothing.
    hub.removeArete(&ea);
    EXPECT_EQ(hub.degree, 2);
    EXPECT_EQ(boardIndices(hub.aretes), (Ints{12, 11}));
}

TEST(AnalysisEdge, OtherEndAndItsCheck) {
    TCsommet a(0, 0), b(1, 1), stranger(2, 2);
    TCarete e(&a, &b, 0);
    EXPECT_EQ(e.otherEnd(&a), &b);
    EXPECT_EQ(e.otherEnd(&b), &a);
    EXPECT_THROW(e.otherEnd(&stranger), AssertFailure);
}

TEST(AnalysisComponent, RemovalSwapsTheLastEdgeIntoTheHole) {
    auto config = makeConfiguration({{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}});
    Tcomposante& comp = *config->composantes[0];
    comp.removeArete(areteNumber(comp, 0));
    EXPECT_EQ(boardIndices(comp.aretes), (Ints{4, 1, 2, 3}));
    // Planet 0 listed 0-1, 3-0, 0-2: its last edge took the first slot.
    EXPECT_EQ(boardIndices(sommetNumber(comp, 0)->aretes), (Ints{4, 3}));
    EXPECT_EQ(boardIndices(sommetNumber(comp, 1)->aretes), (Ints{1}));
}

// After one removal the first cycle edge in list order is the edge swapped to the front; an
// order-keeping erase would give 1-2.
TEST(AnalysisComponent, SwappedListOrderDecidesTheFirstCycleEdge) {
    auto config = makeConfiguration({{0, 1}, {1, 2}, {2, 3}, {3, 1}, {3, 4}, {4, 2}});
    Tcomposante& comp = *config->composantes[0];
    comp.removeArete(areteNumber(comp, 0));
    auto* e = config->firstCycleArete(true, everyClass);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->boardIndex, 5);
}

struct AssertCase {
    const char* name;
    std::function<void()> run;
};

TEST(AnalysisChecks, BrokenInvariantsRaiseTheUnitsAssertion) {
    const AssertCase cases[] = {
        {"edge joining a planet to itself",
         [] {
             TCsommet a(0, 0);
             TCarete e(&a, &a, 0);
         }},
        {"edge to a planet outside the component",
         [] {
             Tcomposante comp;
             comp.addSommet(0);
             comp.addArete(0, 5, 0);
         }},
        {"split into three parts",
         [] {
             Tcomposante comp;
             for (int k = 0; k < 3; ++k)
                 comp.addSommet(k);
             comp.split();
         }},
        {"tail of a loop whose base has two edges",
         [] {
             auto config = makeConfiguration({{0, 1}, {1, 2}, {2, 0}});
             auto chain = config->composantes[0]->longestOddChain();
             chain->tailChain();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.run();
            ADD_FAILURE() << "no assertion failure";
        } catch (const AssertFailure& failure) {
            // The failure names the file of the computer's analysis and the line of the check.
            EXPECT_EQ(failure.unit().rfind("src/ai/", 0), 0u) << failure.unit();
            EXPECT_NE(failure.unit().find(".cpp:"), std::string::npos) << failure.unit();
            EXPECT_NE(std::string(failure.what()).find("Echec de l'assert"), std::string::npos);
        }
    }
}

TEST(AnalysisComponent, AddedPlanetsAndEdgesFollowCallOrder) {
    auto config = makeConfiguration({{0, 1}, {1, 2}, {2, 0}, {0, 3}}, 6);
    ASSERT_EQ(config->composantes.size(), 3u);
    const Tcomposante& comp = *config->composantes[0];
    EXPECT_EQ(boardIndices(comp.sommets), (Ints{0, 1, 2, 3}));
    for (std::size_t k = 0; k < comp.sommets.size(); ++k)
        EXPECT_EQ(comp.sommets[k]->localIndex, static_cast<int>(k));
    EXPECT_EQ(boardIndices(comp.aretes), (Ints{0, 1, 2, 3}));
    EXPECT_EQ(boardIndices(sommetNumber(comp, 0)->aretes), (Ints{0, 2, 3}));
    EXPECT_EQ(comp.aretes[2]->sommet1->boardIndex, 2);
    EXPECT_EQ(comp.aretes[2]->sommet2->boardIndex, 0);
    EXPECT_EQ(comp.activeSommetCount(), 4);
}

TEST(AnalysisComponent, LinkedWithoutTellsCycleEdgesFromBridges) {
    auto config = makeConfiguration({{0, 1}, {1, 2}, {2, 0}, {0, 3}});
    Tcomposante& comp = *config->composantes[0];
    for (int n : {0, 1, 2}) {
        TCarete* e = areteNumber(comp, n);
        EXPECT_TRUE(comp.linkedWithout(e->sommet1, e->sommet2, e)) << n;
    }
    TCarete* hanging = areteNumber(comp, 3);
    EXPECT_FALSE(comp.linkedWithout(hanging->sommet1, hanging->sommet2, hanging));
    EXPECT_TRUE(comp.linkedWithout(sommetNumber(comp, 3), sommetNumber(comp, 1), nullptr));
}

TEST(AnalysisComponent, CuttingTheHangingEdgeSplitsOffTheHangingPlanet) {
    auto config = makeConfiguration({{0, 1}, {1, 2}, {2, 0}, {0, 3}});
    Tcomposante& comp = *config->composantes[0];
    comp.removeArete(areteNumber(comp, 3));
    EXPECT_EQ(comp.labelParts(), 2);
    EXPECT_FALSE(comp.isConnected());
    comp.classify();
    auto other = comp.split();
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(comp.dirty);
    EXPECT_TRUE(other->dirty);
    EXPECT_EQ(boardIndices(comp.sommets), (Ints{0, 1, 2}));
    EXPECT_EQ(boardIndices(comp.aretes), (Ints{0, 1, 2}));
    EXPECT_EQ(boardIndices(other->sommets), (Ints{3}));
    EXPECT_TRUE(other->aretes.empty());
    EXPECT_STREQ(classLabels[comp.classify()], "Oo,v");
    EXPECT_STREQ(classLabels[other->classify()], "IV");
}

// The split-off side is the one not holding the first listed planet, however the two sides
// interleave in the list; both keep their current list orders, including a removal's swap.
TEST(AnalysisComponent, SplitKeepsListOrdersAndRenumbers) {
    auto config = makeConfiguration({{4, 5}, {0, 2}, {2, 4}, {1, 3}, {3, 5}});
    Tcomposante& comp = *config->composantes[0];
    comp.removeArete(areteNumber(comp, 0));
    EXPECT_EQ(boardIndices(comp.aretes), (Ints{4, 1, 2, 3}));
    auto other = comp.split();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(boardIndices(comp.sommets), (Ints{0, 2, 4}));
    EXPECT_EQ(boardIndices(comp.aretes), (Ints{1, 2}));
    EXPECT_EQ(boardIndices(other->sommets), (Ints{1, 3, 5}));
    EXPECT_EQ(boardIndices(other->aretes), (Ints{4, 3}));
    for (const auto* c : {&comp, other.get()})
        for (std::size_t k = 0; k < c->sommets.size(); ++k)
            EXPECT_EQ(c->sommets[k]->localIndex, static_cast<int>(k));
    // The planets keep their own edge lists through the split.
    EXPECT_EQ(boardIndices(sommetNumber(*other, 3)->aretes), (Ints{3, 4}));
}

TEST(AnalysisComponent, SplitOfAConnectedComponentChangesNothing) {
    auto config = makeConfiguration({{0, 1}, {1, 2}, {2, 0}, {0, 3}});
    Tcomposante& comp = *config->composantes[0];
    comp.removeArete(areteNumber(comp, 0));
    comp.classify();
    EXPECT_EQ(comp.split(), nullptr);
    EXPECT_FALSE(comp.dirty);
    EXPECT_EQ(comp.sommets.size(), 4u);
    EXPECT_EQ(comp.aretes.size(), 3u);
}

// The hub lost its first edge: its own list now starts with its former last edge (4-0), while
// a copy rebuilds the list in the component's edge order and starts with 0-1.
TEST(AnalysisComponent, CloneRebuildsPlanetEdgeListsInComponentOrder) {
    auto config = makeConfiguration({{0, 5}, {0, 1}, {1, 2}, {2, 0}, {0, 3}, {4, 0}, {3, 4}});
    Tcomposante& comp = *config->composantes[0];
    comp.removeArete(areteNumber(comp, 0));
    ASSERT_EQ(boardIndices(comp.aretes), (Ints{6, 1, 2, 3, 4, 5}));
    ASSERT_EQ(boardIndices(sommetNumber(comp, 0)->aretes), (Ints{5, 1, 3, 4}));

    auto copy = comp.clone();
    EXPECT_EQ(boardIndices(copy->sommets), boardIndices(comp.sommets));
    EXPECT_EQ(boardIndices(copy->aretes), boardIndices(comp.aretes));
    EXPECT_EQ(boardIndices(sommetNumber(*copy, 0)->aretes), (Ints{1, 3, 4, 5}));
    EXPECT_TRUE(copy->dirty);
    for (const auto& e : copy->aretes) {
        EXPECT_EQ(copy->findSommet(e->sommet1->boardIndex), e->sommet1);
        EXPECT_NE(areteNumber(comp, e->boardIndex), e.get());
    }

    auto original = comp.longestOddChain();
    auto copied = copy->longestOddChain();
    ASSERT_NE(original, nullptr);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(original->middleArete()->boardIndex, 6);
    EXPECT_EQ(copied->middleArete()->boardIndex, 2);
}

TEST(AnalysisChain, TriangleGivesTwoLoopsFromItsLastPlanetAndKeepsTheFirst) {
    auto config = makeConfiguration({{0, 1}, {1, 2}, {2, 0}});
    auto chain = config->composantes[0]->longestOddChain();
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(boardIndices(chain->sommets), (Ints{2, 1, 0, 2}));
    EXPECT_EQ(boardIndices(chain->aretes), (Ints{1, 0, 2}));
    EXPECT_TRUE(chain->isLoop());
    EXPECT_EQ(chain->sommets.front()->degree, 2);
    EXPECT_EQ(chain->middleArete()->boardIndex, 0);
}

TEST(AnalysisChain, PathIsWalkedFromItsLastPlanet) {
    auto config = makeConfiguration({{0, 1}, {1, 2}, {2, 3}});
    auto chain = config->composantes[0]->longestOddChain();
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(boardIndices(chain->sommets), (Ints{3, 2, 1, 0}));
    EXPECT_FALSE(chain->isLoop());
    EXPECT_EQ(chain->middleArete()->boardIndex, 1);
    // A path with an even number of edges has no odd chain.
    auto even = makeConfiguration({{0, 1}, {1, 2}});
    EXPECT_EQ(even->composantes[0]->longestOddChain(), nullptr);
}

// Corners 0 and 3 each start their two loop walks and the walk to the other corner; the first
// three-edge loop built, from planet 0 along 0-1, wins over every equal one.
TEST(AnalysisChain, TwoTrianglesJoinedByAPathKeepTheFirstLoopBuilt) {
    auto config =
        makeConfiguration({{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {0, 6}, {6, 3}});
    auto chain = config->composantes[0]->longestOddChain();
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(boardIndices(chain->sommets), (Ints{0, 1, 2, 0}));
    EXPECT_EQ(boardIndices(chain->aretes), (Ints{0, 1, 2}));
    EXPECT_TRUE(chain->isLoop());
    // With the joining path listed first at planet 0, its walk (two edges) comes first and
    // loses; the loop along 0-1 still comes before its reverse.
    auto reordered =
        makeConfiguration({{0, 6}, {6, 3}, {0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}});
    auto other = reordered->composantes[0]->longestOddChain();
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(boardIndices(other->sommets), (Ints{0, 1, 2, 0}));
    EXPECT_EQ(boardIndices(other->aretes), (Ints{2, 3, 4}));
}

// A longer odd chain found later replaces a shorter one; an even chain never wins.
TEST(AnalysisChain, LongestOddChainPrefersLengthThenOrder) {
    // Branch planet 0: a one-edge leaf, a two-edge arm, a five-edge loop.
    auto config =
        makeConfiguration({{0, 1}, {0, 2}, {2, 3}, {0, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 0}});
    auto chain = config->composantes[0]->longestOddChain();
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->aretes.size(), 5u);
    EXPECT_EQ(boardIndices(chain->aretes), (Ints{3, 4, 5, 6, 7}));
    EXPECT_EQ(chain->middleArete()->boardIndex, 5);
}

TEST(AnalysisChain, MiddleEdgeOfThreeAndOfFourEdges) {
    auto config = makeConfiguration({{0, 1}, {1, 2}, {2, 3}, {3, 4}});
    Tcomposante& comp = *config->composantes[0];
    Tchaine three;
    three.addStep(sommetNumber(comp, 0), nullptr);
    for (int k = 0; k < 3; ++k)
        three.addStep(sommetNumber(comp, k + 1), areteNumber(comp, k));
    EXPECT_EQ(three.sommets.size(), three.aretes.size() + 1);
    EXPECT_EQ(three.middleArete()->boardIndex, 1);
    Tchaine four = three;
    four.addStep(sommetNumber(comp, 4), areteNumber(comp, 3));
    EXPECT_EQ(four.middleArete()->boardIndex, 2);
    EXPECT_FALSE(four.isLoop());
}

TEST(AnalysisChain, TailOfALoopLeavesByTheThirdEdge) {
    // The joining edge 0-3 is listed first at planet 0, so the tail is not simply its third slot.
    auto config =
        makeConfiguration({{0, 3}, {0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 5}});
    Tcomposante& comp = *config->composantes[0];
    Tchaine loop;
    loop.addStep(sommetNumber(comp, 0), nullptr);
    loop.addStep(sommetNumber(comp, 1), areteNumber(comp, 1));
    loop.addStep(sommetNumber(comp, 2), areteNumber(comp, 2));
    loop.addStep(sommetNumber(comp, 0), areteNumber(comp, 3));
    ASSERT_TRUE(loop.isLoop());
    auto tail = loop.tailChain();
    EXPECT_EQ(boardIndices(tail->sommets), (Ints{0, 3, 4, 5}));
    EXPECT_EQ(boardIndices(tail->aretes), (Ints{0, 4, 5}));
    EXPECT_EQ(tail->middleArete()->boardIndex, 4);
}

} // namespace
} // namespace vx::test
