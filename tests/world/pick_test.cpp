// Picking an edge with a pointer ray through its asteroids.
#include <gtest/gtest.h>

#include "core/random.h"
#include "worldboard.h"

namespace vx {
namespace {

using testing::WorldBoard;

struct PickTest : ::testing::Test {
    WorldBoard w{{{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}}};
    int samples = 0;
    void SetUp() override {
        seedRandom(21);
        w.link(0, 1);
        w.link(2, 3);
        w.link(0, 2);
        w.ready();
        w.view->playSelectionSample = [this] { ++samples; };
        // Park every asteroid far away, then put chosen ones on the test rays.
        for (std::size_t e = 0; e < w.view->areteCount(); ++e)
            for (Asteroid* a : w.view->arete(static_cast<int>(e)).listAsteroids)
                a->position = {100.0f + 10 * e, 100, 100};
    }
    Asteroid& rock(int edge, int k) { return *w.view->arete(edge).listAsteroids[k]; }
    // A ray down the z axis through (x, y).
    void pick(float x, float y) { w.view->pickArete({x, y, 50}, {0, 0, -1}); }
};

TEST_F(PickTest, RayThroughAnAsteroidOfALiveEdgeSelectsThatEdge) {
    rock(1, 3).position = {5, 10, 0};
    pick(5, 10);
    EXPECT_EQ(w.board.selectedArete, &w.board.arete(1));
    EXPECT_TRUE(w.board.arete(1).selected);
    EXPECT_EQ(samples, 1);
}

TEST_F(PickTest, HitWithinPointTwoOfTheAsteroidCentreWhateverItsSize) {
    rock(0, 0).position = {5, 0, 0};
    rock(0, 0).scale = glm::vec3(10.0f);
    pick(5.25f, 0);
    EXPECT_EQ(w.board.selectedArete, nullptr);
    pick(5.15f, 0);
    EXPECT_EQ(w.board.selectedArete, &w.board.arete(0));
}

TEST_F(PickTest, EmptySpaceClearsTheSelection) {
    w.board.selectArete(&w.board.arete(2));
    pick(-30, -30);
    EXPECT_EQ(w.board.selectedArete, nullptr);
    EXPECT_FALSE(w.board.arete(2).selected);
}

TEST_F(PickTest, FirstHitInEdgeOrderWinsAndACutFirstHitLeavesTheSelection) {
    // Edge 0 and edge 2 both have an asteroid on the ray.
    rock(0, 5).position = {3, 3, -5};
    rock(2, 0).position = {3, 3, 5};
    pick(3, 3);
    EXPECT_EQ(w.board.selectedArete, &w.board.arete(0));

    w.cut(0);
    w.board.selectArete(&w.board.arete(1));
    pick(3, 3);
    // The removed edge 0 is hit first: nothing changes, even though edge 2 lies on the ray.
    EXPECT_EQ(w.board.selectedArete, &w.board.arete(1));
    EXPECT_FALSE(w.board.arete(2).selected);
}

TEST_F(PickTest, AHiddenShrunkAsteroidOfACutEdgeStillTakesPart) {
    w.cut(1);
    Asteroid& gone = rock(1, 2);
    gone.position = {7, 7, 0};
    gone.visible = false;
    rock(2, 1).position = {7, 7, -3};
    w.board.selectArete(&w.board.arete(0));
    pick(7, 7);
    EXPECT_EQ(w.board.selectedArete, &w.board.arete(0));
}

} // namespace
} // namespace vx
