// The menu controls' sounds: an emitter per control and sample, the volume set at each trigger,
// and the effects box consulted as each one fires.
#include <gtest/gtest.h>

#include "app/soundwiring.h"
#include "soundfixture.h"

namespace vx::testing {
namespace {

class MenuSoundsTest : public SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        sounds = std::make_unique<FormSounds>(*manager, [this] { return effects; });
    }
    void TearDown() override { sounds.reset(); }

    const Voice* voiceOf(const void* control, const std::string& sample) const {
        const SoundEmitter* emitter = sounds->controlEmitter(control, sample);
        return emitter ? emitter->voice() : nullptr;
    }

    // Stand-ins for three controls of the menu: only their addresses matter.
    const int newGameButton = 0, helpButton = 0, secondComputerBox = 0;
    bool effects = true;
    std::unique_ptr<FormSounds> sounds;
};

TEST_F(MenuSoundsTest, HoveringQuicklyAcrossButtonsLetsTheirSoundsOverlap) {
    sounds->controlSound(&newGameButton, "enterbutton.mp3", 0.3f);
    sounds->controlSound(&newGameButton, "leavebutton.mp3", 0.3f);
    sounds->controlSound(&helpButton, "enterbutton.mp3", 0.3f);
    const Voice* enterFirst = voiceOf(&newGameButton, "enterbutton.mp3");
    ASSERT_NE(enterFirst, nullptr);
    ASSERT_NE(voiceOf(&newGameButton, "leavebutton.mp3"), nullptr);
    ASSERT_NE(voiceOf(&helpButton, "enterbutton.mp3"), nullptr);
    EXPECT_TRUE(enterFirst->sounding() && voiceOf(&helpButton, "enterbutton.mp3")->sounding());
    EXPECT_TRUE(enterFirst->relativeToListener());
    EXPECT_FLOAT_EQ(enterFirst->gain(), 0.3f);
    EXPECT_EQ(manager->voicesInUse(), 3);

    // Back on the first button while its enter sound still plays: not started again.
    sounds->controlSound(&newGameButton, "enterbutton.mp3", 0.3f);
    EXPECT_EQ(voiceOf(&newGameButton, "enterbutton.mp3"), enterFirst);
    EXPECT_EQ(manager->voicesInUse(), 3);
}

TEST_F(MenuSoundsTest, EachClickIsHeardAtTheVolumeOfItsTrigger) {
    sounds->controlSound(&secondComputerBox, "checkboxclick.mp3", 0.6f);
    ASSERT_NE(voiceOf(&secondComputerBox, "checkboxclick.mp3"), nullptr);
    EXPECT_FLOAT_EQ(voiceOf(&secondComputerBox, "checkboxclick.mp3")->gain(), 0.6f);
    letShortSoundsEnd();
    sounds->controlSound(&secondComputerBox, "checkboxclick.mp3", 1.0f);
    ASSERT_NE(voiceOf(&secondComputerBox, "checkboxclick.mp3"), nullptr);
    EXPECT_FLOAT_EQ(voiceOf(&secondComputerBox, "checkboxclick.mp3")->gain(), 1.0f);
}

TEST_F(MenuSoundsTest, ATriggerWithEffectsOffStopsThatControlOnly) {
    sounds->controlSound(&newGameButton, "enterbutton.mp3", 0.3f);
    sounds->controlSound(&helpButton, "enterbutton.mp3", 0.3f);
    effects = false;
    sounds->controlSound(&newGameButton, "enterbutton.mp3", 0.3f);
    sounds->controlSound(&secondComputerBox, "checkboxclick.mp3", 1.0f);
    EXPECT_EQ(voiceOf(&newGameButton, "enterbutton.mp3"), nullptr);
    EXPECT_EQ(voiceOf(&secondComputerBox, "checkboxclick.mp3"), nullptr);
    EXPECT_NE(voiceOf(&helpButton, "enterbutton.mp3"), nullptr)
        << "turning effects off stops nothing by itself";
    EXPECT_EQ(manager->voicesInUse(), 1);
}

} // namespace
} // namespace vx::testing
