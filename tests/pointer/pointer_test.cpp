// The pointer, the wheel and the keys on a headless window: picking and cutting, turning,
// zooming, the scroll bands, the window drag, the pointer image and the hover halo.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "formfixture.h"
#include "scene/vecconvert.h"

namespace vx {
namespace {

using testing::FormFixture;

// A game on a small board in the game view, the camera settled, player 1 to move.
struct PointerGame : FormFixture {
    explicit PointerGame(bool secondIsHuman = true, const char* planets = "6") {
        form->menuBridge.menu().setPlayer1Human(true);
        form->menuBridge.menu().setPlayer2Human(secondIsHuman);
        form->menuBridge.menu().setPlanetCount(std::stoi(planets));
        form->match.newGame(form->menuBridge.menu().matchSetup());
        EXPECT_EQ(form->match.currentSeat(), 0);
        form->setView(true);
        ticks(240);
    }
    Tgraphe& board() { return form->matchLink.board()->board(); }
    // A pixel of the view over one of the live edges' asteroids, clear of the bands and strips.
    std::optional<glm::ivec2> pixelOverAnEdge() {
        const Camera& camera = form->cameraRig.camera();
        for (int n = 0; n < static_cast<int>(form->matchLink.board()->areteCount()); ++n) {
            AreteView& view = form->matchLink.board()->arete(n);
            if (view.arete().removed) continue;
            for (Asteroid* a : view.listAsteroids) {
                glm::vec3 w = a->absolutePosition();
                if (!camera.inFront(w)) continue;
                glm::vec3 p = camera.project(w);
                glm::ivec2 pixel{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
                if (pixel.x < 80 || pixel.x > 720 || pixel.y < 120 || pixel.y > 500) continue;
                form->pointer.pointerMove(pixel.x, pixel.y);
                if (board().selectedArete) return pixel;
            }
        }
        return std::nullopt;
    }
    // A pixel in the middle of the view where the ray meets no edge.
    std::optional<glm::ivec2> emptyPixel() {
        for (int y = 130; y <= 490; y += 20)
            for (int x = 90; x <= 710; x += 20) {
                form->pointer.pointerMove(x, y);
                if (!board().selectedArete && !form->pointer.hoveredPlanet())
                    return glm::ivec2{x, y};
            }
        return std::nullopt;
    }
};

TEST(PointerGeometry, FrameZoneAndScrollBands) {
    struct Case {
        int width, height, x, y;
        bool frame;
        ScrollBand band;
    };
    constexpr ScrollBand none = ScrollBand::None, top = ScrollBand::Top, right = ScrollBand::Right,
                         bottom = ScrollBand::Bottom, left = ScrollBand::Left;
    // The bands reach 16 pixels in at 800 x 600 and 20 at 1024 x 768.
    const Case cases[] = {
        {800, 600, 400, 57, true, none},
        {800, 600, 400, 58, false, none},
        {800, 600, 400, 59, false, top},
        {800, 600, 400, 73, false, top},
        {800, 600, 400, 74, false, none},
        {800, 600, 7, 300, true, none},
        {800, 600, 9, 300, false, left},
        {800, 600, 23, 300, false, left},
        {800, 600, 24, 300, false, none},
        {800, 600, 777, 300, false, right},
        {800, 600, 776, 300, false, none},
        {800, 600, 792, 300, false, none},
        {800, 600, 793, 300, true, none},
        {800, 600, 400, 549, false, bottom},
        {800, 600, 400, 548, false, none},
        {800, 600, 400, 564, false, none},
        {800, 600, 400, 593, true, none},
        {1024, 768, 512, 77, false, top},
        {1024, 768, 512, 78, false, none},
        {1024, 768, 997, 384, false, right},
        {1024, 768, 996, 384, false, none},
        {1024, 768, 512, 713, false, bottom},
        {1024, 768, 512, 712, false, none},
        {1024, 768, 27, 384, false, left},
        {1024, 768, 28, 384, false, none},
        {1024, 768, 1017, 384, true, none},
        {1024, 768, 1016, 384, false, none},
        {1024, 768, 512, 761, true, none},
        // The top band wins over the side bands in the corners.
        {800, 600, 20, 70, false, top},
        {800, 600, 20, 555, false, bottom},
    };
    FormFixture f(1280, 1024);
    for (const Case& c : cases) {
        f.frame.setBounds({0, 0, c.width, c.height});
        EXPECT_EQ(f.form->pointer.inFrameZone(c.x, c.y), c.frame)
            << c.width << " " << c.x << "," << c.y;
        EXPECT_EQ(f.form->pointer.edgeBand(c.x, c.y), c.band)
            << c.width << " " << c.x << "," << c.y;
    }
}

TEST(PointerPress, WhatAPressStartsDependsOnWhereItFalls) {
    struct Case {
        bool gameView;
        int x, y;
        bool drag, turning, menuShown;
    };
    const Case cases[] = {
        {false, 400, 20, true, false, true},  // top strip in the menu view
        {true, 400, 20, true, false, false},  // top strip in the game view
        {true, 4, 300, true, false, false},   // left border
        {true, 400, 596, true, false, false}, // bottom border wins over the menu strip
        {true, 400, 570, false, false, true}, // the menu strip opens the menu
        {true, 400, 300, false, true, false}, // the middle turns the camera
        {false, 400, 300, false, false, true}, // the menu view never turns
    };
    for (const Case& c : cases) {
        FormFixture f;
        f.form->setView(c.gameView);
        f.form->pointer.pointerDown(PointerButton::Left, c.x, c.y);
        EXPECT_TRUE(f.form->pointer.buttonDown());
        EXPECT_EQ(f.form->windowGlide.windowDrag(), c.drag) << c.x << "," << c.y;
        EXPECT_EQ(f.form->pointer.turning(), c.turning) << c.x << "," << c.y;
        EXPECT_EQ(f.form->inGameView(), !c.menuShown) << c.x << "," << c.y;
        f.form->pointer.pointerUp(PointerButton::Left, c.x, c.y);
        EXPECT_FALSE(f.form->pointer.buttonDown());
        EXPECT_FALSE(f.form->windowGlide.windowDrag());
        EXPECT_FALSE(f.form->pointer.turning());
    }
}

TEST(PointerPress, WindowDragFollowsThePointerOnTheScreenOneToOne) {
    FormFixture f;
    f.frame.setBounds({100, 50, 800, 600});
    f.form->windowGlide.moveTo(300, f.form->windowGlide.targetTop()); // a glide in progress is stopped by the press
    // The pointer on the screen and in the window, the window at (left, top) when it is read.
    auto at = [&f](int sx, int sy) {
        f.frame.pointerX = sx;
        f.frame.pointerY = sy;
        Bounds b = f.frame.bounds();
        return glm::ivec2(sx - b.left, sy - b.top);
    };
    glm::ivec2 p = at(500, 70);
    f.form->pointer.pointerDown(PointerButton::Left, p.x, p.y);
    EXPECT_EQ(f.form->windowGlide.targetLeft(), 100);
    EXPECT_EQ(f.form->windowGlide.targetTop(), 50);
    struct Step {
        int screenX, screenY;
        // Where the window has got to by the time the move is read, as a glide or a window
        // manager may leave it.
        Bounds window;
        int left, top;
    };
    const Step steps[] = {
        {510, 75, {100, 50, 800, 600}, 110, 55},
        {580, 110, {104, 52, 800, 600}, 180, 90},  // the window lags behind
        {580, 110, {180, 90, 800, 600}, 180, 90},  // it catches up under a still pointer
        {560, 100, {230, 40, 800, 600}, 160, 80},  // a stale position reported
    };
    for (const Step& st : steps) {
        f.frame.setBounds(st.window);
        p = at(st.screenX, st.screenY);
        f.form->pointer.pointerMove(p.x, p.y);
        EXPECT_EQ(f.form->windowGlide.targetLeft(), st.left) << st.screenX << "," << st.screenY;
        EXPECT_EQ(f.form->windowGlide.targetTop(), st.top) << st.screenX << "," << st.screenY;
    }
    f.form->pointer.pointerUp(PointerButton::Left, p.x, p.y);
    EXPECT_FALSE(f.form->windowGlide.windowDrag());
    p = at(300, 60);
    f.form->pointer.pointerMove(p.x, p.y);
    EXPECT_EQ(f.form->windowGlide.targetLeft(), 160);
}

// The camera's angle about the vertical through its target, degrees.
double heading(const Camera& c) {
    glm::vec3 p = c.absolutePosition();
    return std::atan2(p.x, p.z) * 180 / M_PI;
}

TEST(PointerTurn, AHundredPixelDragTurnsTheFollowingViewAbout29DegreesAsItsSpinDiesOut) {
    FormFixture f;
    f.form->cameraRig.setSteady(false);
    f.form->setView(true);
    f.form->cameraRig.camera().setAbsolutePosition({0, 0, 30});
    f.form->pointer.pointerDown(PointerButton::Left, 300, 300);
    f.form->pointer.pointerMove(400, 300);
    f.form->pointer.pointerUp(PointerButton::Left, 400, 300);
    EXPECT_FLOAT_EQ(f.form->cameraRig.spinX(), 100);
    f.ticks(60);
    // The first second turns 20 degrees at first, halving: about 14.4.
    EXPECT_NEAR(heading(f.form->cameraRig.camera()), -14.5, 0.3);
    f.ticks(60 * 30);
    EXPECT_NEAR(heading(f.form->cameraRig.camera()), -29.0, 0.3);
    EXPECT_NEAR(glm::length(f.form->cameraRig.camera().absolutePosition()), 30.0, 1e-3);
}

TEST(PointerWheel, OneNotchAndTheZoomLimits) {
    FormFixture f;
    f.form->cameraRig.setSteady(false);
    f.form->pointer.wheel(120);
    f.tick(1.0 / 60);
    EXPECT_NEAR(f.form->cameraRig.desiredDistance(), 30 * std::pow(1.2, -24.0 / 60), 1e-9);
    EXPECT_FLOAT_EQ(f.form->cameraRig.wheelAccum(), 0);
    f.tick(1.0 / 60); // the accumulation was cleared by the last step
    EXPECT_NEAR(f.form->cameraRig.desiredDistance(), 30 * std::pow(1.2, -24.0 / 60), 1e-9);
    f.form->pointer.wheel(120 * 1000);
    f.tick();
    EXPECT_DOUBLE_EQ(f.form->cameraRig.desiredDistance(), 20);
    f.form->pointer.wheel(-120 * 1000);
    f.tick();
    EXPECT_DOUBLE_EQ(f.form->cameraRig.desiredDistance(), 100);
    // The camera glides to the new distance.
    f.ticks(60 * 30);
    EXPECT_NEAR(f.form->cameraRig.camera().distanceToTarget(), 100, 0.5);
}

TEST(PointerBands, TheTopBandClimbsOverTheTargetWithAnUnturnedArrow) {
    FormFixture f;
    f.form->cameraRig.setSteady(false);
    f.form->setView(true);
    f.form->cameraRig.camera().setAbsolutePosition({0, 0, 30});
    f.frame.pointerX = 400 + 0;
    f.frame.pointerY = 70;
    f.form->pointer.pointerMove(400, 70);
    EXPECT_EQ(f.form->pointer.scrollBand(), ScrollBand::Top);
    f.ticks(30);
    glm::vec3 p = f.form->cameraRig.camera().absolutePosition();
    // Five units up in half a second, then drawn back to the distance of 30.
    EXPECT_GT(p.y, 4.0f);
    EXPECT_NEAR(glm::length(p), 30, 0.5);
    EXPECT_EQ(f.form->pointer.pointerSprite().material, "mousedir");
    EXPECT_FLOAT_EQ(f.form->pointer.pointerSprite().rotation.z, 0);
}

TEST(PointerSprite, TheBandArrowPointsTheWayTheViewMovesAndFollowsThePointer) {
    struct Case {
        int x, y;
        const char* image;
        // The way the view moves on the screen (x right, y down); none off the bands.
        glm::vec2 way;
    };
    const Case cases[] = {{400, 300, "mouse", {0, 0}},    {400, 66, "mousedir", {0, -1}},
                          {784, 300, "mousedir", {1, 0}}, {400, 556, "mousedir", {0, 1}},
                          {16, 300, "mousedir", {-1, 0}}};
    FormFixture f;
    f.frame.setBounds({100, 40, 800, 600});
    f.form->windowGlide.moveTo(100, 40);
    f.form->setView(true);
    f.form->cameraRig.camera().setAbsolutePosition({0, 0, 30});
    for (const Case& c : cases) {
        f.frame.pointerX = 100 + c.x;
        f.frame.pointerY = 40 + c.y;
        f.form->pointer.pointerMove(c.x, c.y);
        const glm::vec3 eye = f.form->cameraRig.camera().absolutePosition();
        const glm::vec3 forward = glm::normalize(f.form->cameraRig.camera().lookPoint() - eye);
        const glm::vec3 right = glm::normalize(glm::cross(forward, glm::vec3(0, 1, 0)));
        const glm::vec3 up = glm::cross(right, forward);
        f.tick();
        EXPECT_EQ(f.form->pointer.pointerSprite().material, c.image) << c.x << "," << c.y;
        if (c.way == glm::vec2(0, 0)) {
            // The pointer image hangs from its top left corner.
            EXPECT_FLOAT_EQ(f.form->pointer.pointerSprite().position.x, static_cast<float>(c.x + 12));
            EXPECT_FLOAT_EQ(f.form->pointer.pointerSprite().position.y, static_cast<float>(c.y + 12));
            continue;
        }
        // The arrow's tip, 17 pixels ahead of the middle of the image, is on the pointer, and
        // the whole arrow (16 pixels to either side of its middle) inside the window.
        const glm::vec2 middle(f.form->pointer.pointerSprite().position);
        EXPECT_EQ(middle + 17.0f * c.way, glm::vec2(c.x, c.y)) << c.x << "," << c.y;
        EXPECT_TRUE(middle.x - 16 >= 0 && middle.x + 16 <= 800 && middle.y - 16 >= 0 &&
                    middle.y + 16 <= 600)
            << c.x << "," << c.y;
        // The camera's move this frame, seen on the screen.
        const glm::vec3 moved = f.form->cameraRig.camera().absolutePosition() - eye;
        const glm::vec2 view = glm::normalize(glm::vec2(glm::dot(moved, right), -glm::dot(moved, up)));
        EXPECT_GT(glm::dot(view, c.way), 0.99f) << c.x << "," << c.y;
        // The arrow image points up unturned; the sprite turns clockwise on the screen.
        const float a = glm::radians(f.form->pointer.pointerSprite().rotation.z);
        const glm::vec2 arrow(std::sin(a), -std::cos(a));
        EXPECT_GT(glm::dot(arrow, c.way), 0.99f) << c.x << "," << c.y;
    }
    // A still pointer fades slowly; a move brings it back.
    f.ticks(600);
    EXPECT_NEAR(f.form->pointer.pointerSprite().tint.a, std::pow(0.9, 10.0), 0.03);
    f.form->pointer.pointerMove(401, 300);
    EXPECT_FLOAT_EQ(f.form->pointer.pointerSprite().tint.a, 1);
}


TEST(PointerCut, PressAndReleaseOverAnEdgeCutsIt) {
    PointerGame g;
    auto pixel = g.pixelOverAnEdge();
    ASSERT_TRUE(pixel);
    TArete* edge = g.board().selectedArete;
    const int live = g.board().liveAreteCount();
    g.form->pointer.pointerDown(PointerButton::Left, pixel->x, pixel->y);
    EXPECT_FALSE(g.form->pointer.turning());
    EXPECT_EQ(g.form->pointer.pointerImage(), "mousedestroy");
    g.form->pointer.pointerUp(PointerButton::Left, pixel->x, pixel->y);
    EXPECT_TRUE(edge->removed);
    EXPECT_EQ(g.board().liveAreteCount(), live - 1);
    EXPECT_EQ(g.form->match.currentSeat(), 1);
}

TEST(PointerCut, MovingOffTheEdgeBeforeTheReleaseCutsNothing) {
    PointerGame g;
    auto empty = g.emptyPixel();
    ASSERT_TRUE(empty);
    auto pixel = g.pixelOverAnEdge();
    ASSERT_TRUE(pixel);
    const int live = g.board().liveAreteCount();
    g.form->pointer.pointerDown(PointerButton::Left, pixel->x, pixel->y);
    g.form->pointer.pointerMove(empty->x, empty->y);
    EXPECT_EQ(g.board().selectedArete, nullptr);
    EXPECT_FLOAT_EQ(g.form->cameraRig.spinX(), 0);
    g.form->pointer.pointerUp(PointerButton::Left, empty->x, empty->y);
    EXPECT_EQ(g.board().liveAreteCount(), live);
    EXPECT_EQ(g.form->match.currentSeat(), 0);
}

TEST(PointerCut, TheComputersSelectionIsNeitherReplacedNorCutByThePointer) {
    PointerGame g(false);
    // The person cuts; the computer's turn lights the link it will cut.
    g.form->apply(Intent::cut(g.board().listAretes.front()->number, LightSource::pointer));
    ASSERT_TRUE(g.form->match.computerToMove());
    const TArete* computers = g.board().selectedArete;
    ASSERT_NE(computers, nullptr);
    g.ticks(60);
    auto pixel = g.pixelOverAnEdge();
    ASSERT_TRUE(pixel);
    const int live = g.board().liveAreteCount();
    g.form->pointer.pointerMove(pixel->x, pixel->y);
    EXPECT_EQ(g.board().selectedArete, computers);
    g.form->pointer.pointerDown(PointerButton::Left, pixel->x, pixel->y);
    EXPECT_TRUE(g.form->pointer.turning());
    g.form->pointer.pointerUp(PointerButton::Left, pixel->x, pixel->y);
    EXPECT_EQ(g.board().liveAreteCount(), live);
    g.tick();
    EXPECT_EQ(g.form->pointer.pointerSprite().material, "mouseattend");
}

TEST(PointerHover, ThePlanetUnderThePointerDrawsTheHaloButNotTheCamera) {
    PointerGame g(false);
    const glm::vec3 framed = g.form->cameraRig.target().goal;
    Tsommet& planet = *g.board().listSommets.front();
    glm::vec3 centre = g.form->matchLink.board()->planet(planet.index).absolutePosition();
    ASSERT_TRUE(g.form->cameraRig.camera().inFront(centre));
    glm::vec3 p = g.form->cameraRig.camera().project(centre);
    const int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y));
    g.form->pointer.pointerMove(x, y);
    ASSERT_NE(g.form->pointer.hoveredPlanet(), nullptr);
    glm::vec3 hovered =
        g.form->matchLink.board()->planet(g.form->pointer.hoveredPlanet()->index).absolutePosition();
    // The camera stays on the whole board rather than turning to the planet.
    EXPECT_EQ(g.form->cameraRig.target().goal, framed);
    EXPECT_GT(glm::distance(framed, hovered), 0.5f);
    g.ticks(60);
    EXPECT_TRUE(g.form->world.hoverHalo().visible);
    EXPECT_NEAR(glm::distance(g.form->world.hoverHalo().absolutePosition(), hovered), 0, 0.01);
    const double r = g.form->world.hoverHalo().radius - g.form->pointer.hoveredPlanet()->radius;
    EXPECT_GE(r, 0.19);
    EXPECT_LE(r, 0.31);
    // Off every planet: no planet is hovered.
    auto empty = g.emptyPixel();
    ASSERT_TRUE(empty);
    EXPECT_EQ(g.form->pointer.hoveredPlanet(), nullptr);
    g.tick();
    EXPECT_FALSE(g.form->world.hoverHalo().visible);
    // Back on the planet, then the computer to move hides the halo: the person's cut
    // elsewhere passes the turn.
    g.form->pointer.pointerMove(x, y);
    ASSERT_NE(g.form->pointer.hoveredPlanet(), nullptr);
    g.tick();
    EXPECT_TRUE(g.form->world.hoverHalo().visible);
    for (const auto& link : g.board().listAretes)
        if (!link->removed && link->sommet1 != &planet && link->sommet2 != &planet) {
            g.form->apply(Intent::cut(link->number, LightSource::pointer));
            break;
        }
    ASSERT_TRUE(g.form->match.computerToMove());
    g.tick();
    EXPECT_FALSE(g.form->world.hoverHalo().visible);
}

TEST(PointerCamera, EachPlanetPushesTheCameraAwayAtAboutTwoNinthsOfAUnitPerSecond) {
    PointerGame g(true, "2");
    Tsommet& a = *g.board().listSommets[0];
    Tsommet& b = *g.board().listSommets[1];
    glm::vec3 pa = toGlm(a.position), pb = toGlm(b.position);
    glm::vec3 away = glm::normalize(pa - pb);
    // Across the line of the planets, the target 30 units off: the distance glide stays still.
    glm::vec3 side = glm::normalize(glm::cross(away, glm::vec3(0, 1, 0.3f)));
    glm::vec3 c = pa + 0.5f * away;
    // Aimed at a still marker, so that the framing of the board leaves the camera alone.
    g.form->cameraRig.camera().target = &g.form->world.menuAimPoint();
    g.form->world.menuAimPoint().setAbsolutePosition(c + 30.0f * side);
    g.form->cameraRig.camera().setAbsolutePosition(c);
    g.form->cameraRig.setDesiredDistance(30);
    g.ticks(120);
    // Two seconds of two pushes, both nearly straight along the line.
    const float gained = glm::dot(g.form->cameraRig.camera().absolutePosition() - pa, away) - 0.5f;
    EXPECT_NEAR(gained, 2 * 2 * 2.0f / 9, 0.05f);
}

TEST(Keys, TheKeyTable) {
    struct Case {
        bool board, gameView;
        int key;
        bool gameViewAfter, closed;
        // The question before quitting shows.
        bool asked = false;
    };
    // Escape on the first screen asks before quitting; nothing closes at once.
    const Case cases[] = {
        {true, true, keys::Escape, false, false}, {true, true, keys::Tab, false, false},
        {true, true, keys::Space, false, false},  {true, true, 'a', true, false},
        {true, false, keys::Escape, true, false}, {false, false, keys::Escape, false, false, true},
        {false, false, keys::Tab, false, false},
    };
    for (const Case& c : cases) {
        FormFixture f;
        if (c.board) {
            f.form->menuBridge.menu().setPlanetCount(5);
            f.form->match.newGame(f.form->menuBridge.menu().matchSetup());
        }
        f.form->setView(c.gameView);
        f.form->pointer.keyDown(c.key);
        EXPECT_EQ(f.form->inGameView(), c.gameViewAfter) << c.key;
        EXPECT_EQ(f.form->closeRequested(), c.closed) << c.key;
        EXPECT_EQ(f.form->menuBridge.menu().quitAsked(), c.asked) << c.key;
    }
}

TEST(Keys, TypingReachesTheCountFieldOnlyInTheMenuView) {
    FormFixture f;
    f.ticks(300);
    const GuiControl& field = *f.form->menuBridge.menu().planetCountField;
    const int x = static_cast<int>(field.left() + 5), y = static_cast<int>(field.top() + 5);
    f.form->pointer.pointerDown(PointerButton::Left, x, y);
    f.form->pointer.pointerUp(PointerButton::Left, x, y);
    // Backspace empties the field, digit by digit.
    f.form->pointer.keyDown(keys::Backspace);
    f.form->pointer.keyDown(keys::Backspace);
    ASSERT_EQ(f.form->menuBridge.menu().planetCountField->caption, "");
    f.form->pointer.character('4');
    f.form->pointer.character('2');
    EXPECT_EQ(f.form->menuBridge.menu().planetCountField->caption, "42");
    f.form->match.newGame(f.form->menuBridge.menu().matchSetup());
    f.form->setView(true);
    f.form->pointer.character('7');
    f.form->pointer.keyDown(keys::Backspace);
    EXPECT_EQ(f.form->menuBridge.menu().planetCountField->caption, "42");
}

} // namespace
} // namespace vx
