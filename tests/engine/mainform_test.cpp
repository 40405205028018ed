// The main window object's scene make-up and frame step, headless with a fixed time step.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "board/graphe.h"
#include "engine/scene/sprite.h"
#include "formfixture.h"

namespace vx {
namespace {

using testing::FormFixture;

// The root steps its children from the last to the first: the camera target and the camera go
// first, then the scores, the turn marker, the frame, the controls and the light, and a
// board's view, put first among them, steps last, after everything it borrows has moved.
TEST(FormMakeUp, TheRootStepsTheCameraFirstAndTheBoardLast) {
    FormFixture f;
    TForm1& form = *f.form;
    const Node& root = form.world.scene().root;
    auto place = [&root](const Node& node) {
        for (std::size_t k = 0; k < root.childCount(); ++k)
            if (&root.child(k) == &node) return static_cast<long>(k);
        return -1L;
    };
    const std::vector<const Node*> steppedLastToFirst = {
        &form.world.mainlight(),   &form.world.controls(),  &form.hud.banner(),
        &form.hud.turnMarker(),    &form.hud.p1score(),     &form.hud.resultTitle(),
        &form.cameraRig.camera(), &form.cameraRig.target()};
    for (std::size_t k = 0; k < steppedLastToFirst.size(); ++k) {
        ASSERT_GE(place(*steppedLastToFirst[k]), 0) << k;
        if (k > 0)
            EXPECT_LT(place(*steppedLastToFirst[k - 1]), place(*steppedLastToFirst[k])) << k;
    }
    const std::size_t children = root.childCount();
    Tgraphe board;
    form.matchLink.boardCreated(board);
    ASSERT_NE(form.matchLink.board(), nullptr);
    EXPECT_EQ(&root.child(0), form.matchLink.board());
    EXPECT_EQ(root.childCount(), children + 1);
    form.matchLink.boardDiscarded(board);
    EXPECT_EQ(form.matchLink.board(), nullptr);
    EXPECT_EQ(root.childCount(), children);
    EXPECT_EQ(&root.child(0), &form.world.mainlight());
    f.form.reset();
}

// At start the camera looks at its aim point from the menu view, the computer waits for no
// one, its pause is the command line's, and the textures come from the asset folder.
TEST(FormMakeUp, TheWindowStartsInTheMenuWithTheCameraOnItsAimPoint) {
    FormFixture f;
    TForm1& form = *f.form;
    EXPECT_EQ(form.cameraRig.camera().target, &form.cameraRig.target());
    EXPECT_FALSE(form.inGameView());
    EXPECT_FALSE(form.timers.computerArmed());
    EXPECT_EQ(form.timers.computerPause(), 1500);
    EXPECT_EQ(form.world.scene().materials.textureDirectory, "/nonexistent/textures");
    EXPECT_EQ(form.world.scene().camera, &form.cameraRig.camera());
}

TEST(FormMakeUp, FiveHundredAndOneStarsInAShellAroundTheOrigin) {
    FormFixture f;
    const Node& stars = f.form->world.stars();
    ASSERT_EQ(stars.childCount(), 501u);
    int beyondSeventyFive = 0;
    for (auto& c : stars.children()) {
        auto* s = dynamic_cast<const Sprite*>(c.get());
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->material, "star1");
        EXPECT_FALSE(s->depthWrite);
        EXPECT_GE(s->width, 1.0f);
        EXPECT_LT(s->width, 1.6f);
        EXPECT_EQ(s->width, s->height);
        float d = glm::length(s->position);
        EXPECT_GE(d, 49.999f);
        EXPECT_LE(d, 100.001f);
        if (d > 75)
            ++beyondSeventyFive;
    }
    // 50 + 50 sqrt(r) puts three quarters of the stars beyond 75.
    EXPECT_GT(beyondSeventyFive, 501 * 0.65);
    EXPECT_LT(beyondSeventyFive, 501 * 0.85);
}

TEST(FormFrameStep, LightFollowsTheCameraInTheSameFrame) {
    FormFixture f;
    f.form->cameraRig.wheelZoom(2500, f.time); // the zoom moves the camera on every frame
    for (int i = 0; i < 30; ++i) {
        f.tick();
        glm::vec3 expected = f.form->cameraRig.camera().absolutePosition() + glm::vec3(2, 0, 0);
        glm::vec3 light = f.form->world.mainlight().absolutePosition();
        ASSERT_NEAR(glm::length(light - expected), 0, 1e-4) << "frame " << i;
    }
}

TEST(FormFrameStep, SetViewAimsTheCameraAndDropsDragAndTurn) {
    FormFixture f;
    Tgraphe board;
    f.form->matchLink.boardCreated(board);
    board.generate(10);
    f.form->matchLink.board()->position = {1, 2, 3};
    // A drag that turns the view: a press in the middle of the game view, nothing lit.
    f.form->setView(true);
    f.form->pointer.pointerDown(PointerButton::Left, 400, 300);
    ASSERT_TRUE(f.form->pointer.turning());
    f.form->windowGlide.setWindowDrag(true);
    f.form->setView(true);
    EXPECT_TRUE(f.form->inGameView());
    EXPECT_EQ(f.form->cameraRig.target().goal, glm::vec3(1, 2, 3));
    EXPECT_FALSE(f.form->pointer.turning());
    EXPECT_FALSE(f.form->windowGlide.windowDrag());
    // The pointer in the band along the menu strip scrolls the view.
    f.form->pointer.pointerMove(400, 600 - 36 - 5);
    ASSERT_EQ(f.form->pointer.scrollBand(), ScrollBand::Bottom);
    f.form->setView(false);
    EXPECT_FALSE(f.form->inGameView());
    EXPECT_EQ(f.form->cameraRig.target().goal, f.form->world.menuAimPoint().absolutePosition());
    EXPECT_EQ(f.form->pointer.scrollBand(), ScrollBand::None);
}

TEST(FormFrameStep, BoardScaleTakesAFifthOfTheGapPerFrameWhateverTheStep) {
    for (double dt : {1.0, 0.001}) {
        FormFixture f;
        Tgraphe board;
        f.form->matchLink.boardCreated(board);
        board.generate(5);
        f.form->setView(false);
        double expected = 1;
        for (int i = 0; i < 5; ++i) {
            f.tick(dt);
            expected += (0.0001 - expected) * 0.2;
            EXPECT_NEAR(f.form->matchLink.board()->scale.x, expected, 1e-6);
        }
        f.ticks(60, dt);
        EXPECT_LT(f.form->matchLink.board()->scale.y, 0.001f);
        f.form->setView(true);
        f.ticks(12, dt);
        EXPECT_GT(f.form->matchLink.board()->scale.z, 0.93f);
        EXPECT_LT(f.form->matchLink.board()->scale.z, 1.0f);
    }
}

TEST(FormFrameStep, WindowGlidesAndLandsExactlyOnItsTarget) {
    FormFixture f(1600, 1200);
    TForm1& form = *f.form;
    Bounds start = f.frame.bounds();
    form.windowGlide.setTargets(300, 17, 1024, 768);
    f.tick(0.1);
    // One frame: round(800 + 224 * 0.3) = 867; round(600 + 168 * 0.3) = 650.
    EXPECT_EQ(f.frame.bounds().width, 867);
    EXPECT_EQ(f.frame.bounds().height, 650);
    int frames = 1;
    Bounds prev = f.frame.bounds();
    while (!(f.frame.bounds() == Bounds{300, 17, 1024, 768}) && frames < 2000) {
        f.tick(1.0 / 60);
        Bounds b = f.frame.bounds();
        // Never past the target, never back.
        EXPECT_LE(b.width, 1024);
        EXPECT_GE(b.width, prev.width);
        EXPECT_GE(b.left, std::min(start.left, 300));
        EXPECT_LE(b.left, std::max(start.left, 300));
        prev = b;
        ++frames;
    }
    EXPECT_EQ(f.frame.bounds(), (Bounds{300, 17, 1024, 768}));
    EXPECT_LT(frames, 2000);
    int moves = f.frame.moves;
    f.ticks(10);
    EXPECT_EQ(f.frame.moves, moves);
}

TEST(FormFrameStep, GlideNeverStallsShortOfTheTargetAtHighFrameRates) {
    for (double dt : {1.0 / 60, 1.0 / 1000}) {
        FormFixture f(1600, 1200);
        f.form->windowGlide.resizeTo(1000, f.form->windowGlide.targetHeight());
        int frames = 0;
        while (f.frame.bounds().width != 1000 && frames < 100000) {
            int before = f.frame.bounds().width;
            f.tick(dt);
            ASSERT_GT(f.frame.bounds().width, before) << "stalled at " << before;
            ++frames;
        }
        EXPECT_EQ(f.frame.bounds().width, 1000);
    }
}

TEST(FormFrameStep, WindowWiderThanTheScreenEndsWithANegativeLeftEdge) {
    FormFixture f(800, 600);
    TForm1& form = *f.form;
    form.windowGlide.resizeTo(1024, 768);
    f.ticks(600);
    Bounds b = f.frame.bounds();
    EXPECT_EQ(b.width, 1024);
    EXPECT_EQ(b.height, 768);
    EXPECT_EQ(b.left, 800 - 1024);
    EXPECT_EQ(b.top, 600 - 768);
    EXPECT_EQ(form.windowGlide.targetLeft(), -224);
    EXPECT_EQ(form.windowGlide.targetTop(), -168);
}

TEST(FormFrameStep, WindowIsKeptOnTheScreen) {
    FormFixture f(1024, 768);
    TForm1& form = *f.form;
    form.windowGlide.moveTo(-50, 700);
    f.ticks(300);
    EXPECT_EQ(f.frame.bounds().left, 0);
    EXPECT_EQ(f.frame.bounds().top, 768 - 600);
    EXPECT_EQ(form.windowGlide.targetLeft(), 0);
    EXPECT_EQ(form.windowGlide.targetTop(), 168);
}

TEST(FormFrameStep, StaysOnTopExactlyAtFullScreenHeight) {
    FormFixture f(1024, 768);
    f.form->windowGlide.resizeTo(1024, 768);
    f.tick();
    EXPECT_TRUE(f.frame.stayOnTop());
    f.form->windowGlide.resizeTo(800, 600);
    f.tick();
    EXPECT_FALSE(f.frame.stayOnTop());
}

TEST(FormFrameStep, SpinHalvesEverySecond) {
    FormFixture f;
    f.form->cameraRig.addSpin(80, -40);
    f.ticks(10, 0.1);
    EXPECT_NEAR(f.form->cameraRig.spinX(), 40, 1e-3);
    EXPECT_NEAR(f.form->cameraRig.spinY(), -20, 1e-3);
}

TEST(FormFrameStep, ZoomStaysWithinItsRangeAndTheCameraGlidesToIt) {
    FormFixture f;
    // A wheel turned far beyond the range, one way then the other.
    f.form->cameraRig.wheelZoom(5e6f, f.time);
    f.tick();
    EXPECT_EQ(f.form->cameraRig.desiredDistance(), 20);
    EXPECT_EQ(f.form->cameraRig.wheelAccum(), 0);
    f.ticks(1200);
    EXPECT_NEAR(f.form->cameraRig.camera().distanceToTarget(), 20, 0.05);
    f.form->cameraRig.wheelZoom(-5e6f, f.time);
    f.tick();
    EXPECT_EQ(f.form->cameraRig.desiredDistance(), 100);
    f.ticks(1200);
    EXPECT_NEAR(f.form->cameraRig.camera().distanceToTarget(), 100, 0.2);
}

TEST(FormFrameStep, FrameRateLabelEverySecondShownOnlyInDebugMode) {
    FormFixture f;
    for (int i = 0; i < 60; ++i) {
        f.tick(1.0 / 60);
        f.form->timers.frameDrawn();
        f.form->timers.service(f.time);
    }
    EXPECT_EQ(f.form->menuBridge.menu().frameRateLabel->caption, "FPS: 60.00");
    EXPECT_FALSE(f.form->menuBridge.menu().frameRateLabel->visible);
    f.form->requestView(ViewRequest{0, false, true});
    f.tick();
    EXPECT_TRUE(f.form->menuBridge.menu().frameRateLabel->visible);
    // It covers no control, in either view, whatever the window's size.
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1024, 768}}) {
        f.form->windowGlide.setTargets(0, 0, width, height);
        for (bool game : {false, true}) {
            if (game) f.form->match.newGame(f.form->menuBridge.menu().matchSetup());
            f.form->setView(game);
            f.ticks(300);
            const GuiRect label = f.form->menuBridge.menu().frameRateLabel->rect;
            forEachControl(f.form->world.controls(), [&](GuiControl& c) {
                if (!c.takesFocus() || !c.shown()) return;
                const bool apart = c.rect.left >= label.left + label.width ||
                                   label.left >= c.rect.left + c.rect.width ||
                                   c.rect.top >= label.top + label.height ||
                                   label.top >= c.rect.top + c.rect.height;
                EXPECT_TRUE(apart) << c.name << " under the frame counter, " << width
                                   << (game ? ", game view" : ", menu view");
            });
        }
    }
}

