#include <gtest/gtest.h>

#include "board/graphe.h"
#include "boardbuilder.h"

namespace vx {
namespace {

using test::componentIds;
using test::makeBoard;

TEST(Labelling, ComponentsNumberedByLowestIndex) {
    // {0, 3}, {1, 4}, {2}: numbered in the order of 0, 1, 2.
    auto board = makeBoard(5, {{4, 1}, {3, 0}});
    EXPECT_EQ(board->componentCount, 3);
    EXPECT_EQ(componentIds(*board), (std::vector<int>{1, 2, 3, 1, 2}));
}

TEST(Labelling, DisconnectingCutRenumbersFromScratch) {
    // {0, 1, 3, 4} joined through 3-1, and the lone planet 2.
    auto board = makeBoard(5, {{0, 3}, {3, 1}, {1, 4}});
    ASSERT_EQ(board->componentCount, 2);
    ASSERT_EQ(componentIds(*board), (std::vector<int>{1, 1, 2, 1, 1}));
    Tplayer p;
    board->removeAreteBetween(1, 3, p);
    EXPECT_EQ(board->componentCount, 3);
    // The untouched lone planet 2 moves from 2 to 3.
    EXPECT_EQ(componentIds(*board), (std::vector<int>{1, 2, 3, 1, 2}));
    EXPECT_EQ(p.score, 0);
}

TEST(Labelling, CapturedPlanetIsItsOwnComponent) {
    auto board = makeBoard(3, {{0, 1}, {1, 2}, {0, 2}});
    ASSERT_EQ(board->componentCount, 1);
    Tplayer p;
    board->removeAreteBetween(0, 1, p);
    EXPECT_EQ(board->componentCount, 1);
    board->removeAreteBetween(0, 2, p);
    EXPECT_EQ(board->componentCount, 2);
    EXPECT_EQ(componentIds(*board), (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(p.score, 1);
}

TEST(Labelling, LongChainIsOneComponent) {
    // Deep chains are labelled in one piece whatever the order the links were made in.
    const int n = 1000;
    std::vector<std::pair<int, int>> edges;
    for (int k = n - 1; k > 0; --k)
        edges.emplace_back(k, k - 1);
    auto board = makeBoard(n, edges);
    EXPECT_EQ(board->componentCount, 1);
    for (const auto& s : board->listSommets)
        ASSERT_EQ(s->componentId, 1);
}

} // namespace
} // namespace vx
