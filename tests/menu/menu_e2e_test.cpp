// The real game under a private X server, driven with real pointer and key input: the menu is
// clicked through a short session and the settings file it writes on closing is checked. The
// game runs from a private copy with --report, and every step waits for the line that says the
// click or the keys took effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "gamesession.h"
#include "xvfbserver.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using testing::GameProcess;
using testing::PrivateGame;
using testing::restLinePattern;
using testing::restLineWindow;
using testing::WindowRect;

// A loaded machine with a software renderer may take this long for any one step.
constexpr double stepSeconds = 120;

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class GameSession : public ::testing::Test {
protected:
    void SetUp() override {
        if (access("/usr/bin/xdotool", X_OK) != 0 || access("/usr/bin/import", X_OK) != 0)
            GTEST_SKIP() << "xdotool and ImageMagick's import are needed";
        server_ = std::make_unique<testing::XvfbServer>(1024, 768);
        ASSERT_TRUE(server_->running());
        copy_ = std::make_unique<PrivateGame>(VX_GAME_EXE);
        ASSERT_TRUE(copy_->ready());
    }
    void TearDown() override {
        game_.reset();
        server_.reset();
        if (copy_ && HasFailure()) {
            copy_->keep();
            std::printf("the session's files are kept in %s\n", copy_->folder().c_str());
        }
    }

    void start(std::vector<std::string> args = {}) {
        args.insert(args.begin(), "--report");
        game_ = std::make_unique<GameProcess>(*copy_, server_->display(), args);
        ASSERT_TRUE(game_->started());
        waitForRest("menu");
    }

    // Waits for the game to say the window and the menu stand still in a view, and for the X
    // server to show the window where the game says it is.
    void waitForRest(const std::string& view) {
        std::vector<std::string> g;
        ASSERT_TRUE(game_->waitForLine(restLinePattern(view), stepSeconds, &g))
            << "the " << view << " view never came to rest; " << game_->transcript();
        window_ = restLineWindow(g);
        WindowRect seen;
        ASSERT_TRUE(game_->waitForGeometry(window_, stepSeconds, &seen))
            << "the game's window is at " << window_.x << "," << window_.y << " "
            << window_.width << "x" << window_.height << " but the X server shows it at "
            << seen.x << "," << seen.y << " " << seen.width << "x" << seen.height;
    }

    // Waits for the game to report a line (whole-line pattern) after an action.
    void expectLine(const std::string& pattern, const std::string& after) {
        ASSERT_TRUE(game_->waitForLine(pattern, stepSeconds))
            << "no \"" << pattern << "\" after " << after << "; " << game_->transcript();
    }

    // A click at a point of the menu's design layout (menu window at (0, 50)); in the menu
    // view the menu window stands centred, its top 58 pixels below the middle height.
    void clickMenu(int x, int y) { click(x + menuLeft(), y + menuTop()); }
    int menuLeft() const { return (window_.width - 800) / 2; }
    int menuTop() const { return (window_.height - 600) / 2 + 8; }
    void click(int x, int y) { ASSERT_TRUE(game_->click(window_.x + x, window_.y + y)); }
    // Clicks a check box and waits for its new state.
    void tick(int x, int y, const std::string& box, bool ticked) {
        clickMenu(x, y);
        expectLine("^control " + box + (ticked ? " ticked$" : " unticked$"), "a click on " + box);
    }
    // Gives the planet count field the focus and types into it.
    void typePlanets(const std::vector<std::string>& keys, const std::string& expected) {
        clickMenu(200, 328);
        // The field may have the focus already: then the click changes nothing.
        if (game_->reported("focus") != "planetCountField")
            expectLine("^focus planetCountField$", "a click on the planet count field");
        ASSERT_TRUE(game_->keys(keys));
        expectLine("^control planetCountField text \"" + expected + "\"$", "typing in the planet count");
    }

    // Whether the check box at a point of the design layout shows its tick: the tick is the
    // only near-white part of the box pieces, whose frame lines are cyan.
    bool tickShown(int x, int y) {
        auto px = grab(x + menuLeft(), y + menuTop(), 15, 15);
        for (std::size_t i = 0; i + 2 < px.size(); i += 3)
            if (px[i] > 180 && px[i + 1] > 220 && px[i + 2] > 220) return true;
        return false;
    }
    // The screen's pixels in a rectangle of the game's window, as RGB bytes.
    std::vector<unsigned char> grab(int x, int y, int w, int h) {
        fs::path raw = copy_->folder() / "grab.rgb";
        std::string geometry = std::to_string(w) + "x" + std::to_string(h) + "+" +
                               std::to_string(window_.x + x) + "+" +
                               std::to_string(window_.y + y);
        fs::remove(raw);
        game_->x("import -window root -crop " + geometry + " -depth 8 rgb:" + raw.string());
        std::string bytes = readFile(raw);
        return {bytes.begin(), bytes.end()};
    }
    // A picture of the screen kept with the session's files (removed when the test passes).
    void shot(const std::string& name) {
        game_->x("import -window root " + (copy_->folder() / (name + ".png")).string());
    }

    // Quits with the quit button and returns the settings file the game wrote. A game in
    // progress is not lost without a question, which Return answers.
    std::string quitAndReadSettings(bool gameInProgress = false) {
        clickMenu(90, 495);
        if (gameInProgress) {
            EXPECT_TRUE(game_->waitForLine("^focus confirmNoButton$", stepSeconds))
                << "no question before quitting a game; " << game_->transcript();
            EXPECT_TRUE(game_->keys({"Return"}));
        }
        int status = game_->waitForExit(stepSeconds);
        EXPECT_EQ(status, 0) << "the game did not close on Quit; " << game_->transcript();
        if (status != 0) return {};
        game_.reset();
        return readFile(copy_->settingsFile());
    }

    // Presses one key and waits for the line it must bring.
    void key(const std::string& name, const std::string& pattern) {
        ASSERT_TRUE(game_->keys({name}));
        expectLine(pattern, "the key " + name);
    }
    // Tab (or Shift+Tab) until the focus is on that control; every press moves the focus and
    // says where to. False when a whole round never reaches it.
    bool tabTo(const std::string& control, bool backwards = false) {
        for (int k = 0; k < 80 && game_->reported("focus") != control; ++k) {
            if (!game_->keys({backwards ? "shift+Tab" : "Tab"})) return false;
            if (!game_->waitForLine("^focus .*$", stepSeconds)) return false;
        }
        return game_->reported("focus") == control;
    }

    std::unique_ptr<testing::XvfbServer> server_;
    std::unique_ptr<PrivateGame> copy_;
    std::unique_ptr<GameProcess> game_;
    WindowRect window_;
};

