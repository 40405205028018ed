// Aiming at a link in a game that moves: the steady view holds still through a person's turn,
// zooms toward the pointer and stays, pans and frames the board again; a press cuts only the
// link under it; the aim points a script uses pick their own links; the board shows the link
// counts and what a cut would capture; and a take-back in the computer's pause is whole.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "app/aimpoints.h"
#include "board/capture.h"
#include "core/random.h"
#include "formfixture.h"
#include "scene/motion.h"
#include "scene/playercolours.h"

namespace vx {
namespace {

using testing::FormFixture;

// A person (player 1) against the computer or another person, in the game view, the opening
// glide over.
struct AimGame : FormFixture {
    AimGame(bool secondIsPerson, int planets, unsigned seed = 7) {
        seedRandom(seed);
        form->menuBridge.menu().setPlayer1Human(true);
        form->menuBridge.menu().setPlayer2Human(secondIsPerson);
        form->menuBridge.menu().setPlanetCount(planets);
        form->match.newGame(form->menuBridge.menu().matchSetup());
        form->setView(true);
        ticks(120);
    }
    Tgraphe& board() { return form->matchLink.board()->board(); }
    const Camera& camera() { return form->cameraRig.camera(); }
    glm::vec3 eye() { return camera().absolutePosition(); }
    glm::vec3 look() { return camera().lookPoint(); }
    // The point on the plane across the view through the aim point, under a pixel.
    glm::vec3 underPixel(glm::vec2 pixel) {
        const Ray ray = screenToRay(camera(), pixel.x, pixel.y);
        const glm::vec3 forward = glm::normalize(look() - eye());
        return ray.start + ray.direction * (glm::dot(look() - ray.start, forward) /
                                            glm::dot(ray.direction, forward));
    }
    glm::vec2 pixelOf(const glm::vec3& world) {
        const glm::vec3 p = camera().project(world);
        return {p.x, p.y};
    }
    // The aim point of a live link clear of every other by `clear` pixels.
    std::optional<AimPoint> clearAim(float clear) {
        for (const AimPoint& p :
             aimPoints(*form->matchLink.board(), camera(), form->cameraRig.freeArea()))
            if (p.clearance >= clear) return p;
        return std::nullopt;
    }
    // A pixel off every link, with room for a 100-pixel drag to the right inside the free area.
    std::optional<glm::ivec2> skyPixel() {
        const FreeArea area = form->cameraRig.freeArea();
        for (int y = 150; y < 450; y += 10)
            for (int x = 100; x < 500; x += 10)
                if (area.contains(glm::vec2(x, y), 10) && area.contains(glm::vec2(x + 100, y), 10) &&
                    !form->matchLink.board()->linkUnder(camera(), glm::vec2(x, y), 12))
                    return glm::ivec2(x, y);
        return std::nullopt;
    }
    void pointAt(glm::vec2 p) {
        frame.pointerX = static_cast<int>(p.x);
        frame.pointerY = static_cast<int>(p.y);
        form->pointer.pointerMove(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    void click(glm::vec2 p, glm::vec2 release) {
        form->pointer.pointerDown(PointerButton::Left, static_cast<int>(p.x), static_cast<int>(p.y));
        form->pointer.pointerUp(PointerButton::Left, static_cast<int>(release.x),
                                static_cast<int>(release.y));
    }
    // Frames with the timers serviced, as the game loop runs them.
    void play(int frames) {
        for (int i = 0; i < frames; ++i) {
            tick();
            form->timers.service(time);
        }
    }
};

TEST(SteadyView, IsTheDefaultAndTheOptionBringsBackTheFollowingCamera) {
    AimGame g(false, 20);
    EXPECT_TRUE(g.form->cameraRig.steady());
    Settings s = g.form->menuBridge.menu().settings();
    s.cameraFollows = true;
    g.form->menuBridge.menu().showSettings(s);
    EXPECT_FALSE(g.form->cameraRig.steady());
    s.cameraFollows = false;
    g.form->menuBridge.menu().showSettings(s);
    EXPECT_TRUE(g.form->cameraRig.steady());
}

TEST(SteadyView, APersonsTurnHoldsStillAndTheComputersCutGlidesBeforeIt) {
    AimGame g(false, 20);
    ASSERT_TRUE(g.form->match.personToMove());
    ASSERT_FALSE(g.form->cameraRig.gliding());
    EXPECT_TRUE(g.form->cameraRig.boardFramed());
    // The pointer roams over planets and links for five seconds: nothing turns.
    const glm::vec3 eye = g.eye(), look = g.look();
    for (int k = 0; k < 300; ++k) {
        g.pointAt({120.0f + (k * 37) % 560, 120.0f + (k * 53) % 380});
        g.tick();
    }
    EXPECT_EQ(g.eye(), eye);
    EXPECT_EQ(g.look(), look);
    // The person cuts; in the computer's pause the view may glide, and it has stopped by the
    // computer's cut, which comes once the link is in view.
    const auto aim = g.clearAim(3);
    ASSERT_TRUE(aim);
    g.pointAt(aim->pixel);
    g.click(aim->pixel, aim->pixel);
    ASSERT_TRUE(g.form->match.computerToMove());
    const std::size_t cuts = g.form->match.cutHistory().size();
    for (int k = 0; k < 60 * 12 && g.form->match.cutHistory().size() == cuts; ++k) {
        g.tick();
        g.form->timers.service(g.time);
    }
    ASSERT_EQ(g.form->match.cutHistory().size(), cuts + 1) << "the computer cut";
    ASSERT_TRUE(g.form->match.personToMove() || !g.form->match.gameInProgress());
    EXPECT_FALSE(g.form->cameraRig.gliding());
    const glm::vec3 after = g.eye(), afterLook = g.look();
    g.ticks(300);
    EXPECT_EQ(g.eye(), after) << "the person's turn begins in a still view";
    EXPECT_EQ(g.look(), afterLook);
}

TEST(SteadyView, ADragTurnsTheViewAsFarAsThePointerGoesAndNoFarther) {
    AimGame g(false, 20);
    const glm::vec3 look = g.look();
    const glm::vec3 before = glm::normalize(g.eye() - look);
    // Pressed off every link, dragged 100 pixels across and released, all in the free area.
    const auto sky = g.skyPixel();
    ASSERT_TRUE(sky);
    g.form->pointer.pointerDown(PointerButton::Left, sky->x, sky->y);
    g.form->pointer.pointerMove(sky->x + 100, sky->y);
    g.form->pointer.pointerUp(PointerButton::Left, sky->x + 100, sky->y);
    const glm::vec3 turned = glm::normalize(g.eye() - look);
    const float degrees = glm::degrees(std::acos(std::clamp(glm::dot(before, turned), -1.0f, 1.0f)));
    EXPECT_NEAR(degrees, 29, 1.5);
    EXPECT_EQ(g.form->match.cutHistory().size(), 0u);
    const glm::vec3 eye = g.eye();
    g.ticks(120);
    EXPECT_EQ(g.eye(), eye) << "no spin goes on after the drag";
}

TEST(SteadyView, TheWheelZoomsTowardThePointerAndTheZoomStays) {
    AimGame g(false, 60);
    const glm::vec2 pixel(520, 260);
    const glm::vec3 anchor = g.underPixel(pixel);
    const float before = glm::length(g.look() - g.eye());
    g.pointAt(pixel);
    g.form->pointer.wheel(2 * 120);
    EXPECT_NEAR(glm::length(g.look() - g.eye()), before / std::pow(1.15f, 2.0f), 1e-3f);
    EXPECT_LT(glm::length(g.pixelOf(anchor) - pixel), 0.5f) << "the point under the pointer stays";
    EXPECT_TRUE(g.form->cameraRig.ownView());
    const glm::vec3 eye = g.eye();
    g.ticks(600);
    EXPECT_EQ(g.eye(), eye) << "ten seconds on, the zoom is where the person left it";
    // From the whole board to a few planets filling the view, and no farther either way.
    g.form->pointer.wheel(120 * 100);
    EXPECT_NEAR(glm::length(g.look() - g.eye()), 4.0f, 1e-3f);
    g.form->pointer.wheel(-120 * 200);
    const float farthest = glm::length(g.look() - g.eye());
    g.form->apply(Intent{IntentKind::frameBoard});
    g.ticks(60);
    EXPECT_GT(farthest, glm::length(g.look() - g.eye()) * 1.5f);
}

TEST(SteadyView, ARightDragPansHomeFramesTheWholeBoardAgain) {
    AimGame g(false, 60);
    ASSERT_TRUE(g.form->cameraRig.boardFramed());
    const glm::vec2 from(400, 300), to(460, 250);
    const glm::vec3 grabbed = g.underPixel(from);
    g.form->pointer.pointerDown(PointerButton::Right, static_cast<int>(from.x), static_cast<int>(from.y));
    g.form->pointer.pointerMove(static_cast<int>(to.x), static_cast<int>(to.y));
    g.form->pointer.pointerUp(PointerButton::Right, static_cast<int>(to.x), static_cast<int>(to.y));
    EXPECT_LT(glm::length(g.pixelOf(grabbed) - to), 0.5f) << "the board follows the drag";
    EXPECT_EQ(g.form->match.cutHistory().size(), 0u) << "a pan cuts nothing";
    // Keys pan too.
    const glm::vec3 eye = g.eye();
    g.form->pointer.keyDown('d');
    EXPECT_GT(glm::length(g.eye() - eye), 0.01f);
    g.form->pointer.keyDown(keys::Home);
    EXPECT_FALSE(g.form->cameraRig.ownView());
    g.ticks(60);
    EXPECT_FALSE(g.form->cameraRig.gliding());
    EXPECT_TRUE(g.form->cameraRig.boardFramed());
}

TEST(SteadyView, TheComputersCutKeepsThePersonsZoom) {
    AimGame g(false, 60);
    const auto aim = g.clearAim(4);
    ASSERT_TRUE(aim);
    g.pointAt(aim->pixel);
    g.form->pointer.wheel(120);
    const float zoomed = glm::length(g.look() - g.eye());
    const auto again = g.clearAim(4);
    ASSERT_TRUE(again);
    g.pointAt(again->pixel);
    g.click(again->pixel, again->pixel);
    ASSERT_EQ(g.form->match.cutHistory().size(), 1u);
    g.play(60 * 12);
    ASSERT_GE(g.form->match.cutHistory().size(), 2u);
    EXPECT_NEAR(glm::length(g.look() - g.eye()), zoomed, 1e-3f);
}

TEST(PressAndRelease, OnlyTheLinkUnderThePressIsCutAndOnlyWhenReleasedOnIt) {
    AimGame g(true, 20);
    const auto aim = g.clearAim(12);
    ASSERT_TRUE(aim);
    // A hint lights a link; a click in empty sky cuts nothing, the hint stays lit.
    g.form->pointer.keyDown('h');
    const TArete* hinted = g.board().selectedArete;
    ASSERT_NE(hinted, nullptr);
    const auto skyPixel = g.skyPixel();
    ASSERT_TRUE(skyPixel);
    const glm::vec2 sky(*skyPixel);
    g.click(sky, sky);
    EXPECT_EQ(g.form->match.cutHistory().size(), 0u);
    EXPECT_EQ(g.board().selectedArete, hinted);
    // Pressed on a link and released well off it: nothing.
    g.click(aim->pixel, aim->pixel + glm::vec2(0, 40));
    EXPECT_EQ(g.form->match.cutHistory().size(), 0u);
    // Pressed on a link and released within its reach: that link, whatever was lit before.
    g.form->pointer.keyDown('h');
    g.click(aim->pixel, aim->pixel + glm::vec2(3, 0));
    ASSERT_EQ(g.form->match.cutHistory().size(), 1u);
    EXPECT_EQ(g.form->match.cutHistory().back().number, aim->number);
}

TEST(AimPoints, EveryClearAimPointPicksItsOwnLink) {
    struct Case {
        int width, height, planets;
        unsigned seed;
    };
    for (const Case c : {Case{800, 600, 20, 3}, Case{800, 600, 100, 4}, Case{1024, 768, 60, 5}}) {
        AimGame g(true, c.planets, c.seed);
        g.frame.setBounds({0, 0, c.width, c.height});
        g.form->windowGlide.setTargets(0, 0, c.width, c.height);
        g.form->apply(Intent{IntentKind::frameBoard});
        g.ticks(60);
        int checked = 0;
        for (const AimPoint& p :
             aimPoints(*g.form->matchLink.board(), g.camera(), g.form->cameraRig.freeArea())) {
            if (p.clearance < 2) continue;
            const TArete* picked = g.form->matchLink.board()->linkUnder(
                g.camera(), p.pixel, g.form->pointer.linkReach());
            ASSERT_NE(picked, nullptr) << c.planets << " planets, link " << p.number;
            EXPECT_EQ(picked->number, p.number) << c.planets << " planets";
            ++checked;
        }
        EXPECT_GT(checked, c.planets / 2) << c.planets << " planets";
    }
}

TEST(BoardMarks, CountsBesideThePlanetsAndThePreviewOfACut) {
    AimGame g(true, 20);
    g.tick();
    int shown = 0;
    for (const auto& s : g.board().listSommets) {
        const HudText& count = g.form->boardMarks.planetCount(s->index);
        if (!count.visible) continue;
        ++shown;
        EXPECT_EQ(count.text, std::to_string(s->degree));
    }
    EXPECT_GT(shown, 15);
    // Cut until a lit link would capture; its preview counts the captures.
    for (int guard = 0; guard < 60 && g.form->match.gameInProgress(); ++guard) {
        const TArete* capturing = nullptr;
        for (const auto& a : g.board().listAretes)
            if (!a->removed && capturesOfCut(*a) > 0) capturing = a.get();
        if (capturing) {
            g.form->apply(Intent::light(capturing->number, LightSource::keys));
            g.tick();
            const int seat = g.form->match.currentSeat();
            EXPECT_EQ(g.form->boardMarks.previewCaptures(), capturesOfCut(*capturing));
            EXPECT_TRUE(g.form->boardMarks.captureCount().visible);
            EXPECT_EQ(g.form->boardMarks.captureCount().text,
                      "+" + std::to_string(capturesOfCut(*capturing)));
            // The planet goes to the mover and keeps its colour once the fire is out.
            const Tsommet* taken = capturing->sommet1->degree == 1 ? capturing->sommet1 : capturing->sommet2;
            g.form->apply(Intent::cut(capturing->number, LightSource::keys));
            g.ticks(60 * 8);
            const PlanetView& view = g.form->matchLink.board()->planet(taken->index);
            EXPECT_TRUE(view.visible);
            EXPECT_EQ(view.material, capturedMaterial(seat));
            EXPECT_NEAR(view.scale.x, PlanetView::capturedScale, 0.01f);
            EXPECT_TRUE(view.fires.empty());
            return;
        }
        for (const auto& a : g.board().listAretes)
            if (!a->removed) {
                g.form->apply(Intent::cut(a->number, LightSource::keys));
                break;
            }
    }
    FAIL() << "no cut captured";
}

TEST(TakeBack, InTheComputersPauseTheAnnouncedCutIsDroppedAndNeverMade) {
    AimGame g(false, 20);
    const auto aim = g.clearAim(3);
    ASSERT_TRUE(aim);
    g.click(aim->pixel, aim->pixel);
    ASSERT_TRUE(g.form->match.computerToMove());
    ASSERT_GE(g.form->match.plannedCut(), 0);
    ASSERT_TRUE(g.form->timers.computerArmed());
    g.form->pointer.keyDown(keys::Backspace);
    EXPECT_TRUE(g.form->match.personToMove());
    EXPECT_EQ(g.form->match.cutHistory().size(), 0u);
    EXPECT_EQ(g.form->match.plannedCut(), -1);
    EXPECT_FALSE(g.form->timers.computerArmed());
    EXPECT_FALSE(g.board().arete(aim->number).removed);
    // Its timer would have fired by now: nothing is cut, the person is still to move.
    g.form->computerTimerFired();
    g.play(60 * 6);
    EXPECT_EQ(g.form->match.cutHistory().size(), 0u);
    EXPECT_TRUE(g.form->match.personToMove());
}

} // namespace
} // namespace vx
