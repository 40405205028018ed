/*
 * Checks SoundEmitter, which holds a sound template (sample name, volume, optional frequency) and
 * keeps one voice at a time on the SoundManager. start makes a voice from the template unless the
 * emitter is already sounding, and stop ends that voice. The manager's refresh moves voices to
 * their owner's position and frees voices whose sample has ended. An emitter made without an owner
 * is an interface sound placed on the listener; one given a position pointer or callback is a
 * scene sound. Both the manager's voice limit and the device's source count cap how many voices
 * can start.
 */
#include "audiofixture.h"

#include "engine/audio/soundemitter.h"

#include <vector>

namespace vx::testing {
namespace {

class SoundEmitterTest : public AudioFixture {
  protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // Both tones are 22050 Hz, so a frequency of 44100 gives pitch 2.0. The long tone outlasts
        // each test; the short one ends after 0.08 s.
        addTone("long.wav", {.sampleRate = 22050, .seconds = 2.0});
        addTone("short.wav", {.sampleRate = 22050, .seconds = 0.08});
    }

    // Lets a short sample finish and the manager notice it.
    void letShortSoundsEnd() {
        // 0.35 s is well past the 0.08 s tone. Moving now forward a full second clears the 0.1 s
        // refresh gap.
        sleepFor(0.35);
        now += 1.0;
        manager->refresh(now);
    }