// A data folder that cannot be made: the game in progress is not kept, so quitting it asks.
const std::vector<std::string> gamesNotKept = {"--data-folder", "/proc/vortalix3d-nowhere"};

TEST_F(GameSession, MenuSessionEndsInTheSettingsFile) {
    start(gamesNotKept);
    tick(152, 197, "player1ComputerBox", true); // the computer plays for player 1
    clickMenu(96, 204);              // its level button, shown now: normal steps to expert
    expectLine("^control p1LevelButton level expert$", "a click on player 1's level button");
    typePlanets({"BackSpace", "BackSpace", "1", "2"}, "12");
    shot("1-menu");
    clickMenu(155, 407); // Nouvelle partie
    expectLine("^game 1: 12 planets, \\d+ linked$", "New game");
    waitForRest("game");
    shot("2-game");
    click(400, window_.height - 20); // the menu strip along the bottom brings the menu back
    waitForRest("menu");
    shot("3-back");
    clickMenu(387, 388); // the French flag
    expectLine("^language francais$", "a click on the French flag");
    shot("4-french");
    std::string ini = quitAndReadSettings(true);
    EXPECT_NE(ini.find("player1human=0"), std::string::npos) << ini;
    EXPECT_NE(ini.find("player2human=0"), std::string::npos) << ini;
    EXPECT_NE(ini.find("p1_level=expert"), std::string::npos) << ini;
    EXPECT_NE(ini.find("p2_level=normal"), std::string::npos) << ini;
    EXPECT_NE(ini.find("nodes=12"), std::string::npos) << ini;
    EXPECT_NE(ini.find("lang=francais"), std::string::npos) << ini;
    EXPECT_NE(ini.find("window_width=800"), std::string::npos) << ini;
    EXPECT_NE(ini.find("anti_aliasing=default"), std::string::npos) << ini;
}

