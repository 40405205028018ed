#pragma once
// The main window's sound: the device with its samples and music, the window's, the pointer's
// and the boards' effects, and the listener riding on the camera. None of it exists when sound
// is off. A part of the main window.
#include <functional>
#include <memory>
#include <string>

#include "app/soundwiring.h"
#include "audio/gameaudio.h"
#include "engine/audio/listener.h"
#include "engine/scene/camera.h"
#include "menu/gamesettings.h"

namespace vx {

class FormAudio {
  public:
    // Opens the device at the settings' volume and starts the music as they say; the effects
    // ask `effectsOn` as each one fires.
    void startMusic(const std::string& assetDirectory, const Settings& settings,
                    std::function<bool()> effectsOn);
    void loadSamples(const std::string& assetDirectory);
    // The effects, then the device, go.
    void stopMusic();
    // The camera is the listener; then the music and voices take their frame step.
    void hearFrom(const Camera& camera, double dt, double time);

    // --- the triggers; each does nothing when sound is off ---
    void viewSwitched();
    void pointerPressed(bool inGameView);
    void controlSound(const void* control, ControlSound sound);
    // A new board's links and planets sound as they are lit, cut and captured.
    void wireBoard(GrapheView& board);
    void setVolume(double volume);
    void setMusicAudible(bool audible);

    // The sound device, samples and music; none when sound is off.
    GameAudio* audio() const { return audio_.get(); }
    // The window's, the pointer's and the boards' effects; none when sound is off.
    FormSounds* sounds() const { return sounds_.get(); }

  private:
    std::unique_ptr<GameAudio> audio_;
    std::unique_ptr<FormSounds> sounds_;
    Listener listener_;
};

} // namespace vx
