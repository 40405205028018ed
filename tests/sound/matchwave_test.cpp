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
#include "gamesession.h"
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
    // How much the device had written when the first cut was reported, in seconds of sound:
    // the first cut's sounds start at or before this point of the recording.
    double firstCutInRecording = -1;
    int exitStatus = -1;
    fs::path recording;
};

// Bytes of sound per second in a wave file being written, from its header; 0 when unreadable.
double waveBytesPerSecond(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char h[36] = {};
    if (!in.read(reinterpret_cast<char*>(h), sizeof h)) return 0;
    const unsigned channels = h[22] | h[23] << 8;
    const unsigned rate = h[24] | h[25] << 8 | h[26] << 16 | static_cast<unsigned>(h[27]) << 24;
    const unsigned bits = h[34] | h[35] << 8;
    return static_cast<double>(channels) * rate * bits / 8;
}

std::uintmax_t fileSize(const fs::path& file) {
    std::error_code ec;
    auto n = fs::file_size(file, ec);
    return ec ? 0 : n;
}

// A private copy of the game, so that its settings file and its recording are the test's alone;
// the assets are the built ones.
class MatchWave : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(runtimeDir / "samples" / "select.mp3") ||
            !fs::exists(runtimeDir / "music" / "space.mp3"))
            GTEST_SKIP() << "the generated samples and music are missing from " << runtimeDir;
        copy = std::make_unique<PrivateGame>(runtimeDir / "vortalix3d");
        ASSERT_TRUE(copy->ready());
        std::ofstream conf(copy->folder() / "alsoft.conf");
        conf << "[general]\nfrequency=44100\n[wave]\nfile="
             << (copy->folder() / "heard.wav").string() << "\n";
        xvfb = std::make_unique<XvfbServer>(1024, 768);
        ASSERT_TRUE(xvfb->running()) << "Xvfb did not start";
    }
    void TearDown() override {
        if (copy && HasFailure()) copy->keep();
    }

    // One game of twenty planets, the computer on both seats, with the music and effects boxes
    // as given and the master volume at its default of a half; the game is closed once over.
    PlayedMatch play(bool music, bool effects) {
        std::ofstream(copy->settingsFile())
            << "[sound]\nmusic=" << music << "\neffects=" << effects << "\nvolume=0.5\n";
        PlayedMatch played;
        played.recording = copy->folder() / "heard.wav";
        // A fixed board: the board of seed 20, for one, leaves a quiet stretch between effects.
        GameProcess game(*copy, xvfb->display(),
                         {"--autostart", "--ia-speed", "100", "--seed", "2"},
                         {"ALSOFT_DRIVERS=wave",
                          "ALSOFT_CONF=" + (copy->folder() / "alsoft.conf").string()});
        EXPECT_TRUE(game.started());
        std::regex cut("^cut \\d+ by player [12]: \\d+-\\d+$");
        std::string line;
        auto first = std::chrono::steady_clock::now();
        // Each line comes within the computer's pause and a few frames, however busy the machine.
        while (game.nextLine(line, 120)) {
            if (std::regex_match(line, cut) && played.cuts++ == 0) {
                first = std::chrono::steady_clock::now();
                const double bytesPerSecond = waveBytesPerSecond(played.recording);
                if (bytesPerSecond > 0)
                    played.firstCutInRecording = fileSize(played.recording) / bytesPerSecond;
            }
            if (line.rfind("game over: ", 0) == 0) {
                played.over = true;
                break;
            }
        }
        played.matchSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - first).count();
        // The last cut's sounds: a second and a half more of the recording, however long the
        // device takes to write it; then the window is closed as by the desktop.
        const double bytesPerSecond = waveBytesPerSecond(played.recording);
        EXPECT_GT(bytesPerSecond, 0) << "no wave header in " << played.recording;
        const std::uintmax_t wanted =
            fileSize(played.recording) + static_cast<std::uintmax_t>(1.5 * bytesPerSecond);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (bytesPerSecond > 0 && fileSize(played.recording) < wanted &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_GE(fileSize(played.recording), wanted) << "the recording stopped growing";
        game.terminate();
        played.exitStatus = game.waitForExit(0);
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

    std::unique_ptr<PrivateGame> copy;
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

    // Cuts follow each other faster than a breaking sound lasts, so from the first cut to the
    // last explosion the board is heard without a break, at a level a player hears against the
    // music: positional sounds too quiet at the camera's distance leave gaps here. (Before the
    // first cut the camera turns to it, and only the whoosh and the far selection sound; on a
    // busy machine that stretch can fall silent.)
    Recording heard = readRecording(played.recording);
    const double whoosh = heard.firstSound(0.01f), to = heard.lastSound(0.01f);
    ASSERT_GE(whoosh, 0.0) << "no effect was heard";
    ASSERT_GE(played.firstCutInRecording, whoosh) << "no first cut in the recording";
    const double from = played.firstCutInRecording;
    std::printf("effects heard from %.2f s, first cut by %.2f s, last heard at %.2f s, quietest "
                "100 ms window after the first cut %.4f\n",
                whoosh, from, to, heard.quietestWindow(from, to, 0.1));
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
