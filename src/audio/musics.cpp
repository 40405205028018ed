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
    // Rate and volume first: set after the start, the mixer could play a moment of the file at
    // full volume and its own rate, heard even with the music off.
    stream_.setFrequency(kFrequency);
    setMusicAudible(audible);
    stream_.play();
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
