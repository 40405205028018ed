#pragma once
// A sound file open for reading: MP3, WAV, OGG or anything else the decoder knows.
#include <cstdint>
#include <string>
#include <vector>

namespace vx {

class SoundFile {
  public:
    SoundFile() = default;
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    SoundFile(SoundFile&& other) noexcept;
    SoundFile& operator=(SoundFile&& other) noexcept;

    // False when the file is missing, unreadable or not a sound the decoder knows; error() then
    // says which, in a few words. Only a regular file is opened (a FIFO never blocks the game).
    bool open(const std::string& path);
    const std::string& error() const { return error_; }
    void close();
    bool isOpen() const { return handle_ != nullptr; }

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    std::int64_t frames() const { return frames_; }

    // Reads up to `frames` interleaved 16-bit frames into `out`; returns the frames read
    // (0 at the end of the file).
    std::int64_t read(std::int16_t* out, std::int64_t frames);
    // Goes back to the first frame; false when the decoder cannot.
    bool rewind();
    // The whole file as mono 16-bit frames: channels are averaged.
    std::vector<std::int16_t> readAllMono();

    // The decoder complained about the file's data: its own messages were held back and one
    // line naming the file was printed instead.
    bool damaged() const { return damaged_; }

  private:
    // Says once, naming the file, that the decoder found damaged data.
    void noteDamage();

    void* handle_ = nullptr;
    std::string path_;
    std::string error_;
    bool damaged_ = false;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::int64_t frames_ = 0;
};

} // namespace vx
