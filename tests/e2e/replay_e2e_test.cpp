// Replays in the real game: the menu's list of kept games (a damaged one among them), a game
// opened from it by the keys, stepped, played and sped up, its costly cut's best cut lit, and a
// new game played on from there; and a record named on the command line, good or damaged.
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "childprocess.h"
#include "core/random.h"
#include "gamesession.h"
#include "match/headlessplay.h"
#include "match/recordanalysis.h"
#include "match/replaycursor.h"
#include "records/gamestore.h"
#include "xvfbserver.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using testing::GameProcess;
using testing::PrivateGame;
using testing::XvfbServer;

const std::string game = VX_GAME;
// Generous: a loaded machine draws few frames a second.
constexpr double kStepSeconds = 60;

// A finished game of a person cutting at random against the normal computer: costly cuts.
GameRecord keptGame(std::uint64_t seed, int planets, const std::string& date) {
    return playedRecord(planets,
                        {Seat{SeatKind::person, ComputerLevel::normal},
                         Seat{SeatKind::computer, ComputerLevel::normal}},
                        seed, date);
}

class ReplayE2e : public ::testing::Test {
  protected:
    void SetUp() override {
        xvfb = std::make_unique<XvfbServer>(1024, 768);
        ASSERT_TRUE(xvfb->running()) << "Xvfb did not start";
        copy = std::make_unique<PrivateGame>(fs::path(game));
        ASSERT_TRUE(copy->ready());
        data = copy->folder() / "data";
        games = data / kGamesFolderName;
        older = keptGame(5, 12, "2026-12-10T10:00:00Z");
        newer = keptGame(9, 18, "2026-12-11T10:00:00Z");
        ASSERT_EQ(keepGame(games.string(), older).error, "");
        ASSERT_EQ(keepGame(games.string(), newer).error, "");
        // Newest of all, and damaged.
        std::ofstream(games / "game-20261212T100000Z-000.txt")
            << "vortalix3d-record 1\nversion 1\nplanets 2\nplanet 0 0 0 oops\n";
    }

    void shot(const std::string& name) {
        runCommand("DISPLAY=" + xvfb->display() + " import -window root " +
                   (fs::path(::testing::TempDir()) / name).string() + " 2>/dev/null");
    }
    static std::string runCommand(const std::string& c) { return testing::runCommand(c); }

    std::unique_ptr<XvfbServer> xvfb;
    std::unique_ptr<PrivateGame> copy;
    fs::path data, games;
    GameRecord older, newer;
};