    double now = 0.0;
};

TEST_F(SoundEmitterTest, StartingWhileTheVoiceSoundsIsDropped) {
    SoundEmitter emitter(*manager);
    emitter.sound().sampleName = "long.wav";
    emitter.start();
    const Voice* first = emitter.voice();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(emitter.sounding());

    // The new volume 0.5 is never heard: the second start is dropped and the old voice keeps gain
    // 1.0.
    emitter.sound().volume = 0.5f;
    emitter.start();
    EXPECT_EQ(emitter.voice(), first);
    EXPECT_FLOAT_EQ(emitter.voice()->gain(), 1.0f);
    EXPECT_EQ(manager->voicesInUse(), 1);
}

TEST_F(SoundEmitterTest, AVoiceEndsWhenItsSampleHasPlayedThroughAndCanStartAgain) {
    SoundEmitter emitter(*manager);
    emitter.sound().sampleName = "short.wav";
    emitter.start();
    ASSERT_TRUE(emitter.sounding());
    letShortSoundsEnd();
    // The refresh removed and freed the ended voice, so a new start succeeds.
    EXPECT_FALSE(emitter.sounding());
    EXPECT_EQ(emitter.voice(), nullptr);
    EXPECT_EQ(manager->voicesInUse(), 0);

    emitter.start();
    EXPECT_TRUE(emitter.sounding());
    EXPECT_EQ(manager->voicesInUse(), 1);
}

TEST_F(SoundEmitterTest, StopEndsTheVoiceAtOnce) {
    SoundEmitter emitter(*manager);
    // stop with no voice does nothing.
    emitter.stop();
    EXPECT_EQ(emitter.voice(), nullptr);

    emitter.sound().sampleName = "long.wav";
    emitter.start();
    ASSERT_TRUE(emitter.sounding());
    emitter.stop();
    EXPECT_FALSE(emitter.sounding());
    EXPECT_EQ(emitter.voice(), nullptr);
    EXPECT_EQ(manager->voicesInUse(), 0);
    // Stopped, not merely paused: the next start begins a new voice.
    emitter.start();
    EXPECT_TRUE(emitter.sounding());
}

TEST_F(SoundEmitterTest, ChangingTheTemplateOnlyChangesLaterVoices) {
    SoundEmitter emitter(*manager);
    emitter.sound().sampleName = "short.wav";
    emitter.start();
    ASSERT_NE(emitter.voice(), nullptr);
    emitter.sound().volume = 0.8f;
    // Template edits after a start leave the running voice alone; it started with no frequency, so
    // its pitch stays 1.0.
    emitter.sound().frequency = 44075;
    EXPECT_FLOAT_EQ(emitter.voice()->gain(), 1.0f);
    EXPECT_FLOAT_EQ(emitter.voice()->pitch(), 1.0f);
    EXPECT_FALSE(emitter.voice()->settings().frequency.has_value());

    letShortSoundsEnd();
    emitter.start();
    ASSERT_NE(emitter.voice(), nullptr);
    EXPECT_FLOAT_EQ(emitter.voice()->gain(), 0.8f);
    // 44075 / 22050 is about 1.9989.
    EXPECT_FLOAT_EQ(emitter.voice()->pitch(), 44075.0f / 22050.0f);
}

TEST_F(SoundEmitterTest, FrequencySetsThePitchAgainstTheSamplesOwnRate) {
    struct Case {
        std::optional<int> frequency;
        float pitch;
    };
    // nullopt means the sample's own rate; otherwise pitch is frequency / 22050, so 11025, for
    // example, gives 0.5.
    const Case cases[] = {{std::nullopt, 1.0f}, {22050, 1.0f}, {44100, 2.0f}, {11025, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency.value_or(0));
        SoundEmitter emitter(*manager);
        // An upper-case name still finds long.wav.
        emitter.sound().sampleName = "LONG.WAV";
        emitter.sound().frequency = c.frequency;
        emitter.start();
        ASSERT_NE(emitter.voice(), nullptr);
        EXPECT_FLOAT_EQ(emitter.voice()->pitch(), c.pitch);
    }
}

TEST_F(SoundEmitterTest, ReplacingASampleLeavesItsSoundingVoicesAlone) {
    SoundEmitter emitter(*manager);
    emitter.sound().sampleName = "long.wav";
    emitter.start();
    ASSERT_TRUE(emitter.sounding());
    // Re-adding under the same name leaves the sounding voice on the old 22050 Hz sample; only a
    // new start picks up the 11025 Hz one.
    addTone("LONG.wav", {.sampleRate = 11025, .seconds = 0.5});
    EXPECT_TRUE(emitter.sounding());
    EXPECT_EQ(emitter.voice()->sample().sampleRate(), 22050);
    emitter.stop();
    emitter.start();
    ASSERT_NE(emitter.voice(), nullptr);
    EXPECT_EQ(emitter.voice()->sample().sampleRate(), 11025);
}

TEST_F(SoundEmitterTest, DestroyingTheEmitterStopsItsVoice) {
    {
        SoundEmitter emitter(*manager);
        emitter.sound().sampleName = "long.wav";
        emitter.start();
        ASSERT_EQ(manager->voicesInUse(), 1);
    }
    // Leaving the scope destroyed the emitter, and its voice was freed with it.
    EXPECT_EQ(manager->voicesInUse(), 0);
}

TEST_F(SoundEmitterTest, AnUnknownSamplePlaysNothing) {
    SoundEmitter emitter(*manager);
    // A start with no sample name and a start with an unknown name both start nothing.
    emitter.start();
    emitter.sound().sampleName = "nothing.mp3";
    emitter.start();
    EXPECT_EQ(emitter.voice(), nullptr);
    EXPECT_EQ(manager->voicesInUse(), 0);
}

TEST_F(SoundEmitterTest, InterfaceSoundsSitOnTheListenerAndSceneSoundsFollowTheirOwner) {
    SoundEmitter menu(*manager);
    menu.sound().sampleName = "long.wav";
    menu.start();
    ASSERT_NE(menu.voice(), nullptr);
    // With no owner the emitter is an interface sound, so its voice sits at the origin relative to
    // the listener.
    EXPECT_TRUE(menu.isInterface());
    EXPECT_TRUE(menu.voice()->relativeToListener());
    EXPECT_EQ(menu.voice()->position(), glm::vec3(0.0f));

    glm::vec3 planet{3.0f, -2.0f, 7.0f};
    // The pointer's vector is read again at each refresh. The callback is called instead, and here
    // it doubles edge.
    SoundEmitter byPointer(*manager, &planet);
    glm::vec3 edge{1.0f, 1.0f, 1.0f};
    SoundEmitter byCallback(*manager, [&edge] { return edge * 2.0f; });
    for (SoundEmitter* emitter : {&byPointer, &byCallback}) {
        emitter->sound().sampleName = "long.wav";
        emitter->start();
        ASSERT_NE(emitter->voice(), nullptr);
        EXPECT_FALSE(emitter->voice()->relativeToListener());
    }
    EXPECT_EQ(byPointer.voice()->position(), planet);
    EXPECT_EQ(byCallback.voice()->position(), glm::vec3(2.0f));

    planet = {-5.0f, 0.0f, 1.0f};
    edge = {4.0f, 0.0f, 0.0f};
    // Both voices move to the new places, so edge (4,0,0) doubled gives (8,0,0).
    ASSERT_TRUE(manager->refresh(0.0));
    EXPECT_EQ(byPointer.voice()->position(), planet);
    EXPECT_EQ(byCallback.voice()->position(), glm::vec3(8.0f, 0.0f, 0.0f));

    // Within a tenth of a second of the last refresh, nothing is updated.
    planet = {9.0f, 9.0f, 9.0f};
    EXPECT_FALSE(manager->refresh(0.05));
    EXPECT_EQ(byPointer.voice()->position(), glm::vec3(-5.0f, 0.0f, 1.0f));
    // At 0.1 s the gap reaches a tenth of a second, and the update goes through.
    EXPECT_TRUE(manager->refresh(0.1));
    EXPECT_EQ(byPointer.voice()->position(), planet);
}

TEST_F(SoundEmitterTest, StartsBeyondTheVoiceLimitAreDroppedUntilAVoiceIsFree) {
    // The manager is started again with a limit of four voices, and the tones are added to its
    // library.
    SoundManager::Options options;
    options.voices = 4;
    startManager(options);
    addTone("long.wav", {.seconds = 2.0});
    addTone("short.wav", {.seconds = 0.08});
    std::vector<std::unique_ptr<SoundEmitter>> emitters;
    for (int i = 0; i < 6; ++i) {
        emitters.push_back(std::make_unique<SoundEmitter>(*manager));
        // Emitter 0 plays the short tone so that it ends first. Emitters 4 and 5 come past the
        // limit and are dropped.
        emitters.back()->sound().sampleName = i == 0 ? "short.wav" : "long.wav";
        emitters.back()->start();
    }
    EXPECT_EQ(manager->voicesInUse(), 4);
    EXPECT_TRUE(emitters[3]->sounding());
    EXPECT_FALSE(emitters[4]->sounding());
    EXPECT_FALSE(emitters[5]->sounding());

    // Stopping one voice frees a place for emitter 4.
    emitters[1]->stop();
    emitters[4]->start();
    EXPECT_TRUE(emitters[4]->sounding());
    // A voice that has ended frees its place even before the next refresh.
    sleepFor(0.35);
    // Emitter 0's short voice ended during the sleep, so its place is reused with no refresh, and
    // four stay in use.
    emitters[5]->start();
    EXPECT_TRUE(emitters[5]->sounding());
    EXPECT_EQ(manager->voicesInUse(), 4);
}

TEST_F(SoundEmitterTest, RunningOutOfDeviceSourcesDropsVoicesWithoutHarm) {
    SoundManager::Options options;
    // The limit is set far above what the device can give, so the device runs out of sources
    // first.
    options.voices = 100000;
    startManager(options);
    addTone("long.wav", {.seconds = 2.0});
    std::vector<std::unique_ptr<SoundEmitter>> emitters;
    int sounding = 0;
    for (int i = 0; i < 600; ++i) {
        emitters.push_back(std::make_unique<SoundEmitter>(*manager));
        emitters.back()->sound().sampleName = "long.wav";
        emitters.back()->start();
        sounding += emitters.back()->sounding() ? 1 : 0;
    }
    // The device has far fewer sources than that.
    EXPECT_GT(sounding, 0);
    EXPECT_LT(sounding, 600);
    // Voices the device could not supply are not counted as in use.
    EXPECT_EQ(manager->voicesInUse(), sounding);

    // Freeing one source lets the last emitter start.
    emitters.front()->stop();
    emitters.back()->start();
    EXPECT_TRUE(emitters.back()->sounding());
}

TEST_F(SoundEmitterTest, EmittersOutlivingTheManagerDoNothing) {
    auto emitter = std::make_unique<SoundEmitter>(*manager);
    emitter->sound().sampleName = "long.wav";
    emitter->start();
    ASSERT_TRUE(emitter->sounding());
    // Resetting the manager drops the emitter's voice. Later calls do nothing, and the emitter can
    // still be destroyed afterwards.
    manager.reset();
    EXPECT_EQ(emitter->voice(), nullptr);
    emitter->start();
    emitter->stop();
    EXPECT_FALSE(emitter->sounding());
    emitter.reset();
}

} // namespace
} // namespace vx::testing
