// A machine without any sound device: the game runs silent and says so once.
#include "audio/musics.h"
#include "audio/samples.h"
#include "engine/audio/soundemitter.h"
#include "engine/audio/soundmanager.h"
#include "tonefiles.h"

#include <gtest/gtest.h>

namespace vx::testing {
namespace {

TEST(NoDevice, TheGameRunsSilentAndSaysSoOnce) {
    TempDir dir;
    std::filesystem::create_directories(dir.path() / "samples");
    ASSERT_TRUE(writeTone(dir.path() / "samples" / "select.mp3", {.format = ToneFormat::Mp3}));
    ASSERT_TRUE(writeTone(dir.path() / "space.mp3", {.format = ToneFormat::Mp3}));

    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    {
        // Expected to find no device: the manager is inactive and reports an output frequency of
        // 0.
        SoundManager manager;
        EXPECT_FALSE(manager.active());
        EXPECT_EQ(manager.outputFrequency(), 0);
        // The sample file exists, but nothing loads without a device.
        EXPECT_EQ(loadSamples(manager.samples(), dir.file("samples")), 0);
        // Master volume still clamps to 0..1, and refresh still reports true, without a device.
        manager.setMasterVolume(1.5f);
        EXPECT_FLOAT_EQ(manager.masterVolume(), 1.0f);
        manager.setListener(Listener{});
        EXPECT_TRUE(manager.refresh(1.0));

        SoundEmitter emitter(manager);
        emitter.sound().sampleName = "select.mp3";
        // start and stop run without a device, and no voice sounds.
        emitter.start();
        EXPECT_FALSE(emitter.sounding());
        emitter.stop();

        // The file is there, only the device is not: no music message.
        Musics musics(manager);
        musics.startMusic(dir.file("space.mp3"), true);
        musics.setMusicAudible(false);
        musics.update();
        EXPECT_FALSE(musics.stream().playing());
        musics.stopMusic();
    }
    std::string out = ::testing::internal::GetCapturedStdout();
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, "");
    // Across all the calls above, stderr holds exactly one line, the notice about running without
    // sound.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("without sound"), std::string::npos) << err;
}

} // namespace
} // namespace vx::testing
