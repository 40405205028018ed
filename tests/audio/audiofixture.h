#pragma once
// A sound manager on a device that mixes without playing anywhere, with tone samples the test
// writes itself.
#include "engine/audio/soundmanager.h"
#include "tonefiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace vx::testing {

class AudioFixture : public ::testing::Test {
  protected:
    void SetUp() override { startManager(SoundManager::Options{}); }

    void startManager(const SoundManager::Options& options) {
        manager.reset();
        manager = std::make_unique<SoundManager>(options);
        ASSERT_TRUE(manager->active()) << "the test device could not be opened";
    }

    // Writes a tone file and adds it to the library under `name`.
    void addTone(const std::string& name, const Tone& tone) {
        ASSERT_TRUE(writeTone(dir.path() / name, tone));
        ASSERT_TRUE(manager->samples().add(name, dir.file(name)));
    }

    static void sleepFor(double seconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }

    TempDir dir;
    std::unique_ptr<SoundManager> manager;
};

} // namespace vx::testing
