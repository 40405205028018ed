#pragma once
// The game's sound as the main window holds it: the device with the game's settings, the
// samples and the music, fed from the frame tick.
#include "audio/musics.h"
#include "engine/audio/soundmanager.h"

#include <string>

namespace vx {

class GameAudio {
  public:
    // Relative to the executable's directory.
    static constexpr const char* kMusicFile = "music/space.mp3";
    static constexpr const char* kSamplesDirectory = "samples";

    // Output at 44100 per second, 32 voices, master volume 0.5 until the settings say more.
    static SoundManager::Options options();

    GameAudio() : manager_(options()), musics_(manager_) {}

    // The music from `directory`/music/space.mp3, audible as the music box says.
    void startMusic(const std::string& directory, bool audible);
    // The twelve samples from `directory`/samples; returns how many were loaded.
    int loadSamples(const std::string& directory);
    // After the scene's steps in each frame tick, with the clock in seconds.
    void frameTick(double now);

    SoundManager& manager() { return manager_; }
    Musics& musics() { return musics_; }

  private:
    // Declared first so that it goes last: the music and every voice belong to its device.
    SoundManager manager_;
    Musics musics_;
};

} // namespace vx
