// "Learn to play" in the real game under a private X server, with real input: the course gone
// through with the pointer and the keys to its last game, and the course offered at a first
// start and skipped step by step. Every step waits for the line the game reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/tutorialcourse.h"
#include "board/boardtext.h"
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

// The first link of the step's board whose cut captures `planets` planets by the board's rules:
// what a player reading the step's text looks for.
int linkCapturing(LessonStep step, int planets) {
    const std::string text = lessonBoard(step).text;
    const std::size_t links = readBoardText(text).board->listAretes.size();
    for (std::size_t k = 0; k < links; ++k) {
        auto board = readBoardText(text).board;
        Tplayer player;
        board->cutArete(board->arete(static_cast<int>(k)), player);
        if (player.score == planets) return static_cast<int>(k);
    }
    return -1;
}

class Tutorial : public ::testing::Test {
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

    void start(std::vector<std::string> args) {
        args.insert(args.begin(), "--report");
        game_ = std::make_unique<GameProcess>(*copy_, server_->display(), args);
        ASSERT_TRUE(game_->started());
        waitForRest("menu");
    }
    void waitForRest(const std::string& view) {
        std::vector<std::string> g;
        ASSERT_TRUE(game_->waitForLine(restLinePattern(view), stepSeconds, &g))
            << "the " << view << " view never came to rest; " << game_->transcript();
        window_ = restLineWindow(g);
        ASSERT_TRUE(game_->waitForGeometry(window_, stepSeconds));
    }
    void expectLine(const std::string& pattern, const std::string& after) {
        ASSERT_TRUE(game_->waitForLine(pattern, stepSeconds))
            << "no \"" << pattern << "\" after " << after << "; " << game_->transcript();
    }
    void key(const std::string& name, const std::string& pattern) {
        ASSERT_TRUE(game_->keys({name}));
        expectLine(pattern, "the key " + name);
    }
    bool tabTo(const std::string& control) {
        for (int k = 0; k < 80 && game_->reported("focus") != control; ++k) {
            if (!game_->keys({"Tab"})) return false;
            if (!game_->waitForLine("^focus .*$", stepSeconds)) return false;
        }
        return game_->reported("focus") == control;
    }
    // A point of the menu's design layout, in the menu view.
    void clickMenu(int x, int y) {
        ASSERT_TRUE(game_->click(window_.x + x + (window_.width - 800) / 2,
                                 window_.y + y + (window_.height - 600) / 2 + 8));
    }
    // The lesson panel's upper (Skip or Next) or lower (Leave) button, as the panel lays out
    // along the bottom of the game view.
    void clickPanelButton(bool upper) {
        const int width = std::min(window_.width - 32, 860);
        const int left = (window_.width - width) / 2;
        const int top = window_.height - 36 - 6 - 104;
        ASSERT_TRUE(game_->click(window_.x + left + width - 85, window_.y + top + (upper ? 29 : 75)));
    }
    // Where the game says to point to cut a link: the aim lines it gave once the view came to
    // rest after the last cut, take-back or new step.
    bool aimPoint(int link, int& x, int& y) {
        static const std::regex changed("^(cut \\d+ by player .*|tutorial: .*)$");
        const auto& lines = game_->lines();
        bool current = false;
        for (std::size_t k = lines.size(); k-- > 0 && !current;) {
            if (lines[k] == "aim ready") current = true;
            else if (std::regex_match(lines[k], changed)) break;
        }
        if (!current && !game_->waitForLine("^aim ready$", stepSeconds)) return false;
        static const std::regex aim("^aim (\\d+) (-?[0-9.]+) (-?[0-9.]+) .*$");
        for (std::size_t k = lines.size(); k-- > 0;) {
            if (lines[k].rfind("aim view:", 0) == 0) break;
            std::smatch m;
            if (std::regex_match(lines[k], m, aim) && (link < 0 || std::stoi(m[1]) == link)) {
                x = window_.x + static_cast<int>(std::stod(m[2]));
                y = window_.y + static_cast<int>(std::stod(m[3]));
                if (link < 0) link = std::stoi(m[1]);
                lastAimed_ = link;
                return true;
            }
        }
        return false;
    }
    // The person points at the link, sees it light and clicks it.
    void cutWithThePointer(int link) {
        int x = 0, y = 0;
        ASSERT_TRUE(aimPoint(link, x, y)) << "no aim at link " << link << "; " << game_->transcript();
        ASSERT_TRUE(game_->moveTo(x, y));
        expectLine("^selected " + std::to_string(lastAimed_) + "$", "pointing at a link");
        ASSERT_TRUE(game_->x("xdotool click 1 && echo clicked").find("clicked") != std::string::npos);
        std::vector<std::string> g;
        ASSERT_TRUE(game_->waitForLine("^cut " + std::to_string(lastAimed_) + " by player 1: .*$",
                                       stepSeconds, &g))
            << "a click on lit link " << lastAimed_ << " cut nothing; " << game_->transcript();
        lastCut_ = g[0];
    }
    bool said(const std::string& line) const {
        const auto& l = game_->lines();
        return std::find(l.begin(), l.end(), line) != l.end();
    }
    void shot(const std::string& name) {
        game_->x("import -window root " + (copy_->folder() / (name + ".png")).string());
        // Pictures for a person to look at, when asked for.
        if (const char* keep = std::getenv("VX_TUTORIAL_SHOTS"))
            game_->x("import -window root " + std::string(keep) + "/" + name + ".png");
    }

