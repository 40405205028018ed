// The menu controls' sounds: an emitter per control and sound, each played by its sound trigger,
// and the effects box consulted as each one fires.
#include <gtest/gtest.h>

#include "app/soundwiring.h"
#include "soundfixture.h"

namespace vx::testing {
namespace {

// Only FormSounds is built, with no board; controls are told apart by address alone, and each
// control and sound pair gets its own emitter.
class MenuSoundsTest : public SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        // The lambda reads effects at each trigger, so tests may flip it between triggers.
        sounds = std::make_unique<FormSounds>(*manager, [this] { return effects; });
    }
    // Releases the emitters while the manager they play on still exists.
    void TearDown() override { sounds.reset(); }

    // Null both when no emitter exists yet for this control and sound and when the emitter holds
    // no voice.
    const Voice* voiceOf(const void* control, ControlSound sound) const {
        const SoundEmitter* emitter = sounds->controlEmitter(control, sound);
        return emitter ? emitter->voice() : nullptr;
    }

    // Stand-ins for three controls of the menu: only their addresses matter.
    const int newGameButton = 0, helpButton = 0, secondComputerBox = 0;
    bool effects = true;
    std::unique_ptr<FormSounds> sounds;
};

TEST_F(MenuSoundsTest, HoveringQuicklyAcrossButtonsLetsTheirSoundsOverlap) {
    sounds->controlSound(&newGameButton, ControlSound::buttonEnter);
    sounds->controlSound(&newGameButton, ControlSound::buttonLeave);
    sounds->controlSound(&helpButton, ControlSound::buttonEnter);
    const Voice* enterFirst = voiceOf(&newGameButton, ControlSound::buttonEnter);
    ASSERT_NE(enterFirst, nullptr);
    ASSERT_NE(voiceOf(&newGameButton, ControlSound::buttonLeave), nullptr);
    ASSERT_NE(voiceOf(&helpButton, ControlSound::buttonEnter), nullptr);
    // Two enter sounds on different buttons sound together instead of one cutting the other.
    EXPECT_TRUE(enterFirst->sounding() &&
                voiceOf(&helpButton, ControlSound::buttonEnter)->sounding());
    EXPECT_TRUE(enterFirst->relativeToListener());
    EXPECT_FLOAT_EQ(enterFirst->gain(), 0.3f);
    // Three voices: the first button's enter and leave and the second button's enter.
    EXPECT_EQ(manager->voicesInUse(), 3);

    // Back on the first button while its enter sound still plays: not started again.
    sounds->controlSound(&newGameButton, ControlSound::buttonEnter);
    // The same voice pointer and an unchanged count show a trigger during playback keeps the voice
    // rather than restarting it.
    EXPECT_EQ(voiceOf(&newGameButton, ControlSound::buttonEnter), enterFirst);
    EXPECT_EQ(manager->voicesInUse(), 3);
}

TEST_F(MenuSoundsTest, EachSoundHasItsSampleAndVolumeAndTheSoftClickIsSofter) {
    const struct {
        ControlSound sound;
        const char* sample;
        float gain;
    } cases[] = {
        {ControlSound::buttonEnter, "enterbutton.mp3", 0.3f},
        {ControlSound::buttonLeave, "leavebutton.mp3", 0.3f},
        {ControlSound::checkBoxClick, "checkboxclick.mp3", 1.0f},
        {ControlSound::softCheckBoxClick, "checkboxclick.mp3", 0.6f},
    };
    // One control takes all four sounds in turn; each gets its own emitter, and the soft click
    // shares the click's sample at 0.6 instead of 1.0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sample);
        sounds->controlSound(&secondComputerBox, c.sound);
        const SoundEmitter* emitter = sounds->controlEmitter(&secondComputerBox, c.sound);
        ASSERT_NE(emitter, nullptr);
        EXPECT_EQ(emitter->sound().sampleName, c.sample);
        ASSERT_NE(voiceOf(&secondComputerBox, c.sound), nullptr);
        EXPECT_FLOAT_EQ(voiceOf(&secondComputerBox, c.sound)->gain(), c.gain);
    }
    // Clicked again after its click ended: heard again, as loud as before.
    letShortSoundsEnd();
    // The earlier voice has been collected, so this trigger starts a new one.
    sounds->controlSound(&secondComputerBox, ControlSound::checkBoxClick);
    ASSERT_NE(voiceOf(&secondComputerBox, ControlSound::checkBoxClick), nullptr);
    EXPECT_FLOAT_EQ(voiceOf(&secondComputerBox, ControlSound::checkBoxClick)->gain(), 1.0f);
}

TEST_F(MenuSoundsTest, ATriggerWithEffectsOffStopsThatControlOnly) {
    sounds->controlSound(&newGameButton, ControlSound::buttonEnter);
    sounds->controlSound(&helpButton, ControlSound::buttonEnter);
    effects = false;
    // With effects off, a trigger stops this control's sounding enter voice.
    sounds->controlSound(&newGameButton, ControlSound::buttonEnter);
    // A control that never sounded gets no voice.
    sounds->controlSound(&secondComputerBox, ControlSound::checkBoxClick);
    EXPECT_EQ(voiceOf(&newGameButton, ControlSound::buttonEnter), nullptr);
    EXPECT_EQ(voiceOf(&secondComputerBox, ControlSound::checkBoxClick), nullptr);
    EXPECT_NE(voiceOf(&helpButton, ControlSound::buttonEnter), nullptr)
        << "turning effects off stops nothing by itself";
    // Only the help button's enter voice is left, untouched by the setting.
    EXPECT_EQ(manager->voicesInUse(), 1);
}

} // namespace
} // namespace vx::testing
