#pragma once
// A device that mixes without playing anywhere, loaded with the game's twelve sample names as
// short tones the test writes itself.
#include <filesystem>

#include "audio/samples.h"
#include "audiofixture.h"

namespace vx::testing {

// The game's twelve sample names as short tones at `rate` per second, so that a voice at the
// sample's own rate is told apart from one at a set rate.
inline void writeGameSamples(const std::filesystem::path& samples, int rate = 22050) {
    std::filesystem::create_directories(samples);
    for (const char* name : kSampleNames)
        ASSERT_TRUE(writeTone(samples / name,
                              {.sampleRate = rate, .seconds = 0.08, .format = ToneFormat::Mp3}));
}

class SoundFixture : public AudioFixture {
  protected:
    void SetUp() override {
        AudioFixture::SetUp();
        writeGameSamples(dir.path() / "samples");
        ASSERT_EQ(loadSamples(manager->samples(), dir.file("samples")), 12);
    }

    void letShortSoundsEnd() {
        sleepFor(0.4);
        now += 1.0;
        manager->refresh(now);
    }

    double now = 0.0;
};

} // namespace vx::testing
