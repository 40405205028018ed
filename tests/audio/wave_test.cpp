// What is really heard: the device writes everything it mixes into a file, which the test reads
// back once the device is closed.
#include "audio/effects.h"
#include "audio/musics.h"
#include "audio/samples.h"
#include "audio/soundtriggers.h"
#include "engine/audio/soundemitter.h"
#include "engine/audio/soundmanager.h"
#include "tonefiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace vx::testing {
namespace {

// The device's configuration names the file it writes; the test writes the configuration
// before the first device opens.
std::filesystem::path outputFile() {
    const char* conf = std::getenv("ALSOFT_CONF");
    return conf ? std::filesystem::path(std::string(conf) + ".wav") : std::filesystem::path();
}

class WaveTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        const char* conf = std::getenv("ALSOFT_CONF");
        ASSERT_NE(conf, nullptr) << "run through ctest: it sets the device's configuration";
        std::ofstream out(conf);
        out << "[general]\nfrequency=44100\n[wave]\nfile=" << outputFile().string() << "\n";
    }

    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "samples");
        // Effects are short tones well above the music's pitch.
        for (const char* name : kSampleNames)
            ASSERT_TRUE(writeTone(
                dir.path() / "samples" / name,
                {.seconds = 0.15, .pitchHz = 1200.0, .amplitude = 0.8, .format = ToneFormat::Mp3}));
        // A short music file, so the recording spans several loops.
        ASSERT_TRUE(writeTone(dir.path() / "space.wav",
                              {.channels = 2, .seconds = 0.3, .pitchHz = 220.0, .amplitude = 0.6}));
    }

    // Runs the frame tick for `seconds`, every 10 ms.
    static void tick(SoundManager& manager, Musics& musics, double& now, double seconds) {
        for (double t = 0.0; t < seconds; t += 0.01) {
            manager.refresh(now);
            musics.update();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            now += 0.01;
        }
    }

    TempDir dir;
};

TEST_F(WaveTest, EffectsSoundWhenOnAndEndAfterTheirSample) {
    {
        SoundManager manager;
        ASSERT_TRUE(manager.active());
        manager.setMasterVolume(1.0f);
        ASSERT_EQ(loadSamples(manager.samples(), dir.file("samples")), 12);
        Musics musics(manager);
        musics.startMusic(dir.file("space.wav"), false);
        SoundEmitter click(manager);
        glm::vec3 planet(0.0f, 0.0f, -1.0f);
        SoundEmitter explosion(manager, &planet);
        prepareExplosion(explosion);
        double now = 0.0;
        playPointerClick(click, false, true);
        playEffect(explosion, true);
        tick(manager, musics, now, 1.2);
        musics.stopMusic();
    }
    Recording heard = readRecording(outputFile());
    ASSERT_GT(heard.seconds(), 1.0);
    // Both samples last 0.15 s and start together: sound from the trigger for about that
    // long, then nothing at all (the music is muted).
    const double onset = heard.firstSound(0.01f);
    ASSERT_GE(onset, 0.0) << "nothing was heard";
    const double length = heard.lastSound(0.0f) - onset;
    std::printf("effects heard from %.3f s for %.3f s, peak %.3f\n", onset, length,
                heard.peak(onset, onset + 0.2));
    EXPECT_GT(heard.peak(onset, onset + 0.2), 0.2f);
    EXPECT_GT(length, 0.1);
    EXPECT_LT(length, 0.25);
}

TEST_F(WaveTest, EffectsOffAndMusicUntickedIsSilence) {
    {
        SoundManager manager;
        ASSERT_TRUE(manager.active());
        manager.setMasterVolume(1.0f);
        ASSERT_EQ(loadSamples(manager.samples(), dir.file("samples")), 12);
        Musics musics(manager);
        musics.startMusic(dir.file("space.wav"), false);
        SoundEmitter click(manager);
        SoundEmitter selection(manager, [] { return glm::vec3(0.0f, 0.0f, -2.0f); });
        prepareSelection(selection);
        double now = 0.0;
        playPointerClick(click, false, false);
        playSelection(selection, false);
        playButtonEnter(click, false);
        tick(manager, musics, now, 1.0);
        EXPECT_TRUE(musics.stream().playing());
        musics.stopMusic();
    }
    Recording heard = readRecording(outputFile());
    ASSERT_GT(heard.seconds(), 0.8);
    EXPECT_EQ(heard.peak(0.0, heard.seconds()), 0.0f);
}