    std::unique_ptr<testing::XvfbServer> server_;
    std::unique_ptr<PrivateGame> copy_;
    std::unique_ptr<GameProcess> game_;
    WindowRect window_;
    int lastAimed_ = -1;
    // The game's line for the last cut made with the pointer.
    std::string lastCut_;
};

// The whole course: reached from the keys, each step done with the pointer or the keys, a cut
// that misses the capture taken back, to the end of the game against the beginner.
TEST_F(Tutorial, TheCourseGoesThroughEveryStepToItsLastGame) {
    start({"--seed", "7", "--ia-speed", "300"});
    // A keyboard-only player reaches the button.
    ASSERT_TRUE(tabTo("learnToPlayButton")) << game_->transcript();
    key("Return", "^tutorial: step 1 cut$");
    waitForRest("game");
    // 1. A cut with the pointer.
    shot("en-1-cut");
    cutWithThePointer(-1);
    expectLine("^tutorial: step 1 cut done$", "the first cut");
    shot("en-1-cut-done");
    key("n", "^tutorial: step 2 capture$");
    // 2. A cut that captures nothing is taken back; then the capture.
    const int capture = linkCapturing(LessonStep::capture, 1);
    const int nothing = linkCapturing(LessonStep::capture, 0);
    ASSERT_GE(capture, 0);
    ASSERT_GE(nothing, 0);
    cutWithThePointer(nothing);
    expectLine("^tutorial: cut taken back$", "a cut that captured nothing");
    shot("en-2-capture-retry");
    cutWithThePointer(capture);
    expectLine("^tutorial: step 2 capture done$", "the capture");
    shot("en-2-capture-done");
    // Next by the panel's button.
    clickPanelButton(true);
    expectLine("^tutorial: step 3 double capture$", "a click on Next");
    // 3. The double capture.
    const int pair = linkCapturing(LessonStep::doubleCapture, 2);
    ASSERT_GE(pair, 0);
    cutWithThePointer(pair);
    EXPECT_EQ(lastCut_, "cut " + std::to_string(pair) + " by player 1: 2-0");
    expectLine("^tutorial: step 3 double capture done$", "the double capture");
    key("Return", "^tutorial: step 4 turn passes$");
    // 4. A capture, and the computer plays all the same.
    cutWithThePointer(linkCapturing(LessonStep::turnPasses, 1));
    expectLine("^cut \\d+ by player 2: 1-\\d$", "the learner's capture");
    expectLine("^tutorial: step 4 turn passes done$", "the computer's answer");
    shot("en-4-turn-passes-done");
    key("n", "^tutorial: step 5 careless cut$");
    // 5. A cut by the keys; the computer takes the planet it left.
    key("Right", "^selected \\d+ by the keys$");
    key("Return", "^cut \\d+ by player 1: 0-0$");
    expectLine("^cut \\d+ by player 2: 0-1$", "the careless cut");
    expectLine("^tutorial: step 5 careless cut done$", "the computer's capture");
    shot("en-5-careless-done");
    key("n", "^tutorial: step 6 hint$");
    // 6. A hint by its key, its link cut by Return, then taken back by Backspace.
    key("h", "^tutorial: step 7 take-back$");
    shot("en-6-hint");
    key("Return", "^cut \\d+ by player 1: .*$");
    key("BackSpace", "^tutorial: step 7 take-back done$");
    // The last step's game begins, then the step says so.
    key("n", "^game \\d+: 8 planets, \\d+ linked$");
    expectLine("^tutorial: step 8 beginner game$", "the last game's start");
    // 7. The game against the beginner, by the keys, to its end.
    bool over = false;
    for (int turn = 0; turn < 40 && !over; ++turn) {
        std::vector<std::string> g;
        ASSERT_TRUE(game_->keys({"Right"}));
        ASSERT_TRUE(game_->waitForLine("^(selected \\d+ by the keys|no link that way)$",
                                       stepSeconds, &g))
            << game_->transcript();
        if (g[1] == "no link that way") {
            ASSERT_TRUE(game_->keys({"Left"}));
        }
        ASSERT_TRUE(game_->keys({"Return"}));
        ASSERT_TRUE(game_->waitForLine("^(cut \\d+ by player 1: .*|game over: .*)$", stepSeconds, &g))
            << game_->transcript();
        if (g[1].rfind("game over", 0) == 0) break;
        // The computer's cut, then the learner's turn (the view comes to rest for it) or the end.
        ASSERT_TRUE(game_->waitForLine("^(cut \\d+ by player 2: .*|game over: .*)$", stepSeconds, &g))
            << game_->transcript();
        if (g[1].rfind("game over", 0) == 0) break;
        ASSERT_TRUE(game_->waitForLine("^(aim ready|game over: .*)$", stepSeconds, &g))
            << game_->transcript();
        over = g[1].rfind("game over", 0) == 0;
    }
    expectLine("^tutorial: step 8 beginner game done$", "the end of the last game");
    shot("en-8-over");
    key("x", "^tutorial: left$");
    waitForRest("menu");
}

