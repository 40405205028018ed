// What a person at the pointer can reach: every live link lit by pointing at the middle of its
// line where no planet hides it, at both window sizes the menu offers; and who lights the link when the keys, the pad
// and the hint share the board with a pointer at rest.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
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
        form->windowGlide.setTargets(0, 0, width, height);
        seedRandom(seed);
        form->menuBridge.menu().setPlayer1Human(true);
        form->menuBridge.menu().setPlayer2Human(true);
        form->menuBridge.menu().setPlanetCount(std::stoi(planets));
        form->match.newGame(form->menuBridge.menu().matchSetup());
        EXPECT_EQ(form->match.currentSeat(), 0);
        form->setView(true);
        ticks(600);
    }
    Tgraphe& board() { return form->matchLink.board()->board(); }
    glm::vec3 planetAt(const Tsommet* s) {
        return form->matchLink.board()->planet(s->index).absolutePosition();
    }
    // The pointer on the window's pixel, as the window reports a move there.
    void pointAt(int x, int y) {
        frame.pointerX = x;
        frame.pointerY = y;
        form->pointer.pointerMove(x, y);
    }
    // What a pick at the pixel would light now, the selection left as it was.
    TArete* pickAt(int x, int y) {
        TArete* held = board().selectedArete;
        form->matchLink.board()->pickArete(form->cameraRig.camera(), glm::vec2(x, y),
                                           form->pointer.linkReach());
        TArete* picked = board().selectedArete;
        if (held)
            board().selectArete(held);
        else
            board().clearSelection();
        return picked;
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
        const Camera& camera = g.form->cameraRig.camera();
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
            // A link seen nearly end on hides behind its own planets: nothing of it shows.
            auto disc = [&](const Tsommet* s) {
                return static_cast<float>(camera.focalPixels()) * s->radius /
                       glm::length(g.planetAt(s) - camera.absolutePosition());
            };
            const float shown = glm::length(glm::vec2(camera.project(g.planetAt(link->sommet1))) -
                                            glm::vec2(camera.project(g.planetAt(link->sommet2))));
            if (shown < 1.2f * (disc(link->sommet1) + disc(link->sommet2))) continue;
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
            // A planet in front of the middle hides the line there, rightly.
            bool hidden = false;
            for (const auto& s : g.board().listSommets) {
                if (s->isCaptured() || s.get() == link->sommet1 || s.get() == link->sommet2) continue;
                const glm::vec3 centre = g.planetAt(s.get());
                const float disc = static_cast<float>(camera.focalPixels()) * s->radius /
                                   glm::length(centre - camera.absolutePosition());
                hidden = hidden || glm::length(glm::vec2(camera.project(centre)) - p) < 1.2f * disc;
            }
            if (hidden) continue;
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

// The arrow keys, the pad and the hint light a link while the pointer rests over another: the
// frames that move the board under the still pointer, and motion reports that do not change its
// place, leave their link lit; a real move of the pointer picks again, and from then on the
// still pointer follows the board as the camera moves it.
TEST(PointerSelection, AKeyLitLinkHoldsUnderAStillPointerAndYieldsToARealMove) {
    struct Case {
        const char* name;
        std::function<void(TForm1&)> light;
        // A move this far, in pixels, is a shake the keys' link outlasts; the next one is real.
        int shake;
        // Whether the keys leave no link lit (Return cuts it).
        bool cleared;
    };
    const Case cases[] = {
        {"arrow key", [](TForm1& f) { f.pointer.keyDown(keys::Down); }, 0, false},
        {"pad cross", [](TForm1& f) { f.keyPlay.padButtonDown(PadButton::Left); }, 0, false},
        {"left stick",
         [](TForm1& f) {
             f.keyPlay.padAxis(PadAxis::LeftX, 1);
             f.keyPlay.padAxis(PadAxis::LeftX, 0);
         },
         0, false},
        {"hint key", [](TForm1& f) { f.pointer.keyDown('h'); }, 3, false},
        {"arrow then Return",
         [](TForm1& f) {
             f.pointer.keyDown(keys::Down);
             f.pointer.keyDown(keys::Return);
         },
         0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SizedGame g(800, 600, 21, "12");
        const Camera& camera = g.form->cameraRig.camera();
        // The pointer comes to rest on the middle of a link, which it lights.
        TArete* pointed = nullptr;
        int x = 0, y = 0;
        for (const auto& link : g.board().listAretes) {
            const glm::vec2 p(camera.project(
                0.5f * (g.planetAt(link->sommet1) + g.planetAt(link->sommet2))));
            x = static_cast<int>(std::lround(p.x));
            y = static_cast<int>(std::lround(p.y));
            if (x < 100 || x > 700 || y < 120 || y > 480) continue;
            g.pointAt(x, y);
            if (g.board().selectedArete == link.get()) {
                pointed = link.get();
                break;
            }
        }
        ASSERT_NE(pointed, nullptr) << "no link's middle lit";
        c.light(*g.form);
        TArete* keyed = g.board().selectedArete;
        if (c.cleared) {
            ASSERT_EQ(keyed, nullptr);
        } else {
            ASSERT_NE(keyed, nullptr);
            if (!c.shake) {
                ASSERT_NE(keyed, pointed) << "the keys lit the pointed link again";
            }
        }
        // The camera turns to the keys' link, moving the board under the pointer.
        bool pointerWouldTakeIt = false;
        for (int frame = 0; frame < 120; ++frame) {
            g.tick();
            ASSERT_EQ(g.board().selectedArete, keyed) << "frame " << frame;
            pointerWouldTakeIt = pointerWouldTakeIt || g.pickAt(x, y) != keyed;
        }
        // Otherwise the case shows nothing: a pick at the pointer would have lit the same.
        ASSERT_TRUE(pointerWouldTakeIt) << "the pointer rests over the keys' link";
        // The window reports the pointer where it already was.
        g.form->pointer.pointerMove(x, y);
        g.tick();
        EXPECT_EQ(g.board().selectedArete, keyed);
        if (c.shake) {
            g.pointAt(x + c.shake, y - c.shake);
            g.tick();
            EXPECT_EQ(g.board().selectedArete, keyed) << "a shake put the hint out";
        }
        // A real move picks again: whatever is under the pointer now, the keys' link or not.
        x += c.shake + 1;
        TArete* underPointer = g.pickAt(x, y);
        ASSERT_NE(underPointer, keyed) << "the move lands on the keys' link; it shows nothing";
        g.pointAt(x, y);
        EXPECT_EQ(g.board().selectedArete, underPointer);
        // From here the pointer leads: as the right stick turns the view, the board moves under
        // the still pointer and what it lights follows on every frame.
        int changes = 0;
        TArete* last = g.board().selectedArete;
        for (int frame = 0; frame < 180; ++frame) {
            g.form->keyPlay.padAxis(PadAxis::RightX, frame < 60 ? 1.0f : 0.0f);
            g.tick();
            TArete* now = g.board().selectedArete;
            ASSERT_EQ(now, g.pickAt(x, y)) << "frame " << frame;
            changes += now != last ? 1 : 0;
            last = now;
        }
        EXPECT_GT(changes, 0) << "the board never moved another link under the pointer";
    }
}

} // namespace
} // namespace vx
