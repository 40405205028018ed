// What a person at the pointer can reach: every live link lit by pointing at the middle of its
// line, at both window sizes the menu offers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>

#include "core/random.h"
#include "core/utils.h"
#include "formfixture.h"
#include "scene/motion.h"
#include "scene/vecconvert.h"

namespace vx {
namespace {

using testing::FormFixture;

// A game between two people at a window size, the camera left to settle, player 1 to move.
struct SizedGame : FormFixture {
    SizedGame(int width, int height, unsigned seed, const char* planets) : FormFixture(1280, 1024) {
        frame.setBounds({0, 0, width, height});
        form->targetLeft = form->targetTop = 0;
        form->targetWidth = width;
        form->targetHeight = height;
        seedRandom(seed);
        form->menu->setPlayer1Human(true);
        form->menu->setPlayer2Human(true);
        form->menu->GLEdit1->caption = planets;
        form->match.newGame();
        form->match.currentPlayer = 0;
        form->setView(true);
        ticks(600);
    }
    Tgraphe& board() { return form->board()->board(); }
    glm::vec3 planetAt(const Tsommet* s) { return form->board()->planet(s->index).absolutePosition(); }
    // The pointer on the window's pixel, as the window reports a move there.
    void pointAt(int x, int y) {
        frame.pointerX = x;
        frame.pointerY = y;
        form->sceneViewerMouseMove(x, y);
    }
};

// Distance in pixels from p to the segment ab.
float segmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    glm::vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 0 ? glm::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + t * ab));
}

TEST(PointerReach, PointingAtTheMiddleOfEachLiveLinkLightsIt) {
    struct Case {
        int width, height;
        unsigned seed;
        const char* planets;
    };
    const Case cases[] = {{800, 600, 11, "6"},  {800, 600, 12, "20"},  {800, 600, 13, "20"},
                          {1024, 768, 14, "6"}, {1024, 768, 15, "20"}, {1024, 768, 16, "20"}};
    int pointed = 0, lit = 0, outOfView = 0;
    for (const Case& c : cases) {
        SizedGame g(c.width, c.height, c.seed, c.planets);
        const Camera& camera = *g.form->camera;
        for (const auto& link : g.board().listAretes) {
            if (link->removed) continue;
            const glm::vec3 mid = 0.5f * (g.planetAt(link->sommet1) + g.planetAt(link->sommet2));
            ASSERT_TRUE(camera.inFront(mid)) << c.width << " link " << link->number;
            const glm::vec2 p(camera.project(mid));
            // Off the part of the window that answers the pointer, the link cannot be reached.
            if (p.x < 8 || p.x > c.width - 8 || p.y < 58 || p.y > c.height - 36) {
                ++outOfView;
                continue;
            }
            // Where another link's line crosses the middle, either may rightly light.
            bool crossed = false;
            for (const auto& other : g.board().listAretes) {
                if (other.get() == link.get() || other->removed) continue;
                glm::vec2 a(camera.project(g.planetAt(other->sommet1)));
                glm::vec2 b(camera.project(g.planetAt(other->sommet2)));
                crossed = crossed || segmentDistance(p, a, b) < 12;
            }
            if (crossed) continue;
            const int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y));
            // An asteroid that strays over the middle lights its own link, rightly.
            const Ray ray = screenToRay(camera, x, y);
            bool covered = false;
            for (std::size_t n = 0; n < g.form->board()->areteCount(); ++n) {
                AreteView& other = g.form->board()->arete(static_cast<int>(n));
                if (&other.arete() == link.get()) continue;
                for (const Tasteroid* a : other.listAsteroids)
                    covered = covered || raySphereHit(toVec3(ray.start), toVec3(ray.direction),
                                                      toVec3(a->position), 0.2f);
            }
            if (covered) continue;
            ++pointed;
            g.pointAt(x, y);
            const bool hit = g.board().selectedArete == link.get();
            lit += hit ? 1 : 0;
            EXPECT_TRUE(hit) << c.width << "x" << c.height << " seed " << c.seed << ": link "
                             << link->number << " at (" << p.x << ", " << p.y << ") lit "
                             << (g.board().selectedArete ? g.board().selectedArete->number : -1);
        }
    }
    std::printf("links pointed at their middle: %d, lit: %d; middles out of view: %d\n", pointed,
                lit, outOfView);
    RecordProperty("pointed", pointed);
    RecordProperty("lit", lit);
    RecordProperty("out_of_view", outOfView);
    EXPECT_EQ(outOfView, 0);
    EXPECT_GT(pointed, 40);
}

} // namespace
} // namespace vx
