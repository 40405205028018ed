// A take-back on screen: the edge's line and asteroids come back, and the planets its cut had
// captured are live planets again, without fire, shell or metal, whatever stage the capture's
// shrinking had reached.
#include <gtest/gtest.h>

#include "core/random.h"
#include "scene/playercolours.h"
#include "worldboard.h"

namespace vx {
namespace {

using testing::WorldBoard;

struct Stage {
    const char* name;
    double secondsAfterCut;  // how long the scene ran between the cut and its take-back
};

void PrintTo(const Stage& s, std::ostream* os) { *os << s.name; }

class TakeBackView : public ::testing::TestWithParam<Stage> {};

TEST_P(TakeBackView, TheCutEdgeAndItsCapturedPlanetLookAsBeforeTheCut) {
    seedRandom(17);
    WorldBoard w{{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, testing::octahedron()};
    w.link(0, 1);
    w.link(1, 2);
    w.ready();
    PlanetView& captured = w.view->planet(0);
    PlanetView& kept = w.view->planet(1);
    AreteView& edge = w.view->arete(0);
    const std::string skin = captured.material;
    std::vector<glm::vec3> sizes;
    for (const Asteroid* a : edge.listAsteroids) sizes.push_back(a->scale);
    const std::size_t keptChildren = kept.childCount(), capturedChildren = captured.childCount();

    w.cut(0);
    ASSERT_EQ(captured.material, capturedMaterial(0));
    ASSERT_FALSE(captured.fires.empty());
    // Frames of the scene between the cut and the take-back.
    for (double t = 0; t < GetParam().secondsAfterCut; t += 0.1) w.view->progress(0.1, t);

    w.board.restoreArete(w.board.arete(0), w.player);
    EXPECT_EQ(w.player.score, 0);
    EXPECT_EQ(captured.material, skin);
    EXPECT_EQ(captured.scale, glm::vec3(1.0f));
    EXPECT_TRUE(captured.visible);
    EXPECT_TRUE(captured.fires.empty());
    EXPECT_EQ(captured.shell, nullptr);
    EXPECT_EQ(captured.childCount(), capturedChildren);
    EXPECT_TRUE(w.fires.fires().empty()) << "the fire of the capture still burns";
    EXPECT_EQ(kept.childCount(), keptChildren);
    EXPECT_TRUE(edge.line->visible);
    for (std::size_t k = 0; k < edge.listAsteroids.size(); ++k) {
        EXPECT_TRUE(edge.listAsteroids[k]->visible) << "asteroid " << k;
        EXPECT_EQ(edge.listAsteroids[k]->scale, sizes[k]) << "asteroid " << k;
    }
    // The live planet stays as it is on the next frames: it no longer shrinks.
    w.view->progress(0.5, 100);
    EXPECT_EQ(captured.scale, glm::vec3(1.0f));
    EXPECT_TRUE(captured.visible);
}

INSTANTIATE_TEST_SUITE_P(Stages, TakeBackView,
                         ::testing::Values(Stage{"atOnce", 0}, Stage{"whileBurning", 3},
                                           Stage{"afterShrinkingAway", 400}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace vx
