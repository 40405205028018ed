#include "app/formaudio.h"

namespace vx {

void FormAudio::startMusic(const std::string& assetDirectory, const Settings& settings,
                           std::function<bool()> effectsOn) {
    audio = std::make_unique<GameAudio>();
    // The settings were read into the menu before the device was open.
    audio->manager().setMasterVolume(static_cast<float>(settings.volume));
    audio->startMusic(assetDirectory, settings.music);
    sounds = std::make_unique<FormSounds>(audio->manager(), std::move(effectsOn));
}

void FormAudio::loadSamples(const std::string& assetDirectory) {
    if (audio)
        audio->loadSamples(assetDirectory);
}

void FormAudio::stopMusic() {
    sounds.reset();
    audio.reset();
}

void FormAudio::hearFrom(const Camera& camera, double dt, double time) {
    if (!audio)
        return;
    glm::vec3 eye = camera.absolutePosition(), facing = camera.lookPoint() - eye;
    facing = glm::length(facing) > 1e-6f ? glm::normalize(facing) : camera.absoluteDirection();
    listener_ = movedListener(listener_, eye, facing, camera.absoluteUp(), dt);
    audio->manager().setListener(listener_);
    audio->frameTick(time);
}

} // namespace vx
