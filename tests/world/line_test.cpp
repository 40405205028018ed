// The edge line's per-frame rules: homes, selection pulse and flicker, hiding at the cut.
#include <cmath>

#include <gtest/gtest.h>

#include "core/random.h"
#include "worldboard.h"

namespace vx {
namespace {

using testing::WorldBoard;

struct LineTest : ::testing::Test {
    WorldBoard w{{{1, 2, 3}, {10, -4, 6}, {0, 8, 0}}};
    AreteLine* line = nullptr;
    void SetUp() override {
        // Seeding before the board is built and readied makes the line's random node colours and
        // its jitter the same on every run.
        seedRandom(11);
        w.link(0, 1);
        w.link(1, 2);
        w.ready();
        line = w.view->arete(0).line;
    }
};

TEST_F(LineTest, EndNodesStartOnThePlanetCentresAndTheRestOnTheSegment) {
    // Ten nodes run from planet 0's centre to planet 1's centre, nine equal steps apart.
    ASSERT_EQ(line->points.size(), 10u);
    EXPECT_EQ(line->points[0].position, glm::vec3(1, 2, 3));
    EXPECT_EQ(line->points[9].position, glm::vec3(10, -4, 6));
    glm::vec3 mid = line->points[3].position;
    // Node 3 lies 3/9 of the way along the difference (9, -6, 3), so it should sit at (1, 2, 3) +
    // (3, -2, 1) = (4, 0, 4).
    EXPECT_NEAR(glm::distance(mid, glm::vec3(1, 2, 3) + (3.0f / 9) * glm::vec3(9, -6, 3)), 0, 1e-5);
    // Each node's home is its starting position, so the home copy must match the points before any
    // frame runs.
    for (std::size_t k = 0; k < 10; ++k) EXPECT_EQ(line->restPosition[k], line->points[k].position);
    EXPECT_EQ(line->lineWidth, 4.0f);
    EXPECT_FALSE(line->useLineColour);
    // Soft blue-green, the blue of each node raised by up to 0.2.
    for (const LinePoint& p : line->points) {
        EXPECT_FLOAT_EQ(p.colour.a, 0.6f);
        EXPECT_LT(p.colour.r, p.colour.g);
    }
}

TEST_F(LineTest, NodesArePulledBackHomeWhileJittering) {
    // Node 4 is pushed 5 units off its home. Six hundred frames of 1/60 s, ten seconds in all,
    // must draw every node back to within 0.5 despite the jitter.
    line->points[4].position += glm::vec3(0, 5, 0);
    for (int i = 0; i < 600; ++i) line->doProgress(1.0 / 60, i / 60.0);
    for (std::size_t k = 0; k < 10; ++k)
        EXPECT_LT(glm::distance(line->points[k].position, line->restPosition[k]), 0.5f) << k;
    // Once a frame has run, an unselected line settles at 3.5 rather than the 4 it was built with.
    EXPECT_EQ(line->lineWidth, 3.5f);
    EXPECT_TRUE(line->visible);
}

TEST_F(LineTest, SelectedLinePulsesWithinZeroAndSixAndShowsThreeFramesInFour) {
    w.board.selectArete(&w.board.arete(0));
    // 8000 frames, about 133 seconds, give enough samples for the shown fraction and both ends of
    // the width's swing.
    const int frames = 8000;
    int shown = 0;
    float low = 100, high = -100;
    for (int i = 0; i < frames; ++i) {
        line->doProgress(1.0 / 60, i / 60.0);
        shown += line->visible ? 1 : 0;
        low = std::min(low, line->lineWidth);
        high = std::max(high, line->lineWidth);
        EXPECT_TRUE(line->useLineColour);
        EXPECT_EQ(line->lineColour.r, 1.0f);
        EXPECT_LE(line->lineColour.g, 0.3f);
    }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 6.0f);
    // The pulse really swings over the range.
    EXPECT_LT(low, 0.5f);
    EXPECT_GT(high, 5.5f);
    // About three frames in four are drawn, within 0.03 either side of 0.75.
    EXPECT_NEAR(static_cast<double>(shown) / frames, 0.75, 0.03);
    // Back to normal once the selection goes elsewhere.
    w.board.selectArete(&w.board.arete(1));
    // One frame after the selection moves to the other edge is enough to restore visibility, the
    // per-node colours and the 3.5 width.
    line->doProgress(1.0 / 60, 0);
    EXPECT_TRUE(line->visible);
    EXPECT_FALSE(line->useLineColour);
    EXPECT_EQ(line->lineWidth, 3.5f);
}

TEST_F(LineTest, CutHidesTheLineAtOnceAndForGood) {
    w.cut(0);
    // The cut hides the line by itself, before any frame runs.
    EXPECT_FALSE(line->visible);
    auto before = line->points;
    for (int i = 0; i < 10; ++i) line->doProgress(1.0 / 60, i / 60.0);
    EXPECT_FALSE(line->visible);
    // Frames after the cut no longer move the nodes, and the other edge's line stays visible.
    EXPECT_EQ(line->points[5].position, before[5].position);
    EXPECT_TRUE(w.view->arete(1).line->visible);
}

} // namespace
} // namespace vx
