#include "audio/musics.h"

#include "engine/io/safefile.h"

namespace vx {

void Musics::startMusic(const std::string& path, bool audible) {
    started_ = true;
    // Standard output belongs to what --autostart reports: the player reads this on error.
    if (!stream_.open(path)) {
        reportFile(path, "Unable to load music (" + stream_.error() + ")");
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
