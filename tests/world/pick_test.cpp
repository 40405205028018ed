// Which link a pointer at a pixel lights: the nearest line on the screen within reach, the one
// in front on a tie, never a line hidden behind a planet, whatever the asteroids do; and a lit
// link keeps the light against one that is not clearly nearer.
#include <gtest/gtest.h>

#include "core/random.h"
#include "engine/scene/camera.h"
#include "worldboard.h"

namespace vx {
namespace {

using testing::WorldBoard;

// A camera 40 units up the z axis looking at the origin, an 800 x 600 view.
struct LookingDown {
    Node aim{"aim"};
    Camera camera;
    LookingDown() {
        camera.position = {0, 0, 40};
        camera.target = &aim;
    }
    glm::vec2 pixelOf(const glm::vec3& world) const {
        const glm::vec3 p = camera.project(world);
        return {p.x, p.y};
    }
};

constexpr float kReach = 10;

struct PickTest : ::testing::Test {
    // Link 0 runs across the middle of the view, link 1 about 20 pixels above it, link 2 far
    // below and deeper.
    WorldBoard w{{{-10, 0, 0}, {10, 0, 0}, {-10, 2, 0}, {10, 2, 0}, {-10, -10, -20}, {10, -10, -20}}};
    LookingDown eye;
    void SetUp() override {
        seedRandom(21);
        w.link(0, 1);
        w.link(2, 3);
        w.link(4, 5);
        w.ready();
        w.view->doProgress(0, 0);
    }
    const TArete* under(glm::vec2 pixel, const TArete* lit = nullptr) const {
        return w.view->linkUnder(eye.camera, pixel, kReach, lit);
    }
    glm::vec2 onLink(int link, float along = 0.5f) const {
        const TArete& a = w.board.arete(link);
        const glm::vec3 p = w.view->planet(a.sommet1->index).absolutePosition();
        const glm::vec3 q = w.view->planet(a.sommet2->index).absolutePosition();
        return eye.pixelOf(p + (q - p) * along);
    }
};

TEST_F(PickTest, TheNearestLineWithinReachAndNothingBeyond) {
    const glm::vec2 middle = onLink(0);
    EXPECT_EQ(under(middle), &w.board.arete(0));
    EXPECT_EQ(under(middle + glm::vec2(0, -kReach + 1)), &w.board.arete(0));
    EXPECT_EQ(under(middle + glm::vec2(0, kReach + 1)), nullptr);
    // Between links 0 and 1, nearer to 1.
    const glm::vec2 between = glm::mix(onLink(0), onLink(1), 0.8f);
    ASSERT_LT(glm::length(between - onLink(1)), kReach);
    EXPECT_EQ(under(between), &w.board.arete(1));
    // A cut link lights nothing.
    w.cut(0);
    EXPECT_EQ(under(middle), nullptr);
}

TEST_F(PickTest, TheAsteroidsPlayNoPart) {
    // Every asteroid of link 1 parked on link 0's middle, in front of it.
    const glm::vec3 middle0 = 0.5f * (w.view->planet(0).absolutePosition() + w.view->planet(1).absolutePosition());
    for (Asteroid* a : w.view->arete(1).listAsteroids) a->position = middle0 + glm::vec3(0, 0, 1);
    EXPECT_EQ(under(onLink(0)), &w.board.arete(0));
    // Nor do those of a cut link: the light goes on as if they were not there.
    w.cut(1);
    EXPECT_EQ(under(onLink(0)), &w.board.arete(0));
}

TEST_F(PickTest, TwoLinesAsNearThePointerGiveTheLightToTheOneInFront) {
    // Link 3 crosses link 2's middle on the screen, nearer to the camera.
    WorldBoard crossing{{{-10, -10, -20}, {10, -10, -20}, {-8, -10 * 30.0f / 60, 10}, {8, -10 * 30.0f / 60, 10}}};
    crossing.link(0, 1);
    crossing.link(2, 3);
    crossing.ready();
    crossing.view->doProgress(0, 0);
    LookingDown camera;
    const glm::vec2 pixel = camera.pixelOf(0.5f * (crossing.view->planet(0).absolutePosition() +
                                                    crossing.view->planet(1).absolutePosition()));
    const glm::vec2 other = camera.pixelOf(0.5f * (crossing.view->planet(2).absolutePosition() +
                                                    crossing.view->planet(3).absolutePosition()));
    ASSERT_NEAR(pixel.y, other.y, 1.0f) << "the two lines meet on the screen";
    EXPECT_EQ(crossing.view->linkUnder(camera.camera, pixel, kReach), &crossing.board.arete(1));
}

TEST_F(PickTest, ALitLinkKeepsTheLightUntilAnotherIsClearlyNearer) {
    // Two parallel links a few pixels apart on the screen, both within reach between them.
    WorldBoard close{{{-10, 0, 0}, {10, 0, 0}, {-10, 0.4f, 0}, {10, 0.4f, 0}}};
    close.link(0, 1);
    close.link(2, 3);
    close.ready();
    close.view->doProgress(0, 0);
    const glm::vec2 p0 = glm::mix(eye.pixelOf(close.view->planet(0).absolutePosition()),
                                  eye.pixelOf(close.view->planet(1).absolutePosition()), 0.5f);
    const glm::vec2 p1 = glm::mix(eye.pixelOf(close.view->planet(2).absolutePosition()),
                                  eye.pixelOf(close.view->planet(3).absolutePosition()), 0.5f);
    const float apart = glm::length(p1 - p0);
    ASSERT_GT(apart, 4.0f);
    ASSERT_LT(apart, kReach);
    const glm::vec2 toward1 = (p1 - p0) / apart;
    const TArete* link0 = &close.board.arete(0);
    const TArete* link1 = &close.board.arete(1);
    // Just past halfway, toward link 1 (nearer to it by 2.4 pixels): link 0, lit, keeps its
    // light; unlit, link 1 is taken.
    const glm::vec2 justPast = p0 + toward1 * (apart / 2 + 1.2f);
    EXPECT_EQ(close.view->linkUnder(eye.camera, justPast, kReach, link0), link0);
    EXPECT_EQ(close.view->linkUnder(eye.camera, justPast, kReach, nullptr), link1);
    // On link 1's line, clearly nearer to it: the light moves.
    EXPECT_EQ(close.view->linkUnder(eye.camera, p1, kReach, link0), link1);
    // Out of link 0's reach, it lets go whatever else is near.
    EXPECT_EQ(close.view->linkUnder(eye.camera, p1 + toward1 * kReach, kReach, link0), link1);
}

TEST_F(PickTest, ALineBehindAPlanetIsHiddenThere) {
    // A planet of another board sits in front of link 0's middle.
    WorldBoard hidden{{{-10, 0, 0}, {10, 0, 0}, {0, 0, 10}, {0, 8, 10}}};
    hidden.link(0, 1);
    hidden.link(2, 3);
    hidden.ready();
    hidden.view->doProgress(0, 0);
    const glm::vec3 left = hidden.view->planet(0).absolutePosition();
    const glm::vec3 right = hidden.view->planet(1).absolutePosition();
    const glm::vec2 behind = eye.pixelOf(glm::mix(left, right, 0.5f));
    EXPECT_EQ(hidden.view->linkUnder(eye.camera, behind, kReach), nullptr)
        << "the planet in front hides the line";
    // Beside the planet's disc the line shows again.
    const glm::vec2 beside = eye.pixelOf(glm::mix(left, right, 0.2f));
    EXPECT_EQ(hidden.view->linkUnder(eye.camera, beside, kReach), &hidden.board.arete(0));
}

} // namespace
} // namespace vx
