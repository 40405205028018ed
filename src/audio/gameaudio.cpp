#include "audio/gameaudio.h"

#include "audio/samples.h"

namespace vx {

SoundManager::Options GameAudio::options() {
    SoundManager::Options options;
    options.frequency = 44100;
    options.voices = 32;
    options.masterVolume = 0.5f;
    options.refreshInterval = 0.1;
    // The board heard from the camera's 20 to 100 units stays near the menu's loudness.
    options.farLoudness = 0.25f;
    return options;
}

void GameAudio::startMusic(const std::string& directory, bool audible) {
    musics_.startMusic(directory + "/" + kMusicFile, audible);
}

int GameAudio::loadSamples(const std::string& directory) {
    return vx::loadSamples(manager_.samples(), directory + "/" + kSamplesDirectory);
}

void GameAudio::frameTick(double now) {
    manager_.refresh(now);
    musics_.update();
}

} // namespace vx
