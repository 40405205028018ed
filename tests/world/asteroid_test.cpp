// The asteroids' per-frame rules with a fixed time step.
#include <cmath>

#include <gtest/gtest.h>

#include "core/random.h"
#include "engine/scene/mesh.h"
#include "engine/scene/sphere.h"
#include "worldboard.h"

namespace vx {
namespace {

using testing::WorldBoard;

// Two planets ten units apart on the x axis with one link between them; the fixed seed makes the
// asteroids' random settings the same in every test.
struct AsteroidTest : ::testing::Test {
    WorldBoard w{{{0, 0, 0}, {10, 0, 0}}};
    Asteroid* rock = nullptr;
    void SetUp() override {
        seedRandom(7);
        w.link(0, 1);
        w.ready();
        // The tests drive the first asteroid of link 0 directly.
        rock = w.view->arete(0).listAsteroids[0];
    }
};

TEST_F(AsteroidTest, StartsOnTheSegmentWithItsRandomSettingsInRange) {
    for (Asteroid* a : w.view->arete(0).listAsteroids) {
        // The position lies along the link from x 0 to x 10, with a small margin, and close to the
        // axis.
        EXPECT_GE(a->position.x, -0.011f);
        EXPECT_LE(a->position.x, 10.011f);
        EXPECT_LE(std::hypot(a->position.y, a->position.z), 0.0101f);
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(a->scale[k], 0.002f);
            EXPECT_LT(a->scale[k], 0.004f);
        }
        EXPECT_GE(a->shrinkRate, 0.2f);
        EXPECT_LT(a->shrinkRate, 0.5f);
        EXPECT_LT(glm::length(a->spin), 180.0f);
        EXPECT_TRUE(a->target == a->planetA || a->target == a->planetB);
        EXPECT_EQ(a->velocity, glm::vec3(0.0f));
        // No meshes loaded: nothing to show near the camera.
        EXPECT_EQ(a->masterIndex, 0);
        EXPECT_EQ(a->master, nullptr);
    }
}

// Distance from the target in target radii, and whether the asteroid turns back.
struct TurnCase {
    float radii;
    bool turns;
};
void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.radii << " radii"; }
class AsteroidTurn : public AsteroidTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(AsteroidTurn, TurnsToTheOtherPlanetWithinOnePointFourRadii) {
    Tsommet& b = w.board.sommet(1);
    rock->target = &b;
    // Planet B sits at x 10; the asteroid is placed radii times B's radius short of it along x,
    // then given one tiny step.
    rock->position = glm::vec3(10, 0, 0) - glm::vec3(GetParam().radii * b.radius, 0, 0);
    rock->doProgress(0.001, 0);
    EXPECT_EQ(rock->target, GetParam().turns ? rock->planetA : rock->planetB);
}
// Two cases on each side of 1.4 radii: the turn happens at 1.39 but not at 1.41.
INSTANTIATE_TEST_SUITE_P(Radii, AsteroidTurn,
                         ::testing::Values(TurnCase{0.5f, true}, TurnCase{1.39f, true},
                                           TurnCase{1.41f, false}, TurnCase{3.0f, false}));

TEST_F(AsteroidTest, SelectedEdgeDampsVelocityByTheFrameNotByTheSecond) {
    w.board.selectArete(&w.board.arete(0));
    // A small and a large time step must give the same damping.
    for (double dt : {0.001, 0.1}) {
        rock->velocity = {1, 2, 3};
        glm::vec3 before = rock->position;
        rock->doProgress(dt, 0);
        // Velocity 1, 2, 3 scaled once by 0.9 gives 0.9, 1.8, 2.7.
        EXPECT_NEAR(rock->velocity.x, 0.9f, 1e-6f);
        EXPECT_NEAR(rock->velocity.z, 2.7f, 1e-6f);
        // Only the integration uses the time step.
        EXPECT_NEAR(rock->position.y - before.y, dt * 1.8, 1e-5);
    }
}

TEST_F(AsteroidTest, LiveEdgePullsTowardTheTargetAtAboutUnitSpeed) {
    rock->target = rock->planetB;
    rock->position = {3, 0, 0};
    rock->velocity = glm::vec3(0.0f);
    for (int i = 0; i < 60; ++i) {
        // Sixty steps of one six-hundredth of a second; the loop stops early if the asteroid turns
        // to the other planet.
        rock->doProgress(1.0 / 600, 0);
        if (rock->target != rock->planetB) break;
    }
    // Pull 0.1 toward the target and a random 0.1 kick each frame: it heads for planet B.
    EXPECT_GT(rock->velocity.x, 0.3f);
    EXPECT_LT(glm::length(rock->velocity), 2.0f);
}

TEST_F(AsteroidTest, AfterTheCutItSlowsShrinksAndHidesBelowAThousandth) {
    // Cutting link 0 puts its asteroids on the slow-down and shrink path.
    w.cut(0);
    rock->velocity = {1, 0, 0};
    rock->doProgress(0.05, 0);
    // After the cut, one step leaves 0.7 of the velocity, whatever the step length.
    EXPECT_NEAR(rock->velocity.x, 0.7f, 1e-6f);
    float last = glm::length(rock->scale);
    int frames = 1;
    // The frame cap stops the loop if the asteroid never hides.
    while (rock->visible && frames < 100000) {
        glm::vec3 before = rock->scale;
        rock->doProgress(0.05, 0);
        ++frames;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(rock->scale[k], before[k] * std::pow(rock->shrinkRate, 0.05f), 1e-9f);
        if (rock->visible) {
            EXPECT_GE(glm::length(rock->scale), 0.001f);
        }
        EXPECT_LT(glm::length(rock->scale), last);
        last = glm::length(rock->scale);
    }
    ASSERT_FALSE(rock->visible);
    EXPECT_LT(glm::length(rock->scale), 0.001f);
    // Hidden: the scale stays, the last velocity still carries it.
    glm::vec3 scale = rock->scale;
    rock->velocity = {1, 0, 0};
    glm::vec3 at = rock->position;
    rock->doProgress(0.5, 0);
    EXPECT_EQ(rock->scale, scale);
    // The position still moves by velocity times step, 1 × 0.5.
    EXPECT_NEAR(rock->position.x - at.x, 0.5f, 1e-5f);
}

// Built by hand, not with WorldBoard, so the world has one mesh, a far sphere and a camera.
TEST(AsteroidMaster, SwitchesToTheFarSphereBeyondTwentyFiveUnitsFromTheCamera) {
    seedRandom(3);
    Node meshes;
    meshes.add<Mesh>("a");
    Sphere far;
    Node camera;
    WorldContext world;
    world.asteroidMeshes = &meshes;
    world.farAsteroid = &far;
    world.camera = &camera;
    Tgraphe board;
    GrapheView view(board, world);
    board.setObserver(&view);
    board.addSommet(0, 0, 0);
    board.addSommet(1, 0, 0);
    board.addArete(0, 1);
    Asteroid& rock = *view.arete(0).listAsteroids[0];
    EXPECT_EQ(rock.master, &meshes.child(0));
    rock.position = {1, 0, 0};
    // The camera is 26 units from the asteroid, just past the 25-unit switch.
    camera.position = {1, 0, 26};
    view.doProgress(0, 0);
    rock.doProgress(0, 0);
    EXPECT_EQ(rock.master, &far);
    // At 24 units the near mesh is chosen again.
    camera.position = {1, 0, 24};
    view.doProgress(0, 0);
    rock.doProgress(0, 0);
    EXPECT_EQ(rock.master, &meshes.child(0));
}

} // namespace
} // namespace vx
