// The end of a game in the scene: the true score to the last cut, the result large over the
// finished board for a moment, then the menu; a finished board shown again as it ended.
#include <gtest/gtest.h>

#include <functional>

#include "core/random.h"
#include "formfixture.h"
#include "menu/languages.h"

namespace vx {
namespace {

using testing::FormFixture;

// A game between two people with the language files at hand, in the game view.
struct EndGame : FormFixture {
    explicit EndGame(const char* planets = "6") : FormFixture(1024, 768, VX_ASSETS_DIR) {
        seedRandom(5);
        form->menuBridge.menu().setPlayer1Human(true);
        form->menuBridge.menu().setPlayer2Human(true);
        form->menuBridge.menu().setPlanetCount(std::stoi(planets));
        form->match.newGame(form->menuBridge.menu().matchSetup());
        form->setView(true);
        ticks(60);
    }
    const Tgraphe& board() { return *form->match.board(); }
    static std::string shown(int score) { return score < 10 ? "0" + std::to_string(score) : std::to_string(score); }
    // Cuts the first live link in the current seat's name, then draws a frame.
    void cutOnce() {
        for (auto& link : board().listAretes)
            if (!link->removed) {
                form->apply(Intent::cut(link->number, LightSource::pointer));
                break;
            }
        tick();
    }
    // Plays to the last cut, checking the heads-up scores after every cut. Returns the
    // planets the last cut captured.
    std::vector<Tsommet*> playToTheEnd() {
        std::vector<Tsommet*> last;
        while (form->match.gameInProgress()) {
            std::vector<Tsommet*> live;
            for (auto& s : board().listSommets)
                if (!s->isCaptured()) live.push_back(s.get());
            cutOnce();
            EXPECT_EQ(form->hud.p1score().text, shown(form->match.score(0)));
            EXPECT_EQ(form->hud.p2score().text, shown(form->match.score(1)));
            // The menu's score panel follows the game, not the totals.
            const std::string panel = form->menuBridge.menu().gameScoreLabel->caption;
            const std::string dashed =
                std::to_string(form->match.score(0)) + "-" + std::to_string(form->match.score(1));
            EXPECT_NE(panel.find(dashed), std::string::npos) << panel;
            last.clear();
            for (Tsommet* s : live)
                if (s->isCaptured()) last.push_back(s);
        }
        return last;
    }
};

TEST(HudResult, TheLastCutsScoreAndTheResultStaysInTheSceneUntilThePlayerActs) {
    EndGame g;
    g.playToTheEnd();
    TForm1& form = *g.form;
    const int s1 = form.match.score(0), s2 = form.match.score(1);
    ASSERT_TRUE(form.match.lastResult().has_value());
    const std::string announcement = announcementText(form.match.lastResult()->outcome);
    ASSERT_FALSE(announcement.empty());
    EXPECT_EQ(form.menuBridge.resultTexts().announcement, announcement);
    // Still the game view: the scores in their places, the result large in the middle.
    EXPECT_TRUE(form.inGameView());
    EXPECT_TRUE(form.matchLink.resultShowing());
    g.ticks(60);
    EXPECT_NEAR(form.hud.p1score().position.x, 40, 0.01);
    EXPECT_EQ(form.hud.p1score().text, EndGame::shown(s1));
    EXPECT_EQ(form.hud.p2score().text, EndGame::shown(s2));
    EXPECT_FALSE(form.hud.turnMarker().visible) << "no one is to move";
    EXPECT_TRUE(form.hud.resultTitle().visible);
    EXPECT_EQ(form.hud.resultTitle().text, announcement);
    EXPECT_EQ(form.menuBridge.menu().resultLabel->caption, announcement);
    // The menu shows this game's score, apart from the totals of every game.
    const std::string gameScore = form.menuBridge.menu().gameScoreLabel->caption;
    const std::string dashed = std::to_string(s1) + "-" + std::to_string(s2);
    EXPECT_EQ(gameScore.substr(gameScore.size() - dashed.size()), dashed) << gameScore;
    EXPECT_FALSE(form.menuBridge.menu().totalsLabel->caption.empty());
    EXPECT_EQ(form.hud.resultScore1().text, std::to_string(s1));
    EXPECT_EQ(form.hud.resultScore2().text, std::to_string(s2));
    EXPECT_TRUE(form.hud.resultScore1().visible && form.hud.resultScore2().visible);
    // In the players' colours: the title in the winner's.
    EXPECT_EQ(glm::vec3(form.hud.resultScore1().colour), glm::vec3(form.hud.p1score().colour));
    EXPECT_EQ(glm::vec3(form.hud.resultScore2().colour), glm::vec3(form.hud.p2score().colour));
    if (s1 != s2) {
        EXPECT_EQ(glm::vec3(form.hud.resultTitle().colour),
                  glm::vec3((s1 > s2 ? &form.hud.p1score() : &form.hud.p2score())->colour));
    }
    EXPECT_FLOAT_EQ(form.hud.resultTitle().position.x,
                    static_cast<float>(g.frame.bounds().width / 2));
    EXPECT_EQ(form.hud.resultTitle().align, TextAlign::Centre);
    // Over a dark plate, which the texts are drawn after.
    EXPECT_TRUE(form.hud.resultPlate().visible);
    const auto& order = form.world.scene().root.children();
    auto place = [&order](const Node& n) {
        for (std::size_t k = 0; k < order.size(); ++k)
            if (order[k].get() == &n) return k;
        return order.size();
    };
    EXPECT_LT(place(form.hud.resultPlate()), place(form.hud.resultDash()));
    // It stays, however long, until the player acts; then the menu comes.
    g.ticks(600);
    EXPECT_TRUE(form.inGameView());
    EXPECT_TRUE(form.hud.resultDash().visible);
    form.pointer.keyDown(keys::Return);
    EXPECT_FALSE(form.inGameView());
    EXPECT_FALSE(form.matchLink.resultShowing());
    g.tick();
    EXPECT_FALSE(form.hud.resultTitle().visible);
    EXPECT_FALSE(form.hud.resultPlate().visible);
}

TEST(HudResult, AKeyOrAClickPutsTheResultAwayAtOnce) {
    struct Case {
        const char* what;
        std::function<void(TForm1&)> act;
    };
    const Case cases[] = {
        {"Escape", [](TForm1& f) { f.pointer.keyDown(keys::Escape); }},
        {"a letter", [](TForm1& f) { f.pointer.keyDown('a'); }},
        {"a click in the middle",
         [](TForm1& f) {
             f.pointer.pointerDown(PointerButton::Left, 500, 400);
             f.pointer.pointerUp(PointerButton::Left, 500, 400);
         }},
        {"a click on the top strip",
         [](TForm1& f) {
             f.pointer.pointerDown(PointerButton::Left, 500, 20);
             f.pointer.pointerUp(PointerButton::Left, 500, 20);
         }},
    };
    for (const Case& c : cases) {
        EndGame g;
        g.playToTheEnd();
        g.ticks(30);
        ASSERT_TRUE(g.form->inGameView()) << c.what;
        c.act(*g.form);
        EXPECT_FALSE(g.form->inGameView()) << c.what;
        EXPECT_FALSE(g.form->matchLink.resultShowing()) << c.what;
        EXPECT_FALSE(g.form->windowGlide.windowDrag()) << c.what;
        // Back to the game view later: the result does not come again.
        g.form->setView(true);
        g.ticks(10);
        EXPECT_FALSE(g.form->hud.resultTitle().visible) << c.what;
    }
}

TEST(HudResult, BackAfterTheEndShowsTheFinishedBoardAsItEnded) {
    EndGame g;
    std::vector<Tsommet*> last = g.playToTheEnd();
    ASSERT_FALSE(last.empty());
    g.ticks(3 * 60);
    g.form->pointer.keyDown(keys::Escape);
    ASSERT_FALSE(g.form->inGameView());
    // Long enough in the menu for any captured planet to shrink away, were the board running.
    g.ticks(40 * 60);
    g.form->menuBridge.menu().backToGame();
    ASSERT_TRUE(g.form->inGameView());
    g.ticks(3 * 60);
    TForm1& form = *g.form;
    for (Tsommet* s : last) {
        const PlanetView& planet = form.matchLink.board()->planet(s->index);
        EXPECT_TRUE(planet.visible) << "planet " << s->index;
        EXPECT_GT(planet.scale.x, 0.5f) << "planet " << s->index;
    }
    EXPECT_FALSE(form.hud.turnMarker().visible);
    EXPECT_EQ(form.hud.p1score().text, EndGame::shown(form.match.score(0)));
    EXPECT_EQ(form.hud.p2score().text, EndGame::shown(form.match.score(1)));
    // The whole board in view, the last planets among it.
    for (Tsommet* s : last) {
        const glm::vec3 p = form.cameraRig.camera().project(
            form.matchLink.board()->planet(s->index).absolutePosition());
        EXPECT_TRUE(form.cameraRig.freeArea().contains(glm::vec2(p))) << "planet " << s->index;
    }
}

TEST(HudResult, AOnePlanetGameEndsAtOnceWithItsDraw) {
    FormFixture f(1024, 768, VX_ASSETS_DIR);
    f.ticks(30);
    f.form->menuBridge.menu().setPlanetCount(1);
    // As the menu's button does it: a new game, then the game view.
    f.form->menuBridge.menu().startNewGame();
    ASSERT_FALSE(f.form->match.gameInProgress());
    EXPECT_TRUE(f.form->inGameView());
    f.tick();
    EXPECT_TRUE(f.form->hud.resultTitle().visible);
    EXPECT_EQ(f.form->hud.resultTitle().text, text(TextId::draw));
    EXPECT_FALSE(f.form->hud.resultTitle().text.empty());
    EXPECT_EQ(f.form->hud.resultScore1().text, "0");
    EXPECT_EQ(f.form->hud.resultScore2().text, "0");
    EXPECT_FALSE(f.form->hud.turnMarker().visible);
    f.ticks(3 * 60 + 10);
    EXPECT_TRUE(f.form->inGameView()) << "the result stays until the player acts";
    EXPECT_TRUE(f.form->hud.resultTitle().visible);
}

} // namespace
} // namespace vx