TEST(FormFrameStep, IsOnScreenIsTheWindowsPixelRectangle) {
    FormFixture f;
    struct Case {
        double x, y;
        bool on;
    };
    for (Case c : {Case{0, 0, true}, Case{799.5, 599.5, true}, Case{800, 10, false},
                   Case{10, 600, false}, Case{-0.1, 10, false}, Case{10, -0.1, false}}) {
        EXPECT_EQ(f.form->windowGlide.isOnScreen(c.x, c.y), c.on) << c.x << "," << c.y;
    }
}

TEST(FormFrameStep, PointerSpriteFollowsThePointerAndFades) {
    FormFixture f;
    f.frame.pointerX = 300;
    f.frame.pointerY = 200;
    f.tick(1.0);
    Bounds b = f.frame.bounds();
    EXPECT_EQ(f.form->pointer.pointerSprite().position,
              glm::vec3(300 - b.left + 12, 200 - b.top + 12, 0));
    EXPECT_NEAR(f.form->pointer.pointerSprite().tint.a, 0.95 * 0.9, 1e-5);
    EXPECT_EQ(f.form->pointer.pointerSprite().material, "mouse");
    f.form->windowGlide.setWindowDrag(true);
    f.tick();
    EXPECT_EQ(f.form->pointer.pointerSprite().material, "mousedrag");
    f.form->windowGlide.setWindowDrag(false);
    f.form->setView(true);
    f.form->pointer.pointerMove(800 - 8 - 5, 300);
    f.tick();
    EXPECT_EQ(f.form->pointer.pointerSprite().material, "mousedir");
    // The right band's arrow turned a quarter clockwise, to point right.
    EXPECT_EQ(f.form->pointer.pointerSprite().rotation.z, 90);
}

