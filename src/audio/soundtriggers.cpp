/*
 * Sets each game sound on an emitter's SoundTemplate and, for the play functions, passes it to
 * playEffect with the effects flag. Every setting goes through setSound, which writes the sample
 * name, volume and optional fixed rate together. The prepare functions only fill the template, so
 * they must run before the matching play call on the same emitter. Varied rates come from a random
 * offset added to a fixed base.
 */
#include "audio/soundtriggers.h"

#include "audio/effects.h"
#include "audio/samplelist.h"
#include "core/random.h"

namespace vx {

namespace {

// All three fields are overwritten, so leaving out frequency resets any earlier fixed rate to
// nullopt instead of keeping it.
void setSound(SoundEmitter& emitter, SampleId sample, float volume,
              std::optional<int> frequency = std::nullopt) {
    SoundTemplate& sound = emitter.sound();
    sound.sampleName = sampleName(sample);
    sound.volume = volume;
    sound.frequency = frequency;
}

} // namespace

void playButtonEnter(SoundEmitter& emitter, bool effectsEnabled) {
    setSound(emitter, SampleId::enterButton, 0.3f);
    playEffect(emitter, effectsEnabled);
}

void playButtonLeave(SoundEmitter& emitter, bool effectsEnabled) {
    setSound(emitter, SampleId::leaveButton, 0.3f);
    playEffect(emitter, effectsEnabled);
}

void prepareCheckBoxClick(SoundEmitter& emitter) {
    setSound(emitter, SampleId::checkBoxClick, 1.0f);
}

// The lowered volume stays in the template: later presses keep 0.6 even when softer is false,
// until prepareCheckBoxClick sets 1.0 again.
void playCheckBoxClick(SoundEmitter& emitter, bool softer, bool effectsEnabled) {
    if (softer)
        emitter.sound().volume = 0.6f;
    playEffect(emitter, effectsEnabled);
}

void playPointerClick(SoundEmitter& emitter, bool inGameView, bool effectsEnabled) {
    // Each press draws a new random offset above 43100.
    setSound(emitter, inGameView ? SampleId::clickGame : SampleId::clickMenu, 1.0f,
             43100 + randomInt(2000));
    playEffect(emitter, effectsEnabled);
}

void prepareViewSwitch(SoundEmitter& emitter) {
    setSound(emitter, SampleId::viewSwitch, 1.0f, 22050);
}

void prepareSelection(SoundEmitter& emitter) {
    setSound(emitter, SampleId::select, 1.0f);
}

void playSelection(SoundEmitter& emitter, bool effectsEnabled) {
    playEffect(emitter, effectsEnabled);
    emitter.sound().volume = 0.8f;
    emitter.sound().frequency = 44050 + randomInt(100);
}

void prepareRemoval(SoundEmitter& emitter) {
    // Picks one of kDestroyEdgeSamples ids counted up from destroyEdge1, so those ids must be
    // consecutive in SampleId.
    const auto sample = static_cast<SampleId>(static_cast<int>(SampleId::destroyEdge1) +
                                              randomInt(kDestroyEdgeSamples));
    const int frequency = 39100 + randomInt(10000);
    setSound(emitter, sample, 1.0f, frequency);
}

void prepareExplosion(SoundEmitter& emitter) {
    setSound(emitter, SampleId::explosion, 0.4f);
}

} // namespace vx
