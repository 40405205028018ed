#include "audio/soundtriggers.h"

#include "audio/effects.h"
#include "core/random.h"

#include <string>

namespace vx {

namespace {

void setSound(SoundEmitter& emitter, const char* sample, float volume,
              std::optional<int> frequency = std::nullopt) {
    SoundTemplate& sound = emitter.sound();
    sound.sampleName = sample;
    sound.volume = volume;
    sound.frequency = frequency;
}

} // namespace

void playButtonEnter(SoundEmitter& emitter, bool effectsEnabled) {
    setSound(emitter, "enterbutton.mp3", 0.3f);
    playEffect(emitter, effectsEnabled);
}

void playButtonLeave(SoundEmitter& emitter, bool effectsEnabled) {
    setSound(emitter, "leavebutton.mp3", 0.3f);
    playEffect(emitter, effectsEnabled);
}

void prepareCheckBoxClick(SoundEmitter& emitter) {
    setSound(emitter, "checkboxclick.mp3", 1.0f);
}

void playCheckBoxClick(SoundEmitter& emitter, bool softer, bool effectsEnabled) {
    if (softer)
        emitter.sound().volume = 0.6f;
    playEffect(emitter, effectsEnabled);
}

void playPointerClick(SoundEmitter& emitter, bool inGameView, bool effectsEnabled) {
    setSound(emitter, inGameView ? "clickgame.mp3" : "clickmenu.mp3", 1.0f,
             43100 + randomInt(2000));
    playEffect(emitter, effectsEnabled);
}

void prepareViewSwitch(SoundEmitter& emitter) {
    setSound(emitter, "bouge.mp3", 1.0f, 22050);
}

void prepareSelection(SoundEmitter& emitter) {
    setSound(emitter, "select.mp3", 1.0f);
}

void playSelection(SoundEmitter& emitter, bool effectsEnabled) {
    playEffect(emitter, effectsEnabled);
    emitter.sound().volume = 0.8f;
    emitter.sound().frequency = 44050 + randomInt(100);
}

void prepareRemoval(SoundEmitter& emitter) {
    const std::string sample = "destroyedge" + std::to_string(1 + randomInt(4)) + ".mp3";
    const int frequency = 39100 + randomInt(10000);
    setSound(emitter, sample.c_str(), 1.0f, frequency);
}

void prepareExplosion(SoundEmitter& emitter) {
    setSound(emitter, "explosion.mp3", 0.4f);
}

} // namespace vx
