/*
 * Keeps the main window's sound: startMusic creates the device and then the effects built on its
 * manager, and stopMusic drops both. Every other call first checks that they exist, so each does
 * nothing while sound is off. Once a frame, hearFrom turns the camera into the listener and then
 * gives the device its frame tick.
 */
#include "app/formaudio.h"

namespace vx {

void FormAudio::startMusic(const std::string& assetDirectory, const Settings& settings,
                           std::function<bool()> effectsOn) {
    // The device must exist first, because the effects below are built on its manager.
    audio_ = std::make_unique<GameAudio>();
    // The settings were read into the menu before the device was open.
    audio_->manager().setMasterVolume(static_cast<float>(settings.volume));
    audio_->startMusic(assetDirectory, settings.music);
    sounds_ = std::make_unique<FormSounds>(audio_->manager(), std::move(effectsOn));
}

void FormAudio::loadSamples(const std::string& assetDirectory) {
    if (audio_)
        audio_->loadSamples(assetDirectory);
}

void FormAudio::stopMusic() {
    // The effects were built on the device's manager, so they go before the device.
    sounds_.reset();
    audio_.reset();
}

void FormAudio::hearFrom(const Camera& camera, double dt, double time) {
    if (!audio_)
        return;
    glm::vec3 eye = camera.absolutePosition(), facing = camera.lookPoint() - eye;
    // When the look point sits on the eye, normalizing a zero-length vector would give NaNs, so
    // the camera's own direction stands in.
    facing = glm::length(facing) > 1e-6f ? glm::normalize(facing) : camera.absoluteDirection();
    listener_ = movedListener(listener_, eye, facing, camera.absoluteUp(), dt);
    audio_->manager().setListener(listener_);
    audio_->frameTick(time);
}

void FormAudio::viewSwitched() {
    if (sounds_) sounds_->viewSwitched();
}

void FormAudio::pointerPressed(bool inGameView) {
    if (sounds_) sounds_->pointerPressed(inGameView);
}

void FormAudio::controlSound(const void* control, ControlSound sound) {
    if (sounds_) sounds_->controlSound(control, sound);
}

void FormAudio::wireBoard(GrapheView& board) {
    if (sounds_) sounds_->wireBoard(board);
}

void FormAudio::setVolume(double volume) {
    if (audio_) audio_->manager().setMasterVolume(static_cast<float>(volume));
}

void FormAudio::setMusicAudible(bool audible) {
    if (audio_) audio_->musics().setMusicAudible(audible);
}

} // namespace vx
