// The game in progress survives a kill: the real game, two computers playing, is killed with
// SIGKILL at random moments; what it saved reads back as the game it had played up to its last
// whole cut, and the next start continues that game with the same cuts, scores and turn.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "childprocess.h"
#include "match/gamerecord.h"
#include "xvfbserver.h"

namespace vx {
namespace {

namespace fs = std::filesystem;
using testing::ChildProcess;
using testing::runCommand;
using testing::XvfbServer;

const std::string game = VX_GAME;
// Generous: a loaded machine draws few frames a second.
constexpr double kStepSeconds = 60;

// The cuts the game reported, in order, as "link seat".
struct CutLines {
    std::vector<std::pair<int, int>> cuts;
    std::string lastLine;
    void hear(const std::string& line) {
        static const std::regex cut("^cut (\\d+) by player ([12]): \\d+-\\d+$");
        std::smatch m;
        if (std::regex_match(line, m, cut))
            cuts.emplace_back(std::stoi(m[1]), std::stoi(m[2]) - 1);
        lastLine = line;
    }
};

GameRecordRead readSaved(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return readGameRecord(text.str(), path.string());
}

class ResumeAfterKill : public ::testing::Test {
  protected:
    void SetUp() override {
        xvfb = std::make_unique<XvfbServer>(1024, 768);
        ASSERT_TRUE(xvfb->running()) << "Xvfb did not start";
        folder = fs::path(::testing::TempDir()) / ("vx_resume_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::unique_ptr<XvfbServer> xvfb;
    fs::path folder;
};

TEST_F(ResumeAfterKill, TheSavedGameIsTheGameUpToItsLastWholeCutAndContinues) {
    std::mt19937 draw(25);
    GameRecord last;
    for (int round = 0; round < 4; ++round) {
        fs::remove(folder / "saved-game.txt");
        ChildProcess proc(game,
                          {"--autostart", "--planets", "30", "--ia-speed", "100", "--seed",
                           std::to_string(round + 1), "--report", "--data-folder",
                           folder.string()},
                          {"DISPLAY=" + xvfb->display()});
        ASSERT_TRUE(proc.started());
        CutLines heard;
        const std::size_t killAt = std::uniform_int_distribution<std::size_t>(2, 30)(draw);
        std::string line;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(300);
        while (heard.cuts.size() < killAt && std::chrono::steady_clock::now() < deadline &&
               proc.running())
            if (proc.readLine(line, 0.1))
                heard.hear(line);
        ASSERT_EQ(heard.cuts.size(), killAt) << "the game stopped cutting: " << heard.lastLine;
        proc.killNow();
        // What it printed before it died.
        while (proc.readLine(line, 1))
            heard.hear(line);

        GameRecordRead read = readSaved(folder / "saved-game.txt");
        ASSERT_EQ(read.error, "") << "round " << round;
        const RecordPosition saved = positionAfter(*read.record, read.record->events.size());
        // The saved cuts are the game's cuts: the file may lag the printed lines by the cut
        // being saved at the kill, or lead them by the line not yet printed.
        const std::size_t common = std::min(saved.cuts.size(), heard.cuts.size());
        EXPECT_LE(std::max(saved.cuts.size(), heard.cuts.size()) - common, 1u)
            << "round " << round << ": saved " << saved.cuts.size() << ", printed "
            << heard.cuts.size();
        for (std::size_t k = 0; k < common; ++k) {
            EXPECT_EQ(saved.cuts[k].link, heard.cuts[k].first) << "round " << round << " cut " << k;
            EXPECT_EQ(saved.cuts[k].seat, heard.cuts[k].second) << "round " << round << " cut " << k;
        }
        // Nothing else is left beside it: no half-written file.
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_EQ(entry.path().filename(), "saved-game.txt") << entry.path();
        last = *read.record;
    }

    // The next start offers the last one, and Continue takes it up where it was.
    ChildProcess proc(game, {"--report", "--data-folder", folder.string()},
                      {"DISPLAY=" + xvfb->display()});
    ASSERT_TRUE(proc.started());
    static const std::regex rest("^menu at rest: menu view, window \\d+x\\d+ at (-?\\d+),(-?\\d+)$");
    static const std::regex continued("^continued game: (\\d+) cuts, (\\d+)-(\\d+), player ([12]) to move$");
    std::string line;
    std::smatch m;
    int left = 0, top = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < deadline && proc.running()) {
        if (proc.readLine(line, 0.1) && std::regex_match(line, m, rest)) {
            left = std::stoi(m[1]);
            top = std::stoi(m[2]);
            break;
        }
    }
    ASSERT_FALSE(m.empty()) << "the menu did not come to rest";
    // The Continue button, under the row of Quit, Help and About.
    const std::string xdo = "DISPLAY=" + xvfb->display() + " xdotool ";
    runCommand(xdo + "mousemove " + std::to_string(left + 155) + " " + std::to_string(top + 557) +
               " click 1");
    bool resumed = false;
    deadline = std::chrono::steady_clock::now() + std::chrono::seconds(static_cast<int>(kStepSeconds));
    while (!resumed && std::chrono::steady_clock::now() < deadline && proc.running())
        resumed = proc.readLine(line, 0.1) && std::regex_match(line, m, continued);
    ASSERT_TRUE(resumed) << "Continue did not continue the game";
    const RecordPosition expected = positionAfter(last, last.events.size());
    EXPECT_EQ(std::stoul(m[1]), expected.cuts.size());
    EXPECT_EQ(std::stoi(m[2]), expected.players[0].score);
    EXPECT_EQ(std::stoi(m[3]), expected.players[1].score);
    EXPECT_EQ(std::stoi(m[4]), expected.seatToMove + 1);
}

} // namespace
} // namespace vx