// Ticks until the view reports itself still, up to a minute of frames; the seconds it took.
double secondsUntilStill(FormFixture& f, double dt = 1.0 / 60) {
    for (int i = 0; i < 3600; ++i) {
        f.tick(dt);
        if (!f.form->viewMoving())
            return i * dt;
    }
    return -1;
}

TEST(FormFrameStep, ViewIsStillOnlyOnceNothingMovesInTheMenu) {
    FormFixture f;
    // At start the window glides, the menu slides in and the camera backs away.
    f.tick();
    EXPECT_TRUE(f.form->viewMoving());
    ASSERT_GE(secondsUntilStill(f), 0) << "the menu never came to rest";
    EXPECT_TRUE(f.form->menuBridge.menu().menuAtRest(800, 600, false));
    // Still at a tenth of a second a frame too, as the resting frames go.
    f.ticks(20, 0.1);
    EXPECT_FALSE(f.form->viewMoving());

    struct Case {
        const char* name;
        std::function<void(FormFixture&)> act;
    } cases[] = {
        {"the pointer moves", [](FormFixture& g) { g.frame.pointerX += 3; }},
        {"the window is sent elsewhere",
         [](FormFixture& g) {
             g.form->windowGlide.moveTo(g.form->windowGlide.targetLeft() + 40,
                                        g.form->windowGlide.targetTop());
         }},
        // On the strip along the top, where a press holds the window for a drag.
        {"a button is held",
         [](FormFixture& g) { g.form->pointer.pointerDown(PointerButton::Left, 400, 20); }},
        {"the view spins", [](FormFixture& g) { g.form->cameraRig.addSpin(30, 0); }},
        {"the game view shows", [](FormFixture& g) { g.form->setView(true); }},
    };
    for (const Case& c : cases) {
        c.act(f);
        f.tick();
        EXPECT_TRUE(f.form->viewMoving()) << c.name;
        // Undone, the view comes to rest again.
        if (f.form->pointer.buttonDown())
            f.form->pointer.pointerUp(PointerButton::Left, 400, 20);
        if (f.form->inGameView())
            f.form->setView(false);
        EXPECT_GE(secondsUntilStill(f), 0) << "after: " << c.name;
    }
}

