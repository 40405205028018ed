#pragma once
// The background music: one file streamed in a loop from start-up to exit, muted or audible
// as the music check box says.
#include "engine/audio/musicstream.h"

#include <string>

namespace vx {

class Musics {
  public:
    // Channel volume of the audible music on the 0..255 scale: about half of full.
    static constexpr int kAudibleVolume = 128;
    static constexpr int kFrequency = 44100;

    explicit Musics(SoundManager& manager) : stream_(manager) {}

    // Opens and plays the music, audible or not; a file that cannot be read gives one line
    // "Unable to load music" naming the file and why on standard error, and the game goes on
    // without music.
    void startMusic(const std::string& path, bool audible);
    // Mutes the music or brings it back; the stream keeps running either way. Nothing
    // happens before startMusic.
    void setMusicAudible(bool on);
    // Stops the music and releases the file.
    void stopMusic();
    // Keeps the stream fed; called from the frame tick.
    void update() { stream_.update(); }

    const MusicStream& stream() const { return stream_; }

  private:
    MusicStream stream_;
    bool started_ = false;
};

} // namespace vx
