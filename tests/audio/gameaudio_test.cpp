/*
 * Runs GameAudio the way the game starts it, from a folder laid out like the executable's
 * directory. Music is started from that folder, samples are loaded, and frameTick is called as
 * frames pass. One test checks the starting settings and that the music stream keeps advancing.
 * The other runs against an empty folder and expects exactly two stderr lines, an empty stdout and
 * no music.
 */
#include "audio/gameaudio.h"
#include "audio/samples.h"
#include "tonefiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace vx::testing {
namespace {

// The executable's directory as the build lays it out: samples/ and music/ beside it.
void layOutAssets(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "samples");
    std::filesystem::create_directories(root / "music");
    // The samples use the tone writer's default rate; the music is a two-second stereo tone.
    for (const char* name : kSampleNames)
        ASSERT_TRUE(
            writeTone(root / "samples" / name, {.seconds = 0.1, .format = ToneFormat::Mp3}));
    ASSERT_TRUE(writeTone(root / "music" / "space.mp3",
                          {.channels = 2, .seconds = 2.0, .format = ToneFormat::Mp3}));
}

TEST(GameAudioTest, StartsWithTheGamesSettingsAndPlaysFromTheExecutablesDirectory) {
    TempDir dir;
    layOutAssets(dir.path());
    GameAudio audio;
    // Needs a working sound device; the checks that follow read the settings the manager opened
    // with.
    ASSERT_TRUE(audio.manager().active());
    EXPECT_FLOAT_EQ(audio.manager().masterVolume(), 0.5f);
    EXPECT_EQ(audio.manager().voiceLimit(), 32);
    EXPECT_EQ(audio.manager().outputFrequency(), 44100);

    ::testing::internal::CaptureStdout();
    // startMusic gets the base folder and looks for music/space.mp3 under it, as the error in the
    // next test shows. On success it prints nothing.
    audio.startMusic(dir.path().string(), true);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(audio.loadSamples(dir.path().string()), 12);

    // Sixty ticks 10 ms apart give the stream about 0.6 s to queue more frames than it had at the
    // start.
    const std::int64_t streamed = audio.musics().stream().framesStreamed();
    for (int frame = 0; frame < 60; ++frame) {
        audio.frameTick(frame / 60.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(audio.musics().stream().playing());
    EXPECT_GT(audio.musics().stream().framesStreamed(), streamed);
}

TEST(GameAudioTest, WithoutItsAssetsTheGameGoesOnSilent) {
    TempDir dir;
    GameAudio audio;
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    audio.startMusic(dir.path().string(), true);
    // Nothing loads, yet the calls that follow still run.
    EXPECT_EQ(audio.loadSamples(dir.path().string()), 0);
    audio.frameTick(0.0);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    std::string said = ::testing::internal::GetCapturedStderr();
    // The music and the samples folder, one line each.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    EXPECT_NE(said.find("music/space.mp3: Unable to load music (not found)"), std::string::npos)
        << said;
    EXPECT_FALSE(audio.musics().stream().playing());
}

} // namespace
} // namespace vx::testing