// A view at rest stays exactly where it is, so that a frame of it can be the same picture as
// the frame before: the camera's approach and a spin slowing by halves would otherwise move it
// by ever smaller amounts for good.
TEST(FormFrameStep, ACameraAtRestStopsExactly) {
    FormFixture f;
    const std::function<void(FormFixture&)> starts[] = {
        [](FormFixture&) {},
        [](FormFixture& g) { g.form->cameraRig.addSpin(30, -20); },
        [](FormFixture& g) { g.form->cameraRig.wheelZoom(3, g.time); },
    };
    for (std::size_t i = 0; i < std::size(starts); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        starts[i](f);
        ASSERT_GE(secondsUntilStill(f), 0);
        // At the resting frames' pace, the camera stops for good within ten seconds.
        const Camera& camera = f.form->cameraRig.camera();
        glm::vec3 eye = camera.absolutePosition(), look = camera.lookPoint();
        int steps = 0;
        for (; steps < 100; ++steps) {
            f.tick(0.1);
            if (camera.absolutePosition() == eye && camera.lookPoint() == look)
                break;
            eye = camera.absolutePosition();
            look = camera.lookPoint();
        }
        std::printf("stopped %.1f s after the view counted as still\n", steps * 0.1);
        ASSERT_LT(steps, 100) << "the camera still creeps";
        f.ticks(100, 0.1);
        EXPECT_EQ(camera.absolutePosition(), eye);
        EXPECT_EQ(camera.lookPoint(), look);
        EXPECT_NEAR(camera.distanceToTarget(), f.form->cameraRig.desiredDistance(),
                    1e-3 * f.form->cameraRig.desiredDistance());
    }
}

