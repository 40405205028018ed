// What the game prints for scripts and tests: nothing unless asked, the menu's state and its
// changes with --report, and seeded boards that repeat game by game.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/mainform.h"
#include "engine/platform/memorywindowframe.h"

namespace vx {
namespace {

struct Form {
    MemoryWindowFrame frame{1024, 768, {0, 0, 800, 600}};
    std::unique_ptr<TForm1> form;
    double time = 0;
    explicit Form(FormOptions options) {
        options.frameSleep = false;
        options.sound = false;
        options.assetDirectory = "/nonexistent";
        form = std::make_unique<TForm1>(frame, options);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            time += 1.0 / 60;
            form->tick(1.0 / 60, time);
        }
    }
    // Every computer cut of the game in progress, as "edge/seat".
    std::vector<std::string> playOut() {
        std::vector<std::string> cuts;
        while (form->match.gameInProgress()) {
            cuts.push_back(std::to_string(form->match.board()->selectedArete->number) + "/" +
                           std::to_string(form->match.currentSeat()));
            form->apply(Intent::cut(form->match.plannedCut(), LightSource::pointer));
        }
        return cuts;
    }
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0, nl;
    while ((nl = text.find('\n', at)) != std::string::npos) {
        out.push_back(text.substr(at, nl - at));
        at = nl + 1;
    }
    return out;
}

bool has(const std::vector<std::string>& v, const std::string& line) {
    return std::find(v.begin(), v.end(), line) != v.end();
}

TEST(Report, MenuStateComesToRestAndChangesAreReportedOnce) {
    FormOptions options;
    options.report = true;
    ::testing::internal::CaptureStdout();
    Form f(options);
    f.ticks(600);
    // As a click on the computer box of player 1 does.
    f.form->menuBridge.menu().setPlayer1Human(false);
    f.ticks(2);
    f.ticks(2);
    auto out = lines(::testing::internal::GetCapturedStdout());
    EXPECT_TRUE(has(out, "control player1PersonBox ticked")) << ::testing::PrintToString(out);
    EXPECT_TRUE(has(out, "control planetCountField text \"20\""));
    EXPECT_TRUE(has(out, "volume 0.5"));
    EXPECT_TRUE(has(out, "menu at rest: menu view, window 800x600 at 112,84"));
    EXPECT_TRUE(has(out, "control player1ComputerBox ticked"));
    EXPECT_TRUE(has(out, "control player1PersonBox unticked"));
    // Once each: a state is reported when it changes, not every frame.
    EXPECT_EQ(std::count(out.begin(), out.end(), "control player1ComputerBox ticked"), 1);
    EXPECT_EQ(std::count(out.begin(), out.end(), "menu at rest: menu view, window 800x600 at 112,84"),
              1);
    // The rest line comes after the menu's slide, not before.
    auto rest = std::find(out.begin(), out.end(), "menu at rest: menu view, window 800x600 at 112,84");
    auto tick = std::find(out.begin(), out.end(), "control player1ComputerBox ticked");
    EXPECT_LT(rest, tick);
}

TEST(Report, APlayersRunPrintsNothing) {
    ::testing::internal::CaptureStdout();
    {
        Form f(FormOptions{});
        f.ticks(300);
        f.form->menuBridge.menu().setPlayer1Human(false);
        f.form->match.newGame(f.form->menuBridge.menu().matchSetup());
        f.ticks(30);
        f.playOut();
        f.ticks(120);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
}

TEST(Report, TheSameSeedGivesTheSameGamesOneAfterAnother) {
    struct Run {
        std::vector<std::string> first, second;
        std::string out;
    };
    auto run = [](std::uint64_t seed, int framesBetween) {
        FormOptions options;
        options.autostart = true;
        options.games = 2;
        options.planets = 14;
        options.seed = seed;
        Run r;
        ::testing::internal::CaptureStdout();
        Form f(options);
        // Frames, particles and sounds draw from the generator between games, differently
        // from run to run; the boards do not change for it.
        f.ticks(framesBetween);
        r.first = f.playOut();
        f.ticks(framesBetween + 70);
        r.second = f.playOut();
        f.ticks(120);
        r.out = ::testing::internal::GetCapturedStdout();
        return r;
    };
    Run a = run(9, 10), b = run(9, 45), c = run(10, 10);
    ASSERT_FALSE(a.first.empty());
    ASSERT_FALSE(a.second.empty()) << "no second game:\n" << a.out;
    EXPECT_EQ(a.first, b.first);
    EXPECT_EQ(a.second, b.second);
    EXPECT_NE(a.first, a.second);
    EXPECT_NE(a.first, c.first);
    // Two games and no third: each announced with its linked planets, each ended.
    auto out = lines(a.out);
    EXPECT_EQ(std::count_if(out.begin(), out.end(),
                            [](const std::string& l) { return l.rfind("game over: ", 0) == 0; }),
              2)
        << a.out;
    EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](const std::string& l) {
        return l.rfind("game 2: 14 planets, ", 0) == 0;
    })) << a.out;
    EXPECT_FALSE(std::any_of(out.begin(), out.end(),
                             [](const std::string& l) { return l.rfind("game 3:", 0) == 0; }))
        << a.out;
}

} // namespace
} // namespace vx