TEST_F(WaveTest, AMasterVolumeOfZeroSilencesEffectsThatStillPlay) {
    {
        SoundManager manager;
        ASSERT_TRUE(manager.active());
        manager.setMasterVolume(0.0f);
        ASSERT_EQ(loadSamples(manager.samples(), dir.file("samples")), 12);
        Musics musics(manager);
        SoundEmitter click(manager);
        double now = 0.0;
        playPointerClick(click, true, true);
        EXPECT_TRUE(click.sounding());
        tick(manager, musics, now, 0.6);
    }
    Recording heard = readRecording(outputFile());
    ASSERT_GT(heard.seconds(), 0.4);
    EXPECT_EQ(heard.peak(0.0, heard.seconds()), 0.0f);
}

TEST_F(WaveTest, TheMusicLoopsWithoutGapsAtAboutHalfVolume) {
    {
        SoundManager manager;
        ASSERT_TRUE(manager.active());
        manager.setMasterVolume(1.0f);
        Musics musics(manager);
        musics.startMusic(dir.file("space.wav"), true);
        double now = 0.0;
        tick(manager, musics, now, 1.5);
        EXPECT_GE(musics.stream().loops(), 3);
        musics.stopMusic();
    }
    Recording heard = readRecording(outputFile());
    ASSERT_GT(heard.seconds(), 1.3);
    // A sine of peak 0.6 at channel volume 128 of 255 has a root mean square near
    // 0.6 * 0.502 / sqrt(2) = 0.213 throughout: across every loop, no window falls silent.
    std::printf("music rms %.4f, quietest 20 ms window %.4f\n", heard.rms(0.1, 1.3),
                heard.quietestWindow(0.1, 1.3, 0.02));
    EXPECT_NEAR(heard.rms(0.1, 1.3), 0.213f, 0.03f);
    EXPECT_GT(heard.quietestWindow(0.1, 1.3, 0.02), 0.15f);
}

// Voices straight ahead of the listener, one after the other, each heard on its own.
TEST_F(WaveTest, InSceneVoicesFallInAStraightLineFromNearToFar) {
    // Inside near, at near, where the camera usually is, halfway, at far, and beyond far.
    const float distances[] = {0.5f, 1.0f, 30.0f, 60.0f, 100.0f, 200.0f};
    constexpr double kSpacing = 0.3;
    SoundTemplate sound;
    float farLoudness = 0.0f;
    {
        SoundManager manager;
        ASSERT_TRUE(manager.active());
        manager.setMasterVolume(1.0f);
        farLoudness = manager.farLoudness();
        ASSERT_EQ(loadSamples(manager.samples(), dir.file("samples")), 12);
        Musics musics(manager);
        SoundEmitter interface(manager);
        prepareSelection(interface);
        playEffect(interface, true);
        double now = 0.0;
        tick(manager, musics, now, kSpacing);
        for (float d : distances) {
            glm::vec3 where(0.0f, 0.0f, -d);
            SoundEmitter emitter(manager, &where);
            prepareSelection(emitter);
            sound = emitter.sound();
            playEffect(emitter, true);
            tick(manager, musics, now, kSpacing);
        }
    }
    Recording heard = readRecording(outputFile());
    // The voices start at least a spacing apart, more on a busy machine, and each is shorter
    // than the spacing: every one is heard on its own, parted from the next by a silence.
    const auto voices = heard.bursts(0.005f, 0.05);
    ASSERT_EQ(voices.size(), std::size(distances) + 1) << "voices heard apart";
    auto slotPeak = [&](int slot) { return heard.peak(voices[slot].first, voices[slot].second); };
    const float interfacePeak = slotPeak(0);
    const float wholePeak = slotPeak(1);
    ASSERT_GT(wholePeak, 0.2f);
    // An interface voice sits on the listener and is never attenuated.
    EXPECT_NEAR(interfacePeak / wholePeak, 1.0f, 0.05f);
    for (int i = 0; i < int(std::size(distances)); ++i) {
        const float expected = distanceLoudness(sound, distances[i], farLoudness);
        const float measured = slotPeak(i + 1) / wholePeak;
        std::printf("at %5.1f units: loudness %.3f (expected %.3f)\n", distances[i], measured,
                    expected);
        EXPECT_NEAR(measured, expected, 0.04f) << "at " << distances[i] << " units";
    }
    // At the camera's usual 30 units the board is clearly heard, yet nearer is louder.
    EXPECT_GT(distanceLoudness(sound, 30.0f, farLoudness), 0.6f);
}

} // namespace
} // namespace vx::testing
