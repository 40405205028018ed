/*
 * Checks MusicStream, which plays a file on the manager's device through a queue of kBufferCount
 * buffers, each kBufferSeconds long, and loops back to the start when the file ends. open must
 * succeed before play does anything. update refills the queue from the frame tick, and the
 * stream's own thread also refills it, so framesStreamed grows even when update is not called.
 * Volume is a channel value from 0 to 255 mapped to a gain, and frequency sets the pitch against
 * the file's own rate.
 */
#include "audiofixture.h"

#include "engine/audio/musicstream.h"

namespace vx::testing {
namespace {

class MusicStreamTest : public AudioFixture {
  protected:
    // Writes the tone under the fixture's folder and returns its path as a string.
    std::string writeMusic(const std::string& name, const Tone& tone) {
        EXPECT_TRUE(writeTone(dir.path() / name, tone));
        return dir.file(name);
    }

    // Feeds the stream as the frame tick would, every 10 ms for `seconds`; true when it
    // played all along.
    bool runFrames(MusicStream& music, double seconds) {
        // One tick where playing() is false makes the result false for the rest of the run.
        bool playedThroughout = true;
        // About seconds / 0.01 steps, for example 150 for 1.5 s; float sums may add one more step.
        for (double t = 0.0; t < seconds; t += 0.01) {
            music.update();
            playedThroughout = playedThroughout && music.playing();
            sleepFor(0.01);
        }
        return playedThroughout;
    }
};

TEST_F(MusicStreamTest, AMissingOrUnreadableFileFailsCleanly) {
    MusicStream music(*manager);
    // Both a missing file and a text file fail to open, and a stream that failed to open ignores
    // play, update and setVolume.
    EXPECT_FALSE(music.open(dir.file("nowhere.mp3")));
    std::FILE* junk = std::fopen(dir.file("junk.mp3").c_str(), "w");
    ASSERT_NE(junk, nullptr);
    std::fputs("garbage, not music", junk);
    std::fclose(junk);
    EXPECT_FALSE(music.open(dir.file("junk.mp3")));
    EXPECT_FALSE(music.isOpen());
    music.play();
    music.update();
    music.setVolume(128);
    EXPECT_FALSE(music.playing());
}

TEST_F(MusicStreamTest, LoopsFromItsEndBackToItsStart) {
    MusicStream music(*manager);
    // A 0.3 s file run for 1.5 s must wrap at least three times.
    ASSERT_TRUE(music.open(writeMusic("loop.wav", {.channels = 2, .seconds = 0.3})));
    music.play();
    EXPECT_TRUE(runFrames(music, 1.5));
    EXPECT_GE(music.loops(), 3);
    // Every buffer is filled to the brim, across the wrap too, so the queue never runs short.
    const auto perBuffer = static_cast<std::int64_t>(44100 * MusicStream::kBufferSeconds);
    EXPECT_EQ(music.framesStreamed() % perBuffer, 0);
    // At least as many frames as 1.5 s of playback.
    EXPECT_GE(music.framesStreamed(), 44100 * 1.5);
}

// A frame tick stalled for longer than the whole queue (a busy machine, a slow frame) does not
// starve the music: its own thread keeps the queue full.
TEST_F(MusicStreamTest, KeepsPlayingThroughAStallOfTheFrameTick) {
    MusicStream music(*manager);
    ASSERT_TRUE(music.open(writeMusic("music.mp3", {.seconds = 3.0, .format = ToneFormat::Mp3})));
    music.play();
    // Frames queued by play itself, before any update.
    const std::int64_t queued = music.framesStreamed();
    // Waiting the whole queue's length plus 0.5 s without update would drain the queue unless the
    // stream's own thread refills it.
    const double queueSeconds = MusicStream::kBufferCount * MusicStream::kBufferSeconds;
    bool playedThroughout = true;
    for (double t = 0.0; t < queueSeconds + 0.5; t += 0.01) {
        playedThroughout = playedThroughout && music.playing();
        sleepFor(0.01);
    }
    EXPECT_TRUE(playedThroughout);
    EXPECT_GT(music.framesStreamed(), queued) << "nothing refilled the queue";
    // Frame ticks then resume, and playback must continue without a gap.
    EXPECT_TRUE(runFrames(music, 0.3));
}

TEST_F(MusicStreamTest, VolumeIsAChannelVolumeFrom0To255) {
    MusicStream music(*manager);
    ASSERT_TRUE(music.open(writeMusic("music.wav", {.seconds = 1.0})));
    music.play();
    struct Case {
        int set, kept;
    };
    // Values outside 0..255 clamp, so 300 keeps 255 and -4 keeps 0. Gain is the kept value / 255;
    // 128, for example, gives about 0.502.
    const Case cases[] = {{128, 128}, {0, 0}, {255, 255}, {300, 255}, {-4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        music.setVolume(c.set);
        EXPECT_EQ(music.volume(), c.kept);
        EXPECT_FLOAT_EQ(music.gain(), c.kept / 255.0f);
        // Silent or not, the stream keeps running.
        EXPECT_TRUE(music.playing());
    }
}

TEST_F(MusicStreamTest, FrequencyIsMeasuredAgainstTheFilesOwnRate) {
    MusicStream music(*manager);
    // The file is 22050 Hz, so asking for 44100 gives pitch 2.0. A frequency set before play is
    // kept.
    ASSERT_TRUE(music.open(writeMusic("slow.wav", {.sampleRate = 22050, .seconds = 1.0})));
    music.setFrequency(44100);
    music.play();
    EXPECT_FLOAT_EQ(music.pitch(), 2.0f);
    music.setFrequency(22050);
    EXPECT_FLOAT_EQ(music.pitch(), 1.0f);
}

TEST_F(MusicStreamTest, AStreamOutlivingTheManagerFallsSilent) {
    auto music = std::make_unique<MusicStream>(*manager);
    ASSERT_TRUE(music->open(writeMusic("music.wav", {.seconds = 1.0})));
    music->play();
    ASSERT_TRUE(music->playing());
    // Destroying the manager silences the stream. Later calls do nothing, and the stream can still
    // be destroyed afterwards.
    manager.reset();
    EXPECT_FALSE(music->playing());
    music->update();
    music->play();
    music->setVolume(128);
    EXPECT_FALSE(music->playing());
    music.reset();
}

TEST_F(MusicStreamTest, CloseStopsAndReleasesTheFile) {
    MusicStream music(*manager);
    ASSERT_TRUE(music.open(writeMusic("music.wav", {.seconds = 1.0})));
    music.play();
    ASSERT_TRUE(music.playing());
    // close both stops playback and closes the file, and a later update does not restart anything.
    music.close();
    EXPECT_FALSE(music.playing());
    EXPECT_FALSE(music.isOpen());
    music.update();
    EXPECT_FALSE(music.playing());
}

} // namespace
} // namespace vx::testing