// The flight in from afar at start-up is over within three seconds, at sixty frames a second
// and at the ten of a busy machine, and the camera then stands still.
TEST(FormFrameStep, TheOpeningFlightIsOverWithinThreeSeconds) {
    for (double step : {1.0 / 60, 0.1}) {
        SCOPED_TRACE("frames of " + std::to_string(step) + " s");
        FormFixture f;
        const Camera& camera = f.form->cameraRig.camera();
        const glm::vec3 start = camera.absolutePosition();
        double seconds = 0;
        glm::vec3 eye = start;
        for (; seconds < 10; seconds += step) {
            f.tick(step);
            if (camera.absolutePosition() == eye && eye != start)
                break;
            eye = camera.absolutePosition();
        }
        EXPECT_LT(seconds, 3.0);
        EXPECT_NEAR(camera.distanceToTarget(), f.form->cameraRig.desiredDistance(),
                    1e-3 * f.form->cameraRig.desiredDistance());
    }
}

TEST(FormFrameStep, ComputersTurnKeepsTheViewMoving) {
    FormFixture f;
    ASSERT_GE(secondsUntilStill(f), 0);
    f.form->timers.armComputer(true, f.time);
    // Half a second: under the computer's pause, so its timer is still running.
    f.ticks(30);
    EXPECT_TRUE(f.form->viewMoving());
    f.form->timers.armComputer(false, f.time);
    EXPECT_GE(secondsUntilStill(f), 0);
}

} // namespace
} // namespace vx
