// Planets: set-up, the capture effects in the board's order, the shrinking and the fire's end.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/random.h"
#include "engine/scene/explosion.h"
#include "scene/playercolours.h"
#include "worldboard.h"

namespace vx {
namespace {

using testing::WorldBoard;

TEST(PlanetView, NewPlanetHasItsRandomLookAndNoEffects) {
    seedRandom(5);
    WorldBoard w{{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {0, 4, 0}}};
    for (int i = 0; i < 4; ++i) {
        PlanetView& p = w.view->planet(i);
        EXPECT_EQ(p.radius, w.board.sommet(i).radius);
        EXPECT_EQ(p.stacks, 32);
        EXPECT_EQ(p.slices, 16);
        EXPECT_GE(p.spinSpeed, 1.0f);
        EXPECT_LT(p.spinSpeed, 4.0f);
        for (int k = 0; k < 3; ++k) {
            EXPECT_GE(p.rotation[k], 0.0f);
            EXPECT_LT(p.rotation[k], 180.0f);
        }
        EXPECT_TRUE(std::find_if(std::begin(planetKinds), std::end(planetKinds), [&](const char* k) {
                        return p.material == k;
                    }) != std::end(planetKinds));
        EXPECT_TRUE(p.fires.empty());
        EXPECT_EQ(p.shell, nullptr);
    }
}

struct CaptureTest : ::testing::Test {
    WorldBoard w{{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, testing::octahedron()};
    std::vector<std::string> sounds;
    void SetUp() override {
        seedRandom(9);
        w.link(0, 1);
        w.link(1, 2);
        w.ready();
        w.view->playExplosionSample = [this](Tsommet& s) {
            sounds.push_back("explosion" + std::to_string(s.index));
        };
        w.view->playRemovalSample = [this](TArete& a) {
            sounds.push_back("removal" + std::to_string(a.number));
        };
    }
};

TEST_F(CaptureTest, CaptureAddsOneFireAndOneMetalShellThatBursts) {
    w.cut(0);
    PlanetView& p0 = w.view->planet(0);
    PlanetView& p1 = w.view->planet(1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"removal0", "explosion0"}));
    ASSERT_EQ(p0.fires.size(), 1u);
    EXPECT_EQ(p0.fires[0]->childCount(), 1u);
    EXPECT_EQ(w.fires.fires().size(), 1u);
    ASSERT_NE(p0.shell, nullptr);
    // The planet's metal in its capturer's colour (player 1 here), its shell plain metal.
    EXPECT_EQ(p0.material, capturedMaterial(0));
    EXPECT_EQ(p0.shell->material, "metal");
    EXPECT_FLOAT_EQ(p0.shell->scale.x, 0.9f * p0.radius);
    // The planet that keeps an edge is untouched.
    EXPECT_TRUE(p1.fires.empty());
    EXPECT_EQ(p1.shell, nullptr);
    EXPECT_NE(p1.material, "metal");
    EXPECT_EQ(w.player.score, 1);
    // The shell flies apart on its own copy of the shape, 0.03 per frame.
    glm::vec3 first = p0.shell->geometry->vertices[0].position;
    EXPECT_NE(p0.shell->geometry.get(), w.world.shell.get());
    p0.progress(1.0 / 60, 0);
    glm::vec3 moved = p0.shell->geometry->vertices[0].position;
    EXPECT_NEAR(glm::distance(first, moved), 0.03f, 1e-5f);
    EXPECT_EQ(w.world.shell->vertices[0].position, first);
}

TEST_F(CaptureTest, CapturedPlanetShrinksMonotonicallyToASmallPlanetInItsCapturersColour) {
    w.view->mover = 1;
    w.cut(0);
    PlanetView& p = w.view->planet(0);
    EXPECT_EQ(p.capturer, 1);
    float last = p.scale.x;
    int frames = 0;
    // Very slow at first: about 0.1 % per second.
    p.doProgress(1.0, 0);
    EXPECT_NEAR(p.scale.x, 0.999f, 2e-4f);
    while (!p.fires.empty() && frames < 100000) {
        p.doProgress(1.0 / 60, frames / 60.0);
        ++frames;
        EXPECT_LE(p.scale.x, last);
        last = p.scale.x;
    }
    // Its fire is out once it is small, and it stays for the rest of the game, in metal of
    // player 2's colour.
    EXPECT_TRUE(p.visible);
    EXPECT_EQ(p.scale, glm::vec3(PlanetView::capturedScale));
    EXPECT_TRUE(w.fires.fires().empty());
    EXPECT_EQ(p.material, capturedMaterial(1));
    EXPECT_EQ(p.childCount(), 1u); // the shell stays
    for (int k = 0; k < 600; ++k) p.doProgress(1.0 / 60, 0);
    EXPECT_TRUE(p.visible);
    EXPECT_EQ(p.scale, glm::vec3(PlanetView::capturedScale));
    // A take-back gives it back its own skin and size.
    w.board.restoreArete(w.board.arete(0), w.player);
    EXPECT_EQ(p.capturer, -1);
    EXPECT_EQ(p.scale, glm::vec3(1.0f));
    EXPECT_NE(p.material, capturedMaterial(1));
}

TEST(CaptureWithoutShell, TheCutCompletesAndThePlanetsBurnWithoutAShell) {
    seedRandom(2);
    WorldBoard w{{{0, 0, 0}, {5, 0, 0}, {20, 0, 0}, {25, 0, 0}}};
    w.link(0, 1);
    w.link(2, 3);
    w.ready();
    ASSERT_EQ(w.board.componentCount, 2);
    w.cut(0);
    EXPECT_EQ(w.player.score, 2);
    EXPECT_EQ(w.board.selectedArete, nullptr);
    EXPECT_EQ(w.board.componentCount, 3);
    for (int i : {0, 1}) {
        PlanetView& p = w.view->planet(i);
        EXPECT_EQ(p.shell, nullptr);
        EXPECT_EQ(p.fires.size(), 1u);
        EXPECT_EQ(p.material, capturedMaterial(0));
    }
}

TEST(IsolatedPlanet, ShrinksAwayWithoutFireShellOrMetal) {
    seedRandom(4);
    WorldBoard w{{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}, testing::octahedron()};
    w.link(0, 1);
    w.ready();
    PlanetView& lonely = w.view->planet(2);
    std::string skin = lonely.material;
    int hiddenFor = 0;
    for (int i = 0; i < 3000 && hiddenFor < 2; ++i) {
        w.view->progress(1.0 / 60, i / 60.0);
        hiddenFor += lonely.visible ? 0 : 1;
    }
    EXPECT_FALSE(lonely.visible);
    EXPECT_EQ(lonely.scale, glm::vec3(0.0f));
    EXPECT_TRUE(lonely.fires.empty());
    EXPECT_EQ(lonely.shell, nullptr);
    EXPECT_EQ(lonely.material, skin);
    EXPECT_TRUE(w.view->planet(0).visible);
    EXPECT_EQ(w.view->planet(0).scale, glm::vec3(1.0f));
}

TEST(Explosion, StopsAfterItsLastStep) {
    Mesh mesh;
    mesh.geometry = testing::octahedron();
    ExplosionEffect burst(mesh, 0.03f, 400);
    for (int i = 0; i < 500; ++i) burst.progress(1.0 / 60, 0);
    EXPECT_EQ(burst.steps(), 400);
    EXPECT_TRUE(burst.finished());
    // Every vertex of the octahedron's faces travelled 400 steps of 0.03 from its face.
    float d = glm::length(mesh.geometry->vertices[0].position);
    EXPECT_GT(d, 11.0f);
    EXPECT_LT(d, 14.0f);
}

TEST(Fire, ParticlesAreBornRiseAndDieWithTheirLife) {
    seedRandom(1);
    FireManager manager;
    Node carrier;
    carrier.position = {3, 0, 0};
    auto& fire = carrier.add<FireEffect>(manager);
    for (int i = 0; i < 25; ++i) manager.progress(0.04);
    // Five born every 0.04 s.
    EXPECT_NEAR(static_cast<double>(fire.particles.size()), 125, 10);
    for (const FireParticle& p : fire.particles) EXPECT_LT(glm::distance(p.position, {3, 0, 0}), 3.0f);
    for (int i = 0; i < 200; ++i) manager.progress(0.04);
    // Life 5 s: what is alive was born in the last five seconds.
    EXPECT_LE(fire.particles.size(), 5u * 126u);
    for (const FireParticle& p : fire.particles) EXPECT_LT(p.age, 5.0f);
    EXPECT_EQ(manager.colourAt(0), manager.settings.innerColour);
    EXPECT_LT(manager.colourAt(4.99f).a, 0.01f);
    carrier.clearChildren();
    EXPECT_TRUE(manager.fires().empty());
}

} // namespace
} // namespace vx
