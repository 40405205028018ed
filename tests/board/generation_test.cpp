/*
 * Checks board generation and the relax step. expectGeneratedBoardSound holds every generated
 * board to the same invariants. Sizes 1, 2 and 3 are checked for their exact edges across many
 * seeds, and larger random sizes are checked in bulk. A board generated without layout must match
 * the laid-out one link for link, and the observer must hear of every planet and edge. The relax
 * tests start from hand-placed planets and check that positions stay finite and that springs and
 * pushes move planets the expected way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "board/graphe.h"
#include "boardbuilder.h"
#include "core/random.h"

namespace vx {
namespace {

using Pair = std::pair<int, int>;

// Pairs are stored as sommet1 then sommet2, as the edge holds them, so {0, 1} and {1, 0} differ.
std::set<Pair> edgePairs(const Tgraphe& board) {
    std::set<Pair> pairs;
    for (const auto& e : board.listAretes)
        pairs.insert({e->sommet1->index, e->sommet2->index});
    return pairs;
}

bool allFinite(const Tgraphe& board) {
    for (const auto& s : board.listSommets)
        if (!std::isfinite(s->position.x) || !std::isfinite(s->position.y) ||
            !std::isfinite(s->position.z))
            return false;
    return true;
}

// Everything generation promises about a board of n planets, whatever the draws.
void expectGeneratedBoardSound(const Tgraphe& board, int n) {
    ASSERT_EQ(static_cast<int>(board.listSommets.size()), n);
    ASSERT_EQ(static_cast<int>(board.adjacency.size()), n);
    std::set<Pair> seen;
    std::vector<int> liveEdgesAt(static_cast<std::size_t>(n), 0);
    for (std::size_t k = 0; k < board.listAretes.size(); ++k) {
        const TArete& e = *board.listAretes[k];
        int a = e.sommet1->index, b = e.sommet2->index;
        // Generation must write each edge lowest planet first, never repeat a pair, number edges
        // by their place in the list and leave every edge live, so each degree must equal the
        // count made here.
        EXPECT_LT(a, b) << "edge " << k;
        EXPECT_TRUE(seen.insert({a, b}).second) << "pair " << a << "-" << b << " twice";
        EXPECT_EQ(e.number, static_cast<int>(k));
        EXPECT_FALSE(e.removed);
        ++liveEdgesAt[static_cast<std::size_t>(a)];
        ++liveEdgesAt[static_cast<std::size_t>(b)];
    }
    for (int i = 0; i < n; ++i) {
        const Tsommet& s = board.sommet(i);
        EXPECT_EQ(s.index, i);
        EXPECT_EQ(s.degree, liveEdgesAt[static_cast<std::size_t>(i)]) << "planet " << i;
        // Minimum degrees spare only the last planets. For n = 10, planets 0 to 6 need at least 3
        // links, planet 7 at least 2, and planets 8 and 9 have no floor.
        if (i <= n - 4) {
            EXPECT_GE(s.degree, 3) << "planet " << i << " of " << n;
        }
        if (i <= n - 3) {
            EXPECT_GE(s.degree, 2) << "planet " << i << " of " << n;
        }
        ASSERT_EQ(static_cast<int>(board.adjacency[i].size()), n);
        EXPECT_EQ(board.adjacency[i][i], 0);
        for (int j = 0; j < n; ++j) {
            EXPECT_EQ(board.adjacency[i][j], board.adjacency[j][i]);
            bool linked = seen.count({std::min(i, j), std::max(i, j)}) > 0;
            // Since every edge is live, a nonzero entry must match a listed pair exactly, in both
            // directions.
            EXPECT_EQ(board.adjacency[i][j] != 0, linked) << i << "-" << j;
        }
    }
    // Labels: linked planets share one, and a new number appears only at a component's
    // lowest planet, in increasing order.
    int next = 1;
    // For ids 1, 1, 2, 1, 3, next climbs to 4 and the count must be 3; ids 1, 3 fail because 3 is
    // above next = 2.
    for (int i = 0; i < n; ++i) {
        int id = board.sommet(i).componentId;
        ASSERT_GE(id, 1);
        ASSERT_LE(id, next);
        if (id == next)
            ++next;
    }
    EXPECT_EQ(board.componentCount, next - 1);
    for (const auto& e : board.listAretes)
        EXPECT_EQ(e->sommet1->componentId, e->sommet2->componentId);
    EXPECT_TRUE(allFinite(board));
    EXPECT_EQ(board.selectedArete, nullptr);
}

TEST(Generate, OnePlanetHasNoEdgeAndIsCaptured) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        seedRandom(seed);
        Tgraphe board;
        board.generate(1);
        expectGeneratedBoardSound(board, 1);
        EXPECT_TRUE(board.listAretes.empty());
        EXPECT_EQ(board.componentCount, 1);
        // With no edges, the lone planet counts as captured from the start.
        EXPECT_TRUE(board.sommet(0).isCaptured());
        EXPECT_FALSE(board.hasAreteLeft());
        // The lone planet only jitters: 151 steps of 0.02 from a point of the placement box.
        const Vec3 p = board.sommet(0).position;
        EXPECT_LE(std::fabs(p.x), 10 + 151 * 0.02f);
        EXPECT_LE(std::fabs(p.y), 10 + 151 * 0.02f);
        EXPECT_LE(std::fabs(p.z), 5 + 151 * 0.02f);
    }
}

TEST(Generate, TwoPlanetsAlwaysGetOneEdge) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        seedRandom(seed);
        Tgraphe board;
        board.generate(2);
        expectGeneratedBoardSound(board, 2);
        EXPECT_EQ(edgePairs(board), (std::set<Pair>{{0, 1}})) << "seed " << seed;
        EXPECT_EQ(board.componentCount, 1);
    }
}

TEST(Generate, ThreePlanetsAlwaysMakeATriangle) {
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        seedRandom(seed);
        Tgraphe board;
        board.generate(3);
        expectGeneratedBoardSound(board, 3);
        EXPECT_EQ(edgePairs(board), (std::set<Pair>{{0, 1}, {0, 2}, {1, 2}})) << "seed " << seed;
    }
}

TEST(Generate, RandomSizesKeepEveryGuarantee) {
    seedRandom(2024);
    for (int round = 0; round < 60; ++round) {
        int n = 4 + randomInt(97);
        SCOPED_TRACE("planets " + std::to_string(n));
        Tgraphe board;
        board.generate(n);
        expectGeneratedBoardSound(board, n);
        // Stops at the first failing round so that one broken size does not repeat its failures
        // across the rest.
        if (::testing::Test::HasFailure())
            return;
    }
}

// A server makes its boards without the layout and the game that shows the match makes them
// with it, from the same seed: the two must be the same board to play on, link for link.
TEST(Generate, ABoardWithoutLayoutHasTheLinksOfTheLaidOutOne) {
    for (int n : {1, 2, 3, 5, 20, 40, 60}) {
        for (std::uint64_t seed : {1ull, 26ull, 4242ull, 987654321ull}) {
            SCOPED_TRACE("planets " + std::to_string(n) + ", seed " + std::to_string(seed));
            // Reseeding before each build gives both the same draws, so only the layout differs.
            // Edges are compared by index, so their order must match as well.
            seedRandom(seed);
            Tgraphe shown;
            shown.generate(n);
            seedRandom(seed);
            Tgraphe held;
            held.generate(n, false);
            expectGeneratedBoardSound(held, n);
            ASSERT_EQ(held.listAretes.size(), shown.listAretes.size());
            for (std::size_t k = 0; k < held.listAretes.size(); ++k) {
                EXPECT_EQ(held.arete(static_cast<int>(k)).sommet1->index,
                          shown.arete(static_cast<int>(k)).sommet1->index);
                EXPECT_EQ(held.arete(static_cast<int>(k)).sommet2->index,
                          shown.arete(static_cast<int>(k)).sommet2->index);
            }
            EXPECT_EQ(held.componentCount, shown.componentCount);
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(held.sommet(i).componentId, shown.sommet(i).componentId);
        }
    }
}

TEST(Generate, ReportsEveryCreationToTheObserver) {
    seedRandom(3);
    test::RecordingObserver rec;
    Tgraphe board(&rec);
    board.generate(10);
    std::size_t planets = 0, edges = 0;
    for (const auto& ev : rec.events) {
        // rfind from position 0 can only match at the start, so this is a prefix test.
        if (ev.rfind("created s", 0) == 0)
            ++planets;
        if (ev.rfind("created e", 0) == 0)
            ++edges;
    }
    EXPECT_EQ(planets, 10u);
    EXPECT_EQ(edges, board.listAretes.size());
    // Planets come first: generation links only planets that exist.
    EXPECT_EQ(rec.events.front(), "created s0");
    EXPECT_EQ(rec.events[9], "created s9");
}

TEST(Relax, CoincidentLinkedPlanetsStayFinite) {
    seedRandom(11);
    Tgraphe board;
    board.addSommet(1, 1, 1);
    board.addSommet(1, 1, 1);
    board.addSommet(1, 1, 1);
    board.addArete(0, 1);
    board.addArete(1, 2);
    board.buildAdjacency();
    board.labelComponents();
    // The three planets start on one point, so every distance between them is zero at the first
    // pass; each of the 151 passes must keep all coordinates finite.
    for (int pass = 0; pass < 151; ++pass) {
        board.relax();
        ASSERT_TRUE(allFinite(board)) << "pass " << pass;
    }
    // The jitter and the pushes separate them.
    EXPECT_GT(board.arete(0).currentLength(), 0.1f);
}

TEST(Relax, StretchedLinkIsPulledIn) {
    seedRandom(5);
    Tgraphe board;
    board.addSommet(0, 0, 0);
    board.addSommet(5, 0, 0); // 10 apart
    board.addArete(0, 1);
    board.buildAdjacency();
    board.labelComponents();
    const float r = board.arete(0).restLength;
    for (int pass = 0; pass < 151; ++pass)
        board.relax();
    // The spring aims at r^2/2 and the push between linked planets holds them wider.
    float l = board.arete(0).currentLength();
    // The length must stay above r^2/2 and end below 5, the starting gap, so the link shrank yet
    // did not reach the spring's aim.
    EXPECT_GT(l, r * r / 2);
    EXPECT_LT(l, 5.0f);
}

TEST(Relax, UnlinkedPlanetsArePushedApart) {
    seedRandom(9);
    Tgraphe board;
    board.addSommet(0, 0, 0);
    board.addSommet(0.25f, 0, 0);
    board.buildAdjacency();
    board.labelComponents();
    // Without an edge the two planets are separate components, so only the push acts on them; 20
    // passes must widen their 0.25 gap by more than 1.
    ASSERT_EQ(board.componentCount, 2);
    const float before = distance(board.sommet(0).position, board.sommet(1).position);
    for (int pass = 0; pass < 20; ++pass)
        board.relax();
    EXPECT_GT(distance(board.sommet(0).position, board.sommet(1).position), before + 1.0f);
}

} // namespace
} // namespace vx
