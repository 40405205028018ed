// The heads-up display on a headless window: scores, turn marker, banner and frame.
#include <gtest/gtest.h>

#include "board/boardtext.h"
#include "formfixture.h"

namespace vx {
namespace {

using testing::FormFixture;

// A fresh game between two people on three lone pairs of planets, in the game view, with
// player 1 to move: each cut captures a pair and passes the turn.
struct HudGame : FormFixture {
    HudGame() {
        form->menuBridge.menu().setPlayer1Human(true);
        form->menuBridge.menu().setPlayer2Human(true);
        form->match.newGameOn(form->menuBridge.menu().matchSetup(),
                              readBoardText("6\n0 1\n2 3\n4 5\n").board);
        EXPECT_EQ(form->match.currentSeat(), 0);
        form->setView(true);
    }
    // The player to move cuts the first live link, as the pointer would.
    void cut() {
        for (const auto& link : form->match.board()->listAretes)
            if (!link->removed) {
                form->apply(Intent::cut(link->number, LightSource::pointer));
                return;
            }
    }
    // Both the window and the shell's goal for it, so the window's glide keeps the new size.
    void resize(int w, int h) {
        Bounds b = frame.bounds();
        form->windowGlide.setTargets(b.left, b.top, w, h);
        frame.setBounds({b.left, b.top, w, h});
    }
};

TEST(HudScores, ScoreTextIsEmptyWithoutABoardAndAtLeastTwoDigits) {
    FormFixture f;
    EXPECT_EQ(f.form->hud.scoreText(0), "");
    EXPECT_EQ(f.form->hud.scoreText(1), "");
    f.ticks(3);
    EXPECT_EQ(f.form->hud.p1score().text, "");
    EXPECT_EQ(f.form->hud.p2score().text, "");

    HudGame g;
    struct Case {
        int score;
        const char* text;
    };
    for (Case c : {Case{0, "00"}, Case{7, "07"}, Case{12, "12"}, Case{100, "100"}})
        EXPECT_EQ(HeadsUpDisplay::scoreCaption(c.score), c.text);
    // The scores shown are the match's: each cut here captures a pair.
    g.tick();
    EXPECT_EQ(g.form->hud.p1score().text, "00");
    EXPECT_EQ(g.form->hud.p2score().text, "00");
    g.cut();
    EXPECT_EQ(g.form->hud.scoreText(0), "02");
    g.tick();
    EXPECT_EQ(g.form->hud.p1score().text, "02");
    g.cut();
    g.tick();
    EXPECT_EQ(g.form->hud.p2score().text, "02");
}

TEST(HudScores, MenuViewRestsTheScoresOffBothSidesAndHidesTheMarker) {
    FormFixture f;
    ASSERT_FALSE(f.form->inGameView());
    f.ticks(600);
    const int w = f.frame.bounds().width;
    EXPECT_FLOAT_EQ(f.form->hud.p1score().position.x, -110);
    EXPECT_FLOAT_EQ(f.form->hud.p1score().position.y, 90);
    EXPECT_FLOAT_EQ(f.form->hud.p2score().position.x, static_cast<float>(w + 55));
    EXPECT_FLOAT_EQ(f.form->hud.p2score().position.y, 90);
    EXPECT_FALSE(f.form->hud.turnMarker().visible);
}

TEST(HudScores, GameViewTargetsFollowTheWindowSize) {
    HudGame g;
    g.resize(1023, 767);
    g.ticks(600);
    EXPECT_FLOAT_EQ(g.form->hud.p1score().position.x, 40);
    EXPECT_FLOAT_EQ(g.form->hud.p1score().position.y, 90);
    EXPECT_FLOAT_EQ(g.form->hud.p2score().position.x, 1023 - 95);
    EXPECT_FLOAT_EQ(g.form->hud.p2score().position.y, 90);
    // Back to the menu: the second score leaves past the new right edge.
    g.form->setView(false);
    g.ticks(600);
    EXPECT_FLOAT_EQ(g.form->hud.p1score().position.x, -110);
    EXPECT_FLOAT_EQ(g.form->hud.p2score().position.x, 1023 + 55);
}

TEST(HudScores, ScoresGlideAFractionOfTheGapPerFrame) {
    HudGame g;
    glm::vec3 start = g.form->hud.p1score().position;
    g.tick(0.1); // rate 6: six tenths of the gap
    EXPECT_NEAR(g.form->hud.p1score().position.x, start.x + (40 - start.x) * 0.6, 1e-3);
    EXPECT_NEAR(g.form->hud.p1score().position.y, start.y + (90 - start.y) * 0.6, 1e-3);
}

TEST(HudMarker, FliesToTheScoreOfThePlayerToMoveInTheSameFrame) {
    HudGame g;
    TForm1& form = *g.form;
    const glm::vec3 t = form.hud.turnMarker().position;
    g.tick(0.1);
    EXPECT_TRUE(form.hud.turnMarker().visible);
    // The marker aims at where the score is after this frame's step, 4 tenths of the way.
    glm::vec3 s = form.hud.p1score().position;
    EXPECT_NEAR(form.hud.turnMarker().position.x, t.x + (s.x + 29 - t.x) * 0.4, 1e-3);
    EXPECT_NEAR(form.hud.turnMarker().position.y, t.y + (s.y + 28 - t.y) * 0.4, 1e-3);

    g.ticks(600);
    EXPECT_NEAR(form.hud.turnMarker().position.x, 40 + 29, 1e-3);
    EXPECT_NEAR(form.hud.turnMarker().position.y, 90 + 28, 1e-3);
    g.cut();
    ASSERT_EQ(form.match.currentSeat(), 1);
    g.ticks(600);
    const int w = g.frame.bounds().width;
    EXPECT_NEAR(form.hud.turnMarker().position.x, w - 95 + 29, 1e-3);
    EXPECT_NEAR(form.hud.turnMarker().position.y, 90 + 28, 1e-3);
    // The turn is kept in single precision, so it rests within a few thousandths of 360.
    EXPECT_NEAR(form.hud.turnMarker().rotation.z, 360, 1e-3);
}

TEST(HudMarker, RotationReversesWhenTheTurnPassesTwiceQuickly) {
    HudGame g;
    TForm1& form = *g.form;
    g.ticks(600);
    ASSERT_FLOAT_EQ(form.hud.turnMarker().rotation.z, 0);
    g.cut();
    ASSERT_EQ(form.match.currentSeat(), 1);
    g.ticks(10);
    const float midTurn = form.hud.turnMarker().rotation.z;
    EXPECT_GT(midTurn, 0);
    EXPECT_LT(midTurn, 360);
    g.cut();
    ASSERT_EQ(form.match.currentSeat(), 0);
    float prev = midTurn;
    for (int i = 0; i < 600; ++i) {
        g.tick();
        EXPECT_LE(form.hud.turnMarker().rotation.z, prev);
        prev = form.hud.turnMarker().rotation.z;
    }
    EXPECT_FLOAT_EQ(form.hud.turnMarker().rotation.z, 0);
}

struct FrameCase {
    int w, h;
};

class HudFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(HudFrame, BannerAndBordersFollowTheWindowOnTheNextFrame) {
    HudGame g;
    const auto [w, h] = GetParam();
    g.resize(w, h);
    g.tick();
    TForm1& form = *g.form;
    EXPECT_FLOAT_EQ(form.hud.banner().position.x, static_cast<float>(w / 2));
    EXPECT_FLOAT_EQ(form.hud.banner().position.y, 33);
    EXPECT_FLOAT_EQ(form.hud.banner().width, static_cast<float>(w));
    EXPECT_FLOAT_EQ(form.hud.banner().height, 50);
    struct Expect {
        HudSprite* sprite;
        int x, y, length;
        float turn;
    };
    for (const Expect& e : {Expect{&form.hud.topBorder(), w / 2, 4, w, 90},
                            Expect{&form.hud.bottomBorder(), w / 2, h - 4, w, -90},
                            Expect{&form.hud.leftBorder(), 4, h / 2, h, 0},
                            Expect{&form.hud.rightBorder(), w - 4, h / 2, h, 180}}) {
        SCOPED_TRACE(e.sprite->name);
        EXPECT_FLOAT_EQ(e.sprite->position.x, static_cast<float>(e.x));
        EXPECT_FLOAT_EQ(e.sprite->position.y, static_cast<float>(e.y));
        EXPECT_FLOAT_EQ(e.sprite->height, static_cast<float>(e.length));
        EXPECT_FLOAT_EQ(e.sprite->width, 8);
        EXPECT_FLOAT_EQ(e.sprite->rotation.z, e.turn);
    }
    EXPECT_TRUE(form.hud.bottomBorder().mirrorU && form.hud.bottomBorder().mirrorV);
    EXPECT_FALSE(form.hud.topBorder().mirrorU || form.hud.topBorder().mirrorV);
}

// Undo and Hint ride on the two ends of the menu's strip along the bottom; in a window wider
// than the menu the strip keeps the menu's width, and the controls stay on it.
TEST(HudGameControls, SitOnTheEndsOfTheMenuStripAtEveryWidth) {
    for (const auto& [w, h] : {std::pair{800, 600}, std::pair{1024, 768}, std::pair{1000, 700}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        HudGame g;
        g.resize(w, h);
        g.ticks(600);
        const GuiRect strip = g.form->menuBridge.menu().menuWindow->rect;
        const GuiRect undo = g.form->keyPlay.undoButton().rect;
        const GuiRect hint = g.form->keyPlay.hintButton().rect;
        EXPECT_TRUE(g.form->keyPlay.hintButton().visible);
        EXPECT_FLOAT_EQ(undo.left, strip.left + 14);
        EXPECT_FLOAT_EQ(hint.left + hint.width, strip.left + strip.width - 14);
        EXPECT_LT(undo.left + undo.width, hint.left);
        for (const GuiRect& r : {undo, hint}) {
            EXPECT_GE(r.top, static_cast<float>(h - 36));
            EXPECT_LE(r.top + r.height, static_cast<float>(h));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, HudFrame,
                         ::testing::Values(FrameCase{800, 600}, FrameCase{1024, 768},
                                           FrameCase{1023, 767}));

} // namespace
} // namespace vx