// Offered at the very first start, in the player's language; skipped step by step with the
// button and the key; left in the last game; not offered again.
TEST_F(Tutorial, OfferedOnceAtTheFirstStartAndSkippedThrough) {
    std::ofstream(copy_->settingsFile()) << "[game]\nlang=francais\n";
    start({"--seed", "3", "--data-folder", "/proc/vortalix3d-nowhere"});
    // Said at the start, before the menu came to rest.
    EXPECT_TRUE(said("tutorial: offered")) << game_->transcript();
    shot("fr-0-offer");
    clickMenu(670, 273); // Apprendre à jouer, on the offer
    expectLine("^tutorial: step 1 cut$", "a click on the offer");
    waitForRest("game");
    shot("fr-1-cut");
    clickPanelButton(true); // Passer
    expectLine("^tutorial: step 2 capture$", "a click on Skip");
    shot("fr-2-capture");
    const char* const steps[] = {"3 double capture", "4 turn passes", "5 careless cut",
                                 "6 hint",           "7 take-back",   "8 beginner game"};
    for (const char* step : steps) {
        if (std::string(step) == "8 beginner game")
            key("n", "^game \\d+: 8 planets, \\d+ linked$");
        else
            key("n", std::string("^tutorial: step ") + step + "$");
        if (std::string(step) == "5 careless cut") shot("fr-5-careless");
        if (std::string(step) == "7 take-back") shot("fr-7-take-back");
    }
    expectLine("^tutorial: step 8 beginner game$", "the last game's start");
    shot("fr-8-beginner");
    clickPanelButton(false); // Sortir
    expectLine("^tutorial: left$", "a click on Leave");
    waitForRest("menu");
    // Quit: the beginner's game in progress is not kept here, so the game asks first.
    clickMenu(90, 495);
    expectLine("^focus confirmNoButton$", "a click on Quit");
    ASSERT_TRUE(game_->keys({"Return"}));
    ASSERT_EQ(game_->waitForExit(stepSeconds), 0) << game_->transcript();
    game_.reset();
    const std::string ini = readFile(copy_->settingsFile());
    EXPECT_NE(ini.find("tutorial_offered=1"), std::string::npos) << ini;
    EXPECT_NE(ini.find("lang=francais"), std::string::npos) << ini;
    // The next start makes no offer.
    start({"--seed", "3"});
    key("Tab", "^focus .*$");
    EXPECT_FALSE(said("tutorial: offered")) << game_->transcript();
}

} // namespace
} // namespace vx
