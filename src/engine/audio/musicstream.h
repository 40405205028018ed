#pragma once
// Background music streamed from its file through a few queued buffers and looping from its
// end back to its start without a gap. A thread of its own refills the buffers while it plays,
// so slow frames on a busy machine never starve it. Its volume is a channel volume on a 0..255
// scale.
#include "engine/audio/soundfile.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vx {

class SoundManager;

class MusicStream {
  public:
    // Buffers in the queue and the length of each, in seconds: the music keeps playing through
    // a stall of its refill thread shorter than their sum.
    static constexpr int kBufferCount = 4;
    static constexpr double kBufferSeconds = 0.25;
    // How often the refill thread looks at the queue.
    static constexpr double kRefillSeconds = 0.05;

    explicit MusicStream(SoundManager& manager);
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // False when the file is missing or cannot be decoded; nothing else changes then.
    bool open(const std::string& path);
    bool isOpen() const { return file_.isOpen(); }
    // Why the last open failed, in a few words.
    const std::string& error() const { return error_; }
    // Starts playing from the current place; with no audio device the stream stays quiet.
    void play();
    bool playing() const;
    // Playback rate in samples per second; the file's own rate plays it as recorded.
    void setFrequency(int frequency);
    // 0 silences the music while it keeps running; 255 is full volume.
    void setVolume(int volume);
    int volume() const { return volume_; }
    // Refills the buffers that have been played. The refill thread does it on its own; a call
    // from the frame tick does it at once.
    void update();
    // Stops playing and releases the file.
    void close();

    // The manager is going away: the music stops and the stream plays nothing more.
    void detach();

    // Times the file has wrapped from its end back to its start.
    int loops() const { return loops_.load(); }
    // Frames read from the file so far, over all loops.
    std::int64_t framesStreamed() const { return framesStreamed_.load(); }
    // The gain the device was told, read back (0 when there is no source).
    float gain() const;
    float pitch() const;

  private:
    // The parts below run with mutex_ held.
    bool fill(unsigned buffer);
    std::int64_t readLooping(std::int16_t* out, std::int64_t frames);
    void refill();
    void applyGain();
    void applyPitch();
    void releaseSource();
    void startRefilling();
    // Ends the refill thread and waits for it; called without mutex_ held.
    void stopRefilling();

    // Guards the file, the source and its buffers against the refill thread.
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::thread refillThread_;
    bool stopRefill_ = false;

    SoundManager* manager_;
    SoundFile file_;
    std::string error_;
    unsigned source_ = 0;
    unsigned buffers_[kBufferCount] = {};
    std::vector<std::int16_t> block_;
    int volume_ = 255;
    int frequency_ = 0;
    std::atomic<int> loops_{0};
    std::atomic<std::int64_t> framesStreamed_{0};
    bool started_ = false;
};

} // namespace vx