TEST_F(ReplayE2e, FromTheMenuStepPlayShowTheBestCutAndPlayOn) {
    GameProcess g(*copy, xvfb->display(), {"--report", "--data-folder", data.string()});
    ASSERT_TRUE(g.started());
    std::vector<std::string> rest;
    ASSERT_TRUE(g.waitForLine(testing::restLinePattern("menu"), kStepSeconds, &rest))
        << g.transcript();
    const testing::WindowRect w = testing::restLineWindow(rest);
    testing::WindowRect seen;
    ASSERT_TRUE(g.findWindow(seen, kStepSeconds));
    // The menu's place in the screen, as the menu's own end-to-end test finds it.
    const int ox = seen.x + (w.width - 800) / 2, oy = seen.y + (w.height - 600) / 2 + 8;

    // The button in the score panel's corner opens the list: the damaged game first, newest.
    ASSERT_TRUE(g.click(ox + 590 + 47, oy + 505 + 12));
    ASSERT_TRUE(g.waitForLine("replay list: 3 games", kStepSeconds)) << g.transcript();
    ASSERT_TRUE(g.click(ox + 400, oy + 136 + 15));
    ASSERT_TRUE(g.waitForLine("replay damaged: .*game-20261212T100000Z-000.txt", kStepSeconds))
        << g.transcript();
    // The keys: down to the next row, Return opens it.
    ASSERT_TRUE(g.keys({"Down"}));
    ASSERT_TRUE(g.waitForLine("focus replayRow1", kStepSeconds)) << g.transcript();
    ASSERT_TRUE(g.keys({"Return"}));
    const ReplayCursor cursor(newer);
    const int n = cursor.stepCount();
    ASSERT_TRUE(g.waitForLine("replay open: .*, " + std::to_string(n) + " cuts", kStepSeconds))
        << g.transcript();

    auto stepLine = [&](int step) {
        const RecordPosition p = cursor.positionAt(step);
        return "replay step " + std::to_string(step) + " of " + std::to_string(n) + ": " +
               std::to_string(p.players[0].score) + "-" + std::to_string(p.players[1].score);
    };
    for (int s = 1; s <= 3; ++s) {
        ASSERT_TRUE(g.keys({"Right"}));
        ASSERT_TRUE(g.waitForLine(stepLine(s), kStepSeconds)) << g.transcript();
    }
    ASSERT_TRUE(g.keys({"Left"}));
    ASSERT_TRUE(g.waitForLine(stepLine(2), kStepSeconds)) << g.transcript();
    ASSERT_TRUE(g.keys({"plus"}));
    ASSERT_TRUE(g.waitForLine("replay speed 3 of 4", kStepSeconds)) << g.transcript();
    ASSERT_TRUE(g.keys({"space"}));
    ASSERT_TRUE(g.waitForLine("replay playing", kStepSeconds)) << g.transcript();
    ASSERT_TRUE(g.waitForLine(stepLine(4), kStepSeconds)) << g.transcript();
    ASSERT_TRUE(g.keys({"space"}));
    ASSERT_TRUE(g.waitForLine("replay paused", kStepSeconds)) << g.transcript();

    // The analysis, off the frame loop, finds what the command-line analysis finds.
    const GameAnalysis analysis = analyseGame(newer);
    int costly = 0, first = -1;
    for (std::size_t k = 0; k < analysis.cuts.size(); ++k)
        if (analysis.cuts[k].lost > 0) {
            ++costly;
            if (first < 0)
                first = static_cast<int>(k) + 1;
        }
    ASSERT_GT(costly, 0) << "the person cutting at random lost nothing";
    // Said once, whenever the analysis ends: perhaps already.
    const std::string ready = "replay analysis ready: " + std::to_string(costly) +
                              " costly cuts of " + std::to_string(n);
    bool said = false;
    for (const std::string& line : g.lines())
        said |= line == ready;
    ASSERT_TRUE(said || g.waitForLine(ready, kStepSeconds)) << g.transcript();

    // To the first costly cut, then its best cut lit where it was chosen.
    ASSERT_TRUE(g.keys({"Home"}));
    ASSERT_TRUE(g.waitForLine(stepLine(0), kStepSeconds)) << g.transcript();
    for (int s = 1; s <= first; ++s) {
        ASSERT_TRUE(g.keys({"Right"}));
        ASSERT_TRUE(g.waitForLine(stepLine(s), kStepSeconds)) << g.transcript();
    }
    shot("replay_flagged.png");
    const CutAnalysis& c = analysis.cuts[static_cast<std::size_t>(first - 1)];
    ASSERT_TRUE(g.keys({"b"}));
    ASSERT_TRUE(g.waitForLine("replay best lit: link " + std::to_string(c.bestLink) + " at step " +
                                  std::to_string(first - 1) + ", played link " +
                                  std::to_string(c.link),
                              kStepSeconds))
        << g.transcript();
    shot("replay_best.png");

    // Play on from here: the game as it stood, the record's seats, the person to move or the
    // computer answering.
    const RecordPosition there = cursor.positionAt(first - 1);
    // On the bar over the game view's strip, at the right.
    ASSERT_TRUE(g.click(ox + 800 - 14 - 80, seen.y + w.height - 36 - 6 - 14));
    ASSERT_TRUE(g.waitForLine("replay played on at step " + std::to_string(first - 1) + ": " +
                                  std::to_string(there.players[0].score) + "-" +
                                  std::to_string(there.players[1].score) + ", player " +
                                  std::to_string(there.seatToMove + 1) + " to move",
                              kStepSeconds))
        << g.transcript();
    if (there.seatToMove == 1)
        ASSERT_TRUE(g.waitForLine("cut \\d+ by player 2: .*", kStepSeconds)) << g.transcript();
    g.terminate();
}

// `vortalix3d FILE`: a record opens as a replay; a damaged one is one line on standard error and
// the menu, no crash.
TEST_F(ReplayE2e, ARecordNamedOnTheCommandLine) {
    const fs::path file = copy->folder() / "mine.txt";
    std::ofstream(file) << gameRecordText(older);
    {
        GameProcess g(*copy, xvfb->display(), {"--report", file.string()});
        ASSERT_TRUE(g.started());
        ASSERT_TRUE(g.waitForLine("replay open: mine.txt, " +
                                      std::to_string(ReplayCursor(older).stepCount()) + " cuts",
                                  kStepSeconds))
            << g.transcript();
        ASSERT_TRUE(g.waitForLine(testing::restLinePattern("game"), kStepSeconds)) << g.transcript();
        g.terminate();
    }
    const fs::path bad = copy->folder() / "bad.txt";
    std::ofstream(bad) << "vortalix3d-record 1\nversion 1\ndate x\nseat 1 robot normal\n";
    const fs::path err = copy->folder() / "err.txt";
    std::string env;
    for (const std::string& e : copy->environment())
        env += e + " ";
    const std::string out = runCommand("cd " + copy->folder().string() + " && " + env +
                                       "DISPLAY=" + xvfb->display() + " ALSOFT_DRIVERS=null " +
                                       copy->executable() + " --report --frames 150 " +
                                       bad.string() + " 2>" + err.string() + "; echo exit $?");
    std::ifstream in(err);
    std::string line, wanted;
    bool found = false;
    while (std::getline(in, line))
        if (line.rfind(bad.string() + ": ", 0) == 0) {
            EXPECT_FALSE(found) << "more than one line about the record";
            found = true;
            EXPECT_EQ(line, bad.string() +
                                ": line 4: seat kind \"robot\" is not person, computer or remote");
        }
    EXPECT_TRUE(found) << "no line about the record";
    EXPECT_NE(out.find("replay refused: " + bad.string()), std::string::npos) << out;
    EXPECT_NE(out.find("menu at rest: menu view"), std::string::npos) << out;
    EXPECT_NE(out.find("exit 0"), std::string::npos) << out;
}

} // namespace
} // namespace vx
