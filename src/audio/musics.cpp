#include "audio/musics.h"

#include <iostream>

namespace vx {

void Musics::startMusic(const std::string& path, bool audible) {
    started_ = true;
    if (!stream_.open(path)) {
        std::cout << "Unable to load music" << std::endl;
        return;
    }
    stream_.play();
    stream_.setFrequency(kFrequency);
    setMusicAudible(audible);
}

void Musics::setMusicAudible(bool on) {
    if (!started_)
        return;
    stream_.setVolume(on ? kAudibleVolume : 0);
}

void Musics::stopMusic() {
    stream_.close();
}

} // namespace vx
