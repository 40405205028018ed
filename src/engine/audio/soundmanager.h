#pragma once
// The audio device of the game: opens it, holds the sample library, the master volume and the
// listener, and keeps the emitters' voices up to date from the frame tick. Where no device can
// be opened the game runs silent: the manager says so once and every call does nothing.
// One manager at a time: it owns the process's audio context.
#include "engine/audio/listener.h"
#include "engine/audio/samplelibrary.h"

#include <cstddef>
#include <vector>

namespace vx {

class MusicStream;
class SoundEmitter;

class SoundManager {
  public:
    struct Options {
        // Output rate of the device, samples per second.
        int frequency = 44100;
        // Effect voices that may sound together; a start beyond them is dropped.
        int voices = 32;
        float masterVolume = 1.0f;
        // Voices and the listener are refreshed at most this often, in seconds.
        double refreshInterval = 0.1;
        // Share of its volume an in-scene voice keeps at its far distance and beyond; it
        // falls in a straight line from whole at its near distance (see distanceLoudness).
        float farLoudness = 0.25f;
    };

    SoundManager();
    explicit SoundManager(const Options& options);
    ~SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // False when no device could be opened: the game is silent.
    bool active() const { return context_ != nullptr; }
    SampleLibrary& samples() { return samples_; }
    const SampleLibrary& samples() const { return samples_; }
    // The rate the device really runs at (0 when silent).
    int outputFrequency() const;

    float masterVolume() const { return masterVolume_; }
    // Clamped to [0, 1] and heard at once.
    void setMasterVolume(float volume);

    // Stored now, given to the device at the next refresh.
    void setListener(const Listener& listener) { listener_ = listener; }
    const Listener& listener() const { return listener_; }

    // Called every frame with the clock in seconds; works only when the refresh interval has
    // passed since the last time. True when it did.
    bool refresh(double now);

    float farLoudness() const { return options_.farLoudness; }

    // Voices started and not yet collected.
    int voicesInUse() const { return voicesInUse_; }
    int voiceLimit() const { return options_.voices; }

  private:
    friend class SoundEmitter;
    friend class MusicStream;
    void attach(SoundEmitter* emitter);
    void detach(SoundEmitter* emitter);
    void attach(MusicStream* stream);
    void detach(MusicStream* stream);
    bool reserveVoice();
    void releaseVoice();
    void applyListener();

    Options options_;
    void* device_ = nullptr;
    void* context_ = nullptr;
    SampleLibrary samples_;
    float masterVolume_ = 1.0f;
    Listener listener_;
    double lastRefresh_ = 0.0;
    bool refreshedOnce_ = false;
    int voicesInUse_ = 0;
    std::vector<SoundEmitter*> emitters_;
    std::vector<MusicStream*> streams_;
};

} // namespace vx