// Settings changed with the mouse in one run are what the menu shows in the next, and a run
// that changes nothing writes them back unchanged.
TEST_F(GameSession, MenuSettingsSurviveARestart) {
    start();
    tick(152, 232, "player2PersonBox", true); // player 2 is a human too
    typePlanets({"BackSpace", "BackSpace", "4", "2"}, "42");
    tick(457, 293, "aa4xBox", true);
    tick(332, 329, "effectsBox", false); // effects off
    ASSERT_EQ(game_->reported("volume"), "0.5");
    clickMenu(522, 321); // volume "+" twice: 0.625
    expectLine("^volume 0.5625$", "a click on the volume's +");
    clickMenu(522, 321);
    expectLine("^volume 0.625$", "a second click on the volume's +");
    clickMenu(387, 388); // the French flag
    expectLine("^language francais$", "a click on the French flag");
    clickMenu(477, 182); // 1024 x 768: the whole screen here
    std::vector<std::string> g;
    ASSERT_TRUE(game_->waitForLine(restLinePattern("menu"), stepSeconds, &g))
        << game_->transcript();
    ASSERT_EQ(restLineWindow(g).width, 1024) << game_->transcript();
    ASSERT_EQ(restLineWindow(g).height, 768);
    window_ = restLineWindow(g);
    ASSERT_TRUE(game_->waitForGeometry(window_, stepSeconds));
    shot("1-changed");
    std::string first = quitAndReadSettings();
    for (const char* line : {"window_width=1024", "window_height=768", "anti_aliasing=4x",
                             "player1human=1", "player2human=1", "nodes=42", "lang=francais",
                             "effects=0", "music=1", "volume=0.625"})
        EXPECT_NE(first.find(line), std::string::npos) << line << " in\n" << first;

    start();
    EXPECT_EQ(window_.width, 1024);
    EXPECT_EQ(window_.height, 768);
    shot("2-restarted");
    // The boxes as the game holds them...
    const std::pair<const char*, const char*> boxes[] = {
        {"player2PersonBox", "ticked"},      {"player2ComputerBox", "unticked"},        {"aa4xBox", "ticked"},
        {"aaDefaultBox", "unticked"},  {"effectsBox", "unticked"}, {"musicBox", "ticked"},
        {"planetCountField", "text \"42\""}};
    for (const auto& [box, state] : boxes)
        EXPECT_EQ(game_->reported(box), state) << box << "; " << game_->transcript();
    EXPECT_EQ(game_->reported("language"), "francais");
    // ...and as the screen shows them.
    EXPECT_TRUE(tickShown(145, 225)) << "player2PersonBox";
    EXPECT_FALSE(tickShown(145, 245)) << "player2ComputerBox";
    EXPECT_TRUE(tickShown(450, 286)) << "aa4xBox";
    EXPECT_FALSE(tickShown(450, 260)) << "aaDefaultBox";
    EXPECT_FALSE(tickShown(325, 322)) << "effectsBox";
    EXPECT_TRUE(tickShown(400, 322)) << "musicBox";
    std::string second = quitAndReadSettings();
    EXPECT_EQ(second, first);
}

// A menu left alone slows its frames down; the pointer, a click and the keys each bring the
// full rate back, and each is answered while the frames are slow.
TEST_F(GameSession, InputToAMenuAtRestIsAnsweredAndTheFullRateComesBack) {
    start();
    const std::string resting = "^frames at the resting rate$";
    // Whether the frames went back to the full rate in the lines read since `mark`.
    auto fullRateSince = [this](std::size_t mark) {
        const auto& l = game_->lines();
        return std::find(l.begin() + static_cast<std::ptrdiff_t>(mark), l.end(),
                         "frames at the full rate") != l.end();
    };
    expectLine(resting, "the menu standing still");
    ASSERT_TRUE(game_->moveTo(window_.x + menuLeft() + 600, window_.y + menuTop() + 300));
    expectLine("^frames at the full rate$", "the pointer moving over a resting menu");
    expectLine(resting, "the pointer standing still");
    std::size_t mark = game_->lines().size();
    tick(152, 232, "player2PersonBox", true);
    expectLine(resting, "the box's swell ending");
    EXPECT_TRUE(fullRateSince(mark)) << "a click; " << game_->transcript();
    EXPECT_TRUE(tickShown(145, 225)) << "player2PersonBox";
    shot("resting-after-click");
    typePlanets({"BackSpace", "BackSpace", "3", "3"}, "33");
    expectLine(resting, "typing ending");
    // Keys alone, the pointer left where it is.
    mark = game_->lines().size();
    ASSERT_TRUE(game_->keys({"BackSpace", "4"}));
    expectLine("^control planetCountField text \"34\"$", "typing into a resting menu");
    expectLine(resting, "typing ending");
    EXPECT_TRUE(fullRateSince(mark)) << "keys; " << game_->transcript();
    const std::string ini = quitAndReadSettings();
    EXPECT_NE(ini.find("player2human=1"), std::string::npos) << ini;
    EXPECT_NE(ini.find("nodes=34"), std::string::npos) << ini;
}

