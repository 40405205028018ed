/*
 * Checks Musics, which wraps a MusicStream with a mute switch. startMusic opens a file and plays
 * it, setMusicAudible chooses a gain of 128/255 or 0, update feeds the stream, and stopMusic
 * closes it. Each test writes space.mp3 into the fixture's folder and reads the results back
 * through stream().
 */
#include "audiofixture.h"

#include "audio/musics.h"

namespace vx::testing {
namespace {

class MusicsTest : public AudioFixture {
  protected:
    // Returns the path in the string form that startMusic takes.
    std::string writeMusic(const Tone& tone) {
        EXPECT_TRUE(writeTone(dir.path() / "space.mp3", tone));
        return dir.file("space.mp3");
    }
    // Channel volume 128 on the stream's 0..255 scale, about 0.502.
    const float audibleGain = 128.0f / 255.0f;
};

TEST_F(MusicsTest, AMissingMusicFileIsSaidOnStandardErrorNamingTheFileAndTheGameGoesOn) {
    Musics musics(*manager);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    musics.startMusic(dir.file("music/space.mp3"), true);
    std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    // The failure is one exact line on stderr: program name, path, then the reason.
    EXPECT_EQ(said, "vortalix3d: " + dir.file("music/space.mp3") +
                        ": Unable to load music (not found)\n");
    // After a failed start, these calls must do nothing and leave the stream closed.
    musics.setMusicAudible(true);
    musics.update();
    musics.stopMusic();
    EXPECT_FALSE(musics.stream().isOpen());
    EXPECT_FALSE(musics.stream().playing());
}

TEST_F(MusicsTest, StartsAudibleOrMutedAsTheMusicBoxSays) {
    struct Case {
        bool audible;
        float gain;
    };
    // The second argument of startMusic sets the starting gain without any call to
    // setMusicAudible.
    for (const Case& c : {Case{true, 128.0f / 255.0f}, Case{false, 0.0f}}) {
        SCOPED_TRACE(c.audible);
        Musics musics(*manager);
        ::testing::internal::CaptureStdout();
        musics.startMusic(writeMusic({.seconds = 1.0, .format = ToneFormat::Mp3}), c.audible);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
        EXPECT_TRUE(musics.stream().playing());
        EXPECT_FLOAT_EQ(musics.stream().gain(), c.gain);
        EXPECT_FLOAT_EQ(musics.stream().pitch(), 1.0f);
    }
}

TEST_F(MusicsTest, TheMusicBoxMutesAndRestoresWhileTheStreamRuns) {
    Musics musics(*manager);
    musics.startMusic(writeMusic({.channels = 2, .seconds = 1.0, .format = ToneFormat::Mp3}),
                      false);
    // Toggling, with a repeated value included, changes only the gain; the stream plays through
    // every mute.
    const bool states[] = {true, false, false, true};
    for (bool on : states) {
        musics.setMusicAudible(on);
        musics.update();
        EXPECT_FLOAT_EQ(musics.stream().gain(), on ? audibleGain : 0.0f);
        EXPECT_TRUE(musics.stream().playing());
    }
    const std::int64_t streamed = musics.stream().framesStreamed();
    // After 0.6 s, update must have queued frames beyond those counted before.
    sleepFor(0.6);
    musics.update();
    EXPECT_GT(musics.stream().framesStreamed(), streamed);
}

TEST_F(MusicsTest, PlaysAt44100WhateverTheFilesRate) {
    Musics musics(*manager);
    musics.startMusic(writeMusic({.sampleRate = 48000, .seconds = 1.0, .format = ToneFormat::Mp3}),
                      true);
    // Pitch scales the file's rate to 44100: 44100 / 48000 = 0.91875.
    EXPECT_FLOAT_EQ(musics.stream().pitch(), 44100.0f / 48000.0f);
}

TEST_F(MusicsTest, TheMusicBoxDoesNothingBeforeTheMusicStarts) {
    Musics musics(*manager);
    // With no stream yet, this call changes nothing, and the later start uses its own flag, false,
    // not this earlier true.
    musics.setMusicAudible(true);
    EXPECT_FALSE(musics.stream().isOpen());
    EXPECT_FALSE(musics.stream().playing());
    musics.startMusic(writeMusic({.seconds = 1.0, .format = ToneFormat::Mp3}), false);
    EXPECT_FLOAT_EQ(musics.stream().gain(), 0.0f);
}

TEST_F(MusicsTest, StopMusicEndsTheStream) {
    Musics musics(*manager);
    musics.startMusic(writeMusic({.seconds = 1.0, .format = ToneFormat::Mp3}), true);
    ASSERT_TRUE(musics.stream().playing());
    musics.stopMusic();
    EXPECT_FALSE(musics.stream().playing());
    EXPECT_FALSE(musics.stream().isOpen());
    // After stop, unmuting neither reopens nor restarts the stream.
    musics.setMusicAudible(true);
    EXPECT_FALSE(musics.stream().playing());
}

} // namespace
} // namespace vx::testing
