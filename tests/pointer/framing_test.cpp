// The camera keeps the live board in the free part of the view: the framing itself, the free
// area against the overlay, and whole computer games at both window sizes the menu offers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "core/random.h"
#include "formfixture.h"
#include "scene/framing.h"

namespace vx {
namespace {

using testing::FormFixture;

FreeArea area800() {
    FreeArea a;
    a.left = 24;
    a.right = 776;
    a.top = 74;
    a.bottom = 548;
    a.holes = {{{69, 118}, 62}, {{734, 118}, 62}};
    return a;
}

TEST(ViewFraming, EveryPointLandsInsideFromTheNearestDistance) {
    struct Case {
        const char* what;
        std::vector<FramedPoint> points;
        glm::vec3 forward;
    };
    std::vector<FramedPoint> cloud;
    seedRandom(7);
    for (int i = 0; i < 30; ++i)
        cloud.push_back({glm::vec3(randomFloat() * 30 - 15, randomFloat() * 10 - 5,
                                   randomFloat() * 20 - 10),
                         0.55f});
    const Case cases[] = {
        {"a wide cloud seen from the side", cloud, {1, -0.2f, 0.1f}},
        {"the same from above", cloud, {0.05f, -1, 0.02f}},
        {"the same along its length", cloud, {0.1f, 0, -1}},
        {"a long row into a corner", {{{-40, 20, 0}, 0.5f}, {{40, -20, 0}, 0.5f}, {{0, 0, 0}, 0.5f}},
         {0, 0, -1}},
        {"one link", {{{0, 0, 0}, 0.5f}, {{6, 1, 0}, 0.5f}}, {0.3f, 0.1f, -1}},
    };
    const FreeArea area = area800();
    for (const Case& c : cases) {
        Lens lens;
        lens.forward = c.forward;
        const Framing fr = frameView(c.points, lens, area, 20);
        EXPECT_GE(fr.distance, 20) << c.what;
        float worst = 1e9f;
        for (const FramedPoint& p : c.points) {
            const glm::vec2 px = projectThrough(fr, lens, p.position);
            EXPECT_TRUE(area.contains(px)) << c.what << ": (" << px.x << ", " << px.y << ")";
            // How much room is left around the point, the nearest edge or hole.
            float room = std::min({px.x - area.left, area.right - px.x, px.y - area.top,
                                   area.bottom - px.y});
            for (const FreeArea::Hole& h : area.holes)
                room = std::min(room, glm::length(px - h.centre) - h.radius);
            worst = std::min(worst, room);
        }
        // Not framed from needlessly far: some point is close to an edge, unless the least
        // distance keeps everything small.
        if (fr.distance > 20.01) {
            EXPECT_LT(worst, 25) << c.what;
        }
    }
    // Nothing to frame: the origin from the least distance.
    const Framing none = frameView({}, Lens{}, area, 20);
    EXPECT_EQ(none.target, glm::vec3(0.0f));
    EXPECT_EQ(none.distance, 20);
}

TEST(ViewFraming, ProjectionAgreesWithTheCamera) {
    Camera camera;
    Node target;
    camera.target = &target;
    camera.viewportWidth = 1024;
    camera.viewportHeight = 768;
    Lens lens;
    lens.forward = glm::normalize(glm::vec3(0.4f, -0.3f, -1));
    lens.width = 1024;
    lens.height = 768;
    lens.focalPixels = camera.focalPixels();
    const Framing fr{{3, -2, 5}, 42};
    target.position = fr.target;
    camera.position = fr.target - static_cast<float>(fr.distance) * lens.forward;
    for (glm::vec3 p : {glm::vec3(3, -2, 5), glm::vec3(10, 4, -3), glm::vec3(-6, 1, 12)}) {
        const glm::vec2 ours = projectThrough(fr, lens, p);
        const glm::vec3 theirs = camera.project(p);
        EXPECT_NEAR(ours.x, theirs.x, 0.05);
        EXPECT_NEAR(ours.y, theirs.y, 0.05);
    }
}

// The free area is what the overlay leaves: the frame, the strips, the bands and the rings.
TEST(ViewFraming, TheFreeAreaIsWhatTheOverlayLeaves) {
    for (glm::ivec2 size : {glm::ivec2(800, 600), glm::ivec2(1024, 768)}) {
        FormFixture f(1280, 1024);
        f.frame.setBounds({0, 0, size.x, size.y});
        f.form->windowGlide.resizeTo(size.x, size.y);
        f.form->menuBridge.menu().setPlayer1Human(true);
        f.form->menuBridge.menu().setPlayer2Human(true);
        f.form->menuBridge.menu().setPlanetCount(6);
        f.form->match.newGame(f.form->menuBridge.menu().matchSetup());
        f.form->setView(true);
        const FreeArea a = f.form->cameraRig.freeArea();
        // Just inside the rectangle the pointer neither drags, scrolls nor opens the menu; just
        // outside it does one of these.
        auto busy = [&f, size](int x, int y) {
            return f.form->pointer.inFrameZone(x, y) ||
                   f.form->pointer.edgeBand(x, y) != ScrollBand::None || y >= size.y - 36;
        };
        const int midX = size.x / 2, midY = size.y / 2;
        EXPECT_FALSE(busy(static_cast<int>(a.left) + 1, midY)) << size.x;
        EXPECT_TRUE(busy(static_cast<int>(a.left) - 1, midY)) << size.x;
        EXPECT_FALSE(busy(static_cast<int>(a.right) - 1, midY)) << size.x;
        EXPECT_TRUE(busy(static_cast<int>(a.right) + 1, midY)) << size.x;
        EXPECT_FALSE(busy(midX, static_cast<int>(a.top) + 1)) << size.x;
        EXPECT_TRUE(busy(midX, static_cast<int>(a.top) - 1)) << size.x;
        EXPECT_FALSE(busy(midX, static_cast<int>(a.bottom) - 1)) << size.x;
        EXPECT_TRUE(busy(midX, static_cast<int>(a.bottom) + 1)) << size.x;
        // Each hole sits where the turn marker rests over a score, and is as wide as its ring:
        // the ring image reaches 0.45 of the marker's size from its centre.
        ASSERT_EQ(a.holes.size(), 2u);
        for (int seat : {0, 1}) {
            // The turn passes to player 2 by a cut.
            if (f.form->match.currentSeat() != seat)
                for (const auto& link : f.form->match.board()->listAretes)
                    if (!link->removed) {
                        f.form->apply(Intent::cut(link->number, LightSource::pointer));
                        break;
                    }
            ASSERT_EQ(f.form->match.currentSeat(), seat);
            f.ticks(600);
            const glm::vec2 marker(f.form->hud.turnMarker().position);
            EXPECT_NEAR(glm::distance(marker, a.holes[seat].centre), 0, 0.5) << size.x;
            EXPECT_GE(a.holes[seat].radius, 0.45f * f.form->hud.turnMarker().width) << size.x;
        }
    }
}

// Two computers play a whole game at a window size; at the moment of every cut each live
// link's middle is in front of the camera and inside the free area.
TEST(ViewFraming, EveryLiveLinkIsInTheFreeAreaAtEachCutOfWholeComputerGames) {
    struct Case {
        int width, height;
        unsigned seed;
        const char* planets;
    };
    const Case cases[] = {{800, 600, 21, "20"}, {800, 600, 22, "20"}, {1024, 768, 23, "20"},
                          {1024, 768, 24, "20"}, {800, 600, 25, "40"}, {1024, 768, 26, "8"}};
    int cuts = 0, linksChecked = 0;
    for (const Case& c : cases) {
        FormFixture f(1280, 1024, "/nonexistent", 300);
        f.frame.setBounds({0, 0, c.width, c.height});
        f.form->windowGlide.setTargets(0, 0, c.width, c.height);
        seedRandom(c.seed);
        f.form->menuBridge.menu().setPlayer1Human(false);
        f.form->menuBridge.menu().setPlayer2Human(false);
        f.form->menuBridge.menu().setPlanetCount(std::stoi(c.planets));
        f.form->match.newGame(f.form->menuBridge.menu().matchSetup());
        f.form->setView(true);
        TForm1& form = *f.form;
        const Tgraphe& board = *form.match.board();
        int gameCuts = 0;
        // Ten minutes of play by the game's clock at most.
        for (int frame = 0; frame < 60 * 600 && form.match.gameInProgress(); ++frame) {
            f.tick();
            const FreeArea area = form.cameraRig.freeArea();
            std::vector<std::string> outside;
            int live = 0;
            for (const auto& link : board.listAretes) {
                if (link->removed) continue;
                ++live;
                const glm::vec3 mid =
                    0.5f *
                    (form.matchLink.board()->planet(link->sommet1->index).absolutePosition() +
                     form.matchLink.board()->planet(link->sommet2->index).absolutePosition());
                const glm::vec2 p(form.cameraRig.camera().project(mid));
                if (!form.cameraRig.camera().inFront(mid) || !area.contains(p))
                    outside.push_back("link " + std::to_string(link->number) + " at (" +
                                      std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
            }
            form.timers.service(f.time);
            if (board.liveAreteCount() == live) continue;
            ++gameCuts;
            linksChecked += live;
            EXPECT_TRUE(outside.empty())
                << c.width << "x" << c.height << " seed " << c.seed << ", cut " << gameCuts
                << ": " << outside.size() << " of " << live << " outside, first "
                << outside.front();
        }
        EXPECT_FALSE(form.match.gameInProgress()) << c.width << " seed " << c.seed;
        EXPECT_GT(gameCuts, 0);
        cuts += gameCuts;
    }
    std::printf("cuts checked: %d, live links checked at those cuts: %d\n", cuts, linksChecked);
    RecordProperty("cuts", cuts);
    RecordProperty("links_checked", linksChecked);
}

} // namespace
} // namespace vx