// A whole session without the mouse: the question before quitting the first screen, the
// settings, a new game played with the arrows and Return against the computer, the question
// before quitting that game, its end, and Quit, all from the keys. The pointer never moves.
TEST_F(GameSession, AKeyboardOnlySessionPlaysAGameAndQuits) {
    std::vector<std::string> args = gamesNotKept;
    args.insert(args.end(), {"--seed", "11"});
    start(args);
    ASSERT_EQ(game_->reported("focus"), "planetCountField");
    // Escape on the first screen asks; Escape again stays, with the focus where it was.
    key("Escape", "^focus confirmNoButton$");
    key("Escape", "^focus planetCountField$");
    ASSERT_TRUE(game_->running());
    // Settings: six planets, the quick pace, the colour-blind colours.
    ASSERT_TRUE(game_->keys({"BackSpace", "BackSpace", "6"}));
    expectLine("^control planetCountField text \"6\"$", "typing the planet count");
    ASSERT_TRUE(tabTo("colourBlindBox"));
    key("space", "^control colourBlindBox ticked$");
    ASSERT_TRUE(tabTo("paceButton", true));
    ASSERT_TRUE(game_->keys({"Return"}));
    shot("1-keys-menu");
    // New game, by the arrows from the seat boxes' column.
    ASSERT_TRUE(tabTo("player2ComputerBox"));
    key("Down", "^focus .*$");
    ASSERT_TRUE(tabTo("newGameButton"));
    key("Return", "^game 1: 6 planets, (\\d+) linked$");
    waitForRest("game");
    // Escape, then Quit: a game in progress asks first, and Escape keeps it.
    key("Escape", restLinePattern("menu"));
    ASSERT_TRUE(tabTo("quitButton"));
    key("Return", "^focus confirmNoButton$");
    shot("2-keys-question");
    key("Escape", "^focus quitButton$");
    ASSERT_TRUE(game_->running());
    key("Escape", restLinePattern("game"));
    // Player 1 plays with the arrows and Return, the computer answers, to the end.
    bool over = false;
    for (int turn = 0; turn < 40 && !over; ++turn) {
        std::vector<std::string> g;
        ASSERT_TRUE(game_->keys({"Right"}));
        ASSERT_TRUE(game_->waitForLine("^(selected \\d+ by the keys|no link that way)$",
                                       stepSeconds, &g))
            << game_->transcript();
        if (g[1] == "no link that way") ASSERT_TRUE(game_->keys({"Left"}));
        ASSERT_TRUE(game_->keys({"Return"}));
        ASSERT_TRUE(game_->waitForLine("^(cut \\d+ by player 1: .*|game over: .*)$",
                                       stepSeconds, &g))
            << game_->transcript();
        if (g[1].rfind("game over", 0) == 0) break;
        // The computer's cut, or the end.
        ASSERT_TRUE(game_->waitForLine("^(cut \\d+ by player 2: .*|game over: .*)$",
                                       stepSeconds, &g))
            << game_->transcript();
        over = g[1].rfind("game over", 0) == 0;
    }
    shot("3-keys-result");
    // The result stays until a key; then the menu.
    key("Return", restLinePattern("menu"));
    shot("4-keys-menu-after");
    // Quit needs no question once the game is over.
    ASSERT_TRUE(tabTo("quitButton"));
    ASSERT_TRUE(game_->keys({"Return"}));
    ASSERT_EQ(game_->waitForExit(stepSeconds), 0) << game_->transcript();
    game_.reset();
    const std::string ini = readFile(copy_->settingsFile());
    EXPECT_NE(ini.find("nodes=6"), std::string::npos) << ini;
    EXPECT_NE(ini.find("colour_blind=1"), std::string::npos) << ini;
    EXPECT_NE(ini.find("ia_speed=500"), std::string::npos) << ini;
}

// A window resized from outside keeps that size: the menu lays out for it again, the size is
// saved and the next run opens with it.
TEST_F(GameSession, AResizedWindowKeepsItsSizeAcrossARestart) {
    start();
    WindowRect seen;
    ASSERT_TRUE(game_->findWindow(seen, stepSeconds));
    game_->x("xdotool windowsize " + game_->windowId() + " 1000 700");
    // The menu slides to the middle of the new size and comes to rest there.
    waitForRest("menu");
    EXPECT_EQ(window_.width, 1000);
    EXPECT_EQ(window_.height, 700);
    // Later input changes nothing of it: the window is not glided back.
    key("Tab", "^focus .*$");
    ASSERT_TRUE(game_->waitForGeometry(window_, stepSeconds, &seen))
        << seen.width << "x" << seen.height;
    shot("resized");
    const std::string ini = quitAndReadSettings();
    EXPECT_NE(ini.find("window_width=1000"), std::string::npos) << ini;
    EXPECT_NE(ini.find("window_height=700"), std::string::npos) << ini;
    start();
    EXPECT_EQ(window_.width, 1000);
    EXPECT_EQ(window_.height, 700);
}

} // namespace
} // namespace vx
