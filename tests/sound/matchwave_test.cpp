// What a whole computer-against-computer game sounds like in the real game: it runs on a private
// virtual X server with its audio device writing everything it mixes into a file, which sox and
// the test then read back.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "childprocess.h"
#include "tonefiles.h"
#include "xvfbserver.h"

namespace vx::testing {
namespace {

namespace fs = std::filesystem;

const fs::path runtimeDir = VX_RUNTIME_DIR;

// The overall column of `sox FILE -n stats`, by row name ("Max level", "RMS lev dB", ...).
std::map<std::string, double> soxStats(const fs::path& file) {
    std::istringstream out(runCommand("sox '" + file.string() + "' -n stats 2>&1"));
    std::map<std::string, double> stats;
    std::regex row("^(\\S.*?)\\s+(-?[0-9.]+|-inf)(\\s.*)?$");
    std::string line;
    std::smatch m;
    while (std::getline(out, line))
        if (std::regex_match(line, m, row))
            stats[m[1]] = m[2] == "-inf" ? -INFINITY : std::stod(m[2]);
    return stats;
}

struct PlayedMatch {
    int cuts = 0;
    bool over = false;
    // From the first cut to the end of the game, by the test's clock.
    double matchSeconds = 0;
    int exitStatus = -1;
    fs::path recording;
};

// A copy of the game in a directory of its own, so that its settings file and its recording are
// the test's alone; the assets are the built ones.
class MatchWave : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* asset : {"doc", "lang", "layout", "meshes", "music", "samples", "textures"})
            if (fs::exists(runtimeDir / asset))
                fs::create_directory_symlink(runtimeDir / asset, dir.path() / asset);
        if (!fs::exists(runtimeDir / "samples" / "select.mp3") ||
            !fs::exists(runtimeDir / "music" / "space.mp3"))
            GTEST_SKIP() << "the generated samples and music are missing from " << runtimeDir;
        fs::copy_file(runtimeDir / "vortalix3d", dir.path() / "vortalix3d");
        std::ofstream conf(dir.path() / "alsoft.conf");
        conf << "[general]\nfrequency=44100\n[wave]\nfile=" << dir.file("heard.wav") << "\n";
        xvfb = std::make_unique<XvfbServer>(1024, 768);
        ASSERT_TRUE(xvfb->running()) << "Xvfb did not start";
    }

    // One game of twenty planets, the computer on both seats, with the music and effects boxes
    // as given and the master volume at its default of a half; the game is closed once over.
    PlayedMatch play(bool music, bool effects) {
        std::ofstream(dir.path() / "vortalix3d.ini")
            << "[sound]\nmusic=" << music << "\neffects=" << effects << "\nvolume=0.5\n";
        PlayedMatch played;
        played.recording = dir.path() / "heard.wav";
        ChildProcess game(dir.file("vortalix3d"), {"--autostart", "--ia-speed", "100"},
                          {"DISPLAY=" + xvfb->display(), "ALSOFT_DRIVERS=wave",
                           "ALSOFT_CONF=" + dir.file("alsoft.conf")});
        EXPECT_TRUE(game.started());
        std::regex cut("^cut \\d+ by player [12]: \\d+-\\d+$");
        std::string line;
        auto first = std::chrono::steady_clock::now();
        while (game.readLine(line, 60)) {
            if (std::regex_match(line, cut) && played.cuts++ == 0)
                first = std::chrono::steady_clock::now();
            if (line.rfind("game over: ", 0) == 0) {
                played.over = true;
                break;
            }
        }
        played.matchSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - first).count();
        // A moment for the last cut's sounds, then the window is closed as by the desktop.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        game.terminate();
        played.exitStatus = game.wait(0);
        std::printf("%d cuts in %.2f s, game %s, exit status %d\n", played.cuts,
                    played.matchSeconds, played.over ? "over" : "not over", played.exitStatus);
        return played;
    }

    // The match was played to its end and the recording closed properly.
    static void expectWholeMatch(const PlayedMatch& played) {
        EXPECT_TRUE(played.over) << "no end of game after " << played.cuts << " cuts";
        EXPECT_GE(played.cuts, 10);
        EXPECT_EQ(played.exitStatus, 0) << "the game did not close cleanly";
        ASSERT_TRUE(fs::exists(played.recording)) << "the audio device wrote nothing";
    }

    TempDir dir;
    std::unique_ptr<XvfbServer> xvfb;
};

TEST_F(MatchWave, MusicAndEffectsPlayThroughTheMatchWithoutClipping) {
    PlayedMatch played = play(true, true);
    expectWholeMatch(played);
    auto stats = soxStats(played.recording);
    std::printf("sox: length %.2f s, max %.4f, min %.4f, rms %.2f dB\n", stats["Length s"],
                stats["Max level"], stats["Min level"], stats["RMS lev dB"]);
    EXPECT_GT(stats["Length s"], played.matchSeconds);
    EXPECT_GT(stats["Max level"], 0.05);
    EXPECT_LT(stats["Max level"], 1.0) << "the mix clips";
    EXPECT_GT(stats["Min level"], -1.0) << "the mix clips";
    // Music at channel volume 128 and master volume 0.5 is well above -40 dB on the whole.
    EXPECT_GT(stats["RMS lev dB"], -40.0);

    // The music never drops out: from a second in until the window closes, no tenth of a
    // second is silent.
    Recording heard = readRecording(played.recording);
    const float quietest = heard.quietestWindow(1.0, heard.seconds() - 0.5, 0.1);
    std::printf("quietest 100 ms window %.4f\n", quietest);
    EXPECT_GT(quietest, 0.005f);
}

TEST_F(MatchWave, TheBoardIsHeardAllThroughTheMatchWithEffectsAlone) {
    PlayedMatch played = play(false, true);
    expectWholeMatch(played);
    auto stats = soxStats(played.recording);
    std::printf("sox: length %.2f s, max %.4f, rms %.2f dB\n", stats["Length s"],
                stats["Max level"], stats["RMS lev dB"]);
    EXPECT_GT(stats["Max level"], 0.05);
    EXPECT_LT(stats["Max level"], 1.0) << "the mix clips";

    // Cuts follow each other faster than a breaking sound lasts, so from the whoosh into the
    // game to the last explosion the board is heard without a break, at a level a player hears
    // against the music: positional sounds too quiet at the camera's distance leave gaps here.
    Recording heard = readRecording(played.recording);
    const double from = heard.firstSound(0.01f), to = heard.lastSound(0.01f);
    ASSERT_GE(from, 0.0) << "no effect was heard";
    std::printf("effects heard from %.2f s to %.2f s, quietest 100 ms window %.4f\n", from, to,
                heard.quietestWindow(from, to, 0.1));
    EXPECT_GT(to - from, played.matchSeconds);
    EXPECT_GT(heard.quietestWindow(from, to, 0.1), 0.003f);
}

TEST_F(MatchWave, EffectsOffAndMusicOffIsSilenceThroughTheMatch) {
    PlayedMatch played = play(false, false);
    expectWholeMatch(played);
    auto stats = soxStats(played.recording);
    std::printf("sox: length %.2f s, max %.4f, min %.4f\n", stats["Length s"],
                stats["Max level"], stats["Min level"]);
    EXPECT_GT(stats["Length s"], played.matchSeconds);
    EXPECT_EQ(stats["Max level"], 0.0);
    EXPECT_EQ(stats["Min level"], 0.0);
}

} // namespace
} // namespace vx::testing
